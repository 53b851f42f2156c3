#!/usr/bin/env python3
"""Writes map 96 of world 99, the Christmas 2020 event's restaurant, from map
1's kitchen: its configuration set "Configs/Map96Config/mapconfigs" (map 1's
first five levels as the event's map levels 96011 ... 96051), its event level
sheet, the world file's map 96 row and the desk layouts "UI/Map96/...".
Run make_map1_layouts.py first, and this again after changing map 1.
"""
from event_map import build, image, node

build(96, 5, backgrounds=[node('SnowBg', [image('#DDE8F0FF')])])
