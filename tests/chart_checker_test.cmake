# The chart checker answers for a good chart, a faulty one and a missing
# file exactly as the game would.
function(check args expected_rc expected_out)
  execute_process(COMMAND ${CHECKER} ${args} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  # execute_process hands the error text's CR LF over as LF.
  if(NOT rc EQUAL expected_rc)
    message(FATAL_ERROR "sorvane-chart ${args}: exit ${rc}, expected ${expected_rc}\n${out}${err}")
  endif()
  if(NOT out MATCHES "${expected_out}")
    message(FATAL_ERROR "sorvane-chart ${args}: printed\n${out}\nexpected to match\n${expected_out}")
  endif()
endfunction()

set(dir ${CMAKE_CURRENT_BINARY_DIR}/chart_checker)
file(MAKE_DIRECTORY ${dir})
file(WRITE ${dir}/no_wether.xml "<S><MAPS><M><ISLES><I x='1' y='1'/></ISLES></M></MAPS></S>")
file(WRITE ${dir}/broken.xml "<S>\n<MAPS>\n</S>\n")

check("${SOURCE}/sorvane.xml" 0 "^map 0: 9 islands, 9 rocks, 3 clouds\n$")
check("${dir}/no_wether.xml" 1 "^Could not convert variant of type \\(Null\\) into type \\(Integer\\)\n$")
check("${dir}/broken.xml" 1 "^Opening and ending tag mismatch.\nLine: 3\n</S>\\.\n$")
check("${dir}/missing.xml" 1 "^Cannot read the chart file .*missing.xml: No such file or directory\nLine: 0\n\n$")
check("--png;${dir}/map.png;${SOURCE}/sorvane.xml" 0 "^map 0: 9 islands")
if(NOT EXISTS ${dir}/map.png)
  message(FATAL_ERROR "no PNG written")
endif()
