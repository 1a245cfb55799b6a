#!/usr/bin/env bash
# Times orvalia-search over a 100 MB testament file whose text has no line
# end at all against the same text with its line ends, both as whole
# processes: the scan must stay linear in the file's size whatever its line
# lengths. Prints the median time of each file per case and their ratio
# (no line end / normal).
#
#   bench/search_long_lines.sh <orvalia-search> <data folder> [runs] [megabytes]
#
# The data folder is the build's data/ (VELHO.DAT); the two files are made
# from it in a temporary folder and removed afterwards. The terms occur
# nowhere in the text, so every search reads its whole file. Neither file is
# a Bible (their captions would not be found in order, and they are larger
# than a testament may be), so orvalia-search scans them with --no-tables:
# the scan is what is timed, not the loading of the tables. Build
# orvalia-search in Release for meaningful figures. Needs hyperfine and
# python3.
set -euo pipefail

if [[ $# -lt 2 ]]; then
  echo "usage: $0 <orvalia-search> <data folder> [runs] [megabytes]" >&2
  exit 2
fi
search_bin=$(realpath "$1")
data_dir=$(realpath "$2")
runs=${3:-5}
megabytes=${4:-100}
for tool in hyperfine python3; do
  command -v "$tool" >/dev/null || { echo "$tool is needed" >&2; exit 2; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/normal" "$work/one-line"
size=$((megabytes * 1024 * 1024))
# The Old Testament over and over up to the size, once as it is and once with
# every CR LF turned into two spaces (same size, same words, one line).
while [[ $(stat -c %s "$work/normal/VELHO.DAT" 2>/dev/null || echo 0) -lt $size ]]; do
  cat "$data_dir/VELHO.DAT" >>"$work/normal/VELHO.DAT"
done
truncate -s "$size" "$work/normal/VELHO.DAT"
tr '\r\n' '  ' <"$work/normal/VELHO.DAT" >"$work/one-line/VELHO.DAT"
for folder in normal one-line; do
  cp "$data_dir/NOVO.DAT" "$work/$folder/"
done

# mode | term
cases=(
  "exact|Orvalia"
  "folded|orvalia"
)

printf '%-7s %-9s %11s %11s %7s\n' mode term normal one-line ratio
for entry in "${cases[@]}"; do
  IFS='|' read -r mode term <<<"$entry"
  search_cmd="$search_bin --no-tables old $mode $term"
  for folder in normal one-line; do
    (cd "$work/$folder" && $search_cmd | tail -1 | grep -q 'hits=0 reached_end=1') ||
      { echo "the search of $folder did not read the whole file" >&2; exit 1; }
    (cd "$work/$folder" && hyperfine --shell=none --warmup 1 --runs "$runs" \
      --style none --export-json "$work/$folder.json" "$search_cmd" \
      >/dev/null 2>&1)
  done
  read -r normal_ms one_line_ms ratio < <(python3 - "$work/normal.json" \
      "$work/one-line.json" <<'PY'
import json, statistics, sys
normal, one_line = (statistics.median(json.load(open(f))["results"][0]["times"])
                    for f in sys.argv[1:])
print(f"{normal * 1000:.0f} {one_line * 1000:.0f} {one_line / normal:.2f}")
PY
  )
  printf '%-7s %-9s %9sms %9sms %7s\n' "$mode" "$term" "$normal_ms" \
    "$one_line_ms" "$ratio"
done
