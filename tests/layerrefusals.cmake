# The layer check over small trees of its own: each case writes a few sources into a fresh
# folder, runs cmake/CheckLayers.cmake on it and compares what it says with what it must say.
#   cmake -DPEMTO_SOURCE_DIR=<source root> -DWORK=<scratch folder> -P tests/layerrefusals.cmake
cmake_minimum_required(VERSION 3.21)

set(failures)

# case(NAME EXPECT "" or the text the refusal must hold, then pairs of FILE CONTENT)
function(layer_case name expect)
    set(root ${WORK}/${name})
    file(REMOVE_RECURSE ${root})
    # Each argument by its index, not as a list: a source's text may hold semicolons.
    math(EXPR last "${ARGC} - 1")
    foreach(i RANGE 2 ${last} 2)
        math(EXPR j "${i} + 1")
        file(WRITE ${root}/${ARGV${i}} "${ARGV${j}}\n")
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
# An include in angle brackets of our own header is read like a quoted one; the toolkit's are not ours.
layer_case(angle "base/a.h -> settings/d.h (base/ is below settings/)"
    base/a.h "#include <settings/d.h>" settings/d.h "#pragma once")
layer_case(anglelibrary "app/c.cpp (core) -> pdf/p.h (pdf)" app/c.cpp "#include <pdf/p.h>" pdf/p.h "#pragma once")
layer_case(angleform "settings/d.cpp (core) -> ui_mainwindow.h (a form)" settings/d.cpp "#include <ui_mainwindow.h>")
layer_case(angledown "" settings/d.h "#include <base/a.h>\n#include <QString>\n#include <QtCore/QList>"
    base/a.h "#pragma once" mainwindow/widgets/w.cpp "#include <QWidget>\n#include <app/c.h>" app/c.h "#pragma once")
# A class declared ahead where its definition lives in a higher folder, also inside a namespace or
# on one line with it, even as a struct; the name a file declares counts, not its own spelling.
layer_case(forward "app/c.h -> class MainWindow of mainwindow/widgets/w.h (app/ is below mainwindow/widgets/)"
    app/c.h "class CMainApp\n{\n    MainWindow* m_window = nullptr;\n};\nclass MainWindow;"
    mainwindow/widgets/w.h "class MainWindow : public QMainWindow\n{\n};")
layer_case(forwardnamespace "settings/d.h -> struct DataRow of presentation/r.h (settings/ is below presentation/)"
    settings/d.h "namespace pemto {\nstruct DataRow;\n}" presentation/r.h "namespace pemto {\nstruct DataRow\n{\n    int x;\n};\n}")
layer_case(forwardoneline "base/a.h -> class CTable of presentation/widgets/t.h (base/ is below presentation/widgets/)"
    base/a.h "namespace pemto { class CTable; }" presentation/widgets/t.h "namespace pemto {\nclass CTable final : public QObject {};\n}")
# A widget-free folder above the PDF layer may not declare its classes ahead either.
layer_case(forwardlibrary "app/c.h (core) -> class CPdf of pdf/cpdf.h (pdf)" app/c.h "class CPdf;" pdf/cpdf.h "class CPdf\n{\n};")
# Ahead of a class of its own folder or below, of one no source defines (the toolkit's, a form's),
# a nested class, an enumeration: all taken.
layer_case(forwarddown "" app/c.h "class CFile;\nclass QTimer;\nclass Ui_MainWindow;\nenum class Refusal;\nclass CMainApp\n{\n    class Host;\n};"
    settings/f.h "class CFile\n{\n};" app/c.cpp "class CMainApp::Host : public CHost\n{\n};"
    mainwindow/widgets/w.h "enum class Refusal { No };\nclass Host {};")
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
