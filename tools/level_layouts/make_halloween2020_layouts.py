#!/usr/bin/env python3
"""Writes the Halloween 2020 event's level layouts: into resources/UI/Halloween2020/
the level end windows, the retry (start) and pause windows, the quit
warning, the ghost sub-level's add-life offer and the loading screen (the
Easter event's designs, run make_easter2020_layouts.py first, with Halloween
texts and pictures; the completed window has a second panel for the ghost's
coins and its appear animations end with the "end" event); into
resources/UI/Map97/ the ghost sub-level's HUD (the common level HUD with the
three free-boost icons and their slots), the sub-level's five combo effects
(into resources/UI/Halloween2020/), its curtain (animations "appear",
"disappear_happy" and "disappear_angry" with the "change" and "end" events),
the ghost countdown with its tips and the ghost's two-part order bubble (the
ghost's figure "ghost" beside them is kept by hand). Pictures are flat
coloured rectangles named after their sprites; texts are locale keys.
"""
import copy, json, os
from desk_nodes import node
from super_order_frame import super_order_frame
R = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'resources', 'UI')
EASTER, OUT, MAP = os.path.join(R, 'Easter2020'), os.path.join(R, 'Halloween2020'), os.path.join(R, 'Map97')
PANEL, DARK, GREEN, RED, ORANGE, WHITE = "#3A2A4AFF", "#FFE9C7FF", "#4CAF50FF", "#D9534FFF", "#F28C28FF", "#FFFFFFFF"


def load(folder, name):
    with open(os.path.join(folder, name + '.json')) as f:
        return json.load(f)


def save(folder, name, layout):
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name + '.json'), 'w') as f:
        json.dump(layout, f, indent=1)
        f.write('\n')


def halloween(value):
    """The Easter design in Halloween words, sprites and names."""
    if isinstance(value, dict):
        return {k: halloween(v) for k, v in value.items()}
    if isinstance(value, list):
        return [halloween(v) for v in value]
    if isinstance(value, str):
        return (value.replace('UI_Easter_2020_', 'UI_Halloween_2020_').replace('Easter2020', 'Halloween2020')
                .replace('EasterLoading', 'HalloweenLoading'))
    return value


def find(layout, path):
    cur = layout
    for part in path.split('/'):
        cur = next(c for c in cur.get('children', []) if c['name'] == part)
    return cur


def text(name, value, pos=None, size=None, font=40, color=DARK, bold=False, stretch=False, active=None):
    comp = {"type": "Text", "alignment": 4, "text": value, "fontSize": font, "color": color, "wrap": True}
    if bold: comp["bold"] = True
    return node(name, pos=pos, size=size, comps=[comp], stretch=stretch, active=active)


def button(name, label, pos, size=(320, 110), color=GREEN, children=None):
    kids = [text("Text", label, stretch=True, font=40, color=WHITE, bold=True)] if label else []
    return node(name, pos=pos, size=list(size), color=color, sprite="btn_green", raycast=True,
                comps=[{"type": "Button"}], children=kids + (children or []))


def window(name, children, comps=None):
    base = [{"type": "Canvas", "overrideSorting": True}, {"type": "GraphicRaycaster"},
            {"type": "Image", "color": "#000000A0", "sprite": "mask_bg", "raycastTarget": True}]
    return {"name": name, "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
            "components": base + (comps or []), "children": children}


def animator(clips, default):
    return {"type": "Animator", "controller": {"clips": clips, "defaultState": default,
                                               "states": [{"name": c["name"]} for c in clips]}}


def pumpkin(name, pos, size=(110, 110)):
    return node(name, pos=pos, size=list(size), color=ORANGE, sprite="Halloween2020_common_currency")


# ---- the Easter designs, in Halloween dress ----
for easter, name in [("Easter2020LevelFailedUI", "Halloween2020LevelFailedUI"), ("Easter2020Pause", "Halloween2020Pause"),
                     ("Easter2020DiscontinueWarning", "Halloween2020DiscontinueWarning"),
                     ("EasterLoading", "HalloweenLoading")]:
    save(OUT, name, halloween(load(EASTER, easter)))

start = halloween(load(EASTER, "Easter2020StartUI"))
group = next((c for c in start.get('children', []) if c['name'] == 'ActivityGroup'), None)
if group is not None:
    group['children'] = [c for c in group.get('children', []) if c['name'] != 'Halloween2020FloatingObject']
    group['children'].append(node("Halloween2020FloatingObject", size=[260, 200]))
main = find(start, 'ROOT/BgImage/MainGroup')
main['children'] = [c for c in main.get('children', []) if c['name'] != 'DoubleGroup']
main['children'].append(node("DoubleGroup", pos=[300, 300], size=[160, 70], color=RED, sprite="Halloween2020_double",
                             active=False, children=[text("__TimeText", "", stretch=True, font=30, color=WHITE)]))
save(OUT, "Halloween2020StartUI", start)

appear = [{"time": 0.9, "function": "end"}]
save(OUT, "Halloween2020LevelCompletedUI", window("Halloween2020LevelCompletedUI", [
    node("LevelCompletedUI", size=[900, 1200], children=[
        node("UI", size=[900, 1000], color=PANEL, sprite="Halloween2020_panel", children=[
            text("__Title", "", pos=[0, 420], size=[760, 90], font=56, bold=True),
            button("close", "", [390, 440], size=(90, 90), color=RED),
            node("Levelfloor", pos=[0, 300], size=[760, 110], children=[
                node("__BGImage1", pos=[-200, 0], size=[300, 80], color="#5B4470FF", sprite="Halloween2020_floor_1"),
                node("__BGImage2", pos=[200, 0], size=[300, 80], color="#5B4470FF", sprite="Halloween2020_floor_2")]),
            node("MiddleBG", pos=[0, 40], size=[760, 360], color="#4B3A5CFF", sprite="Halloween2020_middle_bg",
                 children=[
                     node("Target1", pos=[0, 90], size=[760, 160], children=[
                         node("TargetActivityCurrency", size=[400, 160], children=[
                             pumpkin("Icon", [-110, 0]),
                             text("__Target1Text", "0", pos=[80, 0], size=[200, 120], font=72, color=ORANGE, bold=True),
                             text("__MultipleText", "x2", pos=[170, 60], size=[100, 50], font=36, color=WHITE,
                                  bold=True)])]),
                     node("__Target2", pos=[0, -90], size=[760, 160], active=False, children=[
                         node("Target3", size=[760, 160], children=[
                             node("TargetActivityCurrency", size=[400, 160], children=[
                                 node("Ghost", pos=[-200, 0], size=[90, 110], color="#E0E0E0FF",
                                      sprite="Halloween2020_ghost"),
                                 pumpkin("Icon", [-90, 0], (90, 90)),
                                 text("__Target2Text", "0", pos=[80, 0], size=[200, 110], font=64, color=ORANGE,
                                      bold=True),
                                 node("__MultipleState", pos=[170, 60], size=[100, 50], color=RED,
                                      sprite="Halloween2020_double", active=False)])])])])]),
        node("Button", pos=[0, -560], size=[800, 130], children=[
            button("ExitButton", "&key.UI_Halloween_2020_exit", [-200, 0], color=RED),
            button("NextButton", "&key.UI_Halloween_2020_next", [200, 0])])]),
    node("ActivityGroup", pos=[-300, -340], size=[260, 200])],
    comps=[animator([{"name": "Halloween2020_Completed_appear", "length": 1.0, "events": appear},
                     # The second appear shows the ghost's panel.
                     {"name": "Halloween2020_Completed_appear2", "length": 1.0, "events": appear, "curves": [
                         {"path": "LevelCompletedUI", "property": "scale", "keys": [[0, 0.8], [0.35, 1]]},
                         {"path": "", "property": "groupAlpha", "keys": [[0, 0], [0.21, 1]]},
                         {"path": "LevelCompletedUI/UI/MiddleBG/__Target2", "property": "active", "keys": [[0, 1]]}]},
                     {"name": "Halloween2020_Completed_doubleCoin", "length": 1.0}], "Halloween2020_Completed_appear")]))

save(OUT, "Halloween2020Moreguest", window("Halloween2020Moreguest", [
    node("Moreguest", size=[860, 760], color=PANEL, sprite="Halloween2020_panel", children=[
        node("Ghost", pos=[0, 200], size=[200, 240], color="#E0E0E0FF", sprite="Halloween2020_ghost"),
        text("Text", "", pos=[0, 10], size=[740, 140], font=40),
        node("MinUI", pos=[0, -220], size=[760, 200], children=[
            button("BuyButton", "", [170, 0], size=(320, 120), children=[
                node("Diamond", pos=[-90, 0], size=[60, 60], color="#4FC3F7FF", sprite="icon_diamond"),
                text("NumberText", "0", pos=[30, 0], size=[180, 90], font=44, color=WHITE, bold=True)]),
            button("CloseButton", "", [-170, 0], size=(240, 120), color=RED, children=[
                text("TimeText", "10", stretch=True, font=48, color=WHITE, bold=True)])])])],
    comps=[{"type": "Animator", "controller": {"clips": [{"name": "Moreguest_appear", "length": 0.3}],
                                               "defaultState": "Moreguest_appear",
                                               "states": [{"name": "Moreguest_appear"}]}}]))

# ---- map 97: the ghost sub-level ----
# The sub-level's own combo effects: the common ones' shapes in the ghost's purples.
for i, (tint, size) in enumerate(zip(("#B39DDBFF", "#9575CDFF", "#7E57C2FF", "#673AB7FF", "#5E35B1FF"),
                                     ([220, 90], [220, 90], [240, 100], [260, 110], [280, 120])), start=1):
    with open(os.path.join(OUT, "Combo%d_effect.json" % i), 'w') as f:
        json.dump({"name": "Combo%d_effect" % i, "rect": {"sizeDelta": size},
                   "components": [{"type": "Image", "color": tint, "raycastTarget": False, "sprite": "combo%d_effect" % i},
                                  {"type": "Canvas"}]}, f)
        f.write('\n')
curtain = [{"name": state, "length": 1.2, "events": [{"time": 0.6, "function": "change"}, {"time": 1.15, "function": "end"}]}
           for state in ("appear", "disappear_happy", "disappear_angry")]
save(MAP, "Halloween2020_ghost_Loading", {
    "name": "Halloween2020_ghost_Loading", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
    "components": [{"type": "Canvas", "overrideSorting": True}, animator(curtain, "appear")],
    "children": [node("Mask", stretch=True, color="#1B0F2AE0", sprite="Halloween2020_ghost_mask"),
                 node("Ghost", size=[360, 420], color="#E0E0E0FF", sprite="Halloween2020_ghost")]})

save(MAP, "Halloween2020WarningTime", node("Halloween2020WarningTime", size=[200, 90], color="#3A2A4AD0",
                                           sprite="Halloween2020_warning_bg", raycast=True, comps=[{"type": "Button"}],
                                           children=[
    node("__StateIcon1", pos=[-50, 0], size=[70, 70], color="#E0E0E0FF", sprite="Halloween2020_ghost_icon", children=[
        node("TimeImage", pos=[90, 0], size=[100, 60], children=[
            text("__TimeText", "0", stretch=True, font=40, color=WHITE, bold=True)])]),
    node("__StateIcon2", size=[80, 80], color=RED, sprite="Halloween2020_ghost_lose", active=False),
    node("__StateIcon3", size=[80, 80], color=GREEN, sprite="Halloween2020_ghost_win", active=False)]))
save(MAP, "Halloween2020WarningTimeTips", node("Halloween2020WarningTimeTips", pos=[0, -140], size=[460, 150],
                                               color="#FFFFFFF0", sprite="tip_bg", raycast=True,
                                               comps=[{"type": "Button"}], children=[
    button("HideButton", "", [200, 50], size=(50, 50), color=RED),
    node("ContentGroup", size=[420, 130], children=[text("__Text", "", stretch=True, font=30, color="#3A2A4AFF")])]))

# The sub-level HUD: the common level HUD, its boost slots taken by the three free boosts.
with open(os.path.join(R, 'Common', 'GameUI.json')) as f:
    hud = json.load(f)
hud = copy.deepcopy(hud)
hud['name'] = 'Halloween2020GameUI'
hud['children'] = [c for c in hud.get('children', []) if c['name'] != 'Buff']
hud['children'].append(node("Buff", pos=[0, -200], size=[600, 160], active=False, children=[
    node("Buff%d" % i, pos=[-200 + 200 * (i - 1), 0], size=[110, 110], color="#FFD54FFF",
         sprite="icon_boost_%d" % b) for i, b in ((1, 1), (2, 3), (3, 4))] + [
    node("Buff_position", pos=[-64, 0], size=[600, 160], children=[
        node("Buff%d" % i, pos=[-200 + 200 * (i - 1), -300], size=[110, 110]) for i in (1, 2, 3)])],
    comps=[{"type": "Animator", "controller": {"clips": [{"name": "appear", "length": 0.5,
                                                          "events": [{"time": 0.45, "function": "move"}]}],
                                               "defaultState": "appear", "states": [{"name": "appear"}]}}]))
save(MAP, "Halloween2020GameUI", hud)

# The ghost's two-part bubble on the sub-level desk's middle seat.
save(MAP, "OrderFrame", super_order_frame(node, "OrderFrame"))

# The quick-play button of the lobby's Halloween group.
save(OUT, "Halloween2020QuickPlayButton", node("Halloween2020QuickPlayButton", size=[200, 200], color=ORANGE,
                                               sprite="Halloween2020_quickplay", raycast=True,
                                               comps=[{"type": "Button"}], children=[
    text("Text", "&key.UI_Halloween_2020_play", pos=[0, -70], size=[200, 60], font=36, color=WHITE, bold=True)]))

# The event button of the lobby's event list.
save(OUT, "Halloween2020Button", node("Halloween2020Button", size=[180, 200], children=[
    node("Root", size=[170, 190], color=ORANGE, sprite="Halloween2020_button", raycast=True, comps=[{"type": "Button"}],
         children=[
        node("TimerGroup", pos=[0, -80], size=[170, 44], color="#3A2A4AD0", sprite="timer_bg", children=[
            text("__TimerText", "", stretch=True, font=28, color=WHITE)]),
        node("__Reminder", pos=[70, 80], size=[40, 40], color=RED, sprite="red_point", active=False),
        text("AddQuantityText", "", pos=[0, 110], size=[170, 50], font=36, color=ORANGE, bold=True, active=False),
        node("IconImageGroup", pos=[0, 150], size=[60, 60], color=ORANGE, sprite="Halloween2020_common_currency",
             active=False)])]))

# ---- notices ----
save(OUT, "Halloween2020Notice", window("Halloween2020Notice", [
    node("ROOT", size=[860, 1000], color=PANEL, sprite="Halloween2020_notice_bg", children=[
        node("TopGroup", pos=[0, 420], size=[800, 120], children=[
            text("Title", "&key.UI_Halloween_2020_title", size=[640, 100], font=56, bold=True),
            button("__close", "", [360, 0], size=(90, 90), color=RED)]),
        node("Ghost", pos=[0, 120], size=[300, 360], color="#E0E0E0FF", sprite="Halloween2020_ghost"),
        text("Text", "&key.UI_Halloween_2020_notice_text", pos=[0, -150], size=[740, 160], font=36),
        node("TimerGroup", pos=[0, -280], size=[400, 70], children=[
            node("UIBG", size=[400, 70], color="#1B0F2AC0", sprite="timer_bg", children=[
                text("__TimerText", "", stretch=True, font=34, color=WHITE)])]),
        node("BottomGroup", pos=[0, -400], size=[760, 130], children=[
            button("PlayButton", "", [0, 0], children=[text("Label", "&key.UI_button_play", stretch=True, font=40,
                                                             color=WHITE, bold=True)])])])]))
save(OUT, "Halloween2020DoubleRewardNotice", window("Halloween2020DoubleRewardNotice", [
    node("ROOT", size=[860, 900], color=PANEL, sprite="Halloween2020_notice_bg", children=[
        button("__close", "", [380, 400], size=(90, 90), color=RED),
        node("BG", pos=[0, 100], size=[760, 420], children=[
            text("Title", "&key.UI_Halloween_2020_double_title", pos=[0, 160], size=[700, 90], font=50, bold=True),
            node("DecorateGroup", size=[400, 200], children=[
                node("DoubleImange", size=[240, 160], color=RED, sprite="Halloween2020_double", children=[
                    text("Lebel", "x2", stretch=True, font=72, color=WHITE, bold=True)])])]),
        node("UI_BOTTOM", pos=[0, -330], size=[760, 130], children=[
            button("ConfirmButton", "&key.UI_button_play", [0, 0])])])]))
save(OUT, "Halloween2020ShowtimeNotice", window("Halloween2020ShowtimeNotice", [
    node("WinStreakNotice", size=[860, 900], color=PANEL, sprite="Halloween2020_notice_bg",
         comps=[{"type": "Canvas", "overrideSorting": True}], children=[
        node("UI_TOP", pos=[0, 370], size=[800, 120], children=[
            text("Title", "&key.UI_Halloween_2020_showtime_title", size=[640, 100], font=50, bold=True),
            button("close", "", [360, 0], size=(90, 90), color=RED)]),
        text("Text", "&key.UI_Halloween_2020_showtime_text", pos=[0, 20], size=[740, 260], font=36),
        node("UI_BOTTOM", pos=[0, -330], size=[760, 130], children=[
            button("PlayButton", "&key.UI_button_ok", [0, 0])])])]))

# The golden ticket window.
save(OUT, "Halloween2020GoldenCouponActiveNotice", window("Halloween2020GoldenCouponActiveNotice", [
    node("Root", size=[860, 1000], color=PANEL, sprite="Halloween2020_golden_bg", children=[
        node("TopGroup", pos=[0, 430], size=[800, 110], children=[
            text("Title", "&key.UI_Halloween_2020_golden_title", size=[640, 100], font=50, bold=True),
            button("CloseButton", "", [360, 0], size=(90, 90), color=RED)]),
        node("Ticket", pos=[0, 120], size=[420, 260], color="#F2B233FF", sprite="Halloween2020Icon"),
        text("Text", "&key.UI_Halloween_2020_golden_text", pos=[0, -140], size=[740, 180], font=36),
        node("BottomGroup", pos=[0, -400], size=[760, 130], children=[
            button("CostButton", "", [0, 0], children=[text("__Text", "", stretch=True, font=40, color=WHITE,
                                                            bold=True)]),
            button("__AlreadyActivatedButton", "&key.UI_Halloween_2020_golden_active", [0, 0], color="#9E9E9EFF")])])]))
