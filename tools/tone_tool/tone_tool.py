#!/usr/bin/env python3
"""Makes the game's sound and music clips as tones.

Every clip the game plays is named in its sources: sound names ("sfx_...") and
music paths ("bgm_.../bgm_...") in the code and the layouts, music names in the
map and world tables. The recipe table (resources/audio/tones.json) gives each
name a family of sound, or a mood of music; this tool writes one 16-bit mono
WAV file per name below --out, as "Audios/Sound/<name>.wav" and
"Audios/BGM/<folder>/<name>.wav", where the engine finds them.

  tone_tool.py --root <checkout> --out <dir>   write every clip
  tone_tool.py --root <checkout> --check       only list names no family takes
A name no family or mood takes fails the run and is printed.
"""
import argparse
import array
import hashlib
import json
import math
import os
import random
import re
import sys
import wave

NAME = re.compile(r'"((?:sfx|bgm)_[A-Za-z0-9_]+(?:/[A-Za-z0-9_]+)?)"')
MUSIC_LITERAL = re.compile(r'Play(?:Music)\("([A-Za-z0-9_]+/[A-Za-z0-9_]+)"')


def gather(root, table):
    """Sound names and music paths the sources name."""
    sounds, music = set(), set(table["music"]["paths"])
    keys = table["music"]["keys"]
    key_re = re.compile(r'"(%s)"\s*:\s*"([A-Za-z0-9_]*)"' % "|".join(map(re.escape, keys)))
    for base in ("src", "resources"):
        for folder, _, files in os.walk(os.path.join(root, base)):
            for f in files:
                if not f.endswith((".cpp", ".h", ".json")):
                    continue
                with open(os.path.join(folder, f), encoding="utf-8", errors="ignore") as fh:
                    text = fh.read()
                for n in NAME.findall(text):
                    if n.startswith("sfx_"):
                        sounds.add(n)
                    elif "/" in n:
                        music.add(n)
                    else:
                        music.add(n + "/" + n)
                for n in MUSIC_LITERAL.findall(text):
                    music.add(n)
                if f.endswith(".json"):
                    for _, n in key_re.findall(text):
                        if n:
                            music.add(n + "/" + n)
    return sorted(sounds), sorted(music)


def family(name, table):
    low = name.lower()
    for fam in table["sounds"]:
        if any(w in low for w in fam["words"]):
            return fam
    return None


def mood(path, table):
    low = path.lower()
    for m in table["music"]["moods"]:
        if any(w in low for w in m["words"]):
            return m
    return None


def seed_of(name):
    return int(hashlib.sha256(name.encode()).hexdigest()[:8], 16)


def envelope(i, n, attack, rate):
    a = int(attack * rate)
    if i < a:
        return i / max(a, 1)
    return max(0.0, 1.0 - (i - a) / max(n - a, 1)) ** 2


def voice(kind, phase):
    if kind == "square":
        return 0.6 if math.sin(phase) >= 0 else -0.6
    if kind == "bell":
        return 0.7 * math.sin(phase) + 0.2 * math.sin(2.76 * phase) + 0.1 * math.sin(5.4 * phase)
    return math.sin(phase)


def note(out, start, seconds, freq, rate, gain, kind="sine", attack=0.005):
    n = int(seconds * rate)
    w = 2 * math.pi * freq / rate
    end = min(len(out), start + n)
    for i in range(start, end):
        k = i - start
        out[i] += gain * envelope(k, n, attack, rate) * voice(kind, w * k)


def semis(base, s):
    return base * 2 ** (s / 12)


def make_sound(name, fam, rate):
    rnd = random.Random(seed_of(name))
    kind = fam["kind"]
    # A little of the name in the pitch, so two sounds of a family differ.
    pitch = fam.get("pitch", 660) * 2 ** (rnd.randint(-3, 3) / 12)
    if kind == "click":
        out = [0.0] * int(0.08 * rate)
        note(out, 0, 0.08, pitch, rate, 0.5)
    elif kind in ("rise", "fall", "fanfare"):
        count, step, each = fam["notes"], fam["step"], fam["note_seconds"]
        if name[-1:].isdigit() and "combo_" in name:
            pitch = semis(pitch, 2 * (int(name[-1]) - 1))
        out = [0.0] * int((count * each + 0.25) * rate)
        for k in range(count):
            tail = 0.25 if k == count - 1 else each * 1.5
            note(out, int(k * each * rate), tail, semis(pitch, k * step), rate, 0.45,
                 "bell" if kind == "fanfare" else "sine")
    elif kind == "hum":
        seconds = fam["seconds"]
        out = [0.0] * int(seconds * rate)
        # Whole periods, so the clip loops without a click.
        f = round(fam["pitch"] * seconds) / seconds
        for i in range(len(out)):
            p = 2 * math.pi * f * i / rate
            out[i] = 0.25 * (math.sin(p) + 0.3 * math.sin(3 * p))
    elif kind == "noise":
        seconds = fam["seconds"]
        out = [0.0] * int(seconds * rate)
        last = 0.0
        for i in range(len(out)):
            last = 0.7 * last + 0.3 * rnd.uniform(-1, 1)
            out[i] = 0.6 * last * envelope(i, len(out), 0.01, rate)
    else:  # blip
        out = [0.0] * int(0.16 * rate)
        note(out, 0, 0.08, pitch, rate, 0.4)
        note(out, int(0.05 * rate), 0.11, semis(pitch, 7), rate, 0.35)
    return out


def make_music(path, m, table, rate):
    rnd = random.Random(seed_of(path))
    beat = 60.0 / m["tempo"]
    bars = table["music"]["win_bars"] if "win" in path else table["music"]["bars"]
    beats = bars * 4
    out = [0.0] * int(beats * beat * rate)
    root = 220 * 2 ** (rnd.randint(0, 5) / 12)
    scale = m["scale"]
    chords = [0, 3, 4, 0] if len(scale) > 5 else [0, 2, 3, 0]
    degree = 0
    for b in range(beats):
        start = int(b * beat * rate)
        chord = chords[(b // 4) % len(chords)]
        if b % 2 == 0:  # bass on every other beat
            note(out, start, beat * 1.8, semis(root / 2, scale[chord % len(scale)]), rate, 0.28)
        # A melody walking the scale, one or two notes a beat.
        for half in range(rnd.choice((1, 1, 2))):
            degree = max(0, min(len(scale) * 2 - 1, degree + rnd.choice((-2, -1, 1, 1, 2))))
            octave, d = divmod(degree, len(scale))
            f = semis(root * 2 ** octave, scale[d])
            length = beat / (half + 1) if half else beat * 0.9
            note(out, start + int(half * beat / 2 * rate), length, f, rate, 0.22, m["voice"], 0.01)
    return out


def write_wav(path, samples, rate):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    peak = max(1e-9, max(abs(s) for s in samples))
    scale = 0.8 / peak if peak > 0.8 else 1.0
    data = array.array("h", (int(max(-1.0, min(1.0, s * scale)) * 32767) for s in samples))
    if sys.byteorder != "little":
        data.byteswap()
    tmp = path + ".tmp"
    with wave.open(tmp, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(rate)
        w.writeframes(data.tobytes())
    os.replace(tmp, path)


def remove_stale(top, written):
    """Clips of names the sources no longer use go, so the music bundles
    packed from this folder hold only what the game plays."""
    for folder, _, files in os.walk(top, topdown=False):
        for f in files:
            path = os.path.normpath(os.path.join(folder, f))
            if path not in written:
                os.remove(path)
        if folder != top and not os.listdir(folder):
            os.rmdir(folder)


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--root", required=True, help="the checkout")
    ap.add_argument("--out", help="where the clips go")
    ap.add_argument("--check", action="store_true", help="only check that every name has a recipe")
    ap.add_argument("--stamp", help="a file touched once every clip is written")
    args = ap.parse_args()
    table_path = os.path.join(args.root, "resources", "audio", "tones.json")
    try:
        with open(table_path, encoding="utf-8") as fh:
            table = json.load(fh)
        rate = int(table["rate"])
    except (OSError, ValueError, KeyError) as e:
        print(f"tone_tool: cannot read {table_path}: {e}", file=sys.stderr)
        return 1
    sounds, music = gather(args.root, table)
    missing = [n for n in sounds if family(n, table) is None] + [p for p in music if mood(p, table) is None]
    if missing:
        for n in missing:
            print(f"tone_tool: no recipe takes \"{n}\" (add a word to a family of {table_path})", file=sys.stderr)
        return 1
    if args.check:
        print(f"tone_tool: {len(sounds)} sounds and {len(music)} music clips have recipes")
        return 0
    if not args.out:
        ap.error("--out is needed to write clips")
    written = set()
    for n in sounds:
        path = os.path.join(args.out, "Audios", "Sound", n + ".wav")
        write_wav(path, make_sound(n, family(n, table), rate), rate)
        written.add(os.path.normpath(path))
    for p in music:
        path = os.path.join(args.out, "Audios", "BGM", p + ".wav")
        write_wav(path, make_music(p, mood(p, table), table, rate), rate)
        written.add(os.path.normpath(path))
    remove_stale(os.path.join(args.out, "Audios"), written)
    if args.stamp:
        with open(args.stamp, "w") as fh:
            fh.write(f"{len(sounds)} sounds, {len(music)} music\n")
    print(f"tone_tool: wrote {len(sounds)} sounds and {len(music)} music clips to {args.out}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
