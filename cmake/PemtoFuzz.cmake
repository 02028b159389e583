# libFuzzer build (scripts/fuzz.sh): clang with AddressSanitizer and UndefinedBehaviorSanitizer,
# the platform and core layers (and the PDF layer for the seeds), one program per fuzz target (fuzz/fuzz_NAME.cpp gives fuzz_NAME)
# and the tool that writes their seeds.
if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "PEMTO_FUZZ needs clang: configure with CXX=clang++")
endif()
# The dynamic-type check needs the type information of every class the core points to, among
# them the application object of the GUI layer, which this build leaves out. The toolkit's
# templates are not traced for coverage (fuzz/coverage-ignore.txt says why).
target_compile_options(pemto_common INTERFACE
    -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize=vptr -fno-sanitize-recover=undefined
    -fno-omit-frame-pointer -fsanitize-coverage-ignorelist=${CMAKE_SOURCE_DIR}/fuzz/coverage-ignore.txt)
target_link_options(pemto_common INTERFACE -fsanitize=address,undefined -fno-sanitize=vptr)

add_library(pemtofuzzsupport STATIC ${CMAKE_SOURCE_DIR}/fuzz/fuzzsupport.cpp)
target_link_libraries(pemtofuzzsupport PUBLIC pemtocore)

file(GLOB PEMTO_FUZZ_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/fuzz/fuzz_*.cpp)
set(PEMTO_FUZZ_TARGETS)
foreach(source IN LISTS PEMTO_FUZZ_SOURCES)
    get_filename_component(name ${source} NAME_WE)
    add_executable(${name} ${source})
    target_compile_definitions(${name} PRIVATE PEMTO_LIBFUZZER)
    target_link_libraries(${name} PRIVATE pemtofuzzsupport)
    target_link_options(${name} PRIVATE -fsanitize=fuzzer)
    string(REPLACE "fuzz_" "" target ${name})
    list(APPEND PEMTO_FUZZ_TARGETS ${target})
endforeach()
# The names, for scripts/fuzz.sh.
file(WRITE ${CMAKE_BINARY_DIR}/fuzz_targets.txt "${PEMTO_FUZZ_TARGETS}\n")

add_executable(fuzz_seeds ${CMAKE_SOURCE_DIR}/fuzz/make_seeds.cpp
    ${CMAKE_SOURCE_DIR}/fuzz/fuzzseeds.cpp
    ${CMAKE_SOURCE_DIR}/tests/fixtures/datafilebuilder.cpp
    ${CMAKE_SOURCE_DIR}/tests/fixtures/hexbuilder.cpp
    ${CMAKE_SOURCE_DIR}/tests/fixtures/settingsfilebuilder.cpp)
target_link_libraries(fuzz_seeds PRIVATE pemtofuzzsupport pemtopdf)

# The fuzz targets against their bare parse, with the same sanitizers as the fuzzing runs
# (scripts/fuzz.sh prints its figures beside theirs).
find_package(benchmark QUIET)
if(benchmark_FOUND)
    include(${CMAKE_SOURCE_DIR}/cmake/PemtoFuzzReplay.cmake)
    add_executable(bench_fuzztargets ${CMAKE_SOURCE_DIR}/benchmarks/bench_fuzztargets.cpp
        ${CMAKE_SOURCE_DIR}/tests/fixtures/datafilebuilder.cpp
        ${CMAKE_SOURCE_DIR}/tests/fixtures/hexbuilder.cpp
        ${CMAKE_SOURCE_DIR}/tests/fixtures/settingsfilebuilder.cpp)
    target_link_libraries(bench_fuzztargets PRIVATE pemtopdf benchmark::benchmark)
    pemto_fuzz_replay(bench_fuzztargets)
endif()
