#!/usr/bin/env python3
"""Writes map 99, the Christmas event's bell-level map of world 99, from map 1:
the desk "UI/Map99/map99" (map 1's desk with a Christmas sign), its order
pictures and warm-up object, and its configuration set
"Configs/Map99Config/mapconfigs" (map 1's foods, devices and regions in one
file, its levels 1011-1013 as 99011-99013). Run make_map1_layouts.py first, and
this again after changing map 1.
"""
import json, os
R = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'resources')


def rename_root(desk):
    desk['name'] = 'map99'
    for child in desk.get('children', []):
        if child.get('name') == 'Deco':
            for deco in child.get('children', []):
                if deco.get('name') == 'Sign':
                    for comp in deco.get('components', []):
                        if comp.get('type') == 'Image':
                            comp['color'] = '#2E7D32FF'
    return desk


os.makedirs(R + '/UI/Map99', exist_ok=True)
desk = json.load(open(R + '/UI/Map1/map1.json'))
json.dump(rename_root(desk), open(R + '/UI/Map99/map99.json', 'w'), separators=(',', ':'))
for name in os.listdir(R + '/UI/Map1'):
    if name.startswith('order_'):
        json.dump(json.load(open(R + '/UI/Map1/' + name)), open(R + '/UI/Map99/' + name, 'w'), separators=(',', ':'))
pool = json.load(open(R + '/UI/Map1/AnimatorPrewarmPoolMap1.json'))
pool['name'] = 'AnimatorPrewarmPoolMap99'
json.dump(pool, open(R + '/UI/Map99/AnimatorPrewarmPoolMap99.json', 'w'), separators=(',', ':'))

# The configuration set: both halves of map 1 in one file, levels renumbered.
first = json.load(open(R + '/Configs/Map1Config/minimumdemandconfigs.json'))
other = json.load(open(R + '/Configs/Map1Config/otherconfigs.json'))
keep = {1011: 99011, 1012: 99012, 1013: 99013}
out = {}
for table in (first, other):
    for key, rows in table.items():
        out[key] = rows
levels = []
for row in first['level']:
    if row['LevelId'] in keep:
        row = dict(row, LevelId=keep[row['LevelId']], LvName='Level_%d' % keep[row['LevelId']], MapId='99')
        levels.append(row)
out['level'] = levels
out['level_easy'] = [dict(r, LevelId=keep[r['LevelId']]) for r in other.get('level_easy', []) if r.get('LevelId') in keep]
out['timeline'] = [dict(r, LevelId=keep[r['LevelId']]) for r in other['timeline'] if r['LevelId'] in keep]
out['regionunlock'] = [dict(r, LevelId=keep.get(r.get('LevelId'), r.get('LevelId'))) for r in first['regionunlock']
                       if r.get('LevelId') in keep or r.get('LevelId', 0) < 1011]
os.makedirs(R + '/Configs/Map99Config', exist_ok=True)
with open(R + '/Configs/Map99Config/mapconfigs.json', 'w') as f:
    f.write('{\n')
    keys = list(out)
    for i, key in enumerate(keys):
        f.write('  "%s": [\n' % key)
        f.write(',\n'.join('    ' + json.dumps(r) for r in out[key]))
        f.write('\n  ]' + (',' if i < len(keys) - 1 else '') + '\n')
    f.write('}\n')
