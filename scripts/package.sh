#!/usr/bin/env bash
# Sets up everything that is missing, builds the program for installation
# under /usr (with FreeDict's English-Turkish word lists) and makes the Debian
# package build/package/vorbix_<version>_<arch>.deb. Install it with
#   sudo apt-get install ./build/package/vorbix_*.deb
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh

# The compiler and linker flags that Debian builds its own packages with
# (hardening included: fortified functions, stack protector, read-only
# relocations bound at start-up). The package carries no debugging symbols,
# so none are made.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all DEB_CXXFLAGS_MAINT_STRIP=-g
cxxflags="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)"
ldflags=$(dpkg-buildflags --get LDFLAGS)

cmake -S . -B build/package -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
  -DCMAKE_CXX_FLAGS="$cxxflags" -DCMAKE_EXE_LINKER_FLAGS="$ldflags" \
  -DVORBIX_TESTS=OFF -DVORBIX_BENCH=OFF >/dev/null
cmake --build build/package -j "$(nproc)"
rm -f build/package/*.deb
(cd build/package && cpack -G DEB)
ls build/package/*.deb
