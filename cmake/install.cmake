# What `cmake --install` lays down: the game, its chart, its menu entry,
# metainfo, its files' kinds (shared-mime-info), icons, man page, copyright and changelog; and the .deb (CPack).
# Tools, tests and benchmarks stay in the build.
set(desktop ${PROJECT_SOURCE_DIR}/desktop)
set(generated ${PROJECT_BINARY_DIR}/desktop)

install(TARGETS sorvane RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} BUNDLE DESTINATION .)
install(FILES sorvane.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/sorvane)

configure_file(${desktop}/io.github.sorvane.Sorvane.desktop.in ${generated}/english/${SORVANE_APP_ID}.desktop @ONLY)
configure_file(${desktop}/io.github.sorvane.Sorvane.metainfo.xml.in ${generated}/english/${SORVANE_APP_ID}.metainfo.xml
               @ONLY)
configure_file(${desktop}/io.github.sorvane.Sorvane.mime.xml.in ${generated}/english/${SORVANE_APP_ID}.mime.xml @ONLY)
# The menu entry, the metainfo and the files' kinds in every language of SORVANE_LANGUAGES,
# merged by gettext (the metainfo by AppStream's rules for it); without the
# translations, in English. msgfmt reads the catalogues and their LINGUAS
# from one folder: the list's copy of desktop/po.
if(SORVANE_TRANSLATIONS)
  set(its ${CMAKE_INSTALL_FULL_DATADIR}/gettext/its/metainfo.its)
  if(NOT EXISTS ${its})
    set(its /usr/share/gettext/its/metainfo.its)
  endif()
  if(NOT EXISTS ${its})
    message(FATAL_ERROR "The metainfo's translations need AppStream's rules for gettext, ${its} "
                        "(Debian: appstream); configure with -DSORVANE_TRANSLATIONS=OFF for English only.")
  endif()
  set(po ${generated}/po)
  list(JOIN SORVANE_LANGUAGES "\n" linguas)
  file(CONFIGURE OUTPUT ${po}/LINGUAS CONTENT "${linguas}\n")
  set(catalogues)
  foreach(language ${SORVANE_LANGUAGES})
    configure_file(${desktop}/po/${language}.po ${po}/${language}.po COPYONLY)
    list(APPEND catalogues ${po}/${language}.po)
  endforeach()
  foreach(kind "desktop|--desktop" "metainfo.xml|--xml" "mime.xml|--xml")
    string(REPLACE "|" ";" kind ${kind})
    list(GET kind 0 suffix)
    list(GET kind 1 mode)
    add_custom_command(OUTPUT ${generated}/${SORVANE_APP_ID}.${suffix}
      COMMAND ${SORVANE_MSGFMT} ${mode} --template=${generated}/english/${SORVANE_APP_ID}.${suffix} -d ${po}
              -o ${generated}/${SORVANE_APP_ID}.${suffix}
      DEPENDS ${generated}/english/${SORVANE_APP_ID}.${suffix} ${catalogues} ${po}/LINGUAS VERBATIM)
  endforeach()
  add_custom_target(sorvane_menu_entry ALL DEPENDS ${generated}/${SORVANE_APP_ID}.desktop
                                                   ${generated}/${SORVANE_APP_ID}.metainfo.xml
                                                   ${generated}/${SORVANE_APP_ID}.mime.xml)
  set(entry ${generated})
else()
  set(entry ${generated}/english)
endif()
install(FILES ${entry}/${SORVANE_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${entry}/${SORVANE_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
# The .sorvane and .voyage kinds; a desktop's update-mime-database (a
# package's trigger) takes them in.
install(FILES ${entry}/${SORVANE_APP_ID}.mime.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages
        RENAME ${SORVANE_APP_ID}.xml)

# The icons (desktop/icons: SVG sources and their PNGs, made by
# scripts/render_icons): the game's, and its two file kinds' under names of
# its own, which the MIME file names.
set(icons ${desktop}/icons)
set(hicolor ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
foreach(pair "sorvane|apps|${SORVANE_APP_ID}" "sea-file|mimetypes|${SORVANE_APP_ID}.application-x-sorvane-sea"
             "voyage-file|mimetypes|${SORVANE_APP_ID}.application-x-sorvane-voyage")
  string(REPLACE "|" ";" pair ${pair})
  list(GET pair 0 source)
  list(GET pair 1 context)
  list(GET pair 2 name)
  install(FILES ${icons}/${source}.svg DESTINATION ${hicolor}/scalable/${context} RENAME ${name}.svg)
  foreach(side 16 24 32 48 64 128 256 512)
    install(FILES ${icons}/${side}/${source}.png DESTINATION ${hicolor}/${side}x${side}/${context} RENAME ${name}.png)
  endforeach()
endforeach()

# Compressed without a time stamp, so the same sources give the same files.
find_program(GZIP gzip REQUIRED)
foreach(pair "sorvane.6|sorvane.6.gz" "changelog|changelog.gz")
  string(REPLACE "|" ";" pair ${pair})
  list(GET pair 0 in)
  list(GET pair 1 out)
  add_custom_command(OUTPUT ${generated}/${out}
    COMMAND sh -c "'${GZIP}' -9nc '${desktop}/${in}' > '${generated}/${out}'"
    DEPENDS ${desktop}/${in} VERBATIM)
  list(APPEND compressed ${generated}/${out})
endforeach()
add_custom_target(sorvane_docs ALL DEPENDS ${compressed})
install(FILES ${generated}/sorvane.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${generated}/changelog.gz DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/sorvane)
install(FILES LICENSE DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/sorvane RENAME copyright)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME sorvane)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Sorvane developers")
set(CPACK_PACKAGE_CONTACT ${SORVANE_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "sailing game of islands, rocks and clouds")
# The synopsis is the summary; CPack indents these lines and marks the
# empty one as a paragraph break.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Sorvane is a small sailing game seen from above. The ship burns fuel as it
sails among islands, rocks and drifting clouds; every new port pays, and in
port the player buys fuel, repairs the hull and sets sail again.

Good speed and a sound hull raise the captain's reputation: dock with a high
enough average to win. It plays with the mouse or from the keyboard alone.")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${SORVANE_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The sound player's libraries (OpenAL Soft, libsndfile), named outright:
# the game loads them when the sound device opens, so shlibdeps cannot see
# them. Recommended: the board's font, a font with Japanese glyphs, Qt's
# own catalogues (Yes, No, OK and Cancel in the player's language), and Qt's
# Wayland plugin (without it a Wayland desktop with no Xwayland cannot start
# the game, and one with Xwayland runs it through X).
if(SORVANE_SOUND)
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "libopenal1, libsndfile1")
endif()
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-liberation2, fonts-noto-cjk, qt6-translations-l10n, qt6-wayland")
# SDL 2 for gamepads, loaded when the window looks for pads: recommended,
# since the game plays without it (and without pads).
if(SORVANE_GAMEPAD)
  string(APPEND CPACK_DEBIAN_PACKAGE_RECOMMENDS ", libsdl2-2.0-0")
endif()
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
