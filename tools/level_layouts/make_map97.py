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
from event_map import build, image, node

# The ghost sub-level shows the ghost background, the main level the normal one.
build(97, 5, world_extra={'NormalMapBg': 'NormalBg', 'GhostMapBg': 'GhostBg'},
      backgrounds=[node('NormalBg', [image('#3B2A4AFF')]), node('GhostBg', [image('#1B3A2AFF')])])
