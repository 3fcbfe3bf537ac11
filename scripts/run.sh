#!/usr/bin/env bash
# Sets up, builds the editor (only the program, no tests or benchmarks), installs it into dist/ of
# the checkout (or $MM_DIST_DIR) and starts it from there. The data folders Mobs, Items, Skills and
# DropTables are made beside the installed program, so a rebuild, a clean build or a deleted build
# folder never touches the files saved in them. Arguments go to the program (--help, --version).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${MM_BUILD_DIR:-$root/build}
dist=${MM_DIST_DIR:-$root/dist}
bash "$root/scripts/setup.sh"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE="${MM_BUILD_TYPE:-RelWithDebInfo}" >/dev/null
cmake --build "$build" --target mm_app --parallel ${MM_JOBS:-}
cmake --install "$build" --component editor --prefix "$dist" >/dev/null
exec "$dist/mm_app" "$@"
