#!/usr/bin/env bash
# Configures and builds into a build folder (kept between runs, so a second build is incremental;
# ccache serves clean checkouts elsewhere). Usage: build.sh BUILD_DIR [extra cmake options]
# PEMTO_JOBS limits the parallel jobs (default: all cores).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$1"; shift
export CCACHE_BASEDIR="$root"
export CCACHE_NOHASHDIR=true
export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
export CCACHE_MAXSIZE=${CCACHE_MAXSIZE:-12G}
if [ ! -f "$build/build.ninja" ]; then
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
fi
cmake --build "$build" -j"${PEMTO_JOBS:-$(nproc)}"
