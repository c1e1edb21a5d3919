# lupdate, run over the sources again, leaves the shipped catalogues as
# they are: no text of the game is without its entry in every catalogue.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(COMMAND ${CMAKE_COMMAND} -DIN_FILE=${PROJECT_CMAKE} -DOUT_FILE=${WORK}/project.json -P ${GENERATE}
                RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cannot make lupdate's project")
endif()
file(GLOB catalogues ${SOURCE}/translations/*.ts)
set(copies)
foreach(ts ${catalogues})
  get_filename_component(name ${ts} NAME)
  file(COPY_FILE ${ts} ${WORK}/${name})
  list(APPEND copies ${WORK}/${name})
endforeach()
execute_process(COMMAND ${LUPDATE} -project ${WORK}/project.json -no-obsolete -locations none -ts ${copies}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "lupdate failed:\n${out}${err}")
endif()
foreach(ts ${catalogues})
  get_filename_component(name ${ts} NAME)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${ts} ${WORK}/${name} RESULT_VARIABLE differ)
  if(differ)
    message(FATAL_ERROR "lupdate changes translations/${name}: a text of the game has no entry in it yet. "
                        "Run `cmake --build build --target update_translations` and translate what it adds.\n${out}")
  endif()
endforeach()
