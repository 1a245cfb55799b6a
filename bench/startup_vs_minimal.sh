#!/usr/bin/env bash
# Times the program's start-up to its main window (orvalia-startup-probe:
# the real start path, the translations listed and the first one loaded,
# then the main window painted) against a minimal Qt program that shows
# the same menu (orvalia-minimal-qt), as whole processes. The two run in
# turn, A B A B ..., so that a change of load on the machine falls on both
# alike. Prints the median wall-clock time and the median processor time
# (user + system; steadier on a busy machine) of each, the ratios of the
# medians, and the shared libraries each has loaded once its window is up.
# Goal: a ratio of 1.2 or less.
#
#   bench/startup_vs_minimal.sh <build dir> [runs]
#
# Runs on the platform QT_QPA_PLATFORM names (offscreen when unset); under
# xvfb-run it measures an X server. Needs python3.
set -euo pipefail
if [[ $# -lt 1 ]]; then
  echo "usage: $0 <build dir> [runs]" >&2
  exit 2
fi
build=$(realpath "$1")
runs=${2:-40}
command -v python3 >/dev/null || { echo "python3 is needed" >&2; exit 2; }
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
probe="$build/bench/orvalia-startup-probe"
minimal="$build/bench/orvalia-minimal-qt"
# The program's data folder as its working directory, as scripts/run does;
# a home of its own, so that no remembered translation of the user's counts.
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export HOME=$home XDG_CONFIG_HOME=$home/.config XDG_DATA_HOME=$home/.local/share
cd "$build/data"
python3 - "$minimal" "$probe" "$runs" <<'PY'
import os, resource, statistics, subprocess, sys, time

minimal, probe, runs = sys.argv[1], sys.argv[2], int(sys.argv[3])
programs = {"minimal Qt": minimal, "orvalia": probe}

def run(path):
    """Wall and processor seconds of one whole run of `path`."""
    before = resource.getrusage(resource.RUSAGE_CHILDREN)
    start = time.perf_counter()
    subprocess.run([path], check=True, stdout=subprocess.DEVNULL,
                   stderr=subprocess.DEVNULL)
    wall = time.perf_counter() - start
    after = resource.getrusage(resource.RUSAGE_CHILDREN)
    cpu = (after.ru_utime - before.ru_utime) + (after.ru_stime - before.ru_stime)
    return wall, cpu

def libraries(path):
    """Shared objects initialised by the dynamic loader in one run."""
    env = dict(os.environ, LD_DEBUG="libs")
    err = subprocess.run([path], env=env, stdout=subprocess.DEVNULL,
                         stderr=subprocess.PIPE, check=True).stderr
    return sum(1 for line in err.decode(errors="replace").splitlines()
               if "calling init:" in line)

for path in programs.values():  # warm-up: caches, fonts
    for _ in range(3):
        run(path)
times = {name: ([], []) for name in programs}
for _ in range(runs):
    for name, path in programs.items():  # A B A B ...
        wall, cpu = run(path)
        times[name][0].append(wall * 1000)
        times[name][1].append(cpu * 1000)
median = {name: (statistics.median(w), statistics.median(c))
          for name, (w, c) in times.items()}
for name, path in programs.items():
    w, c = median[name]
    print(f"{name:<11} median {w:7.1f} ms  cpu {c:6.1f} ms  "
          f"{libraries(path)} shared libraries")
(mw, mc), (ow, oc) = median["minimal Qt"], median["orvalia"]
print(f"ratio       median {ow / mw:7.3f}     cpu {oc / mc:6.3f}"
      f"  ({runs} runs each, interleaved; goal: 1.2 or less)")
PY
