#!/usr/bin/env bash
# The static analysis of ./test.sh, after its builds: clang-tidy with
# .clang-tidy on our own sources, on the compile commands of the release
# build (build/release), the fuzz build (build/fuzz) and, for the sources
# that only the Windows builds compile, the 64-bit Windows build
# (build/win64); and cppcheck
# on every folder of sources. Any finding fails it (exit code other than 0).
set -euo pipefail
cd "$(dirname "$0")/.."

jobs=$(nproc)

own_sources() {
  /usr/bin/python3 - "$1" "$PWD" "${@:2}" <<'PY'
import json, sys
database, root, folders = sys.argv[1], sys.argv[2], sys.argv[3:]
files = sorted({entry["file"] for entry in json.load(open(database))})
print("\n".join(f for f in files if any(f.startswith(f"{root}/{d}/") for d in folders)))
PY
}
echo "clang-tidy"
own_sources build/release/compile_commands.json dictionary gui app tools tests bench |
  xargs -P "$jobs" -n 1 clang-tidy-14 -p build/release --quiet 2>/dev/null
own_sources build/fuzz/compile_commands.json fuzz |
  xargs -P "$jobs" -n 1 clang-tidy-14 -p build/fuzz --quiet 2>/dev/null
# The Windows sources, from the 64-bit Windows build's compile commands; those
# it shares with the release build were checked above. clang-tidy takes the
# C++ headers from the MinGW compiler. Two checks stay off there: Win32's own
# macros and callbacks turn integers into handles and pointers
# (INVALID_HANDLE_VALUE, a subclass's DWORD_PTR data), and its headers write
# literal suffixes in lower case.
windows_only_sources() {
  /usr/bin/python3 - "$PWD" <<'PY'
import json, sys
root = sys.argv[1]
def files(build):
    return {entry["file"] for entry in json.load(open(f"{build}/compile_commands.json"))}
folders = ("dictionary", "gui", "app", "tools", "tests", "bench", "platform")
only = files("build/win64") - files("build/release")
print("\n".join(sorted(f for f in only if any(f.startswith(f"{root}/{d}/") for d in folders))))
PY
}
mingw_includes=()
while IFS= read -r folder; do
  mingw_includes+=("--extra-arg=-isystem$folder")
done < <(x86_64-w64-mingw32-g++-posix -std=c++20 -E -x c++ -v - </dev/null 2>&1 |
  sed -n '/search starts here:/,/End of search/s/^ \(.*\/c++.*\)$/\1/p')
windows_only_sources |
  xargs -P "$jobs" -n 1 clang-tidy-14 -p build/win64 --quiet \
    --checks=-performance-no-int-to-ptr,-cert-dcl16-c \
    --extra-arg=-Wno-unknown-warning-option "${mingw_includes[@]}" 2>/dev/null
echo "cppcheck"
cppcheck --std=c++20 --enable=warning,performance,portability --inline-suppr --quiet \
  -j "$jobs" -I . --library=qt --library=googletest --error-exitcode=1 \
  --suppressions-list=scripts/cppcheck.supp \
  --template='{file}:{line}: {severity}: {message} [{id}]' \
  platform dictionary gui app tools fuzz tests bench

