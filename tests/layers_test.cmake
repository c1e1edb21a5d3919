# The layers' order, checked include by include: a folder's files include
# only their own folder's headers and those of the folders below it, and
# nothing below editor/ includes a Qt Widgets header. The libraries below the
# window share targets, so an include against the order would still build;
# this test is what stops it.
#   cmake -DSOURCE=... -DWIDGETS=<QtWidgets include folder> -P layers_test.cmake
# Lowest first; the folders of one entry (a|b) stand side by side and do not
# include each other.
cmake_minimum_required(VERSION 3.25)
set(layers base display sea charts rules "sound|input|storage|captain" session editor shell)

set(level 0)
foreach(entry ${layers})
  string(REPLACE "|" ";" folders "${entry}")
  foreach(folder ${folders})
    set(level_of_${folder} ${level})
  endforeach()
  math(EXPR level "${level} + 1")
endforeach()
set(widget_level ${level_of_editor})

file(GLOB widget_headers RELATIVE ${WIDGETS} ${WIDGETS}/Q*)
if(NOT "QWidget" IN_LIST widget_headers)
  message(FATAL_ERROR "no Qt Widgets headers in ${WIDGETS}")
endif()
set(faults)
foreach(entry ${layers})
  string(REPLACE "|" ";" folders "${entry}")
  foreach(folder ${folders})
    file(GLOB_RECURSE sources RELATIVE ${SOURCE} ${SOURCE}/${folder}/*.h ${SOURCE}/${folder}/*.cpp
         ${SOURCE}/${folder}/*.inc)
    foreach(source ${sources})
      file(STRINGS ${SOURCE}/${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
      foreach(line ${includes})
        if(line MATCHES "#[ \t]*include[ \t]*\"([a-z_]+)/")
          set(used ${CMAKE_MATCH_1})
          if(NOT DEFINED level_of_${used})
            continue()  # generated or of a tool's
          endif()
          if(NOT used STREQUAL folder AND NOT level_of_${used} LESS level_of_${folder})
            list(APPEND faults "${source}: ${line} (${folder}/ may not include ${used}/)")
          endif()
        elseif(line MATCHES "#[ \t]*include[ \t]*<(QtWidgets/)?(Q[A-Za-z]+)>" AND level_of_${folder} LESS widget_level)
          if(CMAKE_MATCH_2 IN_LIST widget_headers)
            list(APPEND faults "${source}: ${line} (a widget below editor/)")
          endif()
        endif()
      endforeach()
    endforeach()
  endforeach()
endforeach()
if(faults)
  list(JOIN faults "\n  " faults)
  message(FATAL_ERROR "includes against the layers' order:\n  ${faults}")
endif()
