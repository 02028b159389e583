# Unity build of the layers: the sources of a library are compiled in batches, one compiler run
# reading the toolkit's headers once for a batch instead of once a file. That is most of a build's
# time on a small machine: a fresh clone's libraries build in about a third of the time.
# -DPEMTO_UNITY_BUILD=OFF compiles every file alone (for a tool that wants one file a run).
option(PEMTO_UNITY_BUILD "Compile each library's sources in batches" ON)

# Sources compiled alone: each defines, in its own anonymous namespace, a helper under a name that
# another source of its library also defines. In one batch the two would meet (a redefinition,
# or worse, a call that quietly finds the other file's overload). A new clash shows as a
# "redefinition of '{anonymous}::...'" in a batch: rename the helper, or add its file here.
set(PEMTO_UNITY_APART
    calibration/productionprocedure_steps.cpp
    loggers/operations/cconfigwriter.cpp
    loggers/files/cfirmwareupload.cpp
    loggers/models/cp1lcdri.cpp
    loggers/models/cp1lcdri_decode.cpp
    loggers/models/cp1ri.cpp
    loggers/models/cp1ri_decode.cpp
    loggers/models/ctuvo.cpp
    loggers/models/loggerpdftemplate.cpp
    loggers/widgets/cp1lcdri_ui.cpp
    loggers/widgets/cp1ri_ui.cpp
    loggers/widgets/cp2_ui.cpp
    loggers/widgets/ctuvo_ui.cpp
    mainwindow/templaterules.cpp
    mainwindow/pages/widgets/debugpage.cpp
    mainwindow/widgets/mainwindow.cpp
    mainwindow/widgets/openclose.cpp
    mainwindow/widgets/pdfreports.cpp
    mainwindow/widgets/saveexport.cpp
    mainwindow/pages/widgets/templatepage.cpp
    pdf/cpdf_summaryp1lcdri.cpp
    pdf/cpdf_summaryp1ri.cpp
    pdf/cpdf_summarytuvo.cpp
    pdf/cpdf_templategraph.cpp
    pdf/productionrows.cpp
    platform/cfilewriter.cpp
    platform/cfolderlock.cpp
    presentation/reporttabledata.cpp
    useradmin/auditchain.cpp
    useradmin/cuserstorebackup.cpp
    base/passwordhash.cpp
)

function(pemto_unity_build)
    if(NOT PEMTO_UNITY_BUILD)
        return()
    endif()
    foreach(target IN LISTS ARGN)
        set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 16)
    endforeach()
    list(TRANSFORM PEMTO_UNITY_APART PREPEND "${CMAKE_SOURCE_DIR}/")
    set_source_files_properties(${PEMTO_UNITY_APART} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
endfunction()
