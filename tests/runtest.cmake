# Runs one test program and passes only when it ends with status 0 and the test library reached
# its totals with nothing failed. A program ended early by the code it drives (an exit, a crash)
# fails instead of passing with the functions it never ran, and a crash after the totals (while
# the window or the application is torn down) is not hidden behind them. The output is shown as
# it comes.
#   cmake -DTEST=<program> -P tests/runtest.cmake
cmake_minimum_required(VERSION 3.21)

execute_process(COMMAND ${TEST} RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output
    ECHO_OUTPUT_VARIABLE ECHO_ERROR_VARIABLE)
if(NOT status STREQUAL "0")
    message(FATAL_ERROR "The test program ended with status ${status}.")
endif()
# The last totals are the program's own: a test that runs itself again for one function shows
# its child's output too.
string(REGEX MATCHALL "Totals: [0-9]+ passed, [0-9]+ failed" totals "${output}")
if(NOT totals)
    message(FATAL_ERROR "The test program ended without reaching its totals: the test functions after its last "
        "output never ran.")
endif()
list(GET totals -1 last)
if(NOT last MATCHES ", 0 failed$")
    message(FATAL_ERROR "The test program reported failures (${last}).")
endif()
