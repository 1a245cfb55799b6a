#!/usr/bin/env bash
# Times `orvalia buscar -c` as a whole process against grep on the same data
# file (exact against `grep -c -F`, -i against `grep -c -i`) and against
# diatheke's whole-Bible phrase search in the WEB module. Prints the median
# times and the ratios (orvalia / other): below 1, orvalia is faster.
#
#   bench/cli_vs_grep_diatheke.sh <orvalia-cli> <data folder> [runs] [slow runs]
#
# The data folder is the build's data/ (NOVO.DAT, VELHO.DAT). Build
# orvalia-cli in Release for meaningful figures. diatheke, the WEB module
# (sword-text-web), hyperfine, python3 and iconv are installed with apt-get
# when missing; the module's text stays where Debian puts it.
set -euo pipefail

if [[ $# -lt 2 ]]; then
  echo "usage: $0 <orvalia-cli> <data folder> [runs] [slow runs]" >&2
  exit 2
fi
cli=$(realpath "$1")
data_dir=$(realpath "$2")
runs=${3:-30}
slow_runs=${4:-3}
module=engWEB2015eb  # the module sword-text-web installs

missing=()
command -v hyperfine >/dev/null || missing+=(hyperfine)
command -v python3 >/dev/null || missing+=(python3)
command -v iconv >/dev/null || missing+=(libc-bin)
command -v diatheke >/dev/null || missing+=(diatheke)
diatheke -b system -k modulelistnames 2>/dev/null | grep -qx "$module" ||
  missing+=(sword-text-web)
if ((${#missing[@]} > 0)); then
  sudo=$([[ $(id -u) -eq 0 ]] || echo sudo)
  $sudo apt-get install -y -q "${missing[@]}" >/dev/null
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
# grep compares bytes, as the files are Latin-1.
export LC_ALL=C

# Median seconds of each command, from one hyperfine run of both in turn.
# Output goes through a pipe: grep stops at its first match when it sees
# its output is /dev/null, hyperfine's default.
medians() {
  local count=$1 warmup=$2
  shift 2
  # --ignore-failure: grep and orvalia end with 1 when they find nothing.
  hyperfine --shell=none --output=pipe --ignore-failure --warmup "$warmup" \
    --runs "$count" \
    --style none --export-json times.json "$@" >/dev/null 2>&1
  python3 - <<'PY'
import json, statistics
for result in json.load(open("times.json"))["results"]:
    print(f"{statistics.median(result['times']) * 1000:.1f}")
PY
}

ratio() { python3 -c "print(f'{$1 / $2:.3g}')"; }

echo "orvalia buscar -c against grep -c, same file, $runs runs each"
printf '%-6s %-6s %-15s %10s %10s %6s  %s\n' \
  file mode term orvalia grep ratio "orvalia count / grep count"
# file | mode | term (UTF-8)
grep_cases=(
  "velho|exact|Melquisedeque"
  "velho|exact|de"
  "velho|-i|coração"
  "novo|exact|Jesus"
  "novo|-i|jesus"
  "ambos|exact|amor"
  "ambos|-i|coracao"
)
for entry in "${grep_cases[@]}"; do
  IFS='|' read -r which mode term <<<"$entry"
  case $which in
    velho) files=("$data_dir/VELHO.DAT") scope=--velho ;;
    novo) files=("$data_dir/NOVO.DAT") scope=--novo ;;
    ambos) files=("$data_dir/VELHO.DAT" "$data_dir/NOVO.DAT") scope= ;;
  esac
  printf '%s\n' "$term" | iconv -f UTF-8 -t LATIN1 >pattern
  grep_flag=$([[ $mode == exact ]] && echo -F || echo -i)
  orvalia_flag=$([[ $mode == exact ]] && echo "" || echo -i)
  orvalia_cmd="$cli buscar -c $scope $orvalia_flag --dados $data_dir $term"
  grep_cmd="grep -c $grep_flag -f pattern ${files[*]}"
  ours=$($orvalia_cmd || true)
  # grep -i folds no accents: its count differs where the term has them.
  theirs=$({ grep -c "$grep_flag" -f pattern "${files[@]}" || true; } |
           awk -F: '{ sum += $NF } END { print sum }')
  read -r -d '' orvalia_ms grep_ms < <(medians "$runs" 3 "$orvalia_cmd" \
    "$grep_cmd") || true
  printf '%-6s %-6s %-15s %8sms %8sms %6s  %s / %s\n' "$which" "$mode" "$term" \
    "$orvalia_ms" "$grep_ms" "$(ratio "$orvalia_ms" "$grep_ms")" \
    "$ours" "$theirs"
done

echo
echo "orvalia buscar -c (whole Bible) against diatheke -s phrase ($module)," \
  "$slow_runs runs each"
printf '%-15s %-13s %10s %10s %6s  %s\n' \
  orvalia diatheke orvalia diatheke ratio "verses orvalia / diatheke"
# Portuguese term | English term of about the same frequency
diatheke_cases=(
  "Melquisedeque|Melchizedek"
  "coração|heart"
  "amor|love"
)
for entry in "${diatheke_cases[@]}"; do
  IFS='|' read -r ours_term their_term <<<"$entry"
  orvalia_cmd="$cli buscar -c -i --dados $data_dir $ours_term"
  diatheke_cmd="diatheke -b $module -s phrase -k $their_term"
  ours=$($orvalia_cmd || true)
  theirs=$({ $diatheke_cmd || true; } |
           sed -n 's/.* -- \([0-9]*\) matches total.*/\1/p')
  read -r -d '' orvalia_ms diatheke_ms < <(medians "$slow_runs" 1 \
    "$orvalia_cmd" "$diatheke_cmd") || true
  printf '%-15s %-13s %8sms %8sms %6s  %s / %s\n' "$ours_term" "$their_term" \
    "$orvalia_ms" "$diatheke_ms" "$(ratio "$orvalia_ms" "$diatheke_ms")" \
    "$ours" "$theirs"
done
