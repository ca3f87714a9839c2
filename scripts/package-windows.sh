#!/usr/bin/env bash
# Sets up everything that is missing, cross-builds a Release for 64-bit and
# one for 32-bit Windows (in build/windows/win64 and build/windows/win32, or
# takes the programs of the test builds build/win64 and build/win32),
# imports FreeDict's English-Turkish dictionary into the packages' share\
# with the Linux vorbix-import (built in build/release), stages each package
# in build/windows/stage-win64/vorbix and build/windows/stage-win32/vorbix,
# and zips them as build/windows/vorbix-<version>-win64.zip and
# build/windows/vorbix-<version>-win32.zip. Both hold the same files:
#   vorbix/vorbix.exe            the window program
#   vorbix/vorbix-lookup.exe     vorbix/vorbix-import.exe
#   vorbix/share/english         vorbix/share/turkish
#   vorbix/word-lists-copyright.txt, README.txt, GPL-2.txt, GPL-3.txt
# Unzipped anywhere, the programs started in vorbix\ (as Explorer starts
# them) find their lists. README.txt names the Windows the package is for.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh

jobs=$(nproc)
launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
fi
index=/usr/share/dictd/freedict-eng-tur.index
targets=(vorbix vorbix-lookup vorbix-import)
declare -A triplet=([64]=x86_64-w64-mingw32 [32]=i686-w64-mingw32)

# The Windows programs, for each Windows in its own build folder. The test
# builds of scripts/test-windows.sh (build/win64, build/win32: Release, with
# warnings as errors) make the same programs, so where one is there its
# programs are packed instead of building them a second time.
declare -A build_dir
for bits in 64 32; do
  if [ -f "build/win$bits/CMakeCache.txt" ]; then
    build_dir[$bits]=build/win$bits
  else
    build_dir[$bits]=build/windows/win$bits
    cmake -S . -B "${build_dir[$bits]}" -DCMAKE_TOOLCHAIN_FILE="cmake/toolchain-mingw$bits.cmake" \
      -DCMAKE_BUILD_TYPE=Release -DVORBIX_GUI=ON -DVORBIX_TESTS=OFF -DVORBIX_BENCH=OFF \
      "${launcher[@]}" >/dev/null
  fi
  cmake --build "${build_dir[$bits]}" -j "$jobs" --target "${targets[@]}"
done
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "${build_dir[64]}/CMakeCache.txt")

# The Linux vorbix-import, to make the lists here.
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}" >/dev/null
cmake --build build/release -j "$jobs" --target vorbix-import

# What both packages hold beside the programs, made once in $common.
common=build/windows/common
rm -rf "$common"
mkdir -p "$common"
build/release/tools/vorbix-import -C "$common" "$index" >/dev/null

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
} | crlf >"$common/word-lists-copyright.txt"
crlf </usr/share/common-licenses/GPL-2 >"$common/GPL-2.txt"
crlf </usr/share/common-licenses/GPL-3 >"$common/GPL-3.txt"

# readme BITS: the package's README.txt, which names the Windows it is for.
readme() {
  local bits=$1 title
  title="Vorbix Dictionary $version for $bits-bit Windows"
  echo "$title"
  sed 's/./=/g' <<<"$title"
  cat <<'TEXT'

A small, fast English-Turkish dictionary: type an English word and read its
Turkish entry. Nothing to install: unzip the folder anywhere and start the
programs from it.

TEXT
  if ((bits == 64)); then
    echo "This package is for 64-bit Windows. For 32-bit Windows take"
    echo "vorbix-$version-win32.zip."
  else
    echo "This package is for 32-bit Windows. It runs on 64-bit Windows too,"
    echo "but there vorbix-$version-win64.zip is the one to take."
  fi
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
}

# Each package: its programs, stripped with the strip of its own Windows, and
# the common files, staged in build/windows/stage-winBITS/vorbix and zipped.
for bits in 64 32; do
  strip=${triplet[$bits]}-strip
  stage=build/windows/stage-win$bits/vorbix
  rm -rf "$(dirname "$stage")"
  mkdir -p "$stage"
  for target in "${targets[@]}"; do
    exe=$(find "${build_dir[$bits]}" -name "$target.exe" -not -path '*/CMakeFiles/*' | head -n 1)
    if [ -z "$exe" ]; then
      echo "package-windows.sh: the $bits-bit build made no $target.exe" >&2
      exit 1
    fi
    "$strip" -o "$stage/$target.exe" "$exe"
  done
  cp -r "$common/." "$stage/"
  readme "$bits" | crlf >"$stage/README.txt"

  zip_file=$PWD/build/windows/vorbix-$version-win$bits.zip
  rm -f "$zip_file"
  (cd "$(dirname "$stage")" && zip -q -X -r "$zip_file" vorbix)
  unzip -l "$zip_file"
done

# The two packages differ in their programs' code alone.
if ! diff <(cd build/windows/stage-win64 && find . | sort) \
    <(cd build/windows/stage-win32 && find . | sort); then
  echo "package-windows.sh: the 64-bit and 32-bit packages hold different files (above)" >&2
  exit 1
fi

# The installer, for both builds: build/windows/vorbix-<version>-setup.exe.
scripts/package-installer.sh build/windows/stage-win64/vorbix build/windows/stage-win32/vorbix \
  "$version" "build/windows/vorbix-$version-setup.exe"
