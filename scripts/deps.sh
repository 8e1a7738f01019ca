#!/usr/bin/env bash
# Installs with apt-get whatever the build, the program and the tests need and is missing, and
# the Russian locale that the decimal-comma tests run under.
# Usage: scripts/deps.sh [extra packages...]
set -euo pipefail
packages=(g++ cmake make pkg-config qt6-base-dev qt6-svg-dev qt6-multimedia-dev libgtest-dev libbenchmark-dev
          fonts-dejavu-core qt6-translations-l10n locales
          qt6-l10n-tools qt6-tools-dev  # lupdate and lrelease for the translations/ catalogues
          # checking the install tree: the menu entry, the metainfo, the man page
          desktop-file-utils appstream groff-base
          # the protocol test reads the text on the PDF's pages (pdftotext)
          poppler-utils
          # the fuzz target (libFuzzer) and its sanitizers
          clang libclang-rt-14-dev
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
if ! locale -a 2>/dev/null | grep -qix 'ru_RU\.utf-\?8'; then
  grep -qx 'ru_RU.UTF-8 UTF-8' /etc/locale.gen || echo 'ru_RU.UTF-8 UTF-8' >> /etc/locale.gen
  locale-gen
fi
