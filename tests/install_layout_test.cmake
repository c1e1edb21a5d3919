# Installs the build into a scratch DESTDIR and checks what a player gets:
# exactly the files of the game, a game that finds its installed chart from
# its bin folder, a menu entry and metainfo that the validators accept, and
# .sorvane and .voyage files that the desktop's MIME database tells apart.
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
  ${MANDIR}/man6/sorvane.6.gz
  ${DATADIR}/metainfo/${APP_ID}.metainfo.xml
  ${DATADIR}/mime/packages/${APP_ID}.xml
  ${DATADIR}/sorvane/sorvane.xml)
# The icons: scalable and at every size, the game's and its two file kinds'.
foreach(icon apps/${APP_ID} mimetypes/${APP_ID}.application-x-sorvane-sea
             mimetypes/${APP_ID}.application-x-sorvane-voyage)
  list(APPEND expected ${DATADIR}/icons/hicolor/scalable/${icon}.svg)
  foreach(side 16 24 32 48 64 128 256 512)
    list(APPEND expected ${DATADIR}/icons/hicolor/${side}x${side}/${icon}.png)
  endforeach()
endforeach()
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
    "appstreamcli;validate;--pedantic;--no-net;${root}/${DATADIR}/metainfo/${APP_ID}.metainfo.xml")
  execute_process(COMMAND ${validate} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  # appstreamcli reports success in a line of its own; anything else is a
  # complaint, but for two notes that are known and kept: the application
  # id has capitals (it names the menu entry, the icons and the settings of
  # every installed copy; changing it would orphan them), and AppStream 0.16
  # (Debian 12) does not know <developer> yet, which stores read, beside the
  # <developer_name> that it does know.
  string(REGEX REPLACE "✔ Validation was successful[^\n]*\n?" "" out "${out}")
  string(REGEX REPLACE "P: ${APP_ID}:[0-9]+: cid-contains-uppercase-letter ${APP_ID}\n?" "" out "${out}")
  string(REGEX REPLACE "I: ${APP_ID}:[0-9]+: unknown-tag developer\n?" "" out "${out}")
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
# Its screenshots are the repository's, at the version's tag, and it names
# the input devices the game takes.
string(REGEX MATCHALL "docs/screenshots/[a-z-]+\\.png</image>" shots "${metainfo}")
list(LENGTH shots count)
if(count LESS 1)
  message(FATAL_ERROR "the metainfo has no screenshots of docs/screenshots")
endif()
foreach(shot ${shots})
  string(REPLACE "</image>" "" shot ${shot})
  if(NOT EXISTS ${SOURCE}/${shot})
    message(FATAL_ERROR "the metainfo shows ${shot}, which is not in the repository")
  endif()
endforeach()
foreach(control keyboard pointing gamepad)
  if(NOT metainfo MATCHES "<control>${control}</control>")
    message(FATAL_ERROR "the metainfo does not say the game takes a ${control}")
  endif()
endforeach()

# The files' kinds, taken in by update-mime-database with the desktop's own
# (XML and text, the kinds they come from) into one database, as a package's
# trigger does under /usr/share, then asked of Qt's QMimeDatabase: each by
# its name and, under a name that says nothing, by what it holds. (With the
# system's database beside the staged one instead, Qt 6.4 takes a sea for
# plain XML.)
set(mime ${WORK}/mime)
file(REMOVE_RECURSE ${mime})
file(MAKE_DIRECTORY ${mime}/share ${mime}/home)
file(COPY ${root}/${DATADIR}/mime DESTINATION ${mime}/share)
file(COPY /usr/share/mime/packages/freedesktop.org.xml DESTINATION ${mime}/share/mime/packages)
execute_process(COMMAND update-mime-database ${mime}/share/mime RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "update-mime-database: ${err}")
endif()
set(samples ${WORK}/samples)
file(REMOVE_RECURSE ${samples})
file(WRITE ${samples}/reef.sorvane
     "<?xml version=\"1.0\" encoding=\"UTF-8\"?><SORVANE><MAPS><MAP name=\"Reef\" wether=\"0\">"
     "<ISLES><ISLE x=\"50\" y=\"50\"/><ISLE x=\"200\" y=\"90\"/></ISLES><SHELFS/></MAP></MAPS></SORVANE>\n")
configure_file(${samples}/reef.sorvane ${samples}/reef-sea COPYONLY)
configure_file(${SOURCE}/tests/replays/map00.voyage ${samples}/first.voyage COPYONLY)
configure_file(${SOURCE}/tests/replays/map00.voyage ${samples}/first-voyage COPYONLY)
execute_process(COMMAND ${CMAKE_COMMAND} -E env XDG_DATA_DIRS=${mime}/share XDG_DATA_HOME=${mime}/home
                        ${MIME_PROBE} ${samples}/reef.sorvane ${samples}/reef-sea ${samples}/first.voyage
                        ${samples}/first-voyage
                RESULT_VARIABLE rc OUTPUT_VARIABLE said ERROR_VARIABLE err)
foreach(line
    "reef.sorvane by name: application/x-sorvane-sea"
    "reef-sea by content: application/x-sorvane-sea \\(Sorvane sea\\)"
    "first.voyage by name: application/x-sorvane-voyage"
    "first-voyage by content: application/x-sorvane-voyage \\(Sorvane voyage\\)"
    "application/x-sorvane-sea icon: ${APP_ID}.application-x-sorvane-sea\n"
    "application/x-sorvane-voyage icon: ${APP_ID}.application-x-sorvane-voyage\n")
  if(NOT rc EQUAL 0 OR NOT said MATCHES "${line}")
    message(FATAL_ERROR "the MIME database does not say \"${line}\":\n${said}${err}")
  endif()
endforeach()

# xdg-mime, as a desktop's file manager asks, takes the same types from the same database.
execute_process(COMMAND ${CMAKE_COMMAND} -E env XDG_DATA_DIRS=${mime}/share XDG_DATA_HOME=${mime}/home
                        XDG_CURRENT_DESKTOP=X-Generic xdg-mime query filetype ${samples}/reef.sorvane
                RESULT_VARIABLE rc OUTPUT_VARIABLE said ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR NOT said MATCHES "^application/x-sorvane-sea")
  message(FATAL_ERROR "xdg-mime does not take reef.sorvane for a sea: ${said}${err}")
endif()

# The menu entry opens both kinds, and its actions start the game as they say.
foreach(key "MimeType=application/x-sorvane-sea;application/x-sorvane-voyage;" "Exec=sorvane %f"
            "Exec=sorvane --resume" "Exec=sorvane --choose-sea")
  list(FIND entry "${key}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the menu entry has no line ${key}")
  endif()
endforeach()
