# The sanitized and fuzzing builds' flags, in one place.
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
