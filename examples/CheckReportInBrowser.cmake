# Runs the example translation in a fresh workspace and renders the report it
# names in headless Chromium: the page the browser builds must show every
# message text and entity id, file name and option value of the run, and the
# layer name that holds "<script>" as text, never as an element (the page has
# no script of its own, and a script that ran would change the title).
# Skipped (the output says so) when Chromium is not installed;
# scripts/install-deps.sh installs it.
#   cmake -DEXAMPLE=<path of qlx_example> -DWORKSPACE=<folder> -P CheckReportInBrowser.cmake
cmake_minimum_required(VERSION 3.25)
find_program(CHROMIUM NAMES chromium chromium-browser)
if(NOT CHROMIUM)
  message(STATUS "chromium is not installed: the report is not rendered")
  return()
endif()

file(REMOVE_RECURSE "${WORKSPACE}")
execute_process(COMMAND "${EXAMPLE}" "${WORKSPACE}" RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR NOT out MATCHES "Report: ([^\n]*)\n")
  message(FATAL_ERROR "qlx_example exited with ${rc}\n${out}${err}")
endif()
set(report "${CMAKE_MATCH_1}")

# The browser keeps its profile and caches in the workspace. It runs without
# its sandbox, which cannot start as root (CI runs as root); it only opens this
# local page.
set(home "${WORKSPACE}/browser-home")
file(MAKE_DIRECTORY "${home}")
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env HOME=${home} XDG_CONFIG_HOME=${home}/config XDG_CACHE_HOME=${home}/cache
          "${CHROMIUM}" --headless --no-sandbox --disable-gpu --no-first-run --user-data-dir=${home}/profile
          --dump-dom "file://${report}"
  RESULT_VARIABLE rc OUTPUT_VARIABLE dom ERROR_VARIABLE err TIMEOUT 120)
if(NOT rc EQUAL 0 OR NOT dom MATCHES "</html>")
  message(FATAL_ERROR "chromium could not render ${report} (exit ${rc})\n${err}")
endif()

# Each as the whole text of an element of the rendered page.
set(shown
    # the kernel's conversion messages of both bodies, with their entities
    "The entity was converted." "The face was repaired." "The body was healed."
    "The curve was approximated." "The body is not valid." "BODY_1" "FACE_12" "EDGE_7" "BODY_2"
    # the translator's own messages and the missing referenced file
    "Some data in the file was ignored." "LAYER_7" "The file could not be found."
    # the files of the run and the new document
    "W:\\In\\Bracket.stp" "Bracket.stp" "Washer.stp" "Part1"
    # the options and the source file's properties
    "Solids" "Surfaces" "Composite Surface" "Not Available" "Millimeter" "Kestrel CAD 12" "R. Quist" "1840"
    # the title the page was given
    "Translation Report – Bracket.stp")
foreach(text IN LISTS shown)
  string(FIND "${dom}" ">${text}<" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the rendered report ${report} shows no element with the text \"${text}\"")
  endif()
endforeach()

# The layer name that holds markup, as text (kept out of the list above: its
# entity references hold semicolons).
string(FIND "${dom}" ">&lt;script&gt;document.title='run'&lt;/script&gt;<" at)
if(at EQUAL -1)
  message(FATAL_ERROR "the rendered report ${report} does not show the layer name holding markup as text")
endif()
string(TOLOWER "${dom}" lower)
string(FIND "${lower}" "<script" at)
if(NOT at EQUAL -1)
  message(FATAL_ERROR "the rendered report ${report} holds a script element")
endif()
