#!/usr/bin/env bash
# Times the program's start-up to its main window (orvalia-startup-probe)
# against a minimal Qt program that shows the same menu
# (orvalia-minimal-qt), side by side with hyperfine, and prints both
# and their ratio, of the wall-clock medians and of the mean processor time
# (user + system; steadier on a busy machine). Goal: 1.1 or less.
#
#   bench/startup_vs_minimal.sh <build dir> [runs]
#
# Runs on the platform QT_QPA_PLATFORM names (offscreen when unset); under
# xvfb-run it measures an X server. Needs hyperfine and python3.
set -euo pipefail
if [[ $# -lt 1 ]]; then
  echo "usage: $0 <build dir> [runs]" >&2
  exit 2
fi
build=$(realpath "$1")
runs=${2:-40}
for tool in hyperfine python3; do
  command -v "$tool" >/dev/null || { echo "$tool is needed" >&2; exit 2; }
done
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
probe="$build/bench/orvalia-startup-probe"
minimal="$build/bench/orvalia-minimal-qt"
out=$(mktemp)
trap 'rm -f "$out"' EXIT
# The program's data folder as its working directory, as scripts/run does.
cd "$build/data"
hyperfine --style basic -N --warmup 3 --runs "$runs" --export-json "$out" \
  -n minimal "$minimal" -n orvalia "$probe" >&2
python3 - "$out" <<'PY'
import json, sys
results = {r["command"]: r for r in json.load(open(sys.argv[1]))["results"]}
m, o = results["minimal"], results["orvalia"]
def cpu(r):
    return (r["user"] + r["system"]) * 1000
print(f"minimal Qt  median {m['median'] * 1000:7.1f} ms  cpu {cpu(m):6.1f} ms")
print(f"orvalia     median {o['median'] * 1000:7.1f} ms  cpu {cpu(o):6.1f} ms")
print(f"ratio       median {o['median'] / m['median']:7.3f}     cpu {cpu(o) / cpu(m):6.3f}"
      "  (goal: 1.1 or less)")
PY
