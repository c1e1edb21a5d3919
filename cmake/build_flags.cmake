# The builds' flags beyond the warnings, in one place: the sanitized and
# fuzzing builds', and what makes CI's builds quicker without changing what
# they build.
#
# SORVANE_SANITIZE: everything under AddressSanitizer and UndefinedBehaviorSanitizer.
# SORVANE_FUZZ (clang): the same, every file also instrumented for libFuzzer's
# coverage, and the fuzzers built beside the tests: one build serves the
# sanitized suite and the fuzzers, which see all the code they link.
if(SORVANE_SANITIZE OR SORVANE_FUZZ)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()
if(SORVANE_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "SORVANE_FUZZ needs clang and libFuzzer (Debian: clang libclang-rt-14-dev); "
                        "configure with -DCMAKE_CXX_COMPILER=clang++.")
  endif()
  # Coverage of everything the fuzzers link, not only of their harness; the
  # fuzzers alone link libFuzzer (tests/fuzz/CMakeLists.txt).
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()

# lld links the same objects in a fraction of ld's time, most of all the
# sanitized build's large test programs.
option(SORVANE_LLD "Link with lld (Debian: lld)" OFF)
if(SORVANE_LLD)
  add_link_options(-fuse-ld=lld)
endif()
