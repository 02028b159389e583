# pemto_fuzz_replay(TARGET): every fuzz target registered in one program (not as libFuzzer
# programs), with their seeds and the corpus kept in the repository: the test that replays them
# and the benchmark that measures them. The program links the core and the PDF layer (the seeds)
# and the data-file and HEX builders.
function(pemto_fuzz_replay target)
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/fuzz/fuzz_*.cpp)
    target_sources(${target} PRIVATE ${sources} ${CMAKE_SOURCE_DIR}/fuzz/fuzzsupport.cpp
        ${CMAKE_SOURCE_DIR}/fuzz/fuzzseeds.cpp)
    target_compile_definitions(${target} PRIVATE PEMTO_FUZZ_CORPUS="${CMAKE_SOURCE_DIR}/fuzz/corpus")
endfunction()
