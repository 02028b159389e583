# The layer check over small trees of its own: each case writes a few sources into a fresh
# folder, runs cmake/CheckLayers.cmake on it and compares what it says with what it must say.
#   cmake -DPEMTO_SOURCE_DIR=<source root> -DWORK=<scratch folder> -P tests/layerrefusals.cmake
cmake_minimum_required(VERSION 3.21)

set(failures)

# case(NAME EXPECT "" or the text the refusal must hold, then pairs of FILE CONTENT)
function(layer_case name expect)
    set(root ${WORK}/${name})
    file(REMOVE_RECURSE ${root})
    set(files ${ARGN})
    list(LENGTH files count)
    math(EXPR last "${count} - 1")
    foreach(i RANGE 0 ${last} 2)
        math(EXPR j "${i} + 1")
        list(GET files ${i} path)
        list(GET files ${j} content)
        file(WRITE ${root}/${path} "${content}\n")
    endforeach()
    execute_process(COMMAND ${CMAKE_COMMAND} -DPEMTO_SOURCE_DIR=${root}
        -P ${PEMTO_SOURCE_DIR}/cmake/CheckLayers.cmake
        RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
    set(said "${out}${err}")
    string(REGEX REPLACE "[ \t\r\n]+" " " said "${said}")
    if(expect STREQUAL "")
        if(NOT result EQUAL 0)
            set(failures "${failures}\n${name}: refused what it must take: ${said}" PARENT_SCOPE)
        endif()
    elseif(result EQUAL 0)
        set(failures "${failures}\n${name}: took what it must refuse" PARENT_SCOPE)
    else()
        string(FIND "${said}" "${expect}" at)
        if(at LESS 0)
            set(failures "${failures}\n${name}: said \"${said}\", not \"${expect}\"" PARENT_SCOPE)
        endif()
    endif()
endfunction()

# Honest trees: down the list, within a folder, the program's own main, generated files.
layer_case(down "" base/a.h "#include \"platform/b.h\"" platform/b.h "#pragma once"
    mainwindow/widgets/w.cpp "#include \"app/c.h\"\n#include \"ui_mainwindow.h\"\n#include \"w.moc\""
    app/c.h "#include \"settings/d.h\"" settings/d.h "#include \"base/a.h\"")
layer_case(main "" app/main.cpp "#include \"mainwindow/widgets/w.h\"" mainwindow/widgets/w.h "#pragma once")
# Up the list, even one step, even from a header.
layer_case(up "base/a.h -> settings/d.h (base/ is below settings/)"
    base/a.h "#include \"settings/d.h\"" settings/d.h "#pragma once")
layer_case(upwidgets "calibration/widgets/v.cpp -> mainwindow/widgets/w.h (calibration/widgets/ is below mainwindow/widgets/)"
    calibration/widgets/v.cpp "#include \"mainwindow/widgets/w.h\"" mainwindow/widgets/w.h "#pragma once")
# Two folders that include each other: the include up and the circle both named.
layer_case(circle "folders that include one another in a circle: base, settings"
    base/a.h "#include \"settings/d.h\"" settings/d.h "#include \"base/a.h\"")
# A folder the list does not name, as a source's home and as an include's.
layer_case(unlisted "misc/x.cpp: its folder misc/ is not in the folder order" misc/x.cpp "int x;")
layer_case(unlistedinclude "base/a.cpp -> misc/x.h (misc/ is not in the folder order)"
    base/a.cpp "#include \"misc/x.h\"" misc/x.h "#pragma once")
layer_case(relative "base/a.cpp -> x.h (not a path from the source root)" base/a.cpp "#include \"x.h\"")
# A widget-free folder above the PDF layer still may not include it; nor a widget or a form.
layer_case(library "app/c.cpp (core) -> pdf/p.h (pdf)" app/c.cpp "#include \"pdf/p.h\"" pdf/p.h "#pragma once")
layer_case(widget "settings/d.cpp (core) -> #include <QWidget>" settings/d.cpp "#include <QWidget>")
layer_case(form "settings/d.cpp (core) -> ui_mainwindow.h (a form)" settings/d.cpp "#include \"ui_mainwindow.h\"")
# Build folders and the folders without product code are not looked at.
layer_case(buildfolder "" build/CMakeCache.txt "# a build folder" build/moc_x.cpp "#include \"../misc/x.h\""
    tests/app/tst_x.cpp "#include \"mainwindow/widgets/w.h\"")
# A build folder while its first configure runs: the compiler's probe is there, the cache not yet.
layer_case(buildconfiguring "" build-asan/CMakeFiles/3.25.1/CompilerIdCXX/CMakeCXXCompilerId.cpp "int main() {}"
    base/a.h "#pragma once")

if(failures)
    message(FATAL_ERROR "The layer check answered wrongly:${failures}")
endif()
message(STATUS "layer check: every case answered as it must")
