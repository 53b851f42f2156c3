#!/usr/bin/env python3
# Gives the flat boxes of the layouts a painted shape: a button with no
# picture gets the shaped button (a close button the round close picture,
# its "X" text then dropped), an opaque panel with no picture the shaped
# panel. Full-screen covers, see-through boxes and small marks stay as they
# are. Keeps each file's own formatting. Run from a repo root; prints counts.
import json, glob, re, sys

FORMATS = [dict(indent=1), dict(indent=2), dict(), dict(indent=1, separators=(',', ': '))]
dry = '--dry' in sys.argv
counts = {'button': 0, 'close': 0, 'panel': 0, 'files': 0, 'skipped_format': 0}

def has(n, kind):
    return any(c.get('type') == kind for c in n.get('components', []))

def img(n):
    return next((c for c in n.get('components', []) if c.get('type') == 'Image'), None)

def opaque(colour):
    return not colour or len(colour) < 9 or colour[7:9].upper() == 'FF'

def stretched(n):
    r = n.get('rect', {})
    return r.get('anchorMin') == [0, 0] and r.get('anchorMax') == [1, 1]

CLOSE = re.compile(r'close', re.I)
X_TEXTS = {'X', 'x', '×', '✕', '✖'}

def walk(n, changed):
    i = img(n)
    if i is not None and not i.get('sprite'):
        size = n.get('rect', {}).get('sizeDelta', [0, 0])
        alpha = int(i['color'][7:9], 16) if i.get('color') and len(i['color']) >= 9 else 255
        big = size[0] >= 900 and size[1] >= 1500
        if has(n, 'Button') and (stretched(n) or big or alpha < 0x60):
            pass  # a tap-anywhere cover or an invisible hit area
        elif has(n, 'Button'):
            if CLOSE.search(n['name']):
                i['sprite'] = 'btn_close'; i['color'] = '#FFFFFFFF'
                kids = n.get('children', [])
                keep = [k for k in kids if not (k['name'] == 'Text' and not k.get('children')
                        and any(c.get('type') == 'Text' and c.get('text') in X_TEXTS for c in k.get('components', [])))]
                if len(keep) != len(kids): n['children'] = keep
                counts['close'] += 1
            else:
                i['sprite'] = 'ui_auto_button'; i['imageType'] = 'Sliced'
                counts['button'] += 1
            changed[0] = True
        elif not stretched(n) and opaque(i.get('color')) and size[0] >= 240 and size[1] >= 160:
            i['sprite'] = 'ui_auto_panel'; i['imageType'] = 'Sliced'
            counts['panel'] += 1
            changed[0] = True
    for c in n.get('children', []):
        walk(c, changed)

for p in sorted(glob.glob('resources/UI/**/*.json', recursive=True)):
    s = open(p, encoding='utf-8').read()
    try:
        d = json.loads(s)
    except ValueError:
        continue
    if not isinstance(d, dict) or 'name' not in d:
        continue
    body = s[:-1] if s.endswith('\n') else s
    form = next((f for f in FORMATS if json.dumps(d, ensure_ascii=False, **f) == body), None)
    changed = [False]
    walk(d, changed)
    if not changed[0]:
        continue
    if form is None:
        counts['skipped_format'] += 1
        print('hand-formatted, left:', p)
        continue
    counts['files'] += 1
    if not dry:
        open(p, 'w', encoding='utf-8').write(json.dumps(d, ensure_ascii=False, **form) + ('\n' if s.endswith('\n') else ''))
print(counts)
