#!/usr/bin/env python3
"""Runs one benchmark pair of a bench executable in each machine format and
checks that the output parses and that the project row carries the ratio to
its floor (counters x_floor and floor_us, the floor named in the label).

usage: check_report_formats.py BENCH WORKDIR PROJECT FLOOR
"""
import csv
import json
import os
import re
import subprocess
import sys


def run(bench, *flags):
    # One tiny case: the figures are not judged, only the output's form.
    args = [bench, "--benchmark_filter=^(%s|%s)$" % (re.escape(PROJECT), re.escape(FLOOR)),
            "--benchmark_min_time=0.001"] + list(flags)
    done = subprocess.run(args, capture_output=True, text=True, timeout=600)
    if done.returncode != 0:
        sys.exit("%s failed (%d):\n%s%s" % (" ".join(args), done.returncode, done.stdout, done.stderr))
    return done.stdout


def check_row(row, where):
    ratio = float(row["x_floor"])
    floor_us = float(row["floor_us"])
    if not ratio > 0 or not floor_us > 0:
        sys.exit("%s: ratio %r, floor %r are not positive" % (where, ratio, floor_us))
    if FLOOR not in row.get("label", ""):
        sys.exit("%s: the label %r does not name the floor %s" % (where, row.get("label"), FLOOR))


def check_json(text, where):
    try:
        report = json.loads(text)
    except json.JSONDecodeError as error:
        sys.exit("%s is not JSON (%s):\n%s" % (where, error, text[:2000]))
    rows = {b["name"]: b for b in report["benchmarks"]}
    if PROJECT not in rows or FLOOR not in rows:
        sys.exit("%s lacks %s or %s: %s" % (where, PROJECT, FLOOR, sorted(rows)))
    check_row(rows[PROJECT], where + " " + PROJECT)
    if "x_floor" in rows[FLOOR]:
        sys.exit("%s: the floor row carries a ratio" % where)


def check_csv(text, where):
    lines = text.splitlines()
    start = next((i for i, line in enumerate(lines) if line.startswith("name,")), None)
    if start is None:
        sys.exit("%s has no CSV header:\n%s" % (where, text[:2000]))
    rows = {row["name"]: row for row in csv.DictReader(lines[start:])}
    if PROJECT not in rows:
        sys.exit("%s lacks %s: %s" % (where, PROJECT, sorted(rows)))
    check_row(rows[PROJECT], where + " " + PROJECT)


bench, workdir, PROJECT, FLOOR = sys.argv[1:5]
os.makedirs(workdir, exist_ok=True)

# Standard output in JSON: nothing but the JSON document.
check_json(run(bench, "--benchmark_format=json"), "stdout (json)")

# A file in CSV beside the console table, which keeps its ratio lines.
out_csv = os.path.join(workdir, "out.csv")
console = run(bench, "--benchmark_out=" + out_csv, "--benchmark_out_format=csv")
if not re.search(r"^ratio %s / %s: [0-9.]+x" % (re.escape(PROJECT), re.escape(FLOOR)), console, re.M):
    sys.exit("the console output lacks the ratio line:\n" + console)
with open(out_csv) as f:
    check_csv(f.read(), out_csv)

# CSV on standard output, and a file in the library's default format (JSON).
out_json = os.path.join(workdir, "out.json")
check_csv(run(bench, "--benchmark_out=" + out_json, "--benchmark_format=csv"), "stdout (csv)")
with open(out_json) as f:
    check_json(f.read(), out_json)
print("json and csv outputs carry the ratio of %s to %s" % (PROJECT, FLOOR))
