#!/usr/bin/env python3
"""Writes the desks of the maps after the first into resources/: "UI/Map<id>/map<id>"
(devices, food spots, plates, seats, tap areas, decorations and the flying
roots, named as the map's configuration rows name them), its order pictures and
its warm-up object. Every desk has the layout of map 1's (see
make_map1_layouts.py): two cooking devices, three plates along the counter and
the food spots below them. Run it again after changing a desk here.
"""
import json, os
from desk_nodes import node, levels, food_levels, order_picture, cook_device

R = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'resources')

# Where the parts stand (canvas 1080x1920, the seats at y 420, the counter below).
MAIN_DEVICE = ([-280, -230], [380, 260])   # the device fed from the raw-food spot
AUTO_DEVICE = ([290, -210], [260, 320])    # the device that starts by itself
RAW_SPOT = ([35, -230], [200, 150])
PLATES = [[-330, -560], [0, -560], [330, -560]]
PLATE_SIZE = [260, 170]
SPOTS = [[-330, -800], [-60, -800], [210, -800]]
SPOT_SIZE = [220, 150]

MAPS = {
    2: {
        "wall": "#EFE3D3FF", "floor": "#D7C2A8FF", "counter": "#6D4C41FF",
        "main": ("CoffeeMachine", ["#37474FFF", "#455A64FF", "#546E7AFF"], "#6D4C41FF", "coffee", 2),
        "auto": ("Oven", ["#BF360CFF", "#D84315FF", "#E64A19FF"], "#FFCC80FF", "croissant", 1),
        "raw": ("CoffeeBeans", "#4E342EFF"),
        "plates": ("Tray", [("Cup", "#FFFFFFFF"), ("Coffee", "#6D4C41FF"), ("Milk", "#FFF8E1FF")]),
        "spots": [("Cups", "#FAFAFAFF"), ("Milk", "#FFF8E1FF")],
        "deco": [("Awning", [0, 720], [560, 120], "#2E7D32FF", True), ("Flowers", [-470, 640], [100, 200], "#EC407AFF", False)],
        "orders": {"order_coffee": "#6D4C41FF", "order_cup": "#FAFAFAFF", "order_cupofcoffee": "#8D6E63FF",
                   "order_milk": "#FFF8E1FF", "order_latte": "#D7CCC8FF", "order_croissant": "#FFB74DFF"},
    },
    3: {
        "wall": "#E1F5FEFF", "floor": "#B3E5FCFF", "counter": "#0277BDFF",
        "main": ("Freezer", ["#4FC3F7FF", "#29B6F6FF", "#03A9F4FF"], "#F8BBD0FF", "scoop", 2),
        "auto": ("Juicer", ["#FB8C00FF", "#F57C00FF", "#EF6C00FF"], "#FFB300FF", "juice", 1),
        "raw": ("Cream", "#FCE4ECFF"),
        "plates": ("Stand", [("Cone", "#D7A86EFF"), ("Scoop", "#F48FB1FF"), ("Sprinkles", "#BA68C8FF")]),
        "spots": [("Cones", "#D7A86EFF"), ("Sprinkles", "#BA68C8FF")],
        "deco": [("Parasol", [0, 720], [560, 120], "#F06292FF", True), ("Palm", [470, 640], [100, 200], "#43A047FF", False)],
        "orders": {"order_scoop": "#F48FB1FF", "order_cone": "#D7A86EFF", "order_icecream": "#F06292FF",
                   "order_sprinkles": "#BA68C8FF", "order_sundae": "#CE93D8FF", "order_juice": "#FFB300FF"},
    },
}


def desk(map_id, plan):
    main_name = plan["main"][0]
    auto_name = plan["auto"][0]
    raw_name, raw_color = plan["raw"]
    plate_prefix, hang = plan["plates"]
    prefix = "map%d" % map_id

    children = [node("Bg", stretch=True, color=plan["wall"], sprite=prefix + "_wall"),
                node("Floor", pos=[0, 465], size=[1080, 730], color=plan["floor"], sprite=prefix + "_floor")]
    seats = [node("Seat%d" % (i + 1), pos=[-390 + 260 * i, 420], size=[200, 280], color="#D7B48A80", sprite="seat%d" % (i + 1))
             for i in range(4)]
    children.append(node("NPC", stretch=True, children=seats + [
        node("SeatMiddle", pos=[0, 420], size=[220, 300]),
        node("Entrance1", pos=[-470, 420], size=[120, 300]),
        node("Entrance2", pos=[470, 420], size=[120, 300])]))
    children.append(node("Counter", pos=[0, -430], size=[1080, 1060], color=plan["counter"], sprite=prefix + "_counter"))
    children.append(node("Deco", stretch=True, children=[
        node(name, pos=pos, size=size, color=color, sprite="%s_%s" % (prefix, name.lower()), active=(True if shown else False))
        for name, pos, size, color, shown in plan["deco"]]))

    def device(entry, place):
        name, colors, food_color, food_sprite, phases = entry
        return cook_device(name, place[0], place[1], colors, food_color, food_sprite, phases)

    def device_mask(name, pos, size):
        return node(name + "Mask", pos=pos, size=size, children=[
            node(vs, size=size, children=[node("Level%d" % lv, size=size, children=[
                node("foodmask", size=[size[0] * 0.5, size[1] * 0.35], active=False)]) for lv in range(3)])
            for vs in ("Normal", "Ultra")])

    children.append(node("Cook", stretch=True, children=[
        device(plan["main"], MAIN_DEVICE), device(plan["auto"], AUTO_DEVICE),
        device_mask(main_name, *MAIN_DEVICE), device_mask(auto_name, *AUTO_DEVICE)]))

    def plate(name, pos):
        def inner(lv):
            return [node("Scale", size=[240, 160], children=[
                        node(h, pos=[0, -30 + 18 * i], size=[180 - 10 * i, 40], active=False,
                             children=food_levels("plate_" + h.lower(), [180 - 10 * i, 40], c))
                        for i, (h, c) in enumerate(hang)]),
                    node("AnchorNode", size=[10, 10])]
        return node(name, pos=pos, size=PLATE_SIZE, children=levels(
            plate_prefix.lower(), PLATE_SIZE, ["#ECEFF1FF", "#E3F2FDFF", "#FFF8E1FF"], inner))
    plate_names = ["%s%d" % (plate_prefix, i + 1) for i in range(3)]
    children.append(node("Plate", stretch=True, children=[plate(n, p) for n, p in zip(plate_names, PLATES)]))

    def spot(name, pos, size, color):
        def inner(lv):
            return [node("food", size=[150, 80], children=food_levels(name.lower(), [150, 80], color)),
                    node("AnchorNode", size=[10, 10])]
        return node(name, pos=pos, size=size, children=levels(
            name.lower() + "_spot", size, ["#A1887FFF", "#8D6E63FF", "#795548FF"], inner))
    spot_parts = [(name, pos, SPOT_SIZE, color) for (name, color), pos in zip(plan["spots"], SPOTS)]
    spot_parts.append((raw_name, RAW_SPOT[0], RAW_SPOT[1], raw_color))
    children.append(node("Dish", stretch=True, children=[spot(*part) for part in spot_parts]))
    children.append(node("Dustbin", pos=[450, -800], size=[120, 150], color="#455A64FF", sprite="dustbin"))

    areas = [(main_name,) + MAIN_DEVICE, (auto_name,) + AUTO_DEVICE]
    areas += [(n, p, PLATE_SIZE) for n, p in zip(plate_names, PLATES)]
    areas += [(name, pos, size) for name, pos, size, _ in spot_parts]
    children.append(node("ResponseArea", stretch=True, children=[
        node(name, pos=pos, size=size, comps=[{"type": "BoxCollider2D", "size": size}]) for name, pos, size in areas]))
    children.append(node("EffectLandingPosition", pos=[0, 700], size=[10, 10]))
    children.append(node("FlyFoodRoot", stretch=True))
    children.append(node("FlyCoinRoot", stretch=True))
    return node(prefix, stretch=True, children=children)


for map_id, plan in MAPS.items():
    folder = os.path.join(R, "UI", "Map%d" % map_id)
    os.makedirs(folder, exist_ok=True)
    json.dump(desk(map_id, plan), open(os.path.join(folder, "map%d.json" % map_id), "w"), separators=(",", ":"))
    for name, color in plan["orders"].items():
        json.dump(order_picture(name, color), open(os.path.join(folder, name + ".json"), "w"))
    json.dump(node("AnimatorPrewarmPoolMap%d" % map_id, size=[10, 10], children=[
        node(plan["main"][0], size=[10, 10]), node(plan["auto"][0], size=[10, 10])]),
        open(os.path.join(folder, "AnimatorPrewarmPoolMap%d.json" % map_id), "w"))
