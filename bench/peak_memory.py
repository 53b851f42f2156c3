#!/usr/bin/env python3
"""Peak resident memory of the game's runs, each on a fresh data folder,
beside its floor: the same binary started and stopped at once (--help: its
code and libraries mapped, nothing loaded).

usage: peak_memory.py --game PATH [--run NAME ...] [--ceiling-mb N]

Runs (all by default):
  lobby       --offline --world --seconds 5
  level       --offline --play --seconds 10
  drawn-lobby --offline --world --snapshot FILE   (every frame's pictures drawn)
  world       --autoplay --levels 1011-3013 --seed 1   (the robot, headless)

Prints one line per run (peak MB, and `ratio RUN / floor: N.NNx`). With
--ceiling-mb, exits 1 when a run's peak is above it, 2 when a run fails.
"""
import argparse
import os
import subprocess
import sys
import tempfile

RUNS = {
    "lobby": ["--offline", "--world", "--seconds", "5"],
    "level": ["--offline", "--play", "--seconds", "10"],
    "drawn-lobby": ["--offline", "--world", "--snapshot", "{tmp}/lobby.png"],
    "world": ["--autoplay", "--levels", "1011-3013", "--seed", "1"],
}


def peak_mb(game, args, tmp, log_path):
    """Runs the game and gives its exit status and peak resident MB."""
    data = tempfile.mkdtemp(dir=tmp)
    argv = [game, "--data", data] + [a.replace("{tmp}", tmp) for a in args]
    with open(log_path, "wb") as log:
        child = subprocess.Popen(argv, stdout=log, stderr=subprocess.STDOUT)
        _, status, usage = os.wait4(child.pid, 0)
    return os.waitstatus_to_exitcode(status), usage.ru_maxrss / 1024.0  # kB on Linux


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--game", required=True)
    parser.add_argument("--run", action="append", choices=sorted(RUNS))
    parser.add_argument("--ceiling-mb", type=float)
    opts = parser.parse_args()
    with tempfile.TemporaryDirectory(prefix="peak_memory.") as tmp:
        _, floor = peak_mb(opts.game, ["--help"], tmp, os.path.join(tmp, "floor.log"))
        print("floor (--help): %.1f MB" % floor)
        over = failed = False
        for name in opts.run or list(RUNS):
            log_path = os.path.join(tmp, name + ".log")
            code, peak = peak_mb(opts.game, RUNS[name], tmp, log_path)
            print("%-12s %6.1f MB peak resident  (%s)" % (name, peak, " ".join(RUNS[name])))
            print("ratio %s / floor: %.2fx" % (name, peak / floor))
            if code != 0:
                failed = True
                print("%s: the run failed with status %d; its log:" % (name, code))
                with open(log_path, errors="replace") as log:
                    print("".join(log.readlines()[-20:]))
            if opts.ceiling_mb is not None and peak > opts.ceiling_mb:
                over = True
                print("%s: %.1f MB is above the ceiling of %.0f MB" % (name, peak, opts.ceiling_mb))
    return 2 if failed else 1 if over else 0


if __name__ == "__main__":
    sys.exit(main())
