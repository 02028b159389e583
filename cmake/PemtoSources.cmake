# The one path rule that maps the source tree to the layers: the files under a widgets/
# subfolder (at any depth) are widget code and go to the GUI layer; every other .h/.cpp of a
# folder goes to that folder's library (pemtocore, or pemtopdf for pdf/, pemtoplatform for
# platform/). New files are picked up at the next build (CONFIGURE_DEPENDS), so adding a class
# needs no edit here; each file lands in exactly one target.

# The .h/.cpp files of the given source folders (relative to the source root) and their
# subfolders, outside widgets/.
function(pemto_collect out)
    set(result)
    foreach(dir IN LISTS ARGN)
        file(GLOB_RECURSE found CONFIGURE_DEPENDS
            ${CMAKE_SOURCE_DIR}/${dir}/*.cpp ${CMAKE_SOURCE_DIR}/${dir}/*.h)
        list(FILTER found EXCLUDE REGEX "/widgets/")
        list(APPEND result ${found})
    endforeach()
    set(${out} ${result} PARENT_SCOPE)
endfunction()

# The files of the widgets/ subfolders of the given source folders whose names match the glob
# patterns that follow the keyword PATTERNS (for example *.cpp *.h, or *.ui).
function(pemto_collect_widgets out)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "FOLDERS;PATTERNS")
    set(result)
    foreach(dir IN LISTS arg_FOLDERS)
        foreach(pattern IN LISTS arg_PATTERNS)
            file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/${pattern})
            list(FILTER found INCLUDE REGEX "/widgets/[^/]*$")
            list(APPEND result ${found})
        endforeach()
    endforeach()
    set(${out} ${result} PARENT_SCOPE)
endfunction()
