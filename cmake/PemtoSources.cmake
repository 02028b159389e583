# Collects the .h/.cpp files of the given source folders (relative to the source root).
# New files are picked up at the next build (CONFIGURE_DEPENDS), so adding a class needs
# no edit here; each file lands in exactly one target.
function(pemto_collect out)
    set(result)
    foreach(dir IN LISTS ARGN)
        file(GLOB found CONFIGURE_DEPENDS
            ${CMAKE_SOURCE_DIR}/${dir}/*.cpp ${CMAKE_SOURCE_DIR}/${dir}/*.h)
        list(APPEND result ${found})
    endforeach()
    set(${out} ${result} PARENT_SCOPE)
endfunction()
