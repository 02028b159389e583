#!/usr/bin/env bash
# Configures and builds into a build folder (kept between runs, so a second build is incremental;
# ccache serves clean checkouts elsewhere).
# Usage: build.sh BUILD_DIR [--target NAME]... [extra cmake options]
# Without --target everything is built: the program, the tests and the benchmarks.
# The compiler is clang unless CC and CXX name another; a folder configured by another compiler
# is configured again from scratch.
# PEMTO_JOBS limits the parallel jobs (default: all cores).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$1"; shift
target=()
while [ "${1:-}" = "--target" ]; do
    [ ${#target[@]} != 0 ] || target=(--target)
    target+=("$2")
    shift 2
done
export CCACHE_BASEDIR="$root"
export CCACHE_NOHASHDIR=true
export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
export CCACHE_MAXSIZE=${CCACHE_MAXSIZE:-12G}
# clang compiles this code in about two thirds of gcc's time (the tests' own code in half), and
# the sanitizer and fuzz trees need it anyway.
export CC="${CC:-clang}" CXX="${CXX:-clang++}"
compiler="$(command -v "$CXX" || echo "$CXX")"
if [ -f "$build/CMakeCache.txt" ] && ! grep -qx "CMAKE_CXX_COMPILER:[A-Z]*=$compiler" "$build/CMakeCache.txt"; then
    echo "== $build was configured by another compiler: configuring it again with $CXX"
    rm -rf "$build"
fi
if [ ! -f "$build/build.ninja" ]; then
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
fi
cmake --build "$build" -j"${PEMTO_JOBS:-$(nproc)}" "${target[@]}"
# The forms' headers are written by the toolkit's code generator, which the build graph does not
# know as their maker: a build after a form changed regenerates them but judged their includers
# up to date before it began. The second pass compiles those (and is a no-op otherwise).
cmake --build "$build" -j"${PEMTO_JOBS:-$(nproc)}" "${target[@]}"
