#!/usr/bin/env bash
# Checks that Windows programs start on Windows 7 SP1, as far as their files
# tell: the PE header asks for no Windows newer than 6.1, and the import
# table names no DLL that Windows 7 lacks and no function that it lacks. A
# function is taken to be one of Windows 7 when the MinGW-w64 headers
# declare it for _WIN32_WINNT 0x0601: a probe that names every imported
# function is compiled under them, but for the C runtime's internals (below),
# which run on every Windows the runtime supports.
#   scripts/check-windows7.sh <objdump> <MinGW C++ compiler> <program.exe>...
# Exits 1 after naming each program and what it asks for that Windows 7 has
# not, 0 when every program passes.
set -euo pipefail

if [[ $# -lt 3 ]]; then
  echo "usage: $0 <objdump> <MinGW C++ compiler> <program.exe>..." >&2
  exit 2
fi
objdump=$1
cxx=$2
shift 2

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Every DLL that the programs may import: Windows 7's own. shcore.dll (8.1),
# the api-ms-win-* sets and any C++ runtime or compression DLL are missing
# there.
windows7_dlls='^(kernel32|msvcrt|shell32|user32|gdi32|comctl32|comdlg32|ole32|oleaut32|advapi32|windowscodecs|oleacc|uxtheme|shlwapi|gdiplus)\.dll$'

# "dll function" for each function that `program` imports, the DLL in lower
# case; a function imported by its number only is "#number".
imports() {
  "$objdump" -p "$1" | awk '
    /^The Import Tables/ { reading = 1; next }
    reading && /^(The |PE File)/ { reading = 0 }
    !reading { next }
    /^\tDLL Name: / { dll = tolower($3); next }
    dll != "" && /^\t[0-9a-f]+\t/ { print dll, (NF >= 3 ? $3 : "#" $2) }'
}

# The PE header's "major.minor" for `field` (OSystem or Subsystem).
header_version() {
  "$objdump" -p "$1" | awk -v field="$2" '
    $1 == "Major" field "Version" { major = $2 }
    $1 == "Minor" field "Version" { minor = $2 }
    END { print major "." minor }'
}

newer_than_windows7() {
  local major=${1%.*} minor=${1#*.}
  [[ -z "$major" || -z "$minor" ]] && return 0
  ((major > 6 || (major == 6 && minor > 1)))
}

# The C runtime's own imports from msvcrt.dll, which its public headers keep
# to themselves: those of its start-up code (an empty program's), and the
# locks behind its own _lock_file and _unlock_file (mingw_lock.c), which
# msvcrt.dll has had since long before Windows 7.
printf 'int main() { return 0; }\n' >"$work/runtime.cc"
"$cxx" -static -o "$work/runtime.exe" "$work/runtime.cc"
{
  imports "$work/runtime.exe" | grep '^msvcrt\.dll '
  printf 'msvcrt.dll %s\n' _lock _unlock
} | sort -u >"$work/runtime"

failed=0
fail() {
  echo "check-windows7.sh: $1" >&2
  failed=1
}

for program in "$@"; do
  name=$(basename "$program")
  if [[ ! -f "$program" ]]; then
    fail "$program: no such program"
    continue
  fi
  for field in OSystem:"operating system" Subsystem:subsystem; do
    version=$(header_version "$program" "${field%%:*}")
    if newer_than_windows7 "$version"; then
      fail "$name: its PE header asks for Windows $version (${field#*:} version), newer than Windows 7 (6.1)"
    fi
  done

  imports "$program" | sort -u >"$work/imports"
  while read -r dll; do
    if ! grep -Eq "$windows7_dlls" <<<"$dll"; then
      fail "$name: needs $dll, which Windows 7 does not have"
    fi
  done < <(cut -d' ' -f1 "$work/imports" | sort -u)

  # The probe: three lines for each function, in order, so that the lines
  # of the compiler's errors tell which are not there. A name that the
  # headers define as a macro is declared too (the C runtime's getwc and
  # __mb_cur_max on 32-bit Windows).
  comm -23 "$work/imports" "$work/runtime" | grep -Ev "^[^ ]+ #" >"$work/checked" || true
  while read -r dll function; do
    fail "$name: imports function number ${function#\#} of $dll by number, which cannot be checked"
  done < <(comm -23 "$work/imports" "$work/runtime" | grep -E "^[^ ]+ #" || true)
  {
    for header in windows.h commctrl.h commdlg.h shellapi.h shlobj.h shlwapi.h objbase.h ole2.h \
                  oleauto.h oleacc.h wincodec.h uxtheme.h stdio.h stdlib.h string.h wchar.h \
                  math.h time.h locale.h signal.h setjmp.h process.h io.h fcntl.h sys/stat.h \
                  errno.h ctype.h wctype.h malloc.h direct.h conio.h float.h mbstring.h \
                  sys/utime.h sys/timeb.h search.h share.h fenv.h; do
      echo "#include <$header>"
    done
    echo "namespace probe {"
  } >"$work/probe.cc"
  first_line=$(($(wc -l <"$work/probe.cc") + 1))
  cut -d' ' -f2 "$work/checked" | awk '{
    print "#ifndef " $1
    print "using ::" $1 ";"
    print "#endif" }' >>"$work/probe.cc"
  echo "}  // namespace probe" >>"$work/probe.cc"
  if ! "$cxx" -fsyntax-only -fmax-errors=0 -w -D_WIN32_WINNT=0x0601 -DWINVER=0x0601 \
         -DNTDDI_VERSION=0x06010000 "$work/probe.cc" 2>"$work/errors"; then
    lines=$(sed -n 's/^[^:]*probe\.cc:\([0-9]*\):[0-9]*: error: .*/\1/p' "$work/errors" | sort -un)
    if [[ -z "$lines" ]]; then
      cat "$work/errors" >&2
      fail "$name: the probe of its imports did not compile (above)"
    fi
    for line in $lines; do
      read -r dll function < <(sed -n "$(((line - first_line) / 3 + 1))p" "$work/checked")
      fail "$name: imports $function from $dll, which Windows 7 does not have"
    done
  fi
  if [[ $failed == 0 ]]; then
    echo "check-windows7.sh: $name asks for nothing newer than Windows 7" \
      "($(wc -l <"$work/checked") functions checked by name)"
  fi
done
exit "$failed"
