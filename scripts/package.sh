#!/usr/bin/env bash
# Sets up everything that is missing, builds the program for installation
# under /usr (with FreeDict's English-Turkish word lists) and makes the Debian
# package build/package/vorbix_<version>_<arch>.deb. Install it with
#   sudo apt-get install ./build/package/vorbix_*.deb
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh

cmake -S . -B build/package -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
  -DVORBIX_TESTS=OFF -DVORBIX_BENCH=OFF >/dev/null
cmake --build build/package -j "$(nproc)"
(cd build/package && cpack -G DEB)
ls build/package/*.deb
