# The test runner (tests/runtest.cmake) over small programs of its own: each case writes a shell
# script into a scratch folder, runs it through the runner and compares the verdict with what it
# must say.
#   cmake -DRUNNER=<tests/runtest.cmake> -DWORK=<scratch folder> -P tests/runnerrefusals.cmake
cmake_minimum_required(VERSION 3.21)

set(failures)

# runner_case(NAME EXPECT LINE): EXPECT is "" where the runner must pass the program, otherwise
# a text its refusal must hold.
function(runner_case name expect line)
    file(WRITE ${WORK}/${name}.sh "${line}\n")
    execute_process(COMMAND ${CMAKE_COMMAND} "-DTEST=sh;${WORK}/${name}.sh" -P ${RUNNER}
        RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
    set(said "${out}${err}")
    string(REGEX REPLACE "[ \t\r\n]+" " " said "${said}")
    if(expect STREQUAL "")
        if(NOT result EQUAL 0)
            set(failures "${failures}\n${name}: refused what it must pass: ${said}" PARENT_SCOPE)
        endif()
    elseif(result EQUAL 0)
        set(failures "${failures}\n${name}: passed what it must refuse" PARENT_SCOPE)
    else()
        string(FIND "${said}" "${expect}" at)
        if(at LESS 0)
            set(failures "${failures}\n${name}: said \"${said}\", not \"${expect}\"" PARENT_SCOPE)
        endif()
    endif()
endfunction()

set(totals "echo 'Totals: 3 passed, 0 failed, 0 skipped, 0 blacklisted, 12ms'")
runner_case(honest "" "echo 'PASS   : T::f()'; ${totals}")
runner_case(totalsonstderr "" "${totals} >&2")
# Ended by the code it drives: status 0, but the functions after the exit never ran.
runner_case(endedearly "without reaching its totals" "echo 'PASS   : T::f()'; exit 0")
runner_case(nothing "without reaching its totals" "true")
runner_case(failed "ended with status 1" "echo 'Totals: 2 passed, 1 failed, 0 skipped'; exit 1")
# A failure the status does not show still fails.
runner_case(failedstatuszero "reported failures (Totals: 2 passed, 1 failed)" "echo 'Totals: 2 passed, 1 failed, 0 skipped'")
# The program's own totals come last, after a child's it showed.
runner_case(childfailed "" "echo 'Totals: 0 passed, 1 failed, 0 skipped'; ${totals}")
runner_case(childpassed "reported failures" "echo 'Totals: 1 passed, 0 failed, 0 skipped'; echo 'Totals: 4 passed, 1 failed'")
# A crash while the program is torn down, after its totals.
runner_case(crashafter "ended with status" "${totals}; kill -SEGV $$")
runner_case(statusafter "ended with status 3" "${totals}; exit 3")

if(failures)
    message(FATAL_ERROR "The test runner's verdicts:${failures}")
endif()
