#!/usr/bin/env bash
# Sets up everything that is missing, cross-builds a Release for 64-bit
# Windows in build/windows, imports FreeDict's English-Turkish dictionary
# into the package's share\ with the Linux vorbix-import (built in
# build/release), and writes build/windows/vorbix-<version>-win64.zip:
#   vorbix/vorbix.exe            the window program
#   vorbix/vorbix-lookup.exe     vorbix/vorbix-import.exe
#   vorbix/share/english         vorbix/share/turkish
#   vorbix/word-lists-copyright.txt, README.txt, GPL-2.txt, GPL-3.txt
# Unzipped anywhere, the programs started in vorbix\ (as Explorer starts
# them) find their lists. Only the 64-bit build is packed: it is the one
# the tests run.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh

jobs=$(nproc)
launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
fi
index=/usr/share/dictd/freedict-eng-tur.index

# The Windows programs.
cmake -S . -B build/windows -DCMAKE_TOOLCHAIN_FILE=cmake/toolchain-mingw64.cmake \
  -DCMAKE_BUILD_TYPE=Release -DVORBIX_GUI=ON -DVORBIX_TESTS=OFF -DVORBIX_BENCH=OFF \
  "${launcher[@]}" >/dev/null
targets=(vorbix vorbix-lookup vorbix-import)
cmake --build build/windows -j "$jobs" --target "${targets[@]}"
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' build/windows/CMakeCache.txt)

# The Linux vorbix-import, to make the lists here.
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}" >/dev/null
cmake --build build/release -j "$jobs" --target vorbix-import

stage=build/windows/package
rm -rf "$stage"
mkdir -p "$stage/vorbix"
for target in "${targets[@]}"; do
  exe=$(find build/windows -name "$target.exe" -not -path '*/CMakeFiles/*' | head -n 1)
  if [ -z "$exe" ]; then
    echo "package-windows.sh: the build made no $target.exe" >&2
    exit 1
  fi
  x86_64-w64-mingw32-strip -o "$stage/vorbix/$target.exe" "$exe"
done
build/release/tools/vorbix-import -C "$stage/vorbix" "$index" >/dev/null

# Text files for Windows: CR LF line ends.
crlf() { sed 's/\r*$/\r/'; }
# The word lists' copyright line and licence, from their paragraphs in the
# machine-readable copyright file, without the pointer to Debian's copy of
# the licence (GPL-2.txt goes beside it).
copyright=resources/freedict-eng-tur.copyright
notice=$(
  sed -n 's/^Copyright: /Copyright (C) /p' "$copyright"
  echo
  awk -v RS= '/^License:/' "$copyright" | sed -e 1d -e 's/^ \.$//' -e 's/^ //' |
    sed '/^On Debian systems/,$d'
)
if ! grep -q '^Copyright (C) ' <<<"$notice" || ! grep -q 'GNU General Public License' <<<"$notice"; then
  echo "package-windows.sh: no copyright line or licence found in $copyright" >&2
  exit 1
fi
{
  cat <<'TEXT'
The word lists of this package (share\english and share\turkish) are
converted by vorbix-import from the FreeDict English-Turkish dictionary, as
Debian ships it in the package dict-freedict-eng-tur.

TEXT
  printf '%s\n' "$notice"
  cat <<'TEXT'

The complete text of the GNU General Public License version 2 is in
GPL-2.txt beside this file.
TEXT
} | crlf >"$stage/vorbix/word-lists-copyright.txt"
crlf </usr/share/common-licenses/GPL-2 >"$stage/vorbix/GPL-2.txt"
crlf </usr/share/common-licenses/GPL-3 >"$stage/vorbix/GPL-3.txt"

{
  echo "Vorbix Dictionary $version for 64-bit Windows"
  echo "============================================="
  cat <<'TEXT'

A small, fast English-Turkish dictionary: type an English word and read its
Turkish entry. Nothing to install: unzip the folder anywhere and start the
programs from it.

TEXT
  cat <<'TEXT'
vorbix.exe            the dictionary window. Double-click it: it reads the
                      word lists in share\ beside it (it looks for share\ in
                      the folder it is started in, which Explorer makes the
                      program's own folder).
vorbix-lookup.exe     the dictionary on the command line, from a Command
                      Prompt in this folder:
                          vorbix-lookup apple book
                          vorbix-lookup -C C:\path\to\vorbix apple
                      vorbix-lookup --help tells the rest.
vorbix-import.exe     turns a dictd dictionary (.index and .dict.dz) into the
                      two word lists: vorbix-import --help.
share\english         the word lists: line n of the one translates line n of
share\turkish         the other, UTF-8 text. Any two such files will do.

The word lists are FreeDict's English-Turkish dictionary (GPL-2.0-or-later,
see word-lists-copyright.txt). The programs are free software under the GNU
General Public License, version 3 or later (GPL-3.txt).
TEXT
} | crlf >"$stage/vorbix/README.txt"

zip_file=$PWD/build/windows/vorbix-$version-win64.zip
rm -f "$zip_file"
(cd "$stage" && zip -q -X -r "$zip_file" vorbix)
unzip -l "$zip_file"

# The installer, for both builds: build/windows/vorbix-<version>-setup.exe.
scripts/package-installer.sh build/windows/stage-win64/vorbix build/windows/stage-win32/vorbix \
  "$version" "build/windows/vorbix-$version-setup.exe"
