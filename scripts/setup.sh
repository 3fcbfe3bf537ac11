#!/usr/bin/env bash
# Installs every Debian package the build, the tests and the editor need. Safe to run again.
# With --fuzz, also clang and its libFuzzer runtime for the fuzz targets (scripts/fuzz.sh).
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-qpa-plugins libgl1-mesa-dev
  nlohmann-json3-dev
  libcurl4-openssl-dev libpcre2-dev ca-certificates
  libyaml-cpp-dev
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  fonts-noto-cjk clang-format
  gcc-mingw-w64-i686 libunicorn-dev
  libyaml-dev qt6-translations-l10n
)
if [ "${1:-}" = "--fuzz" ]; then
  packages+=(clang-14 libclang-rt-14-dev)
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done

if [ ${#missing[@]} -eq 0 ]; then
  echo "setup: all packages present"
  exit 0
fi

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -q
"${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
