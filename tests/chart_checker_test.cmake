# The chart checker answers for a good chart, a faulty one and a missing
# file exactly as the game would, warns of what makes a sea hard or
# impossible, proves seas with the reference captain, and prints nothing but
# its answer.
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
file(WRITE ${dir}/quick.xml "<S><MAPS><M name='Quick' wether='0'><ISLES><I x='50' y='50'/><I x='150' y='50'/></ISLES></M></MAPS></S>")
file(WRITE ${dir}/lonely.xml "<S><MAPS><M name='Lonely' wether='1'><ISLES><I x='50' y='50'/></ISLES></M></MAPS></S>")
file(WRITE ${dir}/odd.xml "<S><MAPS><M wether='0'><ISLES><I x='50' y='50'/><I x='150' y='60'/><I x='470' y='350'/>"
                          "<I x='-20' y='100'/></ISLES><SHELFS><R x='150' y='65' range='30' damage='4' type='0'/>"
                          "<R x='200' y='400' range='30' damage='1' type='0'/></SHELFS></M></MAPS></S>")
file(WRITE ${dir}/needs.xml "<S needs='tides'><MAPS><M name='Quick' wether='0'><ISLES><I x='50' y='50'/><I x='150' y='50'/></ISLES></M></MAPS></S>")
file(COPY_FILE ${SOURCE}/sorvane.xml ${dir}/-x.xml)
# A name that is not valid UTF-8 (byte 0xFF), made by the shell.
execute_process(COMMAND sh -c "cp '${SOURCE}/sorvane.xml' \"$(printf 'odd\\377.xml')\"" WORKING_DIRECTORY ${dir})

check("${SOURCE}/sorvane.xml" 0 "^map 0: 9 islands, 9 rocks, 3 clouds\n$")
check("--map;1;${dir}/two.xml" 0
      "^map 1: 1 islands, 0 rocks, 1 clouds\nmap 1: warning: 1 island\\(s\\): the sea can never be won \\(no second port pays\\)\n$")
check("${dir}/odd.xml" 0 "^map 0: 4 islands, 2 rocks, 0 clouds
map 0: warning: port 2 at \\(470, 350\\) is out of reach: no chain of hops \\(150 px from the start, then 250 px on a full tank\\) leads there
map 0: warning: island 1 at \\(150, 60\\) lies under rock 0: every stay there costs hull
map 0: warning: island 3 at \\(-20, 100\\) starts outside the sea: it will drift
map 0: warning: rock 1 at \\(200, 400\\) starts outside the sea: it will drift
$")
# Proofs: a table row a map and a closing line; exit 1 when a sea is won on
# fewer than 80 % of the seeds.
check("--prove;--seeds;3;${dir}/quick.xml" 0
      "^map  sea    wins   median  fuel  hull  lost most to  difficulty\n  0  Quick   3/3 +[0-9]+ +[0-9]+   100  -  +[0-9.]+\n1 of 1 seas won on at least 80 % of 3 seeds\n$")
check("--prove;--seeds;1;${dir}/lonely.xml" 1
      "\n  0  Lonely   0/1 +- +- +-  out of time +17.00\nmap 0: warning: 1 island\\(s\\): .*\n0 of 1 seas won on at least 80 % of 1 seeds\n$")
check("--prove;--map;0;--seeds;2;${SOURCE}/sorvane.xml" 0 "\n  0  Home waters   2/2 .*\n1 of 1 seas won")
check("--prove;--map;12345;${SOURCE}/sorvane.xml" 1 "^List index out of bounds \\(12345\\)\n$")
# Medals: each sea's times from its proof, a line a sea. The shipped seas'
# are the times their maps carry (the sea trial's test holds them to it).
check("--medals;${SOURCE}/sorvane.xml" 0 "^\
Home waters: bronze any win, silver 2164 ticks \\(7:12\\), gold 1729 ticks \\(5:45\\)
Open Reach: bronze any win, silver 2189 ticks \\(7:17\\), gold 1749 ticks \\(5:49\\)
Coral Ring: bronze any win, silver 2114 ticks \\(7:02\\), gold 1689 ticks \\(5:37\\)
Long Passage: bronze any win, silver 2189 ticks \\(7:17\\), gold 1754 ticks \\(5:50\\)
The Narrows: bronze any win, silver 2344 ticks \\(7:48\\), gold 1874 ticks \\(6:14\\)
Iron Reef: bronze any win, silver 2354 ticks \\(7:50\\), gold 1884 ticks \\(6:16\\)
Shipbreaker Shoals: bronze any win, silver 2364 ticks \\(7:52\\), gold 1889 ticks \\(6:17\\)
Fog Strait: bronze any win, silver 2594 ticks \\(8:38\\), gold 2074 ticks \\(6:54\\)
Squall Sea: bronze any win, silver 2524 ticks \\(8:24\\), gold 2019 ticks \\(6:43\\)
Far Drift: bronze any win, silver 3224 ticks \\(10:44\\), gold 2579 ticks \\(8:35\\)
Maelstrom: bronze any win, silver 3949 ticks \\(13:09\\), gold 3159 ticks \\(10:31\\)
Drifting Isles: bronze any win, silver 4944 ticks \\(16:28\\), gold 3954 ticks \\(13:10\\)
$")
check("--medals;--map;11;--seeds;3;${SOURCE}/sorvane.xml" 0 "^Drifting Isles: bronze any win, silver [0-9]+ ticks")
check("--medals;--seeds;3;${dir}/quick.xml" 0
      "^Quick: bronze any win, silver [0-9]+4 ticks \\([0-9]:[0-9][0-9]\\), gold [0-9]+4 ticks \\([0-9]:[0-9][0-9]\\)\n$")
check("--medals;--seeds;1;${dir}/lonely.xml" 0 "^Lonely: bronze any win, no silver or gold \\(not proved\\)\n$")
check("--medals;--map;12345;${SOURCE}/sorvane.xml" 1 "^List index out of bounds \\(12345\\)\n$")
check("--medals;--seeds;1;${dir}/needs.xml" 1 "^This sea needs “tides”, which only a newer Sorvane has.\n$")
check("--medals;--prove;${dir}/quick.xml" 2 "^$")
check("--medals;--png;${dir}/x.png;${dir}/quick.xml" 2 "^$")
check("--prove;--png;${dir}/x.png;${dir}/quick.xml" 2 "^$")
check("--prove;--seeds;0;${dir}/quick.xml" 2 "^$")
check("--map;2;${dir}/two.xml" 1 "^List index out of bounds \\(2\\)\n$")
check("--;${dir}/-x.xml" 0 "^map 0: 9 islands")
check("${dir}/needs.xml" 1 "^This sea needs “tides”, which only a newer Sorvane has.\n$")
check("--prove;--seeds;1;${dir}/needs.xml" 1 "This sea needs “tides”, which only a newer Sorvane has.")
check("${dir}/no_wether.xml" 1 "^Could not convert variant of type \\(Null\\) into type \\(Integer\\)\n$")
# The file's words are isolated (U+2068 ... U+2069) from the checker's.
check("${dir}/broken.xml" 1 "^Opening and ending tag mismatch.\nLine: 3\n⁨</S>⁩\\.\n$")
check("${dir}/missing.xml" 1 "^Cannot read the chart file ⁨.*missing.xml⁩: No such file or directory\nLine: 0\n\n$")
check("--png;${dir}/map.png;${SOURCE}/sorvane.xml" 0 "^map 0: 9 islands")
check("--version" 0 "^sorvane-chart 1.2.0\n$")
check("--help" 0 "Usage: [^\n]*sorvane-chart \\[options\\] FILE.*--map <N>")
if(NOT EXISTS ${dir}/map.png)
  message(FATAL_ERROR "no PNG written")
endif()
execute_process(COMMAND sh -c "'${CHECKER}' \"$(printf 'odd\\377.xml')\"" WORKING_DIRECTORY ${dir}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out)
if(NOT rc EQUAL 0 OR NOT out MATCHES "^map 0: 9 islands")
  message(FATAL_ERROR "a name that is not UTF-8: exit ${rc}\n${out}")
endif()

# A recorded voyage sailed again: a golden replay fits; one with a check
# altered stops where it no longer fits; a file that is no voyage says why.
check("--verify-replay;${SOURCE}/tests/replays/map00.voyage" 0 "^ok: won at tick [0-9]+, hash [0-9a-f]+\n$")
file(READ ${SOURCE}/tests/replays/map00.voyage voyage)
string(REGEX REPLACE "\\[50,\"check\",\"[0-9a-f]+\"\\]" "[50,\"check\",\"0000000000000000\"]" altered "${voyage}")
file(WRITE ${dir}/altered.voyage "${altered}")
check("--verify-replay;${dir}/altered.voyage" 1 "^desync at tick 50: expected 0000000000000000 got [0-9a-f]+\n$")
check("--verify-replay;${dir}/two.xml" 1 "^This is not a voyage file.\n$")
# Forged voyages are never "ok": an end the sailing never reaches, and a log
# going on behind a pause that is never lifted.
string(REGEX MATCH "^[^\n]*\n" header "${voyage}")
file(WRITE ${dir}/forged.voyage "${header}[0,\"end\",\"won\",\"0123456789abcdef\"]\n")
check("--verify-replay;${dir}/forged.voyage" 1 "^not proved: its end at tick 0 \\(line 2\\) is never reached")
file(WRITE ${dir}/paused.voyage "${header}[0,\"pause\"]\n[1646,\"end\",\"won\",\"0123456789abcdef\"]\n")
check("--verify-replay;${dir}/paused.voyage" 1 "^Line 3 of the voyage file comes at tick 1646, while the voyage stands paused at tick 0.\n$")

# The totals of a data folder's voyages sailed: a table per sea and over all
# seas, then the plots' series; a broken file is told and left as it lies.
set(sailed ${dir}/sailed)
file(MAKE_DIRECTORY ${sailed}/empty ${sailed}/two ${sailed}/broken)
set(figures "\"money\":1,\"hull\":50,\"fuel\":20,\"reputation\":1,\"player\":\"\"")
file(WRITE ${sailed}/two/sailed.json "{\"format\":\"sorvane-sailed\",\"version\":1,\"voyages\":["
  "{\"id\":\"a\",\"sea\":\"k1\",\"seaName\":\"Bay\",\"outcome\":\"won\",\"average\":104.25,\"ticks\":3000,\"ports\":5,"
  "\"time\":\"2026-05-11T12:00:00.000Z\",${figures}},"
  "{\"id\":\"b\",\"sea\":\"k1\",\"seaName\":\"Bay\",\"outcome\":\"lostFuel\",\"average\":40,\"ticks\":1500,\"ports\":2,"
  "\"time\":\"2026-05-19T12:00:00.000Z\",${figures}}]}")
file(WRITE ${sailed}/broken/sailed.json "{\"format\":")
check("--totals;${sailed}/two" 0
      "^sea +sailed +won +win +best avg +best +median +at sea +ports +lost reputation +lost wreck +lost fuel
Bay +2 +1 +50% +104.3 +10:00 +10:00 +0:15:00 +7 +0 +0 +1
all seas +2 +1 +50% +104.3 +10:00 +10:00 +0:15:00 +7 +0 +0 +1
best time, Bay: 2026-05-11 10:00
wins per week \\(won/sailed\\): 2026-05-11 1/1, 2026-05-18 0/1
$")
check("--totals;${sailed}/empty" 0 "\nall seas +0 +0 +- +- +- +- +0:00:00 +0 +0 +0 +0\n$")
check("--totals;${sailed}/broken" 1 "^The voyages sailed cannot be read \\(.+\\)\\.\n$")
if(NOT EXISTS ${sailed}/broken/sailed.json)
  message(FATAL_ERROR "sorvane-chart --totals moved a broken file: it only reads")
endif()
# A voyage's logbook drawn headless: a golden replay's picture is written and
# nothing printed; a file that is not proved is drawn as far as it sails and
# says why; a file that is no voyage draws nothing.
file(REMOVE ${dir}/log.png)
check("--log-png;${dir}/log.png;${SOURCE}/tests/replays/map00.voyage" 0 "^$")
if(NOT EXISTS ${dir}/log.png)
  message(FATAL_ERROR "sorvane-chart --log-png wrote no picture")
endif()
check("--log-png;${dir}/altered.png;${dir}/altered.voyage" 0 "^Not proved: at tick 50 the voyage is not the one it logged.\n$")
check("--log-png;${dir}/forged.png;${dir}/forged.voyage" 0 "^Not proved: its end at tick 0 \\(line 2\\) is never reached")
check("--log-png;${dir}/none.png;${dir}/two.xml" 1 "^This is not a voyage file.\n$")
check("--help" 0 "--log-png <OUT>")
# Each mode takes only its own options: a mix is refused with the usage,
# never answered by one mode with the rest passed over.
foreach(mix
    "--verify-replay;${dir}/altered.voyage;--log-png;${dir}/mix.png"
    "--verify-replay;${dir}/altered.voyage;--png;${dir}/mix.png"
    "--verify-replay;${dir}/altered.voyage;--seeds;3"
    "--totals;${sailed}/two;--verify-replay;${dir}/altered.voyage"
    "--totals;${sailed}/two;--png;${dir}/mix.png"
    "--totals;${sailed}/two;--map;1"
    "--log-png;${dir}/mix.png;--map;1;${SOURCE}/tests/replays/map00.voyage"
    "--log-png;${dir}/mix.png;--seed;5;${SOURCE}/tests/replays/map00.voyage"
    "--log-png;${dir}/mix.png;--verify-replay;${dir}/altered.voyage;${SOURCE}/tests/replays/map00.voyage"
    "--log-png;${dir}/mix.png"
    "--medals;--seed;5;${dir}/quick.xml"
    "--seeds;3;${dir}/quick.xml"
    "--png;${dir}/mix.png;${dir}/quick.xml;${dir}/two.xml")
  check("${mix}" 2 "^$")
endforeach()
if(EXISTS ${dir}/mix.png)
  message(FATAL_ERROR "sorvane-chart drew a picture for a mix of options it refused")
endif()
# A data folder that is not there is said so, not totalled as one without voyages.
check("--totals;${sailed}/no-such-folder" 1 "^There is no data folder at .*no-such-folder\\.\n$")
# A newer version's file is totalled as far as it reads, and says so.
file(MAKE_DIRECTORY ${sailed}/newer)
file(WRITE ${sailed}/newer/sailed.json "{\"format\":\"sorvane-sailed\",\"version\":2,\"voyages\":{\"kept\":\"otherwise\"}}")
check("--totals;${sailed}/newer" 0
      "\nall seas +0 +0 +- .*\nThe voyages sailed were written by a newer version of the game: only the 0 this one reads are counted.\n$")
