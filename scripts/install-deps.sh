#!/usr/bin/env bash
# Installs the Debian packages that building, testing and running need, but
# only those that are missing. Needs root (or sudo) when something is missing.
#
# The 32-bit Windows tests need two things beyond Debian 12's own suite:
# Wine's 32-bit side (wine32 of the i386 architecture) and qemu-user 10 from
# bookworm-backports, whose qemu-i386 runs that Wine on this x86-64 machine
# (bookworm's qemu 7.2 works too but takes about 85 s for each process).
# Nothing here registers qemu with binfmt_misc for the machine:
# scripts/win32-namespace.sh does that for one run, in a namespace of its own.
set -euo pipefail

# The sets, each the one before and more:
#   --run      what ./run.sh takes: building vorbix, vorbix-lookup and
#              vorbix-import (no tests, no benchmarks), starting the window
#              and importing FreeDict's English-Turkish dictionary;
#   --linux    and what the Linux builds with their tests and benchmarks, the
#              format check and the Debian package's build take;
#   (none)     and the rest: the Windows builds and the installer under Wine
#              (which adds the i386 architecture and bookworm-backports), the
#              fuzzers, static analysis and lintian.
# --rest is the last set's own part, without the others: ./test.sh installs
# it in the background while the release build compiles, so nothing that
# the format check or the release build configures, builds or runs may need
# one of its packages (./test.sh configures that build before it starts
# installing them, so that a configure that does fails on a fresh machine).
# --package is what scripts/package.sh takes apart from those: building the
# programs and their lists (no tests), making the Debian package and checking
# it with lintian; no architecture and no apt source is added.
# --windows-package is what scripts/package-windows.sh takes: building the
# programs and their lists, both MinGW-w64 cross compilers with zlib, zip and
# NSIS for the zips and the installer; no Wine, so no architecture and no apt
# source is added.
build_packages=(
  g++ cmake make zlib1g-dev
  qt6-base-dev qt6-base-dev-tools libgl-dev
  scdoc dict-freedict-eng-tur
  wordnet-base wamerican wbritish
)
run_packages=(
  "${build_packages[@]}"
  qt6-qpa-plugins fonts-dejavu-core xdotool
)
# CPack reads the programs' libraries with file and dpkg-shlibdeps.
package_packages=(
  "${build_packages[@]}"
  dpkg-dev file lintian
)
windows_package_packages=(
  "${build_packages[@]}"
  g++-mingw-w64-x86-64-posix g++-mingw-w64-i686-posix
  binutils-mingw-w64-x86-64 binutils-mingw-w64-i686 libz-mingw-w64-dev
  zip unzip nsis
)
linux_packages=(
  pkg-config git clang-format
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth imagemagick openbox x11-xkb-utils x11-utils
  python3 hyperfine time
  # The peers that bench/perf.sh compares vorbix-lookup with: dict with a
  # dictd of its own, sdcv on a StarDict copy of the same dictionary.
  dictd dict sdcv
  dpkg-dev file man-db appstream desktop-file-utils
  python3-pyatspi at-spi2-core dbus-daemon
  binutils-mingw-w64-i686
  # The example of another dictionary (docs/word-lists.md), which the tests import: its
  # index has lines whose headword dictd reduced to nothing.
  dict-freedict-eng-deu
)
other_packages=(
  binutils-mingw-w64-x86-64
  g++-mingw-w64-i686-win32
  g++-mingw-w64-x86-64-posix g++-mingw-w64-i686-posix libz-mingw-w64-dev googletest
  wine wine64 wine32:i386 zip nsis
  clang-14 libclang-rt-14-dev clang-tidy cppcheck lintian
)
# qemu-user-static from bookworm-backports: version 10 or later (with the
# rest).
qemu_package=qemu-user-static
qemu_suite=bookworm-backports

# scripts/install-deps.sh [--run | --linux | --rest | --package | --windows-package]
case ${1:-} in
  "") packages=("${run_packages[@]}" "${linux_packages[@]}" "${other_packages[@]}") rest=1 ;;
  --run) packages=("${run_packages[@]}") rest=0 ;;
  --linux) packages=("${run_packages[@]}" "${linux_packages[@]}") rest=0 ;;
  --rest) packages=("${other_packages[@]}") rest=1 ;;
  --package) packages=("${package_packages[@]}") rest=0 ;;
  --windows-package) packages=("${windows_package_packages[@]}") rest=0 ;;
  *)
    echo "usage: scripts/install-deps.sh [--run | --linux | --rest | --package | --windows-package]" >&2
    exit 2
    ;;
esac

sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo=sudo; fi
export DEBIAN_FRONTEND=noninteractive

installed() {
  dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q 'install ok installed'
}
qemu_is_new_enough() {
  local version
  installed "$qemu_package" || return 1
  version=$(dpkg-query -W -f='${Version}' "$qemu_package")
  dpkg --compare-versions "$version" ge 1:10
}

missing=()
for p in "${packages[@]}"; do
  installed "$p" || missing+=("$p")
done
qemu_missing=0
((rest == 0)) || qemu_is_new_enough || qemu_missing=1
[ ${#missing[@]} -eq 0 ] && [ "$qemu_missing" -eq 0 ] && exit 0

# Only the rest: the i386 architecture for wine32, and the backports suite
# from the mirror that the machine's own Debian sources name.
if ((rest == 1)) && ! dpkg --print-foreign-architectures | grep -qx i386; then
  $sudo dpkg --add-architecture i386
fi
backports=/etc/apt/sources.list.d/vorbix-bookworm-backports.sources
if ((rest == 1)) && [ ! -e "$backports" ]; then
  mirror=$(grep -hsoE '^URIs:[[:space:]]*[^[:space:]]+/debian/?$' /etc/apt/sources.list.d/*.sources |
    head -n 1 | sed -E 's/^URIs:[[:space:]]*//')
  if [ -z "$mirror" ]; then
    mirror=$(grep -hsoE '^deb[[:space:]]+(\[[^]]*\][[:space:]]+)?[^[:space:]]+/debian/?[[:space:]]+bookworm[[:space:]]' \
      /etc/apt/sources.list /etc/apt/sources.list.d/*.list | head -n 1 | awk '{print $(NF-1)}')
  fi
  mirror=${mirror:-http://deb.debian.org/debian}
  printf 'Types: deb\nURIs: %s\nSuites: %s\nComponents: main\nSigned-By: /usr/share/keyrings/debian-archive-keyring.gpg\n' \
    "$mirror" "$qemu_suite" | $sudo tee "$backports" >/dev/null
fi

echo "Installing: ${missing[*]}$([ "$qemu_missing" -eq 1 ] && echo " $qemu_package/$qemu_suite")"
$sudo apt-get update -q
if [ ${#missing[@]} -gt 0 ]; then
  $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
if [ "$qemu_missing" -eq 1 ]; then
  $sudo apt-get install -y -q --no-install-recommends -t "$qemu_suite" "$qemu_package"
fi
