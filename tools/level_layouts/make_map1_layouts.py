#!/usr/bin/env python3
"""Writes map 1's level layouts into resources/: the desk "UI/Map1/map1" (devices,
food spots, plates, seats, tap areas, decorations and the flying roots, named as
the map's configuration rows name them), its order pictures and warm-up object,
the level effects "UI/Effect/...", the customer figures "Character/..." and the
placeholder level HUD "UI/Common/GameUI". Pictures are flat coloured rectangles
labelled with their sprite names. Run it again after changing a layout here.
"""
import json, os
R = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'resources')

from desk_nodes import node, levels, food_levels, order_picture, ring, cook_level, cook_device

desk_children = []
desk_children.append(node("Bg", stretch=True, color="#F6E7C8FF", sprite="map1_wall"))
desk_children.append(node("Floor", pos=[0, 465], size=[1080, 730], color="#E8CFA0FF", sprite="map1_floor"))
seats = [node("Seat%d" % (i + 1), pos=[-390 + 260 * i, 420], size=[200, 280], color="#D7B48A80", sprite="seat%d" % (i + 1)) for i in range(4)]
npc = node("NPC", stretch=True, children=seats + [
    node("SeatMiddle", pos=[0, 420], size=[220, 300]),
    node("Entrance1", pos=[-470, 420], size=[120, 300]),
    node("Entrance2", pos=[470, 420], size=[120, 300])])
desk_children.append(npc)
desk_children.append(node("Counter", pos=[0, -430], size=[1080, 1060], color="#8D5A34FF", sprite="map1_counter"))
desk_children.append(node("Deco", stretch=True, children=[
    node("Sign", pos=[0, 720], size=[520, 120], color="#C62828FF", sprite="map1_sign_burger"),
    node("Plant", pos=[-470, 640], size=[100, 200], color="#388E3CFF", sprite="map1_plant", active=False),
    node("Lamp", pos=[470, 640], size=[80, 160], color="#FFD54FFF", sprite="map1_lamp", active=False),
    node("GrillHood", pos=[-280, -40], size=[380, 70], children=levels("grill_hood", [380, 70], ["#9E9E9EFF", "#B0BEC5FF", "#CFD8DCFF"]))]))

grill = cook_device("Grill", [-280, -230], [380, 260], ["#5D4037FF", "#6D4C41FF", "#795548FF"], "#A1887FFF", "patty", 2)
# The sausage has its own grill: one device node runs one cooking row.
SAUSAGE_GRILL = ([350, -425], [300, 90])
sausage_grill = cook_device("SausageGrill", SAUSAGE_GRILL[0], SAUSAGE_GRILL[1], ["#4E342EFF", "#5D4037FF", "#6D4C41FF"], "#EF9A9AFF", "sausage", 2)
cola = cook_device("ColaMachine", [290, -210], [260, 320], ["#B71C1CFF", "#C62828FF", "#D32F2FFF"], "#4E342EFF", "cola", 1)
mask = lambda n, pos, size: node(n + "Mask", pos=pos, size=size, children=[node(vs, size=size, children=[node("Level%d" % l, size=size, children=[node("foodmask", size=[size[0] * 0.5, size[1] * 0.35], active=False)]) for l in range(3)]) for vs in ("Normal", "Ultra")])
desk_children.append(node("Cook", stretch=True, children=[grill, sausage_grill, cola, mask("Grill", [-280, -230], [380, 260]), mask("SausageGrill", *SAUSAGE_GRILL),
                                                           mask("ColaMachine", [290, -210], [260, 320])]))

hang = [("Bun", "#F9A825FF"), ("Patty", "#6D4C41FF"), ("Lettuce", "#7CB342FF"), ("Sausage", "#D84315FF"), ("HotdogBun", "#FFB74DFF")]
def plate(name, pos):
    def inner(lv):
        return [node("Scale", size=[240, 160], children=[
                    node(h, pos=[0, -30 + 18 * i], size=[180 - 10 * i, 40], active=False,
                         children=food_levels("plate_" + h.lower(), [180 - 10 * i, 40], c))
                    for i, (h, c) in enumerate(hang)]),
                node("AnchorNode", size=[10, 10])]
    return node(name, pos=pos, size=[260, 170], children=levels("plate", [260, 170], ["#ECEFF1FF", "#E3F2FDFF", "#FFF8E1FF"], inner))
plates = [plate("Plate%d" % (i + 1), [-330 + 330 * i, -560]) for i in range(3)]
desk_children.append(node("Plate", stretch=True, children=plates))

def spot(name, pos, col):
    def inner(lv):
        return [node("food", size=[150, 80], children=food_levels(name.lower(), [150, 80], col)),
                node("AnchorNode", size=[10, 10])]
    return node(name, pos=pos, size=[220, 150], children=levels(name.lower() + "_spot", [220, 150], ["#A1887FFF", "#8D6E63FF", "#795548FF"], inner))
spots = [spot("Bun", [-330, -800], "#F9A825FF"), spot("Lettuce", [-60, -800], "#7CB342FF"), spot("HotdogBun", [210, -800], "#FFB74DFF"),
         spot("RawPatty", [35, -230], "#A1887FFF"), spot("RawSausage", [35, -400], "#EF9A9AFF")]
desk_children.append(node("Dish", stretch=True, children=spots))
desk_children.append(node("Dustbin", pos=[450, -800], size=[120, 150], color="#455A64FF", sprite="dustbin"))

areas = []
for name, pos, size in (("Grill", [-280, -230], [380, 260]), ("SausageGrill",) + SAUSAGE_GRILL, ("ColaMachine", [290, -210], [260, 320]),
                        ("Plate1", [-330, -560], [260, 170]), ("Plate2", [0, -560], [260, 170]), ("Plate3", [330, -560], [260, 170]),
                        ("Bun", [-330, -800], [220, 150]), ("Lettuce", [-60, -800], [220, 150]), ("HotdogBun", [210, -800], [220, 150]),
                        ("RawPatty", [35, -230], [200, 150]), ("RawSausage", [35, -400], [200, 150])):
    areas.append(node(name, pos=pos, size=size, comps=[{"type": "BoxCollider2D", "size": size}]))
desk_children.append(node("ResponseArea", stretch=True, children=areas))
desk_children.append(node("EffectLandingPosition", pos=[0, 700], size=[10, 10]))
desk_children.append(node("FlyFoodRoot", stretch=True))
desk_children.append(node("FlyCoinRoot", stretch=True))

desk = node("map1", stretch=True, children=desk_children)
os.makedirs(R + '/UI/Map1', exist_ok=True)
json.dump(desk, open(R + '/UI/Map1/map1.json', 'w'), separators=(',', ':'))

# Order pictures and flying copies of foods.
orders = {"order_bun": "#F9A825FF", "order_patty": "#6D4C41FF", "order_burger": "#FB8C00FF", "order_cola": "#B71C1CFF",
          "order_lettuce": "#7CB342FF", "order_lettuceburger": "#9CCC65FF", "order_sausage": "#D84315FF",
          "order_hotdog": "#E64A19FF", "order_hotdogbun": "#FFB74DFF"}
for n, c in orders.items():
    json.dump(order_picture(n, c), open(R + '/UI/Map1/%s.json' % n, 'w'))
json.dump(node("AnimatorPrewarmPoolMap1", size=[10, 10], children=[node("Grill", size=[10, 10]), node("SausageGrill", size=[10, 10]), node("ColaMachine", size=[10, 10])]),
          open(R + '/UI/Map1/AnimatorPrewarmPoolMap1.json', 'w'))

# Effects.
os.makedirs(R + '/UI/Effect', exist_ok=True)
fx = {"SmallFood": ("#FFCC80FF", [90, 90], False), "Bigfood": ("#FFB74DFF", [160, 160], False),
      "Combo1_effect": ("#FFF176FF", [220, 90], True), "Combo2_effect": ("#FFEE58FF", [220, 90], True),
      "Combo3_effect": ("#FFEB3BFF", [240, 100], True), "Combo4_effect": ("#FDD835FF", [260, 110], True),
      "Combo5_effect": ("#FBC02DFF", [280, 120], True), "CharacterHappy_effect": ("#F48FB1FF", [120, 120], True),
      "InstantCook": ("#4FC3F7FF", [200, 200], False), "FlyDish": ("#FFFFFFFF", [100, 100], False),
      "FlyPraise": ("#AB47BCFF", [260, 90], False), "PayEffect": ("#FFD700FF", [120, 80], False),
      "FlyCoinEffect": ("#FFC400FF", [64, 64], False)}
fx_anims = {"PayEffect": ("CharacterCoin", 0.5)}
for n, (c, s, canvas) in fx.items():
    comps = [{"type": "Canvas"}] if canvas else []
    if n in fx_anims:
        st, ln = fx_anims[n]
        comps.append({"type": "Animator", "controller": {"clips": [{"name": st, "length": ln}], "defaultState": st, "states": [{"name": st}]}})
    children = None
    if n == "Bigfood":
        # The big food's animation plays on its child of the same name.
        children = [node("Bigfood", size=s, comps=[{"type": "Animator", "controller": {
            "clips": [{"name": "Bigfood", "length": 1.0}], "defaultState": "Bigfood", "states": [{"name": "Bigfood"}]}}])]
    json.dump(node(n, size=s, color=c, sprite=n.lower(), comps=comps, children=children), open(R + '/UI/Effect/%s.json' % n, 'w'))
json.dump(node("AnimatorPrewarmPoolCommon", size=[10, 10]), open(R + '/UI/Effect/AnimatorPrewarmPoolCommon.json', 'w'))

# The order bubble put above every seat.
bars = [node(b, pos=[0, 0], size=[300, 24], color=c, sprite="order_" + b.lower(),
             comps=[], active=(b == "GreenBar")) for b, c in (("GreenBar", "#66BB6AFF"), ("YellowBar", "#FFCA28FF"), ("RedBar", "#EF5350FF"))]
frame = node("OrderFrame", pos=[0, 220], size=[320, 170], color="#FFFFFFE0", sprite="order_bubble", children=[
    node("FoodFrame", pos=[0, 15], size=[300, 100]),
    node("ProgressBar", pos=[0, -60], size=[300, 24], color="#00000040", sprite="order_bar_bg",
         children=[node("light", size=[320, 40], color="#FFF59DFF", sprite="order_light", active=False)] + bars),
    node("praise", pos=[140, 70], size=[50, 50], color="#EC407AFF", sprite="praise", active=False),
    node("smile", pos=[-140, 70], size=[50, 50], color="#FFEE58FF", sprite="smile", active=False),
    node("FoodLinkNode", pos=[0, 15], size=[60, 20], color="#8D6E63FF", sprite="food_link", active=False)])
json.dump(frame, open(R + '/UI/Common/OrderFrame.json', 'w'), indent=1)

# The level HUD: the top bar (goal bars, time or customers left, fail type,
# combo bars), the closing banner, the boost icons, the food buttons and the
# pause, tip and debug buttons, laid out around the desk (seats and order
# bubbles take y 280..725, the devices y -900..-100). Every node path the HUD
# controller binds is here.
def text(value, size, color="#FFFFFFFF", bold=True, align=4):
    return {"type": "Text", "alignment": align, "text": value, "fontSize": size, "bold": bold, "color": color}

def label(name, value, size, pos=None, box=None, color="#FFFFFFFF", stretch=False, active=None, localized=False):
    # A localized label carries the localized text component over its text.
    comps = [text(value, size, color)] + ([{"type": "LocalizeText"}] if localized else [])
    n = node(name, pos=pos, size=box, stretch=stretch, comps=comps, active=active)
    return n

def anim(states):
    return {"type": "Animator", "controller": {
        "clips": [{"name": st, "length": ln, "loop": lp} for st, ln, lp in states],
        "defaultState": states[0][0],
        "states": [{"name": st} for st, _, _ in states]}}

def bar(name, pos, size, fill, children, goal=True):
    # A slider: a dark track, a fill area whose fill the value stretches, then the children on top.
    return node(name, pos=pos, size=size, color="#00000080", sprite="hud_bar_bg",
                comps=[{"type": "Slider", "fillRect": "Fill Area/Fill", "interactable": False, "value": 0}],
                children=[node("Fill Area", stretch=True, children=[
                    node("Fill", stretch=True, color=fill, sprite="hud_bar_fill")])] + children)

def goal_bar(name, pos, size, fill):
    icon = size[1] + 24
    return bar(name, pos, size, fill, [
        node("target", pos=[-size[0] / 2 - icon / 2 + 10, 0], size=[icon, icon], color="#FFD54FFF", sprite="icon_goal_coin"),
        label("NumberText", "0/0", 36, stretch=True, localized=True)])

combo_cols = ["#FFF176FF", "#FFD54FFF", "#FFB74DFF", "#FF8A65FF", "#E57373FF"]
combo_bars = [bar("ComboSlider_%d" % n, [40, 0], [300, 28], combo_cols[n - 1], [
    node("ComboTimeGroup", pos=[-190, 0], size=[80, 60], children=[
        node("BgImage", size=[80, 60], color="#6D4C41FF", sprite="hud_combo_bg", children=[
            label("ComboTimeText", "0", 34, stretch=True)])])]) for n in range(1, 6)]
for b in combo_bars[1:]:
    b["active"] = False

limit = node("Limit", pos=[300, 0], size=[80, 80], color="#5D4037FF", sprite="hud_limit",
             comps=[{"type": "Button"}], raycast=True, children=[
    node("angry", size=[64, 64], color="#E53935FF", sprite="limit_angry", active=False),
    node("scorch", size=[64, 64], color="#424242FF", sprite="limit_scorch", active=False),
    node("throw", size=[64, 64], color="#1E88E5FF", sprite="limit_throw", active=False)])

one_goal = goal_bar("Slider", [-200, 20], [380, 46], "#66BB6AFF")
one_goal["children"].append(node("TargetButton", stretch=True, comps=[{"type": "Image", "color": "#00000000", "raycastTarget": True}, {"type": "Button"}]))
two_goals = node("**SliderDoubleGroup", pos=[-200, 20], size=[380, 140], active=False, children=[
    goal_bar("SliderOne", [0, 40], [380, 36], "#66BB6AFF"),
    goal_bar("SliderTwo", [0, -40], [380, 36], "#42A5F5FF")])

top_image = node("Image", pos=[-50, 840], size=[960, 220], color="#3E2723D8", sprite="hud_top", children=[
    one_goal, two_goals,
    node("Time", pos=[110, 20], size=[80, 80], color="#FFFFFFFF", sprite="hud_time", comps=[{"type": "Button"}], raycast=True),
    node("Customer", pos=[110, 20], size=[80, 80], color="#FFCC80FF", sprite="hud_customer", active=False),
    label("NumberText", "0", 60, pos=[200, 20], box=[120, 80], localized=True),
    limit,
    node("Combo", pos=[-40, -70], size=[520, 60], comps=[anim([("ComboIdle", 1.0, True), ("ComboBuff", 1.0, True)])],
         children=combo_bars)])

time_up = node("TimeUp", pos=[0, -600], size=[720, 150], color="#C62828E8", sprite="hud_timeup", active=False,
               comps=[anim([("TimeUp_over", 0.6, False)])], children=[
    label("barText", "&key.UI_cookingtask_time_up", 56, stretch=True)])

top = node("TopGameUI", stretch=True, children=[
    top_image, time_up,
    node("Xmas", pos=[-380, 680], size=[200, 100]),
    node("ComboMaster", pos=[380, 680], size=[200, 100], active=False),
    node("CollectChallengePoint", pos=[0, 690], size=[200, 80], active=False),
    node("Thanksgiving", pos=[-180, 690], size=[160, 80]),
    node("HalloweenCandyPoint", pos=[180, 690], size=[160, 80])])

buff_cols = ["#EF5350FF", "#FFCA28FF", "#29B6F6FF", "#AB47BCFF"]
buffs = []
for i in range(4):
    x = -165 + 110 * i
    buffs.append(node("Buff%d" % (i + 1), pos=[x, 0], size=[96, 96], color=buff_cols[i], sprite="boost_icon_%d" % (i + 1), active=False, children=[
        node("BUffImage", size=[96, 96], children=[
            node("UnlimitedState", pos=[30, -30], size=[40, 40], color="#FFFFFFFF", sprite="boost_unlimited", active=False)])]))
for i in range(4):
    x = -165 + 110 * i
    buffs.append(node("ActivityBuffBuff%d" % (i + 1), pos=[x, 110], size=[96, 96], color=buff_cols[i], sprite="boost_icon_%d" % (i + 1), active=False, children=[
        node("Scrollbar", pos=[0, -56], size=[90, 14], color="#00000080", sprite="hud_bar_bg",
             comps=[{"type": "Scrollbar", "handleRect": "Handle", "interactable": False, "size": 1}],
             children=[node("Handle", stretch=True, color="#FFFFFFFF", sprite="hud_bar_fill")])]))

def anchored(n, anchor):
    # Placed against a point of the screen instead of its centre.
    n["rect"]["anchorMin"] = list(anchor)
    n["rect"]["anchorMax"] = list(anchor)
    return n

def cake(name, pos, col, sprite, icon):
    children = [label("Text", "0", 40, pos=[40, -40], box=[70, 50], localized=True),
                node("Bg", pos=[40, -40], size=[70, 50], color="#00000080", sprite="hud_count_bg")]
    children.reverse()  # the count's background draws beneath the count
    if icon:
        children.append(node("IconImage", pos=[40, -40], size=[56, 56], color="#43A047FF", sprite="icon_free", active=False))
    return node(name, pos=pos, size=[140, 140], color=col, sprite=sprite, comps=[{"type": "Button"}], raycast=True, children=children)

hud = node("GameUI", stretch=True, children=[
    top,
    # The free band between the seats and the devices (canvas y 0..280). On
    # phone-shaped screens the HUD re-anchors the boost icons at (-50, -150)
    # and the food buttons at y = -70 against these anchor points.
    anchored(node("Buff", pos=[0, 0], size=[460, 100], children=buffs), [0.5, 0.65]),
    anchored(node("ActivityBuffPosition", pos=[0, 110], size=[460, 100], children=[
        node("Buff%d" % (i + 1), pos=[-165 + 110 * i, 0], size=[96, 96]) for i in range(4)]), [0.5, 0.65]),
    anchored(cake("CakeButton", [90, 0], "#FFCC80FF", "hud_smallfood", True), [0, 0.6]),
    anchored(cake("CakeButton2", [-90, 0], "#FFB74DFF", "hud_bigfood", False), [1, 0.6]),
    node("PauseButton", pos=[480, 840], size=[100, 100], color="#8D6E63FF", sprite="hud_pause", comps=[{"type": "Button"}], raycast=True,
         children=[label("Label", "II", 48, stretch=True)]),
    node("TargetTipsButton", pos=[-480, 700], size=[70, 70], color="#5D4037FF", sprite="hud_tips", comps=[{"type": "Button"}], raycast=True,
         children=[label("Label", "?", 44, stretch=True)]),
    node("DebugButton", pos=[480, 700], size=[90, 60], color="#607D8BFF", sprite="hud_debug", comps=[{"type": "Button"}], raycast=True, active=False,
         children=[label("Label", "DBG", 28, stretch=True)])])
json.dump(hud, open(R + '/UI/Common/GameUI.json', 'w'), indent=1)

# Customer figures and their skeleton.
os.makedirs(R + '/Character', exist_ok=True)
skel = {"name": "customer", "defaultFade": 0.1,
        "animations": [{"name": a, "duration": d} for a, d in (("stand", 1.0), ("walk", 0.8), ("happy", 1.0), ("angry", 1.0), ("upset", 1.0), ("walk_happy", 0.8), ("walk_angry", 0.8))],
        "skins": ["default", {"name": "Normal", "attachments": {"body": "body_normal"}}],
        "slots": [{"name": "body", "attachment": "body"}]}
json.dump(skel, open(R + '/Character/customer_skeleton.json', 'w'), indent=1)
cols = ["#EF9A9AFF", "#90CAF9FF", "#A5D6A7FF", "#FFE082FF", "#CE93D8FF", "#80CBC4FF", "#FFAB91FF", "#B0BEC5FF", "#F8BBD0FF"]
names = ["japanwomen", "footballguy", "richcousin", "sportboy", "richlittlebrother", "gentleman", "redhairgirl", "oldprofessor", "oldfatwomen"]
for n, c in zip(names, cols):
    json.dump(node(n, size=[180, 260], color=c, sprite="avatar_" + n,
                   comps=[{"type": "SkeletonFigure", "skeleton": "Character/customer_skeleton", "skin": "Normal", "animation": "stand", "loop": True}]),
              open(R + '/Character/%s.json' % n, 'w'))
