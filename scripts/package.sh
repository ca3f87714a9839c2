#!/usr/bin/env bash
# Installs what building and checking the package takes and is missing
# (scripts/install-deps.sh --package: no Windows or analysis tools), builds
# the program with the flags that Debian builds its own packages with
# (scripts/debian-build-flags.sh) and with FreeDict's English-Turkish word
# lists, makes the Debian package build/package/vorbix_<version>_<arch>.deb
# and checks it with lintian: an error or a warning fails it; the
# informational and pedantic tags that remain are shown, and
# docs/packaging.md says why each of them stays. Install it with
#   sudo apt-get install ./build/package/vorbix_*.deb
#
# scripts/package.sh BUILD_DIR packages the build in BUILD_DIR instead (and
# writes the package there): ./test.sh packages the release build that it has
# just tested, rather than building the same sources once more. A build made
# with other flags is built again with Debian's first; its other settings
# (its tests, say) stay as they are, and the packages that they need must be
# there already.
set -euo pipefail
cd "$(dirname "$0")/.."

dir=${1:-build/package}
scripts/install-deps.sh --package

mapfile -t flags < <(scripts/debian-build-flags.sh)
if [[ -f $dir/CMakeCache.txt ]]; then
  cmake -S . -B "$dir" "${flags[@]}" -DVORBIX_REQUIRE_WORD_LISTS=ON >/dev/null
else
  # The package's own build: nothing but what the package holds.
  cmake -S . -B "$dir" "${flags[@]}" -DVORBIX_REQUIRE_WORD_LISTS=ON -DCMAKE_INSTALL_PREFIX=/usr \
    -DVORBIX_TESTS=OFF -DVORBIX_BENCH=OFF >/dev/null
fi
cmake --build "$dir" -j "$(nproc)"
rm -f "$dir"/*.deb
(cd "$dir" && cpack -G DEB)
ls "$dir"/*.deb
echo "lintian"
lintian --fail-on error,warning --display-info --pedantic "$dir"/vorbix_*.deb
