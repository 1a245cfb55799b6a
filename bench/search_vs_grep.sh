#!/usr/bin/env bash
# Times orvalia-search against grep and ripgrep on the same file and term,
# all as whole processes: exact mode against `grep -c -F` and `rg -c -F`,
# folded mode against `grep -c -i` and `rg -c -i` (neither folds accents).
# Prints the median times and their ratios (orvalia-search / grep,
# orvalia-search / rg) per term; a ratio of 1 or less means the search is no
# slower than that tool. Goals: 0.9 against grep, 0.5 against rg in exact
# mode.
#
#   bench/search_vs_grep.sh <orvalia-search> <data folder> [rounds] [runs]
#
# The data folder is the build's data/ (NOVO.DAT, VELHO.DAT). Build
# orvalia-search in Release for meaningful figures. Each case runs `rounds`
# rounds of hyperfine with `runs` runs of each command, the two commands in
# turn first, so that a change of load on the machine falls on both alike;
# the medians are over all runs. Needs hyperfine, ripgrep and python3.
set -euo pipefail

if [[ $# -lt 2 ]]; then
  echo "usage: $0 <orvalia-search> <data folder> [rounds] [runs]" >&2
  exit 2
fi
search_bin=$(realpath "$1")
data_dir=$(realpath "$2")
rounds=${3:-6}
runs=${4:-20}
for tool in hyperfine rg python3 iconv; do
  command -v "$tool" >/dev/null || { echo "$tool is needed" >&2; exit 2; }
done

# The search leaves busca.dat in its working directory: give it one of its
# own holding links to the data files (texts, captions, description).
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for name in NOVO.DAT VELHO.DAT NOVO.IDX VELHO.IDX TRADUCAO.TXT; do
  if [[ -e $data_dir/$name ]]; then ln -s "$data_dir/$name" "$work/"; fi
done
cd "$work"
# grep compares bytes, as the files are Latin-1.
export LC_ALL=C

# testament | mode | term (UTF-8) | what it shows
cases=(
  "old|exact|Orvalia|absent"
  "old|exact|Melquisedeque|rare"
  "old|folded|melquisedeque|rare"
  "old|exact|de|common, stops at the 3000-hit limit"
  "old|folded|de|common, stops at the 3000-hit limit"
  "old|folded|coração|accents"
  "new|exact|Jesus|frequent"
  "new|folded|jesus|frequent"
)

printf '%-4s %-7s %-14s %9s %9s %9s %6s %6s  %s\n' \
  file mode term search grep rg "/grep" "/rg" "hits / grep count"
for entry in "${cases[@]}"; do
  IFS='|' read -r testament mode term note <<<"$entry"
  file=$([[ $testament == old ]] && echo VELHO.DAT || echo NOVO.DAT)
  # The pattern goes to grep and rg through a file: its Latin-1 bytes are no
  # valid command-line text for hyperfine.
  printf '%s\n' "$term" | iconv -f UTF-8 -t LATIN1 >pattern
  tool_flag=$([[ $mode == exact ]] && echo -F || echo -i)
  search_cmd="$search_bin $testament $mode $term"
  grep_cmd="grep -c $tool_flag -f pattern $file"
  # rg takes no pattern that is not UTF-8: a term with Latin-1 letters goes
  # to it as a byte-wise expression, each such letter as its byte's escape.
  if LC_ALL=C grep -q '[^ -~]' pattern; then
    python3 -c 'import sys
term = open("pattern", "rb").read().rstrip(b"\n")
print("(?-u)" + "".join(chr(b) if b < 128 else f"\\x{b:02X}" for b in term))' \
      >rg-pattern
    rg_flag=$([[ $mode == exact ]] && echo -s || echo -i)
  else
    cp pattern rg-pattern
    rg_flag=$tool_flag
  fi
  rg_cmd="rg -c --no-config $rg_flag -f rg-pattern $file"

  hits=$($search_cmd | sed -n '$s/.*hits=\([0-9]*\).*/\1/p')
  count=$(grep -c "$tool_flag" -f pattern "$file" || true)

  commands=("$search_cmd" "$grep_cmd" "$rg_cmd")
  for ((round = 0; round < rounds; ++round)); do
    # Each round in another order (A B C, B C A, C A B, ...), so that a
    # change of load on the machine falls on all alike.
    order=()
    for ((k = 0; k < 3; ++k)); do order+=("${commands[(round + k) % 3]}"); done
    # Output through a pipe: grep stops at its first match when it sees its
    # output is /dev/null, hyperfine's default.
    # --ignore-failure: grep and rg end with 1 when they count nothing.
    hyperfine --shell=none --output=pipe --ignore-failure --warmup 3 --runs "$runs" \
      --style none --export-json "round$round.json" "${order[@]}" \
      >/dev/null 2>&1
  done
  read -r search_ms grep_ms rg_ms grep_ratio rg_ratio < <(python3 - \
      "$search_cmd" "$grep_cmd" "$rg_cmd" round*.json <<'PY'
import json, statistics, sys
commands, files = sys.argv[1:4], sys.argv[4:]
times = {c: [] for c in commands}
for name in files:
    for result in json.load(open(name))["results"]:
        times[result["command"]] += result["times"]
s, g, r = (statistics.median(times[c]) for c in commands)
print(f"{s * 1000:.2f} {g * 1000:.2f} {r * 1000:.2f} {s / g:.2f} {s / r:.2f}")
PY
  )
  rm -f round*.json
  printf '%-4s %-7s %-14s %7sms %7sms %7sms %6s %6s  %s / %s (%s)\n' \
    "$testament" "$mode" "$term" "$search_ms" "$grep_ms" "$rg_ms" \
    "$grep_ratio" "$rg_ratio" "$hits" "$count" "$note"
done
