# One start of a new save on a copy of the content without one table: the loading screen stops and names the
# table, and nothing of a player (no record, no balance, no launch) is stored.
#   cmake -DPLAYTEST=... -DCONTENT_DIR=... -DTABLE_PATH=tables/x.json -DTABLE=SOx -DWORK_DIR=... -P missing_table.cmake
foreach(var PLAYTEST CONTENT_DIR TABLE_PATH TABLE WORK_DIR)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "missing_table.cmake needs -D${var}=...")
  endif()
endforeach()

file(REMOVE_RECURSE ${WORK_DIR})
file(COPY ${CONTENT_DIR}/ DESTINATION ${WORK_DIR}/content)
if(NOT EXISTS ${WORK_DIR}/content/${TABLE_PATH})
  message(FATAL_ERROR "the content has no ${TABLE_PATH}")
endif()
file(REMOVE ${WORK_DIR}/content/${TABLE_PATH})
file(MAKE_DIRECTORY ${WORK_DIR}/save)

# Long enough for the loading screen to reach "Main" had nothing been missing.
file(WRITE ${WORK_DIR}/start.pt
  "start Loading\n"
  "wait 10\n"
  "logged The game cannot start without its data\n"
  "texts txtLoadStatus\n"
  "keys\n")
execute_process(
  COMMAND ${PLAYTEST} --save ${WORK_DIR}/save --content ${WORK_DIR}/content ${WORK_DIR}/start.pt
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE log)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the driver failed (${status}):\n${out}\n${log}")
endif()

string(REGEX MATCH "txtLoadStatus\t([^\n]*)" shown "${out}")
if(NOT CMAKE_MATCH_1 STREQUAL "Game data missing: ${TABLE}")
  message(FATAL_ERROR "the loading screen shows \"${CMAKE_MATCH_1}\", not \"Game data missing: ${TABLE}\":\n${out}")
endif()

# Every line but the status is a stored key. Only the host's check-in of the day, made before the loading
# screen, may be among them.
string(REPLACE "\n" ";" lines "${out}")
foreach(key IN LISTS lines)
  if(key STREQUAL "" OR key MATCHES "\t" OR key STREQUAL "gt_last_login")
    continue()
  endif()
  message(FATAL_ERROR "\"${key}\" is stored although the game could not start:\n${out}")
endforeach()
