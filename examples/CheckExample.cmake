# Runs the example translation in a fresh workspace and checks what it printed
# and the report it names: the report lies in the output folder the saved
# options chose, is HTML, holds every message text and file name of the run,
# is exactly what was embedded in the new document, and was opened for the
# user because the run had errors.
# With -DBLOCKED_OUTPUT=ON a plain file stands where the output folder would
# be, so the report cannot be written: the example must then fail and say so.
#   cmake -DEXAMPLE=<path of qlx_example> -DWORKSPACE=<folder> [-DBLOCKED_OUTPUT=ON] -P CheckExample.cmake
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE "${WORKSPACE}")
if(BLOCKED_OUTPUT)
  file(WRITE "${WORKSPACE}/Output" "not a folder")
endif()
execute_process(COMMAND "${EXAMPLE}" "${WORKSPACE}" RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(BLOCKED_OUTPUT)
  if(rc EQUAL 0 OR NOT out STREQUAL "" OR NOT err MATCHES "no report came out")
    message(FATAL_ERROR "without an output folder qlx_example exited with ${rc}\n${out}${err}")
  endif()
  return()
endif()
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "qlx_example exited with ${rc}\n${out}${err}")
endif()

# The first group of the printed line that matches regex, into `result`.
function(printed regex what result)
  if(NOT out MATCHES "${regex}")
    message(FATAL_ERROR "qlx_example printed no ${what}:\n${out}")
  endif()
  set(${result} "${CMAKE_MATCH_1}" PARENT_SCOPE)
endfunction()

printed("Report: ([^\n]*)\n" "report path" report)
if(NOT report STREQUAL "${WORKSPACE}/Output/Bracket.htm")
  message(FATAL_ERROR "the report is ${report}, not in the saved output folder ${WORKSPACE}/Output")
endif()
if(NOT EXISTS "${report}")
  message(FATAL_ERROR "the printed report ${report} does not exist")
endif()

printed("Embedded: Bracket\\.htm, ([0-9]+) bytes\n" "embedded report" embedded)
file(SIZE "${report}" size)
if(NOT embedded EQUAL size)
  message(FATAL_ERROR "the embedded item has ${embedded} bytes, the report ${size}")
endif()
printed("Opened for the user: ([^\n]*)\n" "open request for the report" opened)
if(NOT opened STREQUAL "W:\\Output\\Bracket.htm")
  message(FATAL_ERROR "the shell was asked to open ${opened}")
endif()

file(READ "${report}" html)
if(NOT html MATCHES "^<!DOCTYPE html>" OR NOT html MATCHES "</html>")
  message(FATAL_ERROR "the report is no HTML page:\n${html}")
endif()
set(expected
    # the kernel's conversion messages of both bodies
    "The entity was converted." "The face was repaired." "The body was healed."
    "The curve was approximated." "The body is not valid."
    # the translator's own message and the missing referenced file
    "Some data in the file was ignored." "The file could not be found."
    # the files of the run, the new document and the source file's properties
    "W:\\In\\Bracket.stp" "Washer.stp" "Part1" "Kestrel CAD 12" "R. Quist" "Millimeter")
foreach(text IN LISTS expected)
  string(FIND "${html}" "${text}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the report ${report} lacks \"${text}\"")
  endif()
endforeach()
