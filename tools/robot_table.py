#!/usr/bin/env python3
"""Plays the sample levels with the auto-play robot over many seeds and prints
a table of each level's wins and margins (the score over the goal).

  python3 tools/robot_table.py                      # seeds 1-20, the whole run
  python3 tools/robot_table.py --seeds 1-40 --jobs 4
  python3 tools/robot_table.py --each-level         # every level alone, so a
                                                     # lost level does not hide the ones after it
  python3 tools/robot_table.py --markdown docs/robot.md

A run is `game --offline --autoplay --levels FIRST-LAST --seed N` on a fresh
data folder; it stops at a lost level, so the levels after it count as not
played for that seed. With --each-level every level plays alone
(`--level ID --seed N`). The margin of a won level is score / goal; the table
gives the least, the mean and the most over the seeds that played it.
"""
import argparse
import concurrent.futures
import glob
import json
import os
import re
import statistics
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
LINE = re.compile(r"^autoplay: level (\d+) (won|lost): .*\(score (-?\d+) of (-?\d+)")


def parse_range(text):
    first, _, last = text.partition("-")
    return int(first), int(last or first)


def shipped_levels(first, last):
    """The level ids of the shipped maps' level tables from `first` to `last`."""
    levels = set()
    for folder in sorted(glob.glob(os.path.join(ROOT, "resources", "Configs", "Map*Config"))):
        path = os.path.join(folder, "minimumdemandconfigs.json")
        if not re.fullmatch(r"Map\d+Config", os.path.basename(folder)) or not os.path.exists(path):
            continue
        with open(path) as table:
            for row in json.load(table).get("level", []):
                if first <= row.get("LevelId", 0) <= last:
                    levels.add(row["LevelId"])
    return sorted(levels)


def play(game, args, timeout):
    """Runs one game; returns (exit code, {level: (won, score, goal)})."""
    with tempfile.TemporaryDirectory(prefix="robot_table_") as data:
        try:
            done = subprocess.run([game, "--offline", "--autoplay", *args, "--data", data],
                                  stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True, timeout=timeout)
        except subprocess.TimeoutExpired:
            return -1, {}
    results = {}
    for line in done.stdout.splitlines():
        m = LINE.match(line)
        if m:
            results[int(m.group(1))] = (m.group(2) == "won", int(m.group(3)), int(m.group(4)))
    return done.returncode, results


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--game", default=os.path.join(ROOT, "build", "release", "src", "game"))
    parser.add_argument("--levels", default="1011-3013")
    parser.add_argument("--seeds", default="1-20")
    parser.add_argument("--jobs", type=int, default=4, help="games at once (at most 4)")
    parser.add_argument("--each-level", action="store_true", help="play every level alone")
    parser.add_argument("--timeout", type=float, default=900, help="seconds a game may take")
    parser.add_argument("--markdown", help="also write the table to this file")
    parser.add_argument("--raw", help="also write every level's (seed, won, score, goal) as JSON to this file")
    opts = parser.parse_args()
    if not os.access(opts.game, os.X_OK):
        sys.exit(f"robot_table: no game at {opts.game} (build it: bash scripts/build.sh release --target game)")
    first_seed, last_seed = parse_range(opts.seeds)
    seeds = list(range(first_seed, last_seed + 1))
    first, last = parse_range(opts.levels)
    jobs = max(1, min(opts.jobs, 4))

    runs = {}  # (seed, key) -> (code, results)
    work = []
    if opts.each_level:
        levels = shipped_levels(first, last)
        for seed in seeds:
            for level in levels:
                work.append(((seed, level), ["--level", str(level), "--seed", str(seed)]))
    else:
        for seed in seeds:
            work.append(((seed, None), ["--levels", opts.levels, "--seed", str(seed)]))
    with concurrent.futures.ThreadPoolExecutor(max_workers=jobs) as pool:
        futures = {pool.submit(play, opts.game, args, opts.timeout): key for key, args in work}
        for future in concurrent.futures.as_completed(futures):
            runs[futures[future]] = future.result()

    per_level = {}  # level -> list of (seed, won, margin)
    failed_runs = []
    for (seed, _), (code, results) in sorted(runs.items(), key=lambda kv: (kv[0][0], kv[0][1] or 0)):
        if not opts.each_level and code != 0:
            failed_runs.append((seed, code))
        for level, (won, score, goal) in results.items():
            margin = score / goal if goal > 0 else float("inf")
            per_level.setdefault(level, []).append((seed, won, margin))

    if opts.raw:
        raw = {str(level): [[seed, won, score, goal] for (seed, _), (_, results) in sorted(runs.items(),
                                                                                       key=lambda kv: kv[0][0])
                            for lv, (won, score, goal) in results.items() if lv == level]
               for level in sorted(per_level)}
        with open(opts.raw, "w") as out:
            json.dump(raw, out, indent=1)
    rows = []
    header = f"| level | won | least margin | mean margin | most margin | seeds lost |"
    rows.append(header)
    rows.append("|---|---|---|---|---|---|")
    for level in sorted(per_level):
        plays = per_level[level]
        margins = [m for _, won, m in plays if won]
        lost = [str(seed) for seed, won, _ in plays if not won]
        if margins:
            least, mean, most = min(margins), statistics.mean(margins), max(margins)
            cells = f"{least:.2f} | {mean:.2f} | {most:.2f}"
        else:
            cells = "- | - | -"
        rows.append(f"| {level} | {len(margins)} of {len(seeds)} | {cells} | {', '.join(lost) or '-'} |")
    mode = "each level alone" if opts.each_level else f"`--levels {opts.levels}`"
    summary = [f"Seeds {seeds[0]} to {seeds[-1]}, {mode}."]
    if not opts.each_level:
        summary.append(f"Runs that exited 0: {len(seeds) - len(failed_runs)} of {len(seeds)}" +
                       (" (failed: " + ", ".join(f"seed {s} exit {c}" for s, c in failed_runs) + ")"
                        if failed_runs else "") + ".")
    text = "\n".join(summary + [""] + rows) + "\n"
    print(text, end="")
    if opts.markdown:
        with open(opts.markdown, "w") as out:
            game = os.path.relpath(os.path.abspath(opts.game), ROOT)
            out.write("# The robot's wins and margins\n\n"
                      "The auto-play robot plays the sample levels of the three maps (one think and one tap every\n"
                      "0.2 s, each a tap a player could make on a desk part). For each seed, `game --offline --autoplay --levels\n"
                      f"{opts.levels} --seed N` plays them in world order from the map; a level's margin is its\n"
                      "score over its goal. The goals are set so that the least margin over the seeds grows from\n"
                      "level to level. Map 1 plays the rows of its `level_easy` group\n"
                      "(`Configs/MapConfigHub/levelgroupconfig.json`), maps 2 and 3 their `level` rows.\n\n"
                      f"Made with `python3 tools/robot_table.py --game {game} --markdown docs/robot.md`\n"
                      + ("on the release build, the game players run (GCC, optimised)" if game == "build/release/src/game"
                         else f"on the game `{game}`") +
                      ": each seed starts on a fresh data folder, which the game's first start fills\n"
                      "with the build's packed bundle set as a player's first start does, so maps 2 and 3 are read\n"
                      "from their bundles. `--each-level` plays every level alone (`--level ID --seed N`), so that a\n"
                      "lost level does not hide the ones after it.\n\n")
            out.write(text)
    return 1 if failed_runs else 0


if __name__ == "__main__":
    sys.exit(main())
