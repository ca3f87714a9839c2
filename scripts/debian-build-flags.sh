#!/usr/bin/env bash
# Prints, one a line, the CMake arguments of a build made as Debian builds its
# own packages: the compiler and linker flags of dpkg-buildflags with all
# hardening (fortified functions, stack protector, read-only relocations
# bound at start-up) in a RelWithDebInfo build, -O2 and -g as Debian's own.
# The debugging symbols go when the package is made: its programs are
# stripped as Debian strips them (cmake/strip_for_debian.cmake).
# ./test.sh builds and tests build/release so, and packages that very build;
# scripts/package.sh alone builds build/package so.
set -euo pipefail
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
echo "-DCMAKE_BUILD_TYPE=RelWithDebInfo"
echo "-DCMAKE_CXX_FLAGS=$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)"
echo "-DCMAKE_EXE_LINKER_FLAGS=$(dpkg-buildflags --get LDFLAGS)"
