#!/usr/bin/env bash
# Sets up, builds and starts the editor. The data folders are made beside the program (build/app/).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/setup.sh"
bash "$root/scripts/build.sh"
exec "${MM_BUILD_DIR:-$root/build}/app/mm_app"
