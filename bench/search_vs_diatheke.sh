#!/usr/bin/env bash
# Times orvalia-search on an imported SWORD module against the module's own
# search (`diatheke -b <module> -s phrase`, over the same testament) and
# against `grep -F` on the same data file, all as whole processes. Prints the
# median times and the ratios orvalia-search / diatheke and orvalia-search /
# grep per term.
#
#   bench/search_vs_diatheke.sh <orvalia-search> <translation folder> <module>
#                               [rounds] [runs]
#
# The folder is what orvalia-import wrote from `mod2osis <module>` (the
# real-Bible test leaves build/real/engWEB2015eb). The module's search is
# folded (letter case ignored), so it is set against the folded search; grep
# against the exact one. Needs hyperfine, diatheke and python3.
set -euo pipefail

if [[ $# -lt 3 ]]; then
  echo "usage: $0 <orvalia-search> <translation folder> <module> [rounds] [runs]" >&2
  exit 2
fi
search_bin=$(realpath "$1")
data_dir=$(realpath "$2")
module=$3
rounds=${4:-3}
runs=${5:-5}
for tool in hyperfine diatheke python3; do
  command -v "$tool" >/dev/null || { echo "$tool is needed" >&2; exit 2; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
ln -s "$data_dir"/{NOVO,VELHO}.{DAT,IDX} "$work/"
cd "$work"
export LC_ALL=C

# testament | term | what it shows
cases=(
  "old|Melchizedek|rare"
  "new|Lazarus|rare"
  "new|faith|frequent"
)

median() {  # commands... -> median ms of each, from round*.json
  python3 - "$@" round*.json <<'PY'
import json, statistics, sys
files = [a for a in sys.argv[1:] if a.endswith(".json")]
commands = [a for a in sys.argv[1:] if not a.endswith(".json")]
times = {c: [] for c in commands}
for name in files:
    for result in json.load(open(name))["results"]:
        times[result["command"]] += result["times"]
print(" ".join(f"{statistics.median(times[c]) * 1000:.1f}" for c in commands))
PY
}

printf '%-4s %-12s %10s %10s %10s %8s %8s\n' \
  part term folded diatheke "grep -F" "s/diath" "s/grep"
for entry in "${cases[@]}"; do
  IFS='|' read -r testament term note <<<"$entry"
  file=$([[ $testament == old ]] && echo VELHO.DAT || echo NOVO.DAT)
  range=$([[ $testament == old ]] && echo Gen-Mal || echo Matt-Rev)
  folded_cmd="$search_bin $testament folded $term"
  exact_cmd="$search_bin $testament exact $term"
  diatheke_cmd="diatheke -b $module -s phrase -r $range -k $term"
  grep_cmd="grep -c -F $term $file"
  for ((round = 0; round < rounds; ++round)); do
    hyperfine --shell=none --output=pipe --warmup 1 --runs "$runs" \
      --style none --export-json "round$round.json" \
      "$folded_cmd" "$diatheke_cmd" "$exact_cmd" "$grep_cmd" >/dev/null 2>&1
  done
  read -r folded_ms diatheke_ms exact_ms grep_ms < <(median \
    "$folded_cmd" "$diatheke_cmd" "$exact_cmd" "$grep_cmd")
  rm -f round*.json
  ratios=$(python3 -c "print(f'{$folded_ms/$diatheke_ms:.3f} {$exact_ms/$grep_ms:.2f}')")
  printf '%-4s %-12s %8sms %8sms %8sms %8s %8s  (%s; exact %sms)\n' \
    "$testament" "$term" "$folded_ms" "$diatheke_ms" "$grep_ms" \
    ${ratios} "$note" "$exact_ms"
done
