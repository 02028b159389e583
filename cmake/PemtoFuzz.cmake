# libFuzzer build (scripts/fuzz.sh): clang with AddressSanitizer and UndefinedBehaviorSanitizer,
# the platform and core layers only, the fuzz targets and the tool that writes their seeds.
if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "PEMTO_FUZZ needs clang: configure with CXX=clang++")
endif()
# The dynamic-type check needs the type information of every class the core points to, among
# them the application object of the GUI layer, which this build leaves out.
target_compile_options(pemto_common INTERFACE
    -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize=vptr -fno-sanitize-recover=undefined
    -fno-omit-frame-pointer)
target_link_options(pemto_common INTERFACE -fsanitize=address,undefined -fno-sanitize=vptr)

add_executable(fuzz_loggerfile ${CMAKE_SOURCE_DIR}/fuzz/fuzz_loggerfile.cpp)
target_link_libraries(fuzz_loggerfile PRIVATE pemtocore)
target_link_options(fuzz_loggerfile PRIVATE -fsanitize=fuzzer)

add_executable(fuzz_seeds ${CMAKE_SOURCE_DIR}/fuzz/make_seeds.cpp
    ${CMAKE_SOURCE_DIR}/fuzz/fuzzseeds.cpp
    ${CMAKE_SOURCE_DIR}/tests/fixtures/datafilebuilder.cpp
    ${CMAKE_SOURCE_DIR}/tests/fixtures/hexbuilder.cpp)
target_link_libraries(fuzz_seeds PRIVATE pemtocore)
