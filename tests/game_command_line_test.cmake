# The game answers --help, --version and a wrong option (or options that do
# not go together) without a display and without opening a window.
function(run args expected_rc expected_out stream)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=QT_QPA_PLATFORM
                          ${GAME} ${args}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 20)
  if(NOT rc EQUAL expected_rc OR NOT ${stream} MATCHES "${expected_out}")
    message(FATAL_ERROR "sorvane ${args}: exit ${rc}\nstdout:\n${out}\nstderr:\n${err}")
  endif()
endfunction()

run("--version" 0 "^Sorvane 1.2.0\n$" out)
run("-v" 0 "^Sorvane 1.2.0\n$" out)
run("--help" 0 "--chart <FILE>.*--map <N>.*--replay <FILE>.*--resume.*--choose-sea.*FILE +A voyage to watch" out)
run("-h" 0 "--version" out)
run("--bogus" 1 "^sorvane: Unknown option 'bogus'.\n$" err)
run("--map;north" 1 "--map needs a whole number" err)
# One file to open, and one thing to do at the start.
run("a.sorvane;b.sorvane" 1 "^sorvane: unexpected argument 'b.sorvane'\n$" err)
run("--resume;--choose-sea" 1 "^sorvane: FILE, --replay, --resume and --choose-sea cannot be given together\n$" err)
run("--replay;a.voyage;b.sorvane" 1 "cannot be given together" err)
# Races: listed, and one start at a time.
run("--help" 0 "--race <FILE>.*--race-captain" out)
run("--race;a.voyage;--race-captain" 1 "--race and --race-captain cannot be given together" err)
run("--race-captain;--resume" 1 "--race and --race-captain cannot be given together" err)

# In the desktop's language, when the game has its catalogue (built with
# SORVANE_TRANSLATIONS): LANGUAGE=fr gives the French help.
if(TRANSLATIONS)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY LANGUAGE=fr ${GAME} --help
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out TIMEOUT 20)
  if(NOT rc EQUAL 0 OR NOT out MATCHES "Naviguez de port en port" OR NOT out MATCHES "Options :")
    message(FATAL_ERROR "LANGUAGE=fr sorvane --help:\n${out}")
  endif()
endif()
