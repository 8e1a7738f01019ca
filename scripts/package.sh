#!/usr/bin/env bash
# Installs what is missing, builds the program alone (no tests or benchmarks) in build-package/,
# packs it into a Debian package and installs that with apt-get (through sudo when not root).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh --run dpkg-dev file
cmake -S . -B build-package -DCMAKE_BUILD_TYPE=Release -DLAB_BUILD_TESTS=OFF -DLAB_BUILD_BENCH=OFF
cmake --build build-package -j"$(nproc)"
rm -f build-package/signallab_*.deb
(cd build-package && cpack -G DEB)
install=(env DEBIAN_FRONTEND=noninteractive apt-get install -y ./build-package/signallab_*.deb)
if ((EUID == 0)); then "${install[@]}"; else sudo "${install[@]}"; fi
