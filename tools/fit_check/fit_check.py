#!/usr/bin/env python3
"""Checks that the texts a frame draws fit: the list `game --texts` writes.

  fit_check.py check TEXTS
      Reads a text list and prints every fault; exit 1 when there is one.
  fit_check.py run --game G [--work DIR] [--server S --settings F --bundles D
                   --events F] [--clean-log [--allow REGEX]...] [--no-fit] -- GAME_ARGS...
      With a loopback game server (when --server is given) started as
      scripts/play.sh starts it, runs `game GAME_ARGS --data DIR/data
      --snapshot DIR/shot.png --texts DIR/texts.txt` and checks its list
      (not with --no-fit, which runs the game without a snapshot); with
      --clean-log a line of the game's output that says "error" is a fault too,
      unless an --allow REGEX matches it.

A fault is a text whose glyphs leave the screen or its window's rectangle, a
text cut by its clip (a mask or a scroll view), a text drawn shorter than its
font, a text a picture is drawn over or a panel of its own window hides, and
two texts that cover each other. In a run, a picture the build did not paint
is a fault too (the engine logs its atlas or sprite as not found, and the node
shows a plain square).
Texts under a pop-up's dimming are not read, nor those wholly under a cover
a layout lays on purpose over them (a "cover" line: a list's own row over the
row at the player's place); a text partly under it is read. Sprite names
(pictures without art) are not texts here.
"""
import argparse
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

# Pixels a glyph box may pass an edge by (rounding of the listed numbers).
EDGE_SLACK = 1.5
# Glyph boxes hold the font's line spacing above and below the letters: this
# share of a box's height at its top and at its bottom is not ink.
LINE_SPACING_SHARE = 0.15
# The share of a text that a picture drawn over it may cover (a badge's box
# grazing a label's corner is no cover; a tile over the last letter is).
COVER_SHARE = 0.05


class Rect:
    def __init__(self, x, y, w, h):
        self.x, self.y, self.w, self.h = x, y, w, h

    def inside(self, other, slack=EDGE_SLACK):
        return (self.x >= other.x - slack and self.y >= other.y - slack and
                self.x + self.w <= other.x + other.w + slack and
                self.y + self.h <= other.y + other.h + slack)

    def inked(self):
        cut = self.h * LINE_SPACING_SHARE
        return Rect(self.x, self.y + cut, self.w, self.h - 2 * cut)

    def overlaps(self, other):
        w = min(self.x + self.w, other.x + other.w) - max(self.x, other.x)
        h = min(self.y + self.h, other.y + other.h) - max(self.y, other.y)
        return w > EDGE_SLACK and h > EDGE_SLACK

    def __str__(self):
        return "%g,%g %gx%g" % (self.x, self.y, self.w, self.h)


class Text:
    def __init__(self, text, rect):
        self.text = text
        self.rect = rect
        self.laid_out = rect
        self.font = 0.0
        self.covered = 0.0
        self.dimmed = False
        self.hidden = False
        self.under_cover = False
        self.window = "-"

    def __str__(self):
        return '"%s" at %s (%s)' % (self.text, self.rect, self.window)


class TextList:
    def __init__(self):
        self.screen = None
        self.windows = {}
        self.texts = []
        # (rectangle, how many texts come before it) of each cover, in drawing order.
        self.covers = []


def _numbers(fields, count, line):
    try:
        return [float(f) for f in fields[:count]]
    except ValueError:
        raise ValueError("malformed line: %r" % line)


def parse(lines):
    """The screen, windows and texts of a text list; ValueError on a malformed line."""
    out = TextList()
    last = None
    for line in lines:
        line = line.rstrip("\n")
        if not line.strip():
            continue
        kind, _, rest = line.partition(" ")
        fields = rest.split(" ")
        if kind == "screen":
            out.screen = Rect(*_numbers(fields, 4, line))
        elif kind == "window":
            if len(fields) < 5:
                raise ValueError("malformed line: %r" % line)
            out.windows[" ".join(fields[4:])] = Rect(*_numbers(fields, 4, line))
        elif kind in ("text", "hidden", "sprite"):
            if len(fields) < 4:
                raise ValueError("malformed line: %r" % line)
            last = Text(" ".join(fields[4:]), Rect(*_numbers(fields, 4, line)))
            last.hidden = kind == "hidden"
            if kind != "sprite":
                out.texts.append(last)
            else:
                last = None  # its fit line is read and dropped
        elif kind == "cover":
            if len(fields) < 4:
                raise ValueError("malformed line: %r" % line)
            out.covers.append((Rect(*_numbers(fields, 4, line)), len(out.texts)))
            last = None
        elif kind == "fit":
            if len(fields) < 8 or fields[6] not in ("dimmed", "shown"):
                raise ValueError("malformed line: %r" % line)
            numbers = _numbers(fields, 6, line)
            if last is not None:
                last.laid_out = Rect(*numbers[:4])
                last.font, last.covered = numbers[4], numbers[5]
                last.dimmed = fields[6] == "dimmed"
                last.window = " ".join(fields[7:])
            last = None
        else:
            raise ValueError("unknown line: %r" % line)
    if out.screen is None:
        raise ValueError("the list names no screen")
    for rect, before in out.covers:
        for t in out.texts[:before]:
            t.under_cover = t.under_cover or t.rect.inside(rect)
    return out


def _redrawn(a, b):
    """Whether b draws a's words again at a's place (a badge laid over a badge)."""
    return a.text == b.text and all(abs(p - q) <= EDGE_SLACK for p, q in
                                    ((a.rect.x, b.rect.x), (a.rect.y, b.rect.y), (a.rect.w, b.rect.w),
                                     (a.rect.h, b.rect.h)))


def faults(listed):
    """One line per fault of a parsed text list."""
    found = []
    # A text drawn again later at the same place with the same words is seen once, as the copy on top: the
    # picture under that copy covering the first is no fault.
    texts = [t for i, t in enumerate(listed.texts) if not any(_redrawn(t, u) for u in listed.texts[i + 1:])]
    # Texts under a pop-up's dimming are not read; the window they belong to is checked on its own. Nor are
    # those a cover laid on purpose hides wholly.
    shown = [t for t in texts if not t.dimmed and not t.under_cover]
    for t in shown:
        if not t.laid_out.inside(listed.screen):
            found.append("off the screen %s: %s, laid out at %s" % (listed.screen, t, t.laid_out))
        window = listed.windows.get(t.window)
        if window is not None and window.w > 0 and not t.laid_out.inside(window):
            found.append("outside its window %s: %s, laid out at %s" % (window, t, t.laid_out))
        if t.rect.w < t.laid_out.w - EDGE_SLACK or t.rect.h < t.laid_out.h - EDGE_SLACK:
            found.append("cut by its clip: %s, laid out at %s" % (t, t.laid_out))
        if t.rect.h < t.font - EDGE_SLACK:
            found.append("drawn %g px high, shorter than its %g px font: %s" % (t.rect.h, t.font, t))
        if t.hidden:
            found.append("hidden under a panel of its own window: %s" % t)
        elif t.covered > COVER_SHARE:
            found.append("a picture drawn over it covers %d%% of %s" % (round(t.covered * 100), t))
    seen = [t for t in shown if not t.hidden]
    for i, a in enumerate(seen):
        for b in seen[i + 1:]:
            if a.rect.inked().overlaps(b.rect.inked()):
                found.append("texts cover each other: %s / %s" % (a, b))
    return found


def check_file(path):
    with open(path, encoding="utf-8") as f:
        listed = parse(f)
    found = faults(listed)
    for line in found:
        print("fit: " + line)
    print("fit: %d texts, %d faults" % (len(listed.texts), len(found)))
    return 1 if found else 0


def error_lines(output, allowed=()):
    """The lines of a game's output that report an error, but those an `allowed` pattern matches."""
    patterns = [re.compile(a) for a in allowed]
    return [line for line in output.splitlines()
            if "error" in line.lower() and not any(p.search(line) for p in patterns)]


def _start_server(args, work):
    log_path = os.path.join(work, "game_server.log")
    log = open(log_path, "w")
    server = subprocess.Popen(
        [args.server, "--settings", args.settings, "--port", "0", "--db", os.path.join(work, "server.sqlite"),
         "--resources", args.bundles, "--activities", args.events],
        stdout=log, stderr=subprocess.STDOUT, start_new_session=True)
    deadline = time.monotonic() + 120
    while time.monotonic() < deadline:
        with open(log_path, encoding="utf-8", errors="replace") as f:
            m = re.search(r"^listening on 127\.0\.0\.1:(\d+)", f.read(), re.M)
        if m:
            return server, int(m.group(1))
        if server.poll() is not None:
            break
        time.sleep(0.1)
    _stop(server)
    with open(log_path, encoding="utf-8", errors="replace") as f:
        sys.stderr.write(f.read())
    raise RuntimeError("the game server did not start")


def _stop(process):
    if process.poll() is None:
        process.send_signal(signal.SIGTERM)
        try:
            process.wait(timeout=20)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()


# What the engine logs when a node names an atlas or a sprite the build did not
# paint: the node then shows a plain square of its colour.
MISSING_PICTURE = re.compile(r"atlas '[^']*' not found|sprite '[^']*' not found in atlas")


def missing_pictures(output):
    return sorted({line.strip() for line in output.splitlines() if MISSING_PICTURE.search(line)})


def run(args, game_args):
    work = args.work or tempfile.mkdtemp(prefix="fit_check.")
    if os.path.isdir(work) and args.work:
        shutil.rmtree(work)
    os.makedirs(work, exist_ok=True)
    env = dict(os.environ)
    server = None
    try:
        if args.server:
            server, port = _start_server(args, work)
            override = os.path.join(work, "override.json")
            with open(override, "w") as f:
                f.write('{ "API_Server_URL_Beta": "http://127.0.0.1:%d", '
                        '"Res_Server_URL_Beta": "http://127.0.0.1:%d/res/" }\n' % (port, port))
            env["GAME_SECRETS"] = override
        texts = os.path.join(work, "texts.txt")
        command = [args.game, "--data", os.path.join(work, "data")]
        if not args.no_fit:
            command += ["--snapshot", os.path.join(work, "shot.png"), "--texts", texts]
        command += game_args
        print("fit: " + " ".join(command))
        sys.stdout.flush()
        try:
            game = subprocess.run(command, env=env, stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                                  timeout=args.timeout)
        except subprocess.TimeoutExpired:
            print("fit: the game did not end within %d s" % args.timeout)
            return 1
        output = game.stdout.decode("utf-8", "replace")
        if game.returncode != 0 or (not args.no_fit and not os.path.exists(texts)):
            sys.stdout.write(output)
            print("fit: the game ended with status %d" % game.returncode)
            return 1
        status = 0 if args.no_fit else check_file(texts)
        if not args.no_fit:
            missing = missing_pictures(output)
            for line in missing:
                print("fit: a picture is missing: " + line)
            if missing:
                status = 1
        if args.clean_log:
            errors = error_lines(output, args.allow)
            for line in errors:
                print("fit: the log says: " + line)
            print("fit: %d lines of the log say \"error\"" % len(errors))
            if errors:
                status = 1
        if status:
            sys.stdout.write(output)
        return status
    finally:
        if server:
            _stop(server)
        if not args.keep:
            shutil.rmtree(work, ignore_errors=True)


def main(argv):
    game_args = []
    if "--" in argv:
        at = argv.index("--")
        argv, game_args = argv[:at], argv[at + 1:]
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    sub = parser.add_subparsers(dest="command", required=True)
    check = sub.add_parser("check")
    check.add_argument("texts")
    runner = sub.add_parser("run")
    runner.add_argument("--game", required=True)
    runner.add_argument("--work", help="scratch folder (emptied first; default: a new temporary one)")
    runner.add_argument("--keep", action="store_true", help="keep the scratch folder")
    runner.add_argument("--server")
    runner.add_argument("--settings")
    runner.add_argument("--bundles")
    runner.add_argument("--events")
    runner.add_argument("--timeout", type=int, default=600)
    runner.add_argument("--clean-log", action="store_true", help="a log line saying \"error\" is a fault")
    runner.add_argument("--no-fit", action="store_true", help="no snapshot and no text list")
    runner.add_argument("--allow", action="append", default=[], metavar="REGEX",
                        help="with --clean-log, an error line this matches is no fault (repeatable)")
    args = parser.parse_args(argv)
    try:
        if args.command == "check":
            return check_file(args.texts)
        if args.server and not (args.settings and args.bundles and args.events):
            parser.error("--server needs --settings, --bundles and --events")
        return run(args, game_args)
    except (OSError, ValueError, RuntimeError) as e:
        print("fit: %s" % e)
        return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
