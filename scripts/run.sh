#!/usr/bin/env bash
# Installs what is missing, builds the program (only the program: the tests and benchmarks are
# the test command's) and starts it, on a virtual screen (Xvfb) when there is no display.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/setup.sh"
jobs="${PEMTO_JOBS:-$(nproc)}"
if [ -x "$root/build/PemtoManager" ]; then
    echo "Building PemtoManager into build/ with $jobs jobs (only what changed since the last build)."
else
    echo "Building PemtoManager into build/ with $jobs jobs; a first build takes about 3 minutes on 4 cores (PEMTO_JOBS sets the jobs)."
fi
"$root/scripts/build.sh" "$root/build" --target PemtoManager
# Qt WebEngine's sandbox cannot run as root.
if [ "$(id -u)" -eq 0 ]; then
    export QTWEBENGINE_DISABLE_SANDBOX=1
fi
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    # A free screen number, as xvfb-run -a finds one, so that the line below can name it.
    screen=99
    while [ -e "/tmp/.X$screen-lock" ] || [ -e "/tmp/.X11-unix/X$screen" ]; do
        screen=$((screen + 1))
    done
    auth="$root/build/.xvfb-auth"
    echo "No display: the window is on the virtual screen :$screen. To see it, start this from a desktop session (or over ssh -X); to look at this screen, run XAUTHORITY=$auth x11vnc -display :$screen (package x11vnc) and connect a VNC viewer."
    exec xvfb-run -n "$screen" -f "$auth" -s "-screen 0 1600x1000x24" "$root/build/PemtoManager" "$@"
fi
exec "$root/build/PemtoManager" "$@"
