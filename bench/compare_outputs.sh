#!/usr/bin/env bash
# Compares what two builds of the search write, byte for byte: busca.dat,
# the hits' headings and the busy cursor's frames in their order among them
# (orvalia-search, each search run three times in one engine, as the same
# button clicked again goes on), and the terminal command's output (counts,
# listings, colour) on each testament and both. Meant for a change that
# should make the search faster and nothing else: build the commit before
# it into another folder, then
#
#   bench/compare_outputs.sh <old build> <new build> <data folder>
#
# where each build folder is a CMake build folder (bench/orvalia-search and
# cli/orvalia-cli under it). Prints each case that differs and exits 1 when
# any does.
set -euo pipefail

if [[ $# -ne 3 ]]; then
  echo "usage: $0 <old build> <new build> <data folder>" >&2
  exit 2
fi
old=$(realpath "$1")
new=$(realpath "$2")
data=$(realpath "$3")

work=$(mktemp -d)
[[ -n ${KEEP_OUTPUTS:-} ]] || trap 'rm -rf "$work"' EXIT
export LC_ALL=C.UTF-8

# Absent, rare, frequent (past the hit limit), accented, capitals, phrases,
# a single letter, a term of a's and o's only (folded, the slowest method).
terms=(
  "Orvalia" "Melquisedeque" "melquisedeque" "de" "Jesus" "jesus" "SENHOR"
  "coração" "CORACAO" "ção" "filho do homem" "Filho do Homem" "a" "aoa"
  "Jó" "é"
)

# One build's outputs for every case into folder $2.
run_build() {
  local build=$1 out=$2
  local search=$build/bench/orvalia-search cli=$build/cli/orvalia-cli
  mkdir -p "$out" "$out/data"
  cp "$data"/NOVO.DAT "$data"/NOVO.IDX "$data"/VELHO.DAT "$data"/VELHO.IDX \
    "$out/data/"
  local n=0 term testament mode scope option flags
  for term in "${terms[@]}"; do
    n=$((n + 1))
    for testament in old new; do
      for mode in exact folded; do
        local name="$out/search-$n-$testament-$mode"
        (cd "$out/data" && rm -f busca.dat busca.dat.* &&
          "$search" --headings --frames --repeat 3 "$testament" "$mode" \
            "$term" >"$name.out" 2>&1 || echo "exit $?" >>"$name.out")
        for f in "$out"/data/busca.dat "$out"/data/busca.dat.*; do
          [[ -e $f ]] && mv "$f" "$name.${f##*/}"
        done
      done
    done
    for scope in velho novo ambos; do
      case $scope in
        velho) option=(--velho) ;;
        novo) option=(--novo) ;;
        ambos) option=() ;;
      esac
      for flags in -c -ci "" -i --cor=sempre "-i --cor=sempre"; do
        local name="$out/cli-$n-$scope${flags// /}"
        # shellcheck disable=SC2086  # flags: none, one or two words
        "$cli" buscar "${option[@]}" $flags --dados "$out/data" "$term" \
          >"$name.out" 2>&1 || echo "exit $?" >>"$name.out"
      done
    done
  done
}

run_build "$old" "$work/old"
run_build "$new" "$work/new"
rm -rf "$work/old/data" "$work/new/data"

status=0
compared=0
for f in "$work"/old/*; do
  name=${f##*/}
  compared=$((compared + 1))
  if ! cmp -s "$f" "$work/new/$name"; then
    echo "differs: $name"
    status=1
  fi
done
for f in "$work"/new/*; do
  [[ -e $work/old/${f##*/} ]] || {
    echo "only in the new build: ${f##*/}"
    status=1
  }
done
echo "$compared outputs compared, ${#terms[@]} terms: $([[ $status == 0 ]] &&
  echo identical || echo DIFFERENT)"
exit "$status"
