#!/usr/bin/env python3
"""Writes map 98 of world 99, the Easter event's restaurant, from map 1's
kitchen: its configuration set "Configs/Map98Config/mapconfigs" (map 1's
tables, levels renumbered 980xx), its three event levels
"Configs/Map98ActivityConfig/mapconfigs" (played on 98011..98013, with map 1's
customer timelines), the world file "Configs/World99Config/world" (map 98's
entry; other event maps of world 99 add their own rows) and the desk layouts
"UI/Map98/..." (copies of map 1's). Run it again after changing map 1.
"""
import json, os, shutil
R = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'resources')
MAP, WORLD = 98, 99


def load(path):
    with open(os.path.join(R, path)) as f:
        return json.load(f)


def save(path, data):
    full = os.path.join(R, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, 'w') as f:
        json.dump(data, f, indent=1)
        f.write('\n')


def level_id(map1_id):
    return MAP * 1000 + map1_id % 1000


demand = load('Configs/Map1Config/minimumdemandconfigs.json')
other = load('Configs/Map1Config/otherconfigs.json')
levels = []
for row in demand['level']:
    row = dict(row, LevelId=level_id(row['LevelId']), MapId=str(MAP))
    row['LvName'] = 'Level_%d' % row['LevelId']
    levels.append(row)
timelines = [dict(t, LevelId=level_id(t['LevelId'])) for t in other['timeline']]
mapset = {k: v for k, v in demand.items() if k != 'level'}
mapset.update({k: v for k, v in other.items() if k not in ('timeline', 'level_easy')})
mapset['level'] = levels
mapset['timeline'] = timelines
save('Configs/Map%dConfig/mapconfigs.json' % MAP, mapset)

# Three event levels on the first three levels of the map.
event_levels, event_timelines, upgrades = [], [], []
for n, row in enumerate(levels[:3], start=1):
    event_levels.append({
        'ActivityLevelId': n, 'LevelId': row['LevelId'], 'OverlappedDefaultPatience': row['OverlappedDefaultPatience'],
        'OverlappedRangePatience': [], 'LevelFailType': row['LevelFailType'], 'LevelPassType': row['LevelPassType'],
        'LevelPassValue': row['LevelPassValue'], 'Timeout': row['TimeOut'], 'MapId': str(MAP),
        'UnlockStatusLevelId': 0, 'ShuffleTimeline': row['ShuffleTimeline'], 'RmLevelId': row['LevelId']})
    event_timelines.append(dict(timelines[n - 1], LevelId=n))
    upgrades.append({'activityLevelId': n})
save('Configs/Map%dActivityConfig/mapconfigs.json' % MAP, {
    'activityconfig': [{'PlayerMinLevel': 0, 'OpenType': [], 'OpenTypeParam': [], 'CheckPointStep': 0,
                        'LevelAmount': len(event_levels)}],
    'level': event_levels, 'timeline': event_timelines, 'activityupgrade': upgrades, 'milestones': []})

# World 99 holds the event maps; this script owns only map 98's row.
world_path = 'Configs/World%dConfig/world.json' % WORLD
world = load(world_path) if os.path.exists(os.path.join(R, world_path)) else {}
world1 = load('Configs/WorldConfig/world.json')
if not world.get('worlds'):
    world['worlds'] = [dict(world1['worlds'][0], WorldId=WORLD, WorldName='WORLD_99_name', InitiallyUnlocked=0,
                            MaxLevelAmount=0)]
rows = [r for r in world.get('world%d' % WORLD, []) if r.get('MapId') != MAP]
rows.append(dict(world1['world1'][0], MapId=MAP, MapMusic='bgm_easter', MapName='MAP_98_name',
                 MapUnlockImage='', MapRoom=MAP))
world['world%d' % WORLD] = sorted(rows, key=lambda r: r['MapId'])
save(world_path, world)

src, dst = os.path.join(R, 'UI', 'Map1'), os.path.join(R, 'UI', 'Map%d' % MAP)
os.makedirs(dst, exist_ok=True)
for name in sorted(os.listdir(src)):
    target = name.replace('map1', 'map%d' % MAP).replace('Map1', 'Map%d' % MAP)
    with open(os.path.join(src, name)) as f:
        text = f.read()
    text = text.replace('AnimatorPrewarmPoolMap1', 'AnimatorPrewarmPoolMap%d' % MAP).replace('"name":"map1"', '"name":"map%d"' % MAP)
    with open(os.path.join(dst, target), 'w') as f:
        f.write(text)
