#!/usr/bin/env bash
# Renders a fixed set of states (every work and kind, a few steps, two window sizes) with the
# given program into a folder, as PNG, CSV and JSON. Render the set with two builds and compare
# the folders (diff -r) to show that a change keeps every picture and every exported number.
#
# Usage: tests/golden/render-set.sh PROGRAM OUTDIR
set -euo pipefail
program="$(realpath "$1")"
out="$2"
mkdir -p "$out"
export QT_QPA_PLATFORM=offscreen

render() {  # name, arguments...
  local name="$1"
  shift
  for size in 1920x1080 1024x768; do
    "$program" "$@" --size "$size" --export "$out/$name-$size.png" \
      --export "$out/$name-$size.csv" --export "$out/$name-$size.json"
  done
}

for kind in 0 1 2; do
  for step in 0 5 13; do render "w1-k$kind-s$step" --work 1 --set cb_Type1=$kind --step $step; done
done
for kind in 0 1 2 3; do render "w2-k$kind" --work 2 --set cb_Type2=$kind; done
render "w2-n12" --work 2 --set txt_N=12 --set txt_fpp=16
for work in 3 4; do
  for type in 0 1; do
    for mod in 0 1 2 3; do
      for form in 0 1 2 3; do
        render "w$work-t$type-m$mod-f$form" --work $work --set frType=$type \
          --set frModulation=$mod --set frForm=$form
      done
    done
  done
done
for kind in 0 1 2 3 4 5 6 7; do
  for step in 1 7 15; do render "w5-k$kind-s$step" --work 5 --set cb_Type4=$kind --step $step; done
done
echo "$(ls "$out" | wc -l) files in $out"
