#!/usr/bin/env bash
# Installs with apt-get whatever is missing, asking sudo for that only when not run as root: the
# scripts themselves, the build and the program run as the user who started them.
# Usage: scripts/deps.sh [--run | --test] [extra packages...]
#   --run   what building, installing and running the program needs
#   --test  that, and the tools of the tests, benchmarks, fuzzing and install check, and the
#           Russian locale that the decimal-comma tests run under (the default)
set -euo pipefail
mode=--test
case "${1:-}" in
  --run | --test)
    mode="$1"
    shift
    ;;
esac
packages=(g++ cmake make pkg-config qt6-base-dev qt6-svg-dev qt6-multimedia-dev
          fonts-dejavu-core qt6-translations-l10n
          qt6-l10n-tools qt6-tools-dev  # lupdate and lrelease for the translations/ catalogues
          libpng-dev)  # the PNG export's writer: libpng, the library Qt's own PNG writer uses
if [[ "$mode" == --test ]]; then
  packages+=(libgtest-dev libbenchmark-dev locales
             # checking the install tree: the menu entry, the metainfo, the man page, the package
             desktop-file-utils appstream groff-base dpkg-dev file lintian
             # pdftotext: the protocol tests read the text of the PDF as a reader would
             poppler-utils
             # the fuzz target (libFuzzer) and its sanitizers
             clang libclang-rt-14-dev)
fi
packages+=("$@")

as_root() {
  if ((EUID == 0)); then
    "$@"
  elif command -v sudo >/dev/null; then
    sudo "$@"
  else
    echo "deps.sh: needs root for: $* (sudo is not installed)" >&2
    exit 1
  fi
}

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  as_root env DEBIAN_FRONTEND=noninteractive apt-get update
  as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends \
    "${missing[@]}"
fi
if [[ "$mode" == --test ]] && ! locale -a 2>/dev/null | grep -qix 'ru_RU\.utf-\?8'; then
  echo "Generating the locale ru_RU.UTF-8"
  as_root sh -c 'grep -qx "ru_RU.UTF-8 UTF-8" /etc/locale.gen ||
                 echo "ru_RU.UTF-8 UTF-8" >> /etc/locale.gen; locale-gen'
fi
