# The chart checker answers for a good chart, a faulty one and a missing
# file exactly as the game would, and prints nothing but its answer.
function(check args expected_rc expected_out)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=XDG_RUNTIME_DIR --unset=QT_QPA_PLATFORM
                          ${CHECKER} ${args}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  # execute_process hands the error text's CR LF over as LF.
  if(NOT rc EQUAL expected_rc)
    message(FATAL_ERROR "sorvane-chart ${args}: exit ${rc}, expected ${expected_rc}\n${out}${err}")
  endif()
  if(NOT out MATCHES "${expected_out}")
    message(FATAL_ERROR "sorvane-chart ${args}: printed\n${out}\nexpected to match\n${expected_out}")
  endif()
  if(NOT err STREQUAL "" AND expected_rc LESS 2)
    message(FATAL_ERROR "sorvane-chart ${args}: wrote to stderr\n${err}")
  endif()
endfunction()

set(dir ${CMAKE_CURRENT_BINARY_DIR}/chart_checker)
file(MAKE_DIRECTORY ${dir})
file(WRITE ${dir}/no_wether.xml "<S><MAPS><M><ISLES><I x='1' y='1'/></ISLES></M></MAPS></S>")
file(WRITE ${dir}/broken.xml "<S>\n<MAPS>\n</S>\n")
file(WRITE ${dir}/two.xml "<S><MAPS><M wether='0'/><M wether='1'><ISLES><I x='1' y='1'/></ISLES></M></MAPS></S>")
file(COPY_FILE ${SOURCE}/sorvane.xml ${dir}/-x.xml)
# A name that is not valid UTF-8 (byte 0xFF), made by the shell.
execute_process(COMMAND sh -c "cp '${SOURCE}/sorvane.xml' \"$(printf 'odd\\377.xml')\"" WORKING_DIRECTORY ${dir})

check("${SOURCE}/sorvane.xml" 0 "^map 0: 9 islands, 9 rocks, 3 clouds\n$")
check("--map;1;${dir}/two.xml" 0 "^map 1: 1 islands, 0 rocks, 1 clouds\n$")
check("--map;2;${dir}/two.xml" 1 "^List index out of bounds \\(2\\)\n$")
check("--;${dir}/-x.xml" 0 "^map 0: 9 islands")
check("${dir}/no_wether.xml" 1 "^Could not convert variant of type \\(Null\\) into type \\(Integer\\)\n$")
check("${dir}/broken.xml" 1 "^Opening and ending tag mismatch.\nLine: 3\n</S>\\.\n$")
check("${dir}/missing.xml" 1 "^Cannot read the chart file .*missing.xml: No such file or directory\nLine: 0\n\n$")
check("--png;${dir}/map.png;${SOURCE}/sorvane.xml" 0 "^map 0: 9 islands")
check("--version" 0 "^sorvane-chart 1.0\n$")
check("--help" 0 "--map <N>")
if(NOT EXISTS ${dir}/map.png)
  message(FATAL_ERROR "no PNG written")
endif()
execute_process(COMMAND sh -c "'${CHECKER}' \"$(printf 'odd\\377.xml')\"" WORKING_DIRECTORY ${dir}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out)
if(NOT rc EQUAL 0 OR NOT out MATCHES "^map 0: 9 islands")
  message(FATAL_ERROR "a name that is not UTF-8: exit ${rc}\n${out}")
endif()
