#!/usr/bin/env bash
# Times orvalia-search against grep on the same file and term, both as whole
# processes: exact mode against `grep -c -F`, folded mode against `grep -c -i`.
# Prints the median times and their ratio (orvalia-search / grep) per term;
# a ratio of 1 or less means the search is no slower than grep.
#
#   bench/search_vs_grep.sh <orvalia-search> <data folder> [rounds] [runs]
#
# The data folder is the build's data/ (NOVO.DAT, VELHO.DAT). Build
# orvalia-search in Release for meaningful figures. Each case runs `rounds`
# rounds of hyperfine with `runs` runs of each command, the two commands in
# turn first, so that a change of load on the machine falls on both alike;
# the medians are over all runs. Needs hyperfine and python3.
set -euo pipefail

if [[ $# -lt 2 ]]; then
  echo "usage: $0 <orvalia-search> <data folder> [rounds] [runs]" >&2
  exit 2
fi
search_bin=$(realpath "$1")
data_dir=$(realpath "$2")
rounds=${3:-6}
runs=${4:-20}
for tool in hyperfine python3 iconv; do
  command -v "$tool" >/dev/null || { echo "$tool is needed" >&2; exit 2; }
done

# The search leaves busca.dat in its working directory: give it one of its
# own beside the data files.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
ln -s "$data_dir/NOVO.DAT" "$data_dir/VELHO.DAT" "$work/"
cd "$work"
# grep compares bytes, as the files are Latin-1.
export LC_ALL=C

# testament | mode | term (UTF-8) | what it shows
cases=(
  "old|exact|Melquisedeque|rare"
  "old|folded|melquisedeque|rare"
  "old|exact|de|common, stops at the 3000-hit limit"
  "old|folded|de|common, stops at the 3000-hit limit"
  "old|folded|coração|accents"
  "new|exact|Jesus|frequent"
  "new|folded|jesus|frequent"
)

printf '%-4s %-7s %-14s %9s %9s %6s  %s\n' \
  file mode term search grep ratio "hits / grep count"
for entry in "${cases[@]}"; do
  IFS='|' read -r testament mode term note <<<"$entry"
  file=$([[ $testament == old ]] && echo VELHO.DAT || echo NOVO.DAT)
  # The pattern goes to grep through a file: its Latin-1 bytes are no
  # valid command-line text for hyperfine.
  printf '%s\n' "$term" | iconv -f UTF-8 -t LATIN1 >pattern
  grep_flag=$([[ $mode == exact ]] && echo -F || echo -i)
  search_cmd="$search_bin $testament $mode $term"
  grep_cmd="grep -c $grep_flag -f pattern $file"

  hits=$($search_cmd | sed -n '1s/.*hits=\([0-9]*\).*/\1/p')
  count=$(grep -c "$grep_flag" -f pattern "$file" || true)

  for ((round = 0; round < rounds; ++round)); do
    if ((round % 2 == 0)); then
      first=$search_cmd second=$grep_cmd
    else
      first=$grep_cmd second=$search_cmd
    fi
    # Output through a pipe: grep stops at its first match when it sees its
    # output is /dev/null, hyperfine's default.
    hyperfine --shell=none --output=pipe --warmup 3 --runs "$runs" \
      --style none --export-json "round$round.json" "$first" "$second" \
      >/dev/null 2>&1
  done
  read -r search_ms grep_ms ratio < <(python3 - "$search_cmd" "$grep_cmd" \
      round*.json <<'PY'
import json, statistics, sys
search_cmd, grep_cmd, files = sys.argv[1], sys.argv[2], sys.argv[3:]
times = {search_cmd: [], grep_cmd: []}
for name in files:
    for result in json.load(open(name))["results"]:
        times[result["command"]] += result["times"]
s = statistics.median(times[search_cmd])
g = statistics.median(times[grep_cmd])
print(f"{s * 1000:.2f} {g * 1000:.2f} {s / g:.2f}")
PY
  )
  rm -f round*.json
  printf '%-4s %-7s %-14s %7sms %7sms %6s  %s / %s (%s)\n' \
    "$testament" "$mode" "$term" "$search_ms" "$grep_ms" "$ratio" \
    "$hits" "$count" "$note"
done
