#!/usr/bin/env python3
"""Writes the Halloween 2020 hub's reward and purchase layouts into
resources/UI/Halloween2020/: the token store (one page of a level bundle,
copied per bundle), the get-reward window and its cell, the chest reward
window (three chest groups with their appear and disappear animations and
reward slots), the stage gift window (its box-open animation raises
"OnAnimationFinished"), the lucky-days badge, the help window, the golden
props notice, the token shortage window and the album puzzle (20 pieces with
"PuzzleBuy_appear" and "PuzzleBuy_complete", the latter raising
"mask_disappear"; the mask has "Mask_disappear"). Pictures are flat coloured
rectangles named after their sprites; texts are locale keys.
"""
import json, os
from desk_nodes import node
R = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'resources', 'UI')
OUT = os.path.join(R, 'Halloween2020')
PANEL, LIGHT, GREEN, RED, ORANGE, WHITE, GOLD = ("#3A2A4AFF", "#FFE9C7FF", "#4CAF50FF", "#D9534FFF", "#F28C28FF",
                                                 "#FFFFFFFF", "#F2B233FF")


def save(name, layout):
    os.makedirs(OUT, exist_ok=True)
    with open(os.path.join(OUT, name + '.json'), 'w') as f:
        json.dump(layout, f, indent=1)
        f.write('\n')


def text(name, value, pos=None, size=None, font=40, color=LIGHT, bold=False, stretch=False, active=None):
    comp = {"type": "Text", "alignment": 4, "text": value, "fontSize": font, "color": color, "wrap": True}
    if bold: comp["bold"] = True
    return node(name, pos=pos, size=size, comps=[comp], stretch=stretch, active=active)


def button(name, label, pos, size=(320, 110), color=GREEN, children=None, active=None):
    kids = [text("__ButtonText", label, stretch=True, font=40, color=WHITE, bold=True)] if label else []
    return node(name, pos=pos, size=list(size), color=color, sprite="btn_green", raycast=True, active=active,
                comps=[{"type": "Button"}], children=kids + (children or []))


def window(name, children, comps=None):
    base = [{"type": "Canvas", "overrideSorting": True}, {"type": "GraphicRaycaster"},
            {"type": "Image", "color": "#000000A0", "sprite": "mask_bg", "raycastTarget": True}]
    return {"name": name, "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
            "components": base + (comps or []), "children": children}


def animator(clips, default=None):
    ctl = {"clips": clips, "states": [{"name": c["name"]} for c in clips]}
    if default: ctl["defaultState"] = default
    return {"type": "Animator", "controller": ctl}


def clip(name, length=0.5, events=None):
    c = {"name": name, "length": length}
    if events: c["events"] = events
    return c


def panel(size, sprite="Halloween2020_panel", pos=None, children=None, color=PANEL):
    return node("BG", pos=pos, size=size, color=color, sprite=sprite, children=children)


def reward_slot(name, pos, active=None):
    return node(name, pos=pos, size=[160, 190], color="#4B3A5CFF", sprite="Halloween2020_reward_bg", active=active,
                children=[node("IconImage", pos=[0, 20], size=[110, 110], color=GOLD, sprite="icon_reward"),
                          text("QuantityText", "x0", pos=[0, -65], size=[150, 50], font=32, color=WHITE, bold=True)])


# ---- token store ----
page = node("Page", size=[620, 620], children=[
    node("Root", size=[600, 600], color="#4B3A5CFF", sprite="Halloween2020_bundle_bg", children=[
        node("IconImage", pos=[0, 90], size=[260, 260], color=ORANGE, sprite="Halloween2020_bundle_1"),
        text("DescriptionText", "", pos=[0, 250], size=[560, 70], font=40, bold=True),
        node("QuantityText", pos=[0, -90], size=[400, 80],
             comps=[{"type": "Text", "alignment": 4, "text": "0", "fontSize": 56, "color": ORANGE, "bold": True}]),
        node("SaleTag", pos=[220, 230], size=[140, 80], color=RED, sprite="Halloween2020_sale_tag", children=[
            text("SaleText", "", stretch=True, font=32, color=WHITE, bold=True)]),
        button("BuyButton", "", [0, -220], size=(340, 110), children=[
            text("PriceText", "", stretch=True, font=44, color=WHITE, bold=True)])])])
scroll = node("Scroll View", size=[620, 640], comps=[
    {"type": "PagingScrollRect", "content": "Viewport/Content", "viewport": "Viewport", "horizontal": True,
     "vertical": False, "movementType": 1}], children=[
    node("Viewport", stretch=True, comps=[{"type": "Image", "color": "#FFFFFF01", "sprite": "panel_notice"},
                                          {"type": "Mask", "showMaskGraphic": False}], children=[
        {"name": "Content", "rect": {"anchorMin": [0, 0.5], "anchorMax": [0, 0.5], "pivot": [0, 0.5],
                                     "sizeDelta": [0, 620]},
         "components": [{"type": "HorizontalLayoutGroup", "spacing": 0, "childAlignment": 3},
                        {"type": "ContentSizeFitter", "horizontalFit": 1, "verticalFit": 0}], "children": [page]}])])
save("Halloween2020TokenStore", window("Halloween2020TokenStore", [
    node("Root", size=[760, 1100], children=[
        panel([760, 1100]),
        node("TopGroup", pos=[0, 470], size=[740, 120], children=[
            text("Title", "&key.UI_tokentbundle_store_title", size=[520, 90], font=50, bold=True),
            node("Mapleleaves", pos=[-300, 0], size=[90, 90], color=ORANGE, sprite="Halloween2020_Icon_Currency_1",
                 comps=[animator([clip("MainUI_Top_energy", 0.4)])]),
            button("CloseButton", "", [330, 0], size=(90, 90), color=RED)]),
        node("TimerGroup", pos=[0, 380], size=[420, 56], color="#00000080", sprite="panel_notice", children=[
            text("TimerText", "", stretch=True, font=32, color=WHITE)]),
        node("MainGroup", pos=[0, -60], size=[700, 700], children=[
            node("SwitchCommoditiesList", size=[700, 700], children=[
                node("MaskArea", size=[640, 660], children=[scroll])])])])]))

# ---- get reward (normal) and its cell ----
save("Halloween2020GetReward", window("Halloween2020GetReward", [
    panel([860, 760], children=[text("Title", "&key.UI_Halloween_2020_getreward_title", pos=[0, 300], size=[760, 90],
                                     font=52, bold=True)]),
    {"name": "Content", "rect": {"anchoredPosition": [0, 20], "sizeDelta": [760, 220]}, "active": False,
     "components": [{"type": "HorizontalLayoutGroup", "spacing": 20, "childAlignment": 4}]},
    button("ConfirmButton", "&key.UI_button_claim", [0, -270])],
    comps=[animator([clip("Halloween2020GetReward_appear", 0.4), clip("Halloween2020GetReward_disappear", 0.3)])]))
save("Halloween2020GetRewardCell", reward_slot("Halloween2020GetRewardCell", None))

# ---- chest reward ----
chest_clips = []
for g in ("FixedRewardGroup1", "FixedRewardGroup2", "RandomRewardGroup"):
    chest_clips += [clip(g + "_appear", 1.0), clip(g + "_disappear", 0.3)]
chest_colors = {"FixedRewardGroup1": "#8D6E63FF", "FixedRewardGroup2": "#B0BEC5FF", "RandomRewardGroup": GOLD}
save("Halloween2020BoxGetReward", window("Halloween2020BoxGetReward", [
    panel([860, 900], children=[text("Title", "&key.UI_Halloween_2020_boxreward_title", pos=[0, 370], size=[760, 90],
                                     font=52, bold=True)])] +
    [node(g, pos=[0, 180], size=[300, 260], active=False, children=[
        node("Chest", size=[260, 220], color=c, sprite="Halloween2020_" + g + "_chest")]) for g, c in chest_colors.items()] +
    [node("Content", pos=[0, -110], size=[760, 220],
          children=[reward_slot("Slot%d" % i, [-270 + 180 * i, 0]) for i in range(4)], active=False),
     button("QuitButton", "&key.UI_button_ok", [0, -350], active=False)],
    comps=[animator(chest_clips)]))

# ---- stage gift ----
gift_events = [{"time": 0.8, "function": "OnAnimationFinished"}]
rewards = [node("**Reward%d" % i, pos=[-250 + 100 * i, 0], size=[96, 120], active=False, children=[
    node("__Image", pos=[0, 14], size=[80, 80], color=GOLD, sprite="icon_reward"),
    text("__Text", "", pos=[0, -46], size=[96, 36], font=26, color=WHITE, bold=True)]) for i in range(1, 7)]
gifts = [node("__GiftRewardCell%d" % i, size=[240, 240], color=[ORANGE, GOLD, "#9575CDFF", RED][i - 1],
              sprite="Halloween2020_gift_%d" % i, raycast=True, comps=[{"type": "Button"}], active=(i == 1))
         for i in range(1, 5)]
save("Halloween2020GiftReward", window("Halloween2020GiftReward", [
    node("ROOT", size=[820, 860], color=PANEL, sprite="Halloween2020_panel", children=[
        text("Title", "&key.UI_Halloween_2020_gift_title", pos=[0, 350], size=[700, 90], font=52, bold=True),
        node("MiddleGroup", size=[780, 560], children=[
            node("__GiftGroup", pos=[0, 110], size=[260, 260], children=gifts),
            node("RewardGroup", pos=[0, -150], size=[700, 140], children=rewards)]),
        node("BottomGroup", pos=[0, -340], size=[700, 130], children=[
            button("ConfirmButton", "&key.UI_button_claim", [0, 0])])])],
    comps=[{"type": "Button"}, animator([clip("Halloween2020GiftReward_appear", 1.0, gift_events)],
                                        "Halloween2020GiftReward_appear")]))

# ---- lucky-days badge ----
save("Halloween2020Double", node("Halloween2020Double", size=[170, 90],
                                 comps=[animator([clip("Halloween2020Double_appear", 0.5)])], children=[
    node("BGImage", size=[170, 70], color=RED, sprite="Halloween2020_double", children=[
        text("Text", "X2", stretch=True, font=40, color=WHITE, bold=True)]),
    text("__TimeText", "", pos=[0, -55], size=[200, 40], font=26, color=WHITE)]))

# ---- help ----
save("Halloween2020MainHelp", window("Halloween2020MainHelp", [
    node("ROOT", size=[900, 1200], color=PANEL, sprite="Halloween2020_panel", children=[
        text("Title", "&key.UI_Halloween_2020_help_title", pos=[0, 520], size=[800, 90], font=54, bold=True),
        node("MiddleGroup", size=[820, 860], children=[
            text("Text%d" % i, "&key.UI_Halloween_2020_help_text%d" % i, pos=[0, 300 - 280 * (i - 1)], size=[780, 240],
                 font=36) for i in range(1, 4)]),
        node("BottomGroup", pos=[0, -530], size=[800, 90], children=[
            text("DescriptionText", "&key.UI_Halloween_2020_tap_continue", stretch=True, font=34, color=WHITE)])])],
    comps=[animator([clip("Halloween2020MainHelp_appear", 0.4), clip("Halloween2020MainHelp_disappear", 0.3)])]))

# ---- golden props notice ----
save("Halloween2020GoldenPropsGetNotice", window("Halloween2020GoldenPropsGetNotice", [
    node("ROOT", size=[820, 800], color=PANEL, sprite="Halloween2020_golden_bg", children=[
        text("Title", "&key.UI_Halloween_2020_goldenprops_title", pos=[0, 300], size=[740, 100], font=50, bold=True),
        node("Ticket", pos=[0, 70], size=[360, 220], color=GOLD, sprite="Halloween2020_golden_ticket"),
        text("Text", "&key.UI_Halloween_2020_goldenprops_text", pos=[0, -130], size=[720, 140], font=36),
        node("BottomGroup", pos=[0, -300], size=[700, 130], children=[
            button("ConfirmButton", "&key.UI_button_ok", [0, 0])])])],
    comps=[animator([clip("Halloween2020GoldenPropsGetNotice_appear", 0.4),
                     clip("Halloween2020GoldenPropsGetNotice_disappear", 0.3)])]))

# ---- token shortage ----
quantities = []
for i, (label, y) in enumerate([("Halloween2020_Icon_Currency_1", 90), ("Halloween2020_Icon_Currency_1", 0),
                                ("icon_diamond", -90)], 1):
    quantities += [text("__QuantityText%d" % i, "0", pos=[60, y], size=[200, 70], font=44, bold=True),
                   text("__LackOfQuantityText%d" % i, "", pos=[220, y], size=[120, 70], font=30),
                   node("Icon%d" % i, pos=[-80, y], size=[64, 64], color=ORANGE if i < 3 else "#4FC3F7FF", sprite=label)]
save("Halloween2020LackOfResources", window("Halloween2020LackOfResources", [
    node("ROOT", size=[860, 1060], color=PANEL, sprite="Halloween2020_panel", children=[
        node("TitleGroup", pos=[0, 450], size=[800, 110], children=[
            text("__Title", "", size=[620, 90], font=48, bold=True),
            button("__close", "", [360, 0], size=(90, 90), color=RED)]),
        text("Text", "&key.UI_Halloween_2020_lack_text", pos=[0, 350], size=[760, 100], font=32),
        node("MiddleGroup", pos=[0, -60], size=[800, 760], children=[
            node("ToShop", pos=[0, 120], size=[760, 460], children=[
                node("Image", pos=[-220, 40], size=[240, 300], color="#5B4470FF", sprite="Halloween2020_card_frame",
                     children=[node("__card", size=[220, 280], color=LIGHT, sprite="card")]),
                node("ContentGroup", pos=[140, 40], size=[440, 300], children=quantities),
                button("ButtonBuy", "", [0, -180], size=(340, 110), children=[
                    node("Diamond", pos=[-110, 0], size=[60, 60], color="#4FC3F7FF", sprite="icon_diamond")])]),
            node("__ToLevel", pos=[0, -260], size=[760, 180], children=[
                text("Text", "&key.UI_Halloween_2020_lack_play", pos=[0, 50], size=[700, 60], font=32),
                button("ButtonLevel", "&key.UI_Halloween_2020_play", [0, -40])])])])]))

# ---- album puzzle ----
piece_clips = [clip("PuzzleBuy_appear", 0.5), clip("PuzzleBuy_complete", 1.2, [{"time": 1.1, "function": "mask_disappear"}])]
pieces = []
for i in range(1, 21):
    x, y = -300 + 150 * ((i - 1) % 5), 300 - 150 * ((i - 1) // 5)
    pieces.append(node("ThanksgivingGalleryCell%d" % i, pos=[x, y], size=[146, 146], comps=[animator(piece_clips)],
                       children=[node("__NormalState", size=[146, 146], color=ORANGE, sprite="Halloween2020_piece_%d" % i,
                                      active=False),
                                 node("__DisabledState", size=[146, 146], color="#2A1F35FF",
                                      sprite="Halloween2020_piece_%d_off" % i),
                                 node("__SelectedState", size=[156, 156], color="#FFEB3B80",
                                      sprite="Halloween2020_piece_select", active=False)]))
save("Halloween2020PuzzleBuy", window("Halloween2020PuzzleBuy", [
    node("ROOT", size=[900, 1400], color=PANEL, sprite="Halloween2020_panel", children=[
        text("Title", "&key.UI_Halloween_2020_gallery_title", pos=[0, 630], size=[760, 90], font=52, bold=True),
        node("__ContentGroup", pos=[0, 80], size=[780, 640], children=[
            node("BgImage", size=[780, 640], color="#1E1528FF", sprite="Halloween2020_puzzle_bg", raycast=True,
                 comps=[{"type": "Button"}])] + pieces + [
            node("__MaskImage", size=[780, 640], color="#000000B0", sprite="mask_bg",
                 comps=[animator([clip("Mask_disappear", 0.4)])])]),
        node("BottomGroup", pos=[0, -480], size=[800, 260], children=[
            button("CostButton", "", [0, 60], size=(340, 110), children=[
                node("Icon", pos=[-110, 0], size=[60, 60], color=ORANGE, sprite="Halloween2020_Icon_Currency_1"),
                text("__NumberText", "0", pos=[30, 0], size=[200, 90], font=44, color=WHITE, bold=True)]),
            button("ShareButton", "&key.UI_button_share", [-180, -70], size=(300, 100), active=False),
            button("CheckButton", "&key.UI_Halloween_2020_gallery_title", [180, -70], size=(300, 100), active=False)]),
        button("ReturnButton", "", [400, 650], size=(90, 90), color=RED)])]))
