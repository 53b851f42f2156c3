#!/usr/bin/env python3
"""Writes map 97 of world 99, the Halloween 2020 event's restaurant, from map
1's kitchen: its configuration set "Configs/Map97Config/mapconfigs" (map 1's
tables, its first five levels as the event's map levels 97011, 97021 ...
97051, each with the guest count, dishes and spawn gaps a replay of it
generates its timeline from), the world file's map 97 row (with the normal and the ghost background
of the ghost sub-level), the desk layouts "UI/Map97/..." (copies of map 1's,
the desk with a "NormalBg" and a "GhostBg" child) and the ghost sub-level's
layouts: its HUD "Halloween2020GameUI", its curtain "Halloween2020_ghost_Loading",
the countdown "Halloween2020WarningTime" with its tips and the order frame.
Run make_map1_layouts.py first, and this again after changing map 1.
"""
import json, os
R = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'resources')
MAP, WORLD = 97, 99
LEVELS = 5


def load(path):
    with open(os.path.join(R, path)) as f:
        return json.load(f)


def save(path, data, compact=False):
    full = os.path.join(R, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, 'w') as f:
        if compact:
            json.dump(data, f, separators=(',', ':'))
        else:
            json.dump(data, f, indent=1)
        f.write('\n')


demand = load('Configs/Map1Config/minimumdemandconfigs.json')
other = load('Configs/Map1Config/otherconfigs.json')
# The n-th event level plays map level n * 10 + 97001.
renumber = {row['LevelId']: MAP * 1000 + n * 10 + 1 for n, row in enumerate(demand['level'][:LEVELS], start=1)}
levels = [dict(row, LevelId=renumber[row['LevelId']], MapId=str(MAP), LvName='Level_%d' % renumber[row['LevelId']])
          for row in demand['level'] if row['LevelId'] in renumber]
timelines = [dict(t, LevelId=renumber[t['LevelId']]) for t in other['timeline'] if t['LevelId'] in renumber]
# A replay of a map level generates its guests from the row: as many as its
# own timeline has, with as many dishes each and the same spawn gaps.
for row in levels:
    infos = next((t['Infos'] for t in timelines if t['LevelId'] == row['LevelId']), [])
    gaps = [i['Time'] for i in infos[1:]] or [i['Time'] for i in infos]
    if not infos:
        continue
    row['CustomerCount'] = len(infos)
    row['MaxDensity'] = round(sum(len(i['Foods']) for i in infos) / len(infos), 3)
    row['MinSpawn'], row['MaxSpawn'] = float(min(gaps)), float(max(gaps))
# The event's levels play with every cooker and dish at its first level, so
# their guests wait a third longer than map 1's.
for row in levels:
    row['PatientTime'] = [round(p * 4 / 3) for p in row.get('PatientTime', [])]
mapset = {k: v for k, v in demand.items() if k not in ('level', 'regionunlock')}
mapset.update({k: v for k, v in other.items() if k not in ('timeline', 'level_easy')})
mapset['regionunlock'] = [r for r in demand.get('regionunlock', []) if r.get('LevelId', 0) < 1011]
mapset['level'] = levels
mapset['timeline'] = timelines
save('Configs/Map%dConfig/mapconfigs.json' % MAP, mapset)

# The event framework's level sheet of the map: the five levels in play order.
event_levels = [{
    'ActivityLevelId': n, 'LevelId': row['LevelId'], 'OverlappedDefaultPatience': row['OverlappedDefaultPatience'],
    'OverlappedRangePatience': [], 'LevelFailType': row['LevelFailType'], 'LevelPassType': row['LevelPassType'],
    'LevelPassValue': row['LevelPassValue'], 'Timeout': row['TimeOut'], 'MapId': str(MAP), 'UnlockStatusLevelId': 0,
    'ShuffleTimeline': row['ShuffleTimeline'], 'RmLevelId': row['LevelId']} for n, row in enumerate(levels, start=1)]
event_timelines = [dict(t, LevelId=n) for n, t in enumerate(timelines, start=1)]
save('Configs/Map%dActivityConfig/mapconfigs.json' % MAP, {
    'activityconfig': [{'PlayerMinLevel': 0, 'OpenType': [], 'OpenTypeParam': [], 'CheckPointStep': 0,
                        'LevelAmount': len(event_levels)}],
    'level': event_levels, 'timeline': event_timelines,
    'activityupgrade': [{'activityLevelId': n} for n in range(1, len(event_levels) + 1)], 'milestones': []})

# World 99 holds the event maps; this script owns only map 97's row.
world_path = 'Configs/World%dConfig/world.json' % WORLD
world = load(world_path)
world1 = load('Configs/WorldConfig/world.json')
rows = [r for r in world.get('world%d' % WORLD, []) if r.get('MapId') != MAP]
rows.append(dict(world1['world1'][0], MapId=MAP, MapMusic='bgm_easter', MapActivityMusic='', MapName='MAP_97_name',
                 MapUnlockImage='', MapRoom=MAP, NormalMapBg='NormalBg', GhostMapBg='GhostBg'))
world['world%d' % WORLD] = sorted(rows, key=lambda r: r['MapId'])
# One row a line, as the file is kept.
with open(os.path.join(R, world_path), 'w') as f:
    f.write('{\n')
    keys = list(world)
    for i, key in enumerate(keys):
        f.write('  "%s": [\n' % key)
        f.write(',\n'.join('    ' + json.dumps(r) for r in world[key]))
        f.write('\n  ]' + (',' if i < len(keys) - 1 else '') + '\n')
    f.write('}\n')


def node(name, components=None, children=None, **rect):
    out = {'name': name, 'components': components or [], 'children': children or []}
    if rect:
        out['rect'] = rect
    return out


def image(color='#FFFFFFFF'):
    return {'type': 'Image', 'color': color}


def text(value=''):
    return {'type': 'Text', 'text': value}


src, dst = os.path.join(R, 'UI', 'Map1'), os.path.join(R, 'UI', 'Map%d' % MAP)
os.makedirs(dst, exist_ok=True)
for name in sorted(os.listdir(src)):
    target = name.replace('map1', 'map%d' % MAP).replace('Map1', 'Map%d' % MAP)
    data = load(os.path.join('UI', 'Map1', name))
    if name == 'map1.json':
        data['name'] = 'map%d' % MAP
        # The ghost sub-level shows the ghost background, the main level the normal one.
        data.setdefault('children', [])
        data['children'] = [c for c in data['children'] if c.get('name') not in ('NormalBg', 'GhostBg')]
        data['children'][:0] = [node('NormalBg', [image('#3B2A4AFF')]), node('GhostBg', [image('#1B3A2AFF')])]
    elif name.startswith('AnimatorPrewarmPool'):
        data['name'] = 'AnimatorPrewarmPoolMap%d' % MAP
    save(os.path.join('UI', 'Map%d' % MAP, target), data, compact=True)
