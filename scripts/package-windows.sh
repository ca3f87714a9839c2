#!/usr/bin/env bash
# Sets up what it needs and is missing (scripts/install-deps.sh
# --windows-package), cross-builds a Release for 64-bit and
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
#   vorbix/english-forms/        the data vorbix-import.exe makes English
#                                forms from: wordnet/ (8 files of WordNet),
#                                american-english and british-english (SCOWL)
#   vorbix/word-lists-copyright.txt, README.txt, GPL-2.txt, GPL-3.txt
# Unzipped anywhere, the programs started in vorbix\ (as Explorer starts
# them) find their lists. README.txt names the Windows the package is for.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh --windows-package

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

# The Linux vorbix-import, to make the lists here: that of the release
# build when there is one (./test.sh's, or run.sh's), else one configured
# without the tests and benchmarks, whose libraries this set does not install.
if [ ! -f build/release/CMakeCache.txt ]; then
  cmake -S . -B build/release -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVORBIX_TESTS=OFF \
    -DVORBIX_BENCH=OFF "${launcher[@]}" >/dev/null
fi
cmake --build build/release -j "$jobs" --target vorbix-import

# What both packages hold beside the programs, made once in $common.
common=build/windows/common
rm -rf "$common"
mkdir -p "$common"
build/release/tools/vorbix-import -C "$common" "$index" >/dev/null
# The places of the Turkish lines are for the Linux vorbix-lookup: on Windows
# an open list tells no identity to check them against, and it scans.
rm -f "$common/share/turkish.places"

# The data of the English forms, byte for byte as Debian's wordnet-base,
# wamerican and wbritish install it (the same files the Linux import above
# read), in english-forms\ beside vorbix-import.exe, where it looks for them.
forms=$common/english-forms
forms_data=()
mkdir -p "$forms/wordnet"
for file in index.noun index.verb index.adj index.adv noun.exc verb.exc adj.exc adv.exc \
  data.noun data.verb data.adj data.adv cntlist.rev; do
  forms_data+=("/usr/share/wordnet/$file:wordnet/$file")
done
forms_data+=(/usr/share/dict/american-english:american-english
  /usr/share/dict/british-english:british-english)
for pair in "${forms_data[@]}"; do
  from=${pair%%:*} to=${pair#*:}
  if [[ ! -s $from ]]; then
    echo "package-windows.sh: no $from: install wordnet-base, wamerican and wbritish" \
      "(scripts/install-deps.sh --windows-package does)" >&2
    exit 1
  fi
  cp "$from" "$forms/$to"
done

# Text files for Windows: CR LF line ends.
crlf() { sed 's/\r*$/\r/'; }
# license_text NAME FILE: the text of the License paragraph NAME of the
# machine-readable copyright file FILE, without the pointer to Debian's copy
# of the licence (GPL-2.txt goes beside it).
license_text() {
  awk -v RS= -v name="$1" 'index($0, "License: " name "\n") == 1' "$2" |
    sed -e 1d -e 's/^ \.$//' -e 's/^ //' | sed '/^On Debian systems/,$d'
}
# The word lists' copyright lines, from their paragraph.
lists_copyright=resources/freedict-eng-tur.copyright
forms_copyright=resources/english-forms.copyright
copyrights=$(awk '/^Copyright: / { on = 1; sub(/^Copyright: */, ""); print; next }
  on && /^ / { sub(/^ */, ""); print; next } { on = 0 }' "$lists_copyright")
gpl2=$(license_text GPL-2+ "$lists_copyright")
wordnet=$(license_text WordNet3.0 "$forms_copyright")
scowl=$(license_text SCOWL "$forms_copyright")
if [[ $(wc -l <<<"$copyrights") -ne 3 ]] || ! grep -q 'GNU General Public License' <<<"$gpl2" ||
  ! grep -q 'WordNet 3.0 Copyright' <<<"$wordnet" || ! grep -q 'Kevin Atkinson' <<<"$scowl"; then
  echo "package-windows.sh: no copyright lines or licences found in $lists_copyright" \
    "and $forms_copyright" >&2
  exit 1
fi
# heading TEXT: TEXT, underlined.
heading() { printf '%s\n%s\n\n' "$1" "$(sed 's/./=/g' <<<"$1")"; }
{
  cat <<'TEXT'
The word lists of this package (share\english and share\turkish) are
converted by vorbix-import from the FreeDict English-Turkish dictionary, as
Debian ships it in the package dict-freedict-eng-tur. Their lines for the
inflected forms of English headwords ("books", "took", "happier") and of
the words derived from them ("winner", of "win") are made from WordNet 3.0
and from SCOWL's word lists. Their files are in english-forms\, where
vorbix-import.exe reads them to add those lines to the lists it makes:

  english-forms\wordnet\          WordNet 3.0's index, lists of irregular
                                  forms and synsets (data.noun ...), as
                                  Debian ships them in the package
                                  wordnet-base
  english-forms\american-english  SCOWL's American and British word lists,
  english-forms\british-english   as Debian ships them in the packages
                                  wamerican and wbritish

TEXT
  sed 's/^/Copyright (C) /' <<<"$copyrights"
  cat <<'TEXT'

Each is under its own licence, given in full below.


TEXT
  heading "FreeDict English-Turkish dictionary (GPL-2.0-or-later)"
  printf '%s\n' "$gpl2"
  cat <<'TEXT'

The complete text of the GNU General Public License version 2 is in
GPL-2.txt beside this file.


TEXT
  heading "WordNet 3.0 (english-forms\wordnet\ and the lines made from it)"
  printf '%s\n\n\n' "$wordnet"
  heading "SCOWL (english-forms\american-english, english-forms\british-english)"
  printf '%s\n' "$scowl"
} | crlf >"$common/word-lists-copyright.txt"
crlf </usr/share/common-licenses/GPL-2 >"$common/GPL-2.txt"
crlf </usr/share/common-licenses/GPL-3 >"$common/GPL-3.txt"

# readme BITS: the package's README.txt, which names the Windows it is for.
readme() {
  local bits=$1 title
  title="Vorbix Dictionary $version for $bits-bit Windows"
  heading "$title"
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
                      Prompt in any folder: where the folder has no
                      share\english, it reads the lists in share\ beside it.
                          vorbix-lookup apple book
                          vorbix-lookup -C C:\path\to\my\lists apple
                      vorbix-lookup --help tells the rest.
vorbix-import.exe     turns a dictd dictionary (.index and .dict.dz) into the
                      two word lists: vorbix-import --help.
share\english         the word lists: line n of the one translates line n of
share\turkish         the other, UTF-8 text. Any two such files will do.
english-forms\        what vorbix-import.exe adds English inflected forms
                      ("books" finds "book") and derived words ("winner"
                      finds "win") from: WordNet 3.0 and SCOWL's word
                      lists. It must stay beside vorbix-import.exe.

The word lists are FreeDict's English-Turkish dictionary (GPL-2.0-or-later),
with lines for the forms of its English words and the words derived from
them made from WordNet 3.0 and SCOWL, which are under licences of their own: word-lists-copyright.txt
gives them in full. The programs are free software under the GNU General
Public License, version 3 or later (GPL-3.txt).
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
