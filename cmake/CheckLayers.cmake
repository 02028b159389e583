# The layer check, run by CTest as the test "layers":
#   cmake -DPEMTO_SOURCE_DIR=<source root> -P cmake/CheckLayers.cmake
# Every include line of our own headers starts at the source root with the folder, so the layer
# of an included file shows in its path, by the same rule the build applies
# (cmake/PemtoSources.cmake): widgets/ folders are the GUI layer, pdf/ the PDF layer, platform/
# the platform layer, every other folder the core. A file may include from its own layer and
# those below it: platform < core < pdf < gui. The program's main.cpp stands above them all.
# The linker refuses a widget in the core; this check also refuses a header of a higher layer,
# which would compile as long as only inline code of it is used.
cmake_minimum_required(VERSION 3.21)

# No include goes up. The ways up are interfaces the core declares and a higher layer
# implements (CDialogService, CLoopHost, CServerLinkHost, ...), and the shared state (CAppState)
# that the application object derives from. A name added here is a breach to be justified.
set(ALLOWED_UPWARD "")

set(FOLDERS app mainwindow loggers presentation calibration dialogs useradmin pdf platform)
set(RANK_platform 0)
set(RANK_core 1)
set(RANK_pdf 2)
set(RANK_gui 3)

function(layer_of path out)
    if(path MATCHES "(^|/)widgets/" OR path MATCHES "^ui_[^/]*\\.h$")
        set(${out} gui PARENT_SCOPE)
    elseif(path MATCHES "^pdf/")
        set(${out} pdf PARENT_SCOPE)
    elseif(path MATCHES "^platform/")
        set(${out} platform PARENT_SCOPE)
    elseif(path MATCHES "^(app|mainwindow|loggers|presentation|calibration|dialogs|useradmin)/")
        set(${out} core PARENT_SCOPE)
    else()
        set(${out} other PARENT_SCOPE)
    endif()
endfunction()

set(breaches)
foreach(folder IN LISTS FOLDERS)
    file(GLOB_RECURSE sources RELATIVE ${PEMTO_SOURCE_DIR}
        ${PEMTO_SOURCE_DIR}/${folder}/*.h ${PEMTO_SOURCE_DIR}/${folder}/*.cpp)
    foreach(source IN LISTS sources)
        if(source STREQUAL "app/main.cpp")
            continue()
        endif()
        layer_of(${source} own)
        file(STRINGS ${PEMTO_SOURCE_DIR}/${source} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
        foreach(line IN LISTS lines)
            string(REGEX REPLACE "^[^\"]*\"([^\"]*)\".*$" "\\1" included "${line}")
            layer_of(${included} theirs)
            if(theirs STREQUAL "other")
                if(NOT included MATCHES "\\.moc$")
                    list(APPEND breaches "${source} -> ${included} (not a path from the source root)")
                endif()
            elseif(RANK_${theirs} GREATER RANK_${own})
                if(NOT "${source} -> ${included}" IN_LIST ALLOWED_UPWARD)
                    list(APPEND breaches "${source} (${own}) -> ${included} (${theirs})")
                endif()
            endif()
        endforeach()
        # A widget-free file names no widget class of the toolkit either.
        if(NOT own STREQUAL "gui")
            file(STRINGS ${PEMTO_SOURCE_DIR}/${source} widgetlines
                REGEX "^[ \t]*#[ \t]*include[ \t]*<(QtWidgets|QWidget|QDialog|QMessageBox|QApplication|QMainWindow|QAbstractButton|QPushButton|QLabel|QLineEdit|QComboBox|QCheckBox|QSpinBox|QTableWidget|QTreeWidget|QFileDialog|qcustomplot\\.h)[/>]")
            foreach(line IN LISTS widgetlines)
                list(APPEND breaches "${source} (${own}) -> ${line}")
            endforeach()
        endif()
    endforeach()
endforeach()

if(breaches)
    list(JOIN breaches "\n  " text)
    message(FATAL_ERROR "Includes across the layers:\n  ${text}")
endif()
message(STATUS "layers: every include stays in its layer or below")
