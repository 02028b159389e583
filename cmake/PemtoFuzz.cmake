# libFuzzer targets (scripts/fuzz.sh), built by clang in one of two trees:
# - the test command's sanitizer tree (PEMTO_SANITIZE with clang): the targets stand beside the
#   tests and share their libraries, so the libraries are compiled once for both. The layers the
#   targets read (platform, core, PDF) are traced for coverage and optimised a little (-O1: the
#   fuzz minute runs several times as many inputs, the tests run faster, and it costs their
#   compile little); the widgets and the tests stay unoptimised, which compiles them fastest.
# - a tree of its own (PEMTO_FUZZ): the platform and core layers (and the PDF layer for the
#   seeds) optimised, for long runs (fuzz.sh --each).
# One program per fuzz target (fuzz/fuzz_NAME.cpp gives fuzz_NAME) and the tool that writes their
# seeds; the target pemto_fuzz builds them all.
if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "The fuzz targets need clang: configure with CXX=clang++")
endif()
# The toolkit's templates are not traced for coverage (fuzz/coverage-ignore.txt says why).
set(PEMTO_FUZZ_COVERAGE -fsanitize=fuzzer-no-link
    -fsanitize-coverage-ignorelist=${CMAKE_SOURCE_DIR}/fuzz/coverage-ignore.txt)
if(PEMTO_FUZZ)
    # The dynamic-type check needs the type information of every class the core points to; this
    # tree leaves out the layers above the core.
    target_compile_options(pemto_common INTERFACE
        -fsanitize=address,undefined -fno-sanitize=vptr -fno-sanitize-recover=undefined
        -fno-omit-frame-pointer ${PEMTO_FUZZ_COVERAGE})
    target_link_options(pemto_common INTERFACE -fsanitize=address,undefined -fno-sanitize=vptr)
    set(PEMTO_FUZZ_OPTIONS)
else()
    set(PEMTO_FUZZ_OPTIONS ${PEMTO_FUZZ_COVERAGE} -O1)
    foreach(layer pemtoplatform pemtocore pemtopdf)
        target_compile_options(${layer} PRIVATE ${PEMTO_FUZZ_OPTIONS})
    endforeach()
endif()

add_library(pemtofuzzsupport STATIC ${CMAKE_SOURCE_DIR}/fuzz/fuzzsupport.cpp)
target_link_libraries(pemtofuzzsupport PUBLIC pemtocore)
target_compile_options(pemtofuzzsupport PRIVATE ${PEMTO_FUZZ_OPTIONS})
add_custom_target(pemto_fuzz)

file(GLOB PEMTO_FUZZ_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/fuzz/fuzz_*.cpp)
set(PEMTO_FUZZ_TARGETS)
foreach(source IN LISTS PEMTO_FUZZ_SOURCES)
    get_filename_component(name ${source} NAME_WE)
    add_executable(${name} ${source})
    target_compile_definitions(${name} PRIVATE PEMTO_LIBFUZZER)
    target_compile_options(${name} PRIVATE ${PEMTO_FUZZ_OPTIONS})
    target_link_libraries(${name} PRIVATE pemtofuzzsupport)
    target_link_options(${name} PRIVATE -fsanitize=fuzzer)
    string(REPLACE "fuzz_" "" target ${name})
    list(APPEND PEMTO_FUZZ_TARGETS ${target})
    add_dependencies(pemto_fuzz ${name})
endforeach()
# The names, for scripts/fuzz.sh.
file(WRITE ${CMAKE_BINARY_DIR}/fuzz_targets.txt "${PEMTO_FUZZ_TARGETS}\n")

add_executable(fuzz_seeds ${CMAKE_SOURCE_DIR}/fuzz/make_seeds.cpp
    ${CMAKE_SOURCE_DIR}/fuzz/fuzzseeds.cpp
    ${CMAKE_SOURCE_DIR}/tests/fixtures/datafilebuilder.cpp
    ${CMAKE_SOURCE_DIR}/tests/fixtures/hexbuilder.cpp
    ${CMAKE_SOURCE_DIR}/tests/fixtures/settingsfilebuilder.cpp)
target_link_libraries(fuzz_seeds PRIVATE pemtofuzzsupport pemtopdf)
add_dependencies(pemto_fuzz fuzz_seeds)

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
    target_compile_options(bench_fuzztargets PRIVATE ${PEMTO_FUZZ_OPTIONS})
    add_dependencies(pemto_fuzz bench_fuzztargets)
endif()
