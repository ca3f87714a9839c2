#!/usr/bin/env bash
# Installs the Debian packages that building, testing and running need, but
# only those that are missing. Needs root (or sudo) when something is missing.
set -euo pipefail

packages=(
  g++ cmake make pkg-config git clang-format zlib1g-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  qt6-base-dev qt6-base-dev-tools libgl-dev
  fonts-dejavu-core
  xvfb xauth xdotool imagemagick openbox
  binutils-mingw-w64-i686 binutils-mingw-w64-x86-64
  g++-mingw-w64-i686-win32
  g++-mingw-w64-x86-64-posix g++-mingw-w64-i686-posix libz-mingw-w64-dev googletest
  wine wine64 zip
  python3 hyperfine time
  clang-14 libclang-rt-14-dev clang-tidy cppcheck
  dict-freedict-eng-tur dpkg-dev qt6-qpa-plugins
  scdoc man-db lintian appstream desktop-file-utils
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo=sudo; fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -q
$sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
