#!/usr/bin/env bash
# Sets up everything that is missing, builds, and starts the dictionary from
# the folder that holds share/english and share/turkish.
set -euo pipefail
cd "$(dirname "$0")"

scripts/install-deps.sh
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVORBIX_TESTS=OFF >/dev/null
cmake --build build/release -j "$(nproc)" --target vorbix-lookup

# Until the window exists, look the words given here up in the sample lists.
exec build/release/tools/vorbix-lookup "$@"
