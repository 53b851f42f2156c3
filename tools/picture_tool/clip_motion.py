#!/usr/bin/env python3
"""Gives the shipped animator clips key frames that fit their names.

Walks every layout under resources/ and, for each clip of an inline animator
controller that has no curves yet, adds curves by what its name says:
  open / appear / show   the panel grows from 0.8 to 1 while the window fades in
  close / disappear / ...the other way, ending at the clip's end
  popup / showup         grows past 1.1 and settles at 1
  a box or lock opening, a badge, a reminder, a reward hitting the top bar
                         bounces (a looping clip bounces on every loop)
  fly / coin / movement  rises from the node's place and fades out
Resting clips (Idle, Normal, ..., and a "close" clip a controller starts in)
get none: the animator puts back what the
other clips moved when it enters them. Lengths and events are left alone.

A file is written back in the form it was read in (its indentation, or the
hand-made form of a few files, where the curves are spliced into the clip's
own text), so only clip blocks change.

  python3 tools/picture_tool/clip_motion.py [--check]
--check writes nothing and exits 1 when a clip would change.
"""
import json
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parents[2] / "resources"

REST = re.compile(r"(idle|normal|nomal|opened|still|_lock$|lockedstate|notunlock|disabled|enabled)", re.I)
CLOSE = re.compile(r"(close|disappear|disapper|exit|hide|return)", re.I)
POP = re.compile(r"(popup|showup)", re.I)
BOX = re.compile(r"(box|package|chest|lock|bound|party|reward|_complete$|_get$|getdiamond|doublecoin|upgrade|"
                 r"unlock|reminder|notice_loop|canreceive|shine|maxbox|mainui_top_(coin|diamond|energy))", re.I)
FLY = re.compile(r"(^fly$|charactercoin|movement|bigfood|key_coll)", re.I)
OPEN = re.compile(r"(appear|show|open)", re.I)
PANELS = ("Root", "ROOT", "root", "RootPay", "Panel", "Moreguest", "LevelCompletedUI", "LevelFailedUI", "Box2")


def kind(name):
    if REST.search(name):
        return None
    if FLY.search(name):
        return "fly"
    if CLOSE.search(name):
        return "close"
    if POP.search(name):
        return "pop"
    if re.search("appear", name, re.I):
        return "open"
    if BOX.search(name):
        return "bounce"
    if OPEN.search(name):
        return "open"
    return None


def r(v):
    return round(v, 3)


def full_screen(node):
    rect = node.get("rect") or {}
    return rect.get("anchorMin") == [0, 0] and rect.get("anchorMax") == [1, 1]


def panel_of(node):
    """The child that is the window's panel, when the animated node spans the screen."""
    if not full_screen(node):
        return ""
    kids = [k for k in node.get("children") or [] if isinstance(k, dict)]
    for want in PANELS:
        for k in kids:
            if k.get("name") == want:
                return want
    if len(kids) == 1 and kids[0].get("name") and not full_screen(kids[0]):
        return kids[0]["name"]
    return None  # no one panel to grow: the window only fades


def place_of(node, path):
    target = node
    for part in [p for p in path.split("/") if p]:
        target = next((k for k in target.get("children") or [] if k.get("name") == part), None)
        if target is None:
            return [0, 0]
    at = (target.get("rect") or {}).get("anchoredPosition") or [0, 0]
    return [float(at[0]), float(at[1])]


def curves_for(clip, node, default_state):
    name, length = clip["name"], float(clip.get("length") or 0)
    k = kind(name)
    if k == "bounce" and OPEN.search(name) and full_screen(node):
        k = "open"  # a window named after its box opens like a window
    if k is None or length <= 0:
        return None
    if k == "close" and name == default_state:
        return None  # a state it rests in ("locked"), not a window going away
    panel = panel_of(node)
    grow = [] if panel is None else [panel]
    d = min(length, 0.35)  # a window has opened before the tools read its texts (0.5 s later)
    out = []
    if k == "open":
        for p in grow:
            out.append({"path": p, "property": "scale", "keys": [[0, 0.8], [r(d), 1]]})
        out.append({"path": "", "property": "groupAlpha", "keys": [[0, 0], [r(d * 0.6), 1]]})
    elif k == "close":
        start = r(length - d)
        for p in grow:
            out.append({"path": p, "property": "scale", "keys": [[start, 1], [r(length), 0.8]]})
        out.append({"path": "", "property": "groupAlpha", "keys": [[start, 1], [r(length), 0]]})
    elif k == "pop":
        for p in grow:
            out.append({"path": p, "property": "scale",
                        "keys": [[0, 0.6], [r(d * 0.6), 1.1], [r(d), 1]]})
        out.append({"path": "", "property": "groupAlpha", "keys": [[0, 0], [r(d * 0.4), 1]]})
    elif k == "bounce":
        span = length if clip.get("loop") else min(length, 0.6)
        target = panel if panel else ""
        out.append({"path": target, "property": "scale",
                    "keys": [[0, 1], [r(span * 0.3), 1.15], [r(span * 0.6), 0.95], [r(span * 0.8), 1.04],
                             [r(span), 1]]})
    elif k == "fly":
        x, y = place_of(node, "")
        out.append({"path": "", "property": "position", "keys": [[0, r(x), r(y)], [r(length), r(x), r(y + 80)]]})
        out.append({"path": "", "property": "scale", "keys": [[0, 0.6], [r(length * 0.3), 1.1], [r(length * 0.5), 1]]})
        out.append({"path": "", "property": "groupAlpha",
                    "keys": [[0, 0], [r(length * 0.15), 1], [r(length * 0.75), 1], [r(length), 0]]})
    return out


def controllers(node):
    """(animated node, controller) pairs of a layout, in document order."""
    for c in node.get("components") or []:
        if isinstance(c, dict) and c.get("type") == "Animator" and isinstance(c.get("controller"), dict):
            yield node, c["controller"]
    for k in node.get("children") or []:
        if isinstance(k, dict):
            yield from controllers(k)


def style_of(text, doc):
    for indent in (None, 1, 2, 4):
        for ascii_only in (True, False):
            dumped = json.dumps(doc, indent=indent, ensure_ascii=ascii_only)
            for tail in ("", "\n"):
                if dumped + tail == text:
                    return indent, ascii_only, tail
    return None


def splice(text, changes):
    """Puts each (clip name, curves) into the clip's own object in the text, in order."""
    pos = 0
    for name, curves in changes:
        m = re.compile(r'\{\s*"name":\s*' + re.escape(json.dumps(name)) + r'\s*,\s*"length"').search(text, pos)
        if not m:
            raise SystemExit(f"clip {name} not found in the text")
        depth, i, in_str = 0, m.start(), False
        while True:
            ch = text[i]
            if in_str:
                if ch == "\\":
                    i += 1
                elif ch == '"':
                    in_str = False
            elif ch == '"':
                in_str = True
            elif ch in "{[":
                depth += 1
            elif ch in "}]":
                depth -= 1
                if depth == 0:
                    break
            i += 1
        insert = ', "curves": ' + json.dumps(curves)
        text = text[:i] + insert + text[i:]
        pos = i + len(insert)
    return text


def main():
    check = "--check" in sys.argv[1:]
    changed = 0
    for path in sorted(ROOT.rglob("*.json")):
        text = path.read_text(encoding="utf-8")
        if '"clips"' not in text:
            continue
        doc = json.loads(text)
        if not isinstance(doc, dict):
            continue
        changes = []
        for node, controller in controllers(doc):
            for clip in controller.get("clips") or []:
                if not isinstance(clip, dict) or clip.get("curves"):
                    continue
                curves = curves_for(clip, node, controller.get("defaultState"))
                if curves:
                    changes.append((clip["name"], curves))
                    clip["curves"] = curves
        if not changes:
            continue
        changed += len(changes)
        if check:
            print(f"{path.relative_to(ROOT)}: {len(changes)} clips without key frames")
            continue
        style = style_of(text, json.loads(text))
        if style:
            indent, ascii_only, tail = style
            out = json.dumps(doc, indent=indent, ensure_ascii=ascii_only) + tail
        else:
            out = splice(text, changes)
            if json.loads(out) != doc:
                raise SystemExit(f"{path}: the spliced text does not read back the same")
        path.write_text(out, encoding="utf-8")
    print(f"{changed} clips {'would get' if check else 'got'} key frames")
    return 1 if check and changed else 0


if __name__ == "__main__":
    sys.exit(main())
