# Installs the build into a scratch DESTDIR and checks what a player gets:
# exactly the files of the game, a game that finds its installed chart from
# its bin folder, and a menu entry and metainfo that the validators accept.
set(stage ${WORK}/stage)
file(REMOVE_RECURSE ${stage})
execute_process(COMMAND ${CMAKE_COMMAND} -E env DESTDIR=${stage} ${CMAKE_COMMAND} --install ${BUILD} --strip
                RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${err}")
endif()

set(root ${stage}${PREFIX})
file(GLOB_RECURSE found LIST_DIRECTORIES false RELATIVE ${root} ${stage}/*)
list(SORT found)
set(expected
  ${BINDIR}/sorvane
  ${DATADIR}/applications/${APP_ID}.desktop
  ${DATADIR}/doc/sorvane/changelog.gz
  ${DATADIR}/doc/sorvane/copyright
  ${DATADIR}/icons/hicolor/128x128/apps/${APP_ID}.png
  ${DATADIR}/icons/hicolor/32x32/apps/${APP_ID}.png
  ${DATADIR}/icons/hicolor/48x48/apps/${APP_ID}.png
  ${DATADIR}/icons/hicolor/64x64/apps/${APP_ID}.png
  ${MANDIR}/man6/sorvane.6.gz
  ${DATADIR}/metainfo/${APP_ID}.metainfo.xml
  ${DATADIR}/sorvane/sorvane.xml)
list(SORT expected)
if(NOT found STREQUAL expected)
  string(REPLACE ";" "\n  " found "${found}")
  string(REPLACE ";" "\n  " expected "${expected}")
  message(FATAL_ERROR "installed:\n  ${found}\nexpected:\n  ${expected}")
endif()

# The installed game names the chart it would sail in its help, without a display.
execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY ${root}/${BINDIR}/sorvane --help
                WORKING_DIRECTORY / RESULT_VARIABLE rc OUTPUT_VARIABLE help)
string(REGEX REPLACE "[ \n]+" "" help "${help}")
if(NOT rc EQUAL 0 OR NOT help MATCHES "default:${root}/${DATADIR}/sorvane/sorvane.xml")
  message(FATAL_ERROR "the installed game does not find its chart:\n${help}")
endif()

foreach(validate
    "desktop-file-validate;${root}/${DATADIR}/applications/${APP_ID}.desktop"
    "appstreamcli;validate;--no-net;${root}/${DATADIR}/metainfo/${APP_ID}.metainfo.xml")
  execute_process(COMMAND ${validate} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  # appstreamcli reports success in a line of its own; anything else is a complaint.
  string(REGEX REPLACE "✔ Validation was successful[^\n]*\n?" "" out "${out}")
  string(STRIP "${out}${err}" said)
  if(NOT rc EQUAL 0 OR NOT said STREQUAL "")
    message(FATAL_ERROR "${validate}:\n${out}${err}")
  endif()
endforeach()

# The menu entry speaks the seven languages of its catalogues.
file(STRINGS ${root}/${DATADIR}/applications/${APP_ID}.desktop entry)
foreach(key "Name[de]=Sorvane" "Comment[fr]=" "GenericName[ja]=" "Keywords[ru]=")
  string(FIND "${entry}" "${key}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the menu entry has no ${key}")
  endif()
endforeach()
file(READ ${root}/${DATADIR}/metainfo/${APP_ID}.metainfo.xml metainfo)
if(NOT metainfo MATCHES "<summary xml:lang=\"de\">")
  message(FATAL_ERROR "the metainfo's summary has no German")
endif()
