# The layer check, run by CTest as the test "layers":
#   cmake -DPEMTO_SOURCE_DIR=<source root> -P cmake/CheckLayers.cmake
# Every include line of our own headers starts at the source root with the folder, so the folder
# of an included file shows in its path. Two rules:
# - Folder order is layer order: the folders stand in one list, from the bottom up
#   (PEMTO_FOLDER_ORDER in cmake/PemtoFolders.cmake, shown in ARCHITECTURE.md). A file includes
#   only from its own folder and the folders below it; a source in a folder the list does not name
#   is refused, and so is a circle of folders that include one another.
# - The libraries (cmake/PemtoSources.cmake): widgets/ folders are the GUI layer, pdf/ the PDF
#   layer, platform/ the platform layer, every other folder the core: platform < core < pdf < gui.
#   The linker refuses a widget in the core; this check also refuses a header of a higher library
#   and a widget class of the toolkit in a widget-free file, which would compile as long as only
#   inline code of it is used.
# The compiler finds our headers in angle brackets as well (the source root is an include
# folder), so an include in angle brackets whose path starts with a folder of the source root
# is read like a quoted one. A class declared ahead (`class X;`, `struct X;`, in a namespace or
# not) reaches its definition as surely as an include does: where no source of the file's own
# folder or a folder below it defines X and a source of a higher folder does, it is refused too.
# The program's app/main.cpp stands above them all.
cmake_minimum_required(VERSION 3.21)

include(${CMAKE_CURRENT_LIST_DIR}/PemtoFolders.cmake)

# Folders of the source root that hold no product code.
set(NOT_PRODUCT tests fuzz benchmarks tools cmake resources scripts .ci .git)

set(RANK_platform 0)
set(RANK_core 1)
set(RANK_pdf 2)
set(RANK_gui 3)

function(library_of path out)
    if(path MATCHES "(^|/)widgets/" OR path MATCHES "^ui_[^/]*\\.h$")
        set(${out} gui PARENT_SCOPE)
    elseif(path MATCHES "^pdf/")
        set(${out} pdf PARENT_SCOPE)
    elseif(path MATCHES "^platform/")
        set(${out} platform PARENT_SCOPE)
    else()
        set(${out} core PARENT_SCOPE)
    endif()
endfunction()

# The product's sources: every .h/.cpp under the source root, but in the folders above and in
# build folders. A build folder holds CMakeFiles/ from the first moment of its first configure
# (the compiler's probe sources go there) and CMakeCache.txt only at its end; a check that runs
# beside another build's configure must already pass it by.
file(GLOB tops RELATIVE ${PEMTO_SOURCE_DIR} ${PEMTO_SOURCE_DIR}/*)
set(sources)
foreach(top IN LISTS tops)
    if(NOT IS_DIRECTORY ${PEMTO_SOURCE_DIR}/${top} OR top IN_LIST NOT_PRODUCT
       OR EXISTS ${PEMTO_SOURCE_DIR}/${top}/CMakeCache.txt
       OR IS_DIRECTORY ${PEMTO_SOURCE_DIR}/${top}/CMakeFiles)
        continue()
    endif()
    file(GLOB_RECURSE found RELATIVE ${PEMTO_SOURCE_DIR}
        ${PEMTO_SOURCE_DIR}/${top}/*.h ${PEMTO_SOURCE_DIR}/${top}/*.cpp)
    list(APPEND sources ${found})
endforeach()
list(SORT sources)

# Where each class is defined: DEFINED_<name> lists the sources with a definition of that name
# (the last part of a qualified one, so CMainApp::ServerHost counts as ServerHost). A class in a
# folder outside the order is left out; that folder is refused anyway.
set(name_re "[A-Za-z_][A-Za-z0-9_]*")
set(definition_re "^[ \t]*(template[ \t]*<[^;{]*>[ \t]*)?(class|struct)[ \t]+${name_re}(::${name_re})*([ \t]+final)?[ \t]*(:[^:].*|{.*|//.*)?$")
foreach(source IN LISTS sources)
    get_filename_component(folder ${source} DIRECTORY)
    if(source STREQUAL "app/main.cpp" OR NOT folder IN_LIST PEMTO_FOLDER_ORDER)
        continue()
    endif()
    file(STRINGS ${PEMTO_SOURCE_DIR}/${source} lines REGEX "${definition_re}")
    foreach(line IN LISTS lines)
        string(REGEX REPLACE "^[ \t]*(template[ \t]*<[^;{]*>[ \t]*)?(class|struct)[ \t]+((${name_re}::)*)(${name_re}).*$" "\\5" name "${line}")
        list(APPEND DEFINED_${name} ${source})
    endforeach()
endforeach()
# A line that declares classes ahead and nothing else, perhaps inside a namespace opened and
# closed on it; an enumeration declared ahead or a friend is no class declared ahead.
set(ahead_re "^[ \t]*(namespace[ \t]+${name_re}(::${name_re})*[ \t]*{[ \t]*)*((template[ \t]*<[^;]*>[ \t]*)?(class|struct)[ \t]+${name_re}[ \t]*;[ \t]*)+")

set(breaches)
set(edges) # "from>to" for each pair of folders with an include between them
foreach(source IN LISTS sources)
    if(source STREQUAL "app/main.cpp")
        continue()
    endif()
    get_filename_component(folder ${source} DIRECTORY)
    list(FIND PEMTO_FOLDER_ORDER "${folder}" rank)
    if(rank LESS 0)
        list(APPEND breaches "${source}: its folder ${folder}/ is not in the folder order")
        continue()
    endif()
    library_of(${source} own)
    file(STRINGS ${PEMTO_SOURCE_DIR}/${source} lines REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]")
    foreach(line IN LISTS lines)
        if(line MATCHES "^[^\"<]*<([^>]*)>")
            # In angle brackets: ours when it starts with a folder of the source root or is a
            # generated file of ours, else a header of the toolkit or the system.
            set(included "${CMAKE_MATCH_1}")
            string(REGEX REPLACE "/.*$" "" top "${included}")
            if(NOT (included MATCHES "/" AND top IN_LIST tops AND IS_DIRECTORY ${PEMTO_SOURCE_DIR}/${top})
               AND NOT included MATCHES "^[^/]*\\.moc$" AND NOT included MATCHES "^ui_[^/]*\\.h$")
                continue()
            endif()
        else()
            string(REGEX REPLACE "^[^\"]*\"([^\"]*)\".*$" "\\1" included "${line}")
        endif()
        # What the build generates: a form's header, moc's output of a source.
        if(included MATCHES "^[^/]*\\.moc$" OR included MATCHES "^ui_[^/]*\\.h$")
            if(NOT own STREQUAL "gui" AND included MATCHES "^ui_")
                list(APPEND breaches "${source} (${own}) -> ${included} (a form)")
            endif()
            continue()
        endif()
        get_filename_component(theirs_folder ${included} DIRECTORY)
        list(FIND PEMTO_FOLDER_ORDER "${theirs_folder}" theirs_rank)
        if(theirs_rank LESS 0)
            if(theirs_folder AND IS_DIRECTORY ${PEMTO_SOURCE_DIR}/${theirs_folder})
                list(APPEND breaches "${source} -> ${included} (${theirs_folder}/ is not in the folder order)")
            else()
                list(APPEND breaches "${source} -> ${included} (not a path from the source root)")
            endif()
            continue()
        endif()
        if(NOT theirs_folder STREQUAL folder)
            list(APPEND edges "${folder}>${theirs_folder}")
        endif()
        if(theirs_rank GREATER rank)
            list(APPEND breaches "${source} -> ${included} (${folder}/ is below ${theirs_folder}/)")
        endif()
        library_of(${included} theirs)
        if(RANK_${theirs} GREATER RANK_${own})
            list(APPEND breaches "${source} (${own}) -> ${included} (${theirs})")
        endif()
    endforeach()
    # Classes declared ahead: refused when every definition of the name is in a higher folder
    # or a higher library.
    file(STRINGS ${PEMTO_SOURCE_DIR}/${source} aheadlines REGEX "${ahead_re}")
    foreach(line IN LISTS aheadlines)
        string(REGEX MATCH "${ahead_re}" declarations "${line}")
        string(REGEX MATCHALL "(class|struct)[ \t]+${name_re}[ \t]*;" declarations "${declarations}")
        foreach(declaration IN LISTS declarations)
            string(REGEX REPLACE "^(class|struct)[ \t]+(${name_re}).*$" "\\1 \\2" declared "${declaration}")
            string(REGEX REPLACE "^.* " "" name "${declared}")
            if(NOT DEFINED DEFINED_${name})
                continue() # defined by none of our sources: the toolkit's, a form's
            endif()
            set(lowest "")
            set(lowest_rank 1000)
            set(reachable FALSE)
            foreach(definition IN LISTS DEFINED_${name})
                get_filename_component(def_folder ${definition} DIRECTORY)
                list(FIND PEMTO_FOLDER_ORDER "${def_folder}" def_rank)
                library_of(${definition} def_library)
                if(NOT def_rank GREATER rank AND NOT RANK_${def_library} GREATER RANK_${own})
                    set(reachable TRUE)
                elseif(def_rank LESS lowest_rank)
                    set(lowest ${definition})
                    set(lowest_rank ${def_rank})
                endif()
            endforeach()
            if(NOT reachable)
                get_filename_component(def_folder ${lowest} DIRECTORY)
                library_of(${lowest} def_library)
                if(lowest_rank GREATER rank)
                    list(APPEND breaches "${source} -> ${declared} of ${lowest} (${folder}/ is below ${def_folder}/)")
                else()
                    list(APPEND breaches "${source} (${own}) -> ${declared} of ${lowest} (${def_library})")
                endif()
            endif()
        endforeach()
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

# Circles: take away, again and again, each folder that includes from no folder left or that no
# folder left includes from; the folders that stay include one another in a circle.
list(REMOVE_DUPLICATES edges)
set(left ${PEMTO_FOLDER_ORDER})
set(progress TRUE)
while(progress)
    set(progress FALSE)
    foreach(f IN LISTS left)
        set(includes FALSE)
        set(included FALSE)
        foreach(edge IN LISTS edges)
            if(edge MATCHES "^([^>]*)>(.*)$")
                if(CMAKE_MATCH_1 STREQUAL f AND CMAKE_MATCH_2 IN_LIST left)
                    set(includes TRUE)
                elseif(CMAKE_MATCH_2 STREQUAL f AND CMAKE_MATCH_1 IN_LIST left)
                    set(included TRUE)
                endif()
            endif()
        endforeach()
        if(NOT includes OR NOT included)
            list(REMOVE_ITEM left ${f})
            set(progress TRUE)
        endif()
    endforeach()
endwhile()
if(left)
    list(JOIN left ", " text)
    list(APPEND breaches "folders that include one another in a circle: ${text}")
endif()

if(breaches)
    list(LENGTH breaches count)
    list(JOIN breaches "\n  " text)
    message(FATAL_ERROR "${count} breaches of the layers:\n  ${text}")
endif()
list(LENGTH sources count)
message(STATUS "layers: ${count} sources, each including only from its own folder and those below it")
