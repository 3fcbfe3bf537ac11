#!/usr/bin/env bash
# Configures and builds into build/ (or $MM_BUILD_DIR). Extra arguments go to cmake's configure step.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${MM_BUILD_DIR:-$root/build}
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=${MM_BUILD_TYPE:-RelWithDebInfo} "$@"
cmake --build "$build" --parallel ${MM_JOBS:-}
