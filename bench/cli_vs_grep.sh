#!/usr/bin/env bash
# Times `orvalia buscar -c` (and -ci) as a whole process against grep on the
# same testament file or files: exact against `grep -c -F`, -i against
# `grep -c -i` (which folds no accents: the terms here have none). For each
# testament alone and for both, an absent, a rare and a frequent term. The
# two run in turn (bench/paired_times.py): processor time and wall time,
# medians, and their ratios (orvalia / grep: below 1, orvalia is faster).
#
#   bench/cli_vs_grep.sh <orvalia-cli> <data folder> [rounds] [pairs]
#
# The data folder is the build's data/. Build in Release or RelWithDebInfo
# for meaningful figures. Needs python3 and grep.
set -euo pipefail

if [[ $# -lt 2 ]]; then
  echo "usage: $0 <orvalia-cli> <data folder> [rounds] [pairs]" >&2
  exit 2
fi
cli=$(realpath "$1")
data=$(realpath "$2")
rounds=${3:-3}
pairs=${4:-21}
here=$(dirname "$(realpath "$0")")

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# grep compares bytes, as the files are Latin-1.
export LC_ALL=C

# scope | term kind | exact term | folded term
cases=(
  "velho|absent|Orvalia|orvalia"
  "velho|rare|Melquisedeque|melquisedeque"
  "velho|frequent|de|senhor"
  "novo|absent|Orvalia|orvalia"
  "novo|rare|Melquisedeque|melquisedeque"
  "novo|frequent|Jesus|jesus"
  "ambos|absent|Orvalia|orvalia"
  "ambos|rare|Melquisedeque|melquisedeque"
  "ambos|frequent|de|senhor"
)
for entry in "${cases[@]}"; do
  IFS='|' read -r scope kind exact folded <<<"$entry"
  case $scope in
    velho) files="$data/VELHO.DAT" option=--velho ;;
    novo) files="$data/NOVO.DAT" option=--novo ;;
    ambos) files="$data/VELHO.DAT $data/NOVO.DAT" option= ;;
  esac
  printf '%s\t%s\t%s\n' \
    "$scope -c $kind $exact" \
    "$cli buscar $option -c --dados $data $exact" \
    "grep -c -F $exact $files" \
    "$scope -ci $kind $folded" \
    "$cli buscar $option -ci --dados $data $folded" \
    "grep -c -i $folded $files"
done >"$work/cases"

python3 "$here/paired_times.py" --rounds "$rounds" --pairs "$pairs" \
  "$work/cases"
