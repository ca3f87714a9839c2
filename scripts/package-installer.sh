#!/usr/bin/env bash
# Writes the Windows installer with NSIS (makensis) from
# resources/installer/vorbix.nsi and the two package folders that
# scripts/package-windows.sh stages:
#   scripts/package-installer.sh STAGE64 STAGE32 VERSION OUT
# STAGE64 and STAGE32 are the vorbix\ folders of the 64-bit and the 32-bit
# build; they must hold the same files. OUT is the installer to write,
# e.g. build/windows/vorbix-0.1.0-setup.exe.
set -euo pipefail

if [[ $# -ne 4 ]]; then
  echo "usage: package-installer.sh STAGE64 STAGE32 VERSION OUT" >&2
  exit 2
fi
root=$(cd "$(dirname "$0")/.." && pwd)
stage64=$(realpath "$1")
stage32=$(realpath "$2")
version=$3
out=$(realpath -m "$4")

fail() {
  echo "package-installer.sh: $*" >&2
  exit 1
}
command -v makensis >/dev/null || fail "makensis is missing (scripts/install-deps.sh installs nsis)"
[[ "$version" =~ ^[0-9]+(\.[0-9]+){1,3}$ ]] || fail "not a version: $version"
# Windows writes versions in four numbers.
IFS=. read -r -a parts <<<"$version"
while ((${#parts[@]} < 4)); do parts+=(0); done
version_quad=$(IFS=.; echo "${parts[*]}")

list_files() { (cd "$1" && find . -type f | sed 's|^\./||' | LC_ALL=C sort); }
files=$(list_files "$stage64")
[[ -n "$files" ]] || fail "$stage64 holds no files"
[[ "$files" == "$(list_files "$stage32")" ]] ||
  fail "$stage64 and $stage32 hold different files: $(diff <(echo "$files") <(list_files "$stage32") | tr '\n' ' ')"
grep -qx 'vorbix.exe' <<<"$files" || fail "$stage64 has no vorbix.exe"
# The installer script installs and removes the word lists itself, as a pair
# and only while they are what it installed.
lists='share/english
share/turkish'
for list in $lists; do
  grep -qx "$list" <<<"$files" || fail "$stage64 has no $list"
done
files=$(grep -vxF "$lists" <<<"$files")
if grep -q '[$"`;\\]' <<<"$files"; then
  fail "a file name that the installer script cannot quote: $(grep '[$"`;\\]' <<<"$files" | head -n1)"
fi

# The folders of the other files, but share\ (the .nsi's own), the deepest
# first, with every folder that holds one of them.
folders=$(while IFS= read -r file; do
  dir=$(dirname "$file")
  while [[ "$dir" != . ]]; do
    echo "$dir"
    dir=$(dirname "$dir")
  done
done <<<"$files" | { grep -vx share || true; } | LC_ALL=C sort -u -r)
# each_folder BEFORE AFTER: a line for each of them, its name in Windows'
# spelling between BEFORE and AFTER.
each_folder() {
  local dir
  while IFS= read -r dir; do
    [[ -n "$dir" ]] || continue
    echo "$1${dir//\//\\}$2"
  done <<<"$folders"
}
# "|name|name|", with Windows' separators; an NSIS string holds 1024
# characters.
file_list="|$(tr '/\n' '\\|' <<<"$files")"
((${#file_list} < 1000)) || fail "too many files for the installer's record of them (${#file_list} characters)"

# The installer's list of the other files: each one installed and removed by
# name, so that uninstalling leaves whatever else is in the folder.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
include=$work/files.nsh
{
  echo '; Written by scripts/package-installer.sh from the package folder.'
  echo '!macro VorbixInstallFiles STAGE'
  folder=
  while IFS= read -r file; do
    dir=$(dirname "$file")
    [[ "$dir" == . ]] && dir=
    if [[ "$dir" != "$folder" || -z "${started:-}" ]]; then
      echo "  SetOutPath \"\$INSTDIR${dir:+\\${dir//\//\\}}\""
      folder=$dir
      started=1
    fi
    echo "  File \"\${STAGE}/$file\""
  done <<<"$files"
  echo '!macroend'
  echo '!macro VorbixRemoveFiles'
  while IFS= read -r file; do
    echo "  !insertmacro un.VorbixRemove \"${file//\//\\}\""
  done <<<"$files"
  echo '!macroend'
  # The folders that hold them, the deepest first: each removed once empty,
  # else what the user put in it named.
  echo '!macro VorbixRemoveFolders'
  each_folder '  RMDir "$INSTDIR\' '"'
  echo '!macroend'
  echo '!macro VorbixNameKeptFolders'
  each_folder '  !insertmacro un.NameKeptFolder "' '"'
  echo '!macroend'
  # The names of the files, as the uninstall entry records them, so that the
  # next install removes those it no longer brings.
  echo "!define VORBIX_FILES \"$file_list\""
} >"$include"

mkdir -p "$(dirname "$out")"
makensis -V2 -WX -INPUTCHARSET UTF8 \
  "-DVERSION=$version" "-DVERSION_QUAD=$version_quad" "-DFILES=$include" \
  "-DSTAGE64=$stage64" "-DSTAGE32=$stage32" "-DOUTFILE=$out" \
  "$root/resources/installer/vorbix.nsi"
echo "installer: $out"
