#!/usr/bin/env bash
# Installs with apt-get whatever the build, the program and the tests need and is missing.
# Usage: scripts/deps.sh [extra packages...]
set -euo pipefail
packages=(g++ cmake make pkg-config qt6-base-dev qt6-svg-dev libjpeg62-turbo-dev libgtest-dev
          libbenchmark-dev fonts-dejavu-core libgl-dev qt6-translations-l10n
          clang libclang-rt-14-dev  # the fuzz target (libFuzzer) and its sanitizers
          "$@")
missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update
  apt-get install -y --no-install-recommends "${missing[@]}"
fi
