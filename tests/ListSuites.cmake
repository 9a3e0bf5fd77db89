# Run after a test program is built: writes the CTest file that gives it one test per suite
# (or, with WHOLE, one test for the whole program).
# cmake -D PROGRAM=<test program> -D OUTPUT=<file> -D TIMEOUT=<seconds> -D WHOLE=ON|OFF
#       -D NAME=<test name when WHOLE> -P ListSuites.cmake
if(WHOLE)
  file(WRITE "${OUTPUT}" "add_test([=[${NAME}]=] [=[${PROGRAM}]=])\n"
    "set_tests_properties([=[${NAME}]=] PROPERTIES\n"
    "  ENVIRONMENT QT_QPA_PLATFORM=offscreen TIMEOUT ${TIMEOUT})\n")
  return()
endif()
set(ENV{QT_QPA_PLATFORM} offscreen)
# In the sanitized build: listing is no test run, so no leak check at its exit.
set(ENV{ASAN_OPTIONS} detect_leaks=0:new_delete_type_mismatch=0)
execute_process(COMMAND "${PROGRAM}" --gtest_list_tests
  OUTPUT_VARIABLE listing ERROR_VARIABLE errors RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "Listing the tests of ${PROGRAM} failed (${status}):\n${errors}")
endif()
set(tests "")
string(REPLACE "\n" ";" lines "${listing}")
foreach(line IN LISTS lines)
  # A suite's line is its name and a full stop at the start; its cases follow indented.
  if(line MATCHES "^([A-Za-z0-9_/]+)\\.")
    set(suite "${CMAKE_MATCH_1}")
    string(APPEND tests
      "add_test([=[${suite}]=] [=[${PROGRAM}]=] [=[--gtest_filter=${suite}.*]=])\n"
      "set_tests_properties([=[${suite}]=] PROPERTIES\n"
      "  ENVIRONMENT QT_QPA_PLATFORM=offscreen TIMEOUT ${TIMEOUT})\n")
  endif()
endforeach()
file(WRITE "${OUTPUT}" "${tests}")
