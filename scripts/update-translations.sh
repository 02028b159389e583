#!/usr/bin/env bash
# Refreshes the translation files resources/Lang/*.ts from the sources of every layer: new texts
# are added as unfinished, texts no longer in the sources are dropped. The build target
# update_translations does the same from a configured build folder.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
lupdate="$(command -v lupdate6 || true)"
[ -n "$lupdate" ] || lupdate=/usr/lib/qt6/bin/lupdate
cd "$root"
# The source root is the include path, so that each tr() finds the class that declares it.
"$lupdate" -no-obsolete -locations none -I . -extensions cpp,h,ui \
    app base loggers pdf mainwindow presentation dialogs calibration useradmin platform server settings \
    -ts resources/Lang/PemtoManager_*.ts
