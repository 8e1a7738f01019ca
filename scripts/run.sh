#!/usr/bin/env bash
# Installs what building and running needs and is missing (asking sudo only for that), builds
# the program together with everything `cmake --install build` puts in place (icons, man page,
# documentation) and starts it. Meant for a normal user: the program never needs root.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh --run
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DLAB_BUILD_TESTS=OFF -DLAB_BUILD_BENCH=OFF
cmake --build build -j"$(nproc)"
exec ./build/signallab "$@"
