#!/usr/bin/env python3
"""Writes the album, preview and share-picture layouts of the flip-card
seasons' albums into resources/UI/GalleryActivity/<Season>/ from the
Thanksgiving ones (Christmas 2021: from the Christmas 2020 ones): the same
panel, buttons, tip and token counter, 18 or 20 card slots
"ThanksgivingGalleryCell<n>" and, for the seasons with copy slots, a strip of
small copies "ThanksgivingGalleryCell<n>Diabled". The share pictures' picture
root is "GallerySpringFestivalShare". Run from anywhere; it rewrites the files.
"""
import copy, json, os

R = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'resources', 'UI', 'GalleryActivity')
SLOT = 'ThanksgivingGalleryCell'

# folder, album layout, slots, copies, preview layout (None: none of its own), share layout, template
SEASONS = [
    ('SpringFestival', 'GallerySpringFestival', 18, True, 'GallerySpringFestivalPreview', 'GallerySpringFestivalShare', 'Thanksgiving'),
    ('ValentinesDay', 'GalleryValentinesDay', 18, True, 'GalleryGalleryValentinesDayPreview', 'GalleryGalleryValentinesDayShare', 'Thanksgiving'),
    ('SpringPicnic', 'GallerySpringPicnic', 18, True, 'GalleryGallerySpringPicnicPreview', 'GalleryGallerySpringPicnicShare', 'Thanksgiving'),
    ('BeachParty', 'GalleryBeachParty', 18, True, 'GalleryBeachPartyPreview', 'GalleryGalleryBeachPartyShare', 'Thanksgiving'),
    ('ChildrensDay', 'GalleryChildrensDay', 20, True, 'GalleryChildrensDayPreview', 'GalleryChildrensDayShare', 'Thanksgiving'),
    ('CircusFestival', 'GalleryCircusFestival', 20, True, 'GalleryCircusFestivalPreview', 'GalleryCircusFestivalShare', 'Thanksgiving'),
    ('Western', 'GalleryWestern', 20, True, 'GalleryWesternPreview', 'GalleryWesternShare', 'Thanksgiving'),
    ('Pirate', 'GalleryPirate', 20, True, 'GalleryGalleryPiratePreview', 'GalleryGalleryPirateShare', 'Thanksgiving'),
    ('ValentinesDay2021', 'GalleryValentinesDay2021', 20, True, 'GalleryValentinesDay2021Preview', 'GalleryValentinesDay2021Share', 'Thanksgiving'),
    # Its preview is the Easter 2022 one.
    ('Easter2021', 'GalleryEaster2021', 20, True, None, 'GalleryEaster2021Share', 'Thanksgiving'),
    ('Ocean2021', 'GalleryOcean2021', 20, True, 'GalleryOcean2021Preview', 'GalleryOcean2021Share', 'Thanksgiving'),
    ('Space2021', 'GallerySpace2021', 20, True, 'GallerySpace2021Preview', 'GallerySpace2021Share', 'Thanksgiving'),
    ('Christmas2021', 'GalleryChristmas2021', 20, False, 'GalleryChristmas2021Preview', 'GalleryChristmas2021Share', 'Christmas2020'),
]
TEMPLATES = {
    'Thanksgiving': ('GalleryThanksgiving', 'ThanksgivingPreview', 'ThanksgivingShare'),
    'Christmas2020': ('GalleryChristmas2020', 'GalleryChristmas2020Preview', 'GalleryChristmas2020Share'),
}


def load(folder, name):
    with open(os.path.join(R, folder, name + '.json')) as f:
        return json.load(f)


def save(folder, name, layout):
    os.makedirs(os.path.join(R, folder), exist_ok=True)
    with open(os.path.join(R, folder, name + '.json'), 'w') as f:
        json.dump(layout, f, indent=1)
        f.write('\n')


def find(layout, path):
    cur = layout
    for part in path.split('/'):
        cur = next(c for c in cur.get('children', []) if c['name'] == part)
    return cur


def slots_of(group):
    return [c for c in group['children'] if c['name'].startswith(SLOT) and c['name'][len(SLOT):].isdigit()]


def set_slots(group, count):
    """Slots 1..count: the template's 18, then a fourth row under them."""
    slots = slots_of(group)
    others = [c for c in group['children'] if c not in slots]
    slots.sort(key=lambda c: int(c['name'][len(SLOT):]))
    first, last = slots[0]['rect']['anchoredPosition'], slots[-1]['rect']['anchoredPosition']
    row_step = slots[0]['rect']['anchoredPosition'][1] - slots[6]['rect']['anchoredPosition'][1]
    extra_x = [-85.0, 85.0]
    for n in range(len(slots) + 1, count + 1):
        cell = copy.deepcopy(slots[-1])
        cell['name'] = SLOT + str(n)
        cell['rect']['anchoredPosition'] = [extra_x[(n - 19) % 2], last[1] - row_step]
        for child in cell.get('children', []):
            for comp in child.get('components', []):
                if comp.get('type') == 'Text' and child['name'] == 'Number':
                    comp['text'] = str(n)
        slots.append(cell)
    del first
    group['children'] = others + slots[:count]


def add_copies(group, count, y):
    """A strip of small copies of the slots along the bottom of the content group."""
    slots = {c['name']: c for c in slots_of(group)}
    width, step = 44, 48
    x0 = -step * (count - 1) / 2
    for n in range(1, count + 1):
        cell = copy.deepcopy(slots[SLOT + str(n)])
        cell['name'] = SLOT + str(n) + 'Diabled'
        cell['rect']['anchoredPosition'] = [x0 + step * (n - 1), y]
        cell['rect']['sizeDelta'] = [width, width * 19 / 15]
        cell['children'] = [c for c in cell.get('children', []) if c['name'] != 'Number']
        for child in cell['children']:
            if 'rect' in child:
                child['rect']['sizeDelta'] = [width, width * 19 / 15]
        group['children'].append(cell)


def rename(layout, old, new):
    layout['name'] = new


def album(season):
    folder, name, slots, copies, _, _, template = season
    layout = load(template, TEMPLATES[template][0])
    rename(layout, layout['name'], name)
    group = find(layout, 'ROOT/__ContentGroup')
    set_slots(group, slots)
    if copies:
        add_copies(group, slots, -560)
    save(folder, name, layout)


def preview(season):
    folder, _, _, _, name, _, template = season
    if not name:
        return
    layout = load(template, TEMPLATES[template][1])
    layout['name'] = name
    # Every preview holds the 18 slots its binding needs; the card-count seasons look for 20.
    set_slots(find(layout, '__ROOT/__ContentGroup'), 18 if season[2] == 18 or season[0] in (
        'ChildrensDay', 'CircusFestival') else 20)
    save(folder, name, layout)


def share(season):
    folder, _, slots, _, _, name, template = season
    layout = load(template, TEMPLATES[template][2])
    layout['name'] = name + 'Layout'
    root = next(c for c in layout['children'] if c['name'] in ('ThanksgivingShare', 'GallerySpringFestivalShare'))
    root['name'] = 'GallerySpringFestivalShare'
    set_slots(find(root, '__ContentGroup'), slots)
    save(folder, name, layout)


if __name__ == '__main__':
    for s in SEASONS:
        album(s)
        preview(s)
        share(s)
