"""The shared part of the level events' map scripts: writes map MAP of world
99 from map 1's kitchen: its configuration set "Configs/Map<MAP>Config/mapconfigs"
(map 1's tables, its first LEVELS levels as the event's map levels
MAP*1000 + 11, + 21 ..., each with the guest count, dishes and spawn gaps a
replay of it generates its timeline from), the event framework's level sheet
"Configs/Map<MAP>ActivityConfig/mapconfigs", the world file's row of the map
(with `world_extra` fields) and the desk layouts "UI/Map<MAP>/..." (copies of
map 1's, the map's root with the `backgrounds` children first).
"""
import json, os
R = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'resources')
WORLD = 99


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


def node(name, components=None, children=None, **rect):
    out = {'name': name, 'components': components or [], 'children': children or []}
    if rect:
        out['rect'] = rect
    return out


def image(color='#FFFFFFFF'):
    return {'type': 'Image', 'color': color}


def text(value=''):
    return {'type': 'Text', 'text': value}



def build(MAP, LEVELS, world_extra=None, backgrounds=()):
    world_extra = world_extra or {}
    backgrounds = list(backgrounds)
    demand = load('Configs/Map1Config/minimumdemandconfigs.json')
    other = load('Configs/Map1Config/otherconfigs.json')
    # The n-th event level plays map level n * 10 + MAP * 1000 + 1.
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

    # The event framework's level sheet of the map: its levels in play order.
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

    # World 99 holds the event maps; each map's script owns only its own row.
    world_path = 'Configs/World%dConfig/world.json' % WORLD
    world = load(world_path)
    world1 = load('Configs/WorldConfig/world.json')
    rows = [r for r in world.get('world%d' % WORLD, []) if r.get('MapId') != MAP]
    rows.append(dict(world1['world1'][0], MapId=MAP, MapMusic='bgm_easter', MapActivityMusic='', MapName='MAP_%d_name' % MAP,
                     MapUnlockImage='', MapRoom=MAP, **world_extra))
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


    src, dst = os.path.join(R, 'UI', 'Map1'), os.path.join(R, 'UI', 'Map%d' % MAP)
    os.makedirs(dst, exist_ok=True)
    for name in sorted(os.listdir(src)):
        target = name.replace('map1', 'map%d' % MAP).replace('Map1', 'Map%d' % MAP)
        data = load(os.path.join('UI', 'Map1', name))
        if name == 'map1.json':
            data['name'] = 'map%d' % MAP
            data.setdefault('children', [])
            names = [c['name'] for c in backgrounds]
            data['children'] = [c for c in data['children'] if c.get('name') not in names]
            data['children'][:0] = backgrounds
        elif name.startswith('AnimatorPrewarmPool'):
            data['name'] = 'AnimatorPrewarmPoolMap%d' % MAP
        save(os.path.join('UI', 'Map%d' % MAP, target), data, compact=True)

