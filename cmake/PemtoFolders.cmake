# The source folders from the bottom up: folder order is layer order. A file includes only from
# its own folder and the folders below it (the test "layers", cmake/CheckLayers.cmake); a folder
# not in this list holds no source. The build's libraries follow the one path rule of
# cmake/PemtoSources.cmake.
#
# The ways up are interfaces that a lower folder declares and a higher one implements
# (CDialogService, CLoopHost, CServerLinkHost, ...), never an include.
set(PEMTO_FOLDER_ORDER
    platform             # stand-ins for the operating system's interfaces
    base                 # runtime services: clock, delay, background work, dialog service, codecs, cipher, calculators
    loggers/headers      # byte layouts of the loggers' headers, and the loggers' record
    settings             # the settings store, installation values, language, the shared state
    loggers/files        # the files on a logger's drive and our saved copies
    loggers              # rules every model shares
    loggers/models       # the logger models and their decoders
    loggers/operations   # what is done over every model: saved copies, configuration writes, graph scaling
    useradmin            # users file, rights, audit trail
    presentation         # report table, statistics, graph data, value texts
    calibration          # calibration, chamber tables, production, firmware upgrade
    pdf                  # the PDF documents
    server               # the server link and its HTTPS client
    mainwindow           # the window's rules that need no widget
    dialogs              # what the dialogs ask of the window, as interfaces
    app                  # the application object
    base/widgets         # the one rule by which windows fit the screen
    presentation/widgets
    loggers/widgets
    useradmin/widgets
    calibration/widgets
    dialogs/widgets
    mainwindow/widgets   # the main window
    mainwindow/pages/widgets # the window's pages and tabs
    mainwindow/hosts/widgets # the window's side of the hosts it does not make itself (the chamber's)
)
