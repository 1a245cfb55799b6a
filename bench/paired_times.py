#!/usr/bin/env python3
"""Times two commands against each other as whole processes, in turn.

    paired_times.py [--rounds R] [--pairs N] [--warmup W] CASES_FILE

CASES_FILE holds one case a line: `label<TAB>command<TAB>yardstick`, each
command split as a shell splits it (no shell runs it). In every round each
pair runs the two commands one after the other, in the other order every
second pair, so that a change of load on a shared machine falls on both
alike. A process's processor time (user + system, from wait4) and its wall
time are taken; each round prints, per case, the medians of both and the
ratios of the medians (command / yardstick: below 1, the command is
faster). Standard output goes to a file (grep stops at its first match
when its output is /dev/null); standard error is dropped.
"""
import argparse
import os
import shlex
import statistics
import sys
import tempfile
import time


def run_once(argv, out_path):
    actions = [
        (os.POSIX_SPAWN_OPEN, 1, out_path,
         os.O_WRONLY | os.O_CREAT | os.O_TRUNC, 0o600),
        (os.POSIX_SPAWN_OPEN, 2, os.devnull, os.O_WRONLY, 0),
    ]
    start = time.perf_counter()
    pid = os.posix_spawnp(argv[0], argv, os.environ, file_actions=actions)
    _, _, usage = os.wait4(pid, 0)
    wall = time.perf_counter() - start
    return usage.ru_utime + usage.ru_stime, wall


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--rounds", type=int, default=3)
    parser.add_argument("--pairs", type=int, default=21)
    parser.add_argument("--warmup", type=int, default=3)
    parser.add_argument("cases")
    args = parser.parse_args()

    cases = []
    with open(args.cases, encoding="utf-8") as lines:
        for line in lines:
            line = line.rstrip("\n")
            if not line or line.startswith("#"):
                continue
            label, command, yardstick = line.split("\t")
            cases.append((label, shlex.split(command), shlex.split(yardstick)))

    out_path = os.path.join(tempfile.mkdtemp(), "out")
    width = max(len(label) for label, _, _ in cases)
    print(f"{args.rounds} rounds of {args.pairs} pairs, in turn; medians in "
          f"ms, ratio = command / yardstick", flush=True)
    print(f"{'case':<{width}}  round {'cpu':>7} {'yard':>7} {'ratio':>6}"
          f"  {'wall':>7} {'yard':>7} {'ratio':>6}", flush=True)
    for round_number in range(1, args.rounds + 1):
        for label, command, yardstick in cases:
            for _ in range(args.warmup):
                run_once(command, out_path)
                run_once(yardstick, out_path)
            times = {0: ([], []), 1: ([], [])}
            for pair in range(args.pairs):
                order = (0, 1) if pair % 2 == 0 else (1, 0)
                for which in order:
                    cpu, wall = run_once((command, yardstick)[which],
                                         out_path)
                    times[which][0].append(cpu * 1000)
                    times[which][1].append(wall * 1000)
            cpu_a, cpu_b = (statistics.median(times[w][0]) for w in (0, 1))
            wall_a, wall_b = (statistics.median(times[w][1]) for w in (0, 1))
            cpu_ratio = cpu_a / cpu_b if cpu_b > 0 else float("nan")
            wall_ratio = wall_a / wall_b if wall_b > 0 else float("nan")
            print(f"{label:<{width}}  {round_number:>5} {cpu_a:7.2f} "
                  f"{cpu_b:7.2f} {cpu_ratio:6.2f}  {wall_a:7.2f} {wall_b:7.2f} "
                  f"{wall_ratio:6.2f}", flush=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
