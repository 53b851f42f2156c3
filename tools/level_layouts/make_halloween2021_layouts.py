#!/usr/bin/env python3
"""Writes the Halloween 2021 event's level layouts into
resources/UI/Activities/Halloween2021/: the start (and retry) window, the
completed and failed windows, the pause window, the quit warning, the
control-failed confirm, the sub-level's add-life offer, the quick-play
button, the loading screen and the in-level token counter. They are the
Halloween 2020 designs (run make_halloween2020_layouts.py first) with this
event's names; the boost cells carry the timed-pass marks, the pause cells
their plates, and the completed window's appear animations ("Completed_appear",
"Completed_appear2") end with the "end" event. Pictures are flat coloured
rectangles named after their sprites; texts are locale keys.
"""
import copy, json, os
from desk_nodes import node

PANEL, DARK, GREEN, RED, ORANGE, WHITE = "#3A2A4AFF", "#FFE9C7FF", "#4CAF50FF", "#D9534FFF", "#F28C28FF", "#FFFFFFFF"


def load(folder, name):
    with open(os.path.join(folder, name + '.json')) as f:
        return json.load(f)


def save(folder, name, layout):
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name + '.json'), 'w') as f:
        json.dump(layout, f, indent=1)
        f.write('\n')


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


def window(name, children):
    base = [{"type": "Canvas", "overrideSorting": True}, {"type": "GraphicRaycaster"},
            {"type": "Image", "color": "#000000A0", "sprite": "mask_bg", "raycastTarget": True}]
    return {"name": name, "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
            "components": base, "children": children}


def animator(clips, default):
    return {"type": "Animator", "controller": {"clips": clips, "defaultState": default,
                                               "states": [{"name": c["name"]} for c in clips]}}

R = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'resources', 'UI')
SRC, OUT = os.path.join(R, 'Halloween2020'), os.path.join(R, 'Activities', 'Halloween2021')
PURPLE = "#5B3A8CFF"


def renamed(value):
    """The 2020 design under this event's names."""
    if isinstance(value, dict):
        return {k: renamed(v) for k, v in value.items()}
    if isinstance(value, list):
        return [renamed(v) for v in value]
    if isinstance(value, str):
        return (value.replace('UI_Halloween_2020_', 'UI_Halloween_2021_').replace('Halloween2020', 'Halloween2021')
                .replace('HalloweenLoading', 'Halloween2021Loading'))
    return value


def token(name, pos, size=(110, 110)):
    return node(name, pos=pos, size=list(size), color=PURPLE, sprite="Halloween2021_token")


# ---- start and retry window: boost cells with the timed-pass marks ----
start = renamed(load(SRC, "Halloween2020StartUI"))
start['name'] = "Halloween2021StartUI"
for k in range(1, 5):
    cell = find(start, "ROOT/BgImage/MainGroup/UsePropsGroup/PropsGroup/Prop%d" % k)
    cell['children'] = [c for c in cell['children'] if c['name'] not in
                        ('UnlimitedState', 'UnlimitedStateImage', 'UnlimitedStateBgGroup')]
    cell['children'] += [
        node("UnlimitedStateImage", pos=[0, -60], size=[90, 40], color=GREEN, sprite="boost_unlimited", active=False),
        node("UnlimitedStateBgGroup", pos=[0, -60], size=[140, 44], color="#1B0F2AC0", sprite="timer_bg",
             active=False),
        node("UnlimitedState", pos=[0, -60], size=[140, 44], active=False, children=[
            text("TimeText", "", stretch=True, font=26, color=WHITE)])]
# The boosts' title sits on its own background node.
props = find(start, "ROOT/BgImage/MainGroup/UsePropsGroup")
for i, child in enumerate(props['children']):
    if child['name'] == "TitleText":
        title = copy.deepcopy(child)
        title['rect'] = dict(title['rect'], anchoredPosition=[0, 0])
        props['children'][i] = {"name": "TitleBG", "rect": dict(child['rect']), "children": [title]}
save(OUT, "Halloween2021StartUI", start)

# ---- completed window ----
done = renamed(load(SRC, "Halloween2020LevelCompletedUI"))
done['name'] = "Halloween2021LevelCompletedUI"
middle = find(done, "LevelCompletedUI/UI/MiddleBG")
middle['children'] = [c for c in middle['children'] if c['name'] != 'DoubleImage']
middle['children'].append(node("DoubleImage", pos=[300, 150], size=[140, 70], color=RED, sprite="Halloween2021_double",
                               active=False, children=[text("Text", "x2", stretch=True, font=40, color=WHITE,
                                                            bold=True)]))
floor = find(done, "LevelCompletedUI/UI/Levelfloor")
floor['children'] = [
    node("UIBG", size=[760, 110], children=[
        node("DecorateImage1", pos=[-200, 0], size=[300, 80], color="#5B4470FF", sprite="Halloween2021_floor_1"),
        node("DecorateImage2", pos=[200, 0], size=[300, 80], color="#5B4470FF", sprite="Halloween2021_floor_2")])]
appear = [{"time": 0.9, "function": "end"}]
done['components'] = [c for c in done['components'] if c['type'] != 'Animator']
done['components'].append(animator([{"name": "Completed_appear", "length": 1.0, "events": appear},
                                    {"name": "Completed_appear2", "length": 1.0, "events": appear},
                                    {"name": "doubleCoin", "length": 1.0}], "Completed_appear"))
save(OUT, "Halloween2021LevelCompletedUI", done)

# ---- failed window ----
failed = renamed(load(SRC, "Halloween2020LevelFailedUI"))
failed['name'] = "Halloween2021LevelFailedUI"
failed['components'] = [c for c in failed['components'] if c['type'] != 'Animator']
failed['components'].append(animator([{"name": "Failed_appear", "length": 0.6}, {"name": "Exit", "length": 0.3}],
                                     "Failed_appear"))
save(OUT, "Halloween2021LevelFailedUI", failed)

# ---- pause window: plates instead of marks ----
pause = renamed(load(SRC, "Halloween2020Pause"))
pause['name'] = "Halloween2021PauseUI"
for k in range(1, 5):
    for child in find(pause, "Pause/Boost/Boost%d" % k)['children']:
        if child['name'] == 'mark': child['name'] = 'plate'
        elif child['name'] == 'markChecked': child['name'] = 'plateChecked'
save(OUT, "Halloween2021PauseUI", pause)

# ---- quit warning: the worth of this attempt and of the next ----
save(OUT, "Halloween2021DiscontinueWarning", window("Halloween2021DiscontinueWarning", [
    node("ROOT", size=[860, 900], color=PANEL, sprite="Halloween2021_panel", children=[
        text("Title", "&key.UI_Halloween_2021_warning_title", pos=[0, 370], size=[740, 90], font=52, bold=True),
        node("MainGroup1", pos=[0, 120], size=[760, 260], children=[
            node("ComboGroup", pos=[-180, 0], size=[300, 240], children=[
                node("Image", size=[220, 200], color=PURPLE, sprite="Halloween2021_token", children=[
                    text("__TargetQuantityText", "0", pos=[0, -120], size=[220, 70], font=48, color=ORANGE,
                         bold=True)])]),
            node("Arrow", size=[80, 60], color=WHITE, sprite="arrow_right"),
            node("DisabledState", pos=[180, 0], size=[300, 240], children=[
                node("Image", size=[220, 200], color="#7D6F8CFF", sprite="Halloween2021_token_disabled", children=[
                    text("__TargetQuantityText", "0", pos=[0, -120], size=[220, 70], font=48, color=WHITE,
                         bold=True)])])]),
        node("TextGroup", pos=[0, -150], size=[760, 200], children=[
            text("DescriptionText", "", pos=[0, 40], size=[740, 110], font=34),
            text("__GetRewardDescriptionText", "", pos=[0, -60], size=[740, 70], font=28)]),
        node("BottomGroup", pos=[0, -360], size=[760, 130], children=[
            button("ExitButton", "&key.UI_Halloween_2021_warning_quit", [-200, 0], color=RED),
            button("WarningButton", "&key.UI_Halloween_2021_warning_stay", [200, 0])])])]))

# ---- control-failed confirm: the level's tokens kept or lost ----
def state_group(name, pos):
    return node(name, pos=pos, size=[300, 240], children=[
        node("DoubleState", pos=[100, 90], size=[90, 50], color=RED, sprite="Halloween2021_double", active=False)])


def quantity_group(name, pos):
    return node(name, pos=pos, size=[300, 240], children=[
        token("Icon", [0, 30]), text("__QuantityText", "0", pos=[0, -80], size=[220, 70], font=44, color=ORANGE,
                                     bold=True)])


save(OUT, "Halloween2021ControlFailedConfirm", window("Halloween2021ControlFailedConfirm", [
    node("Root", size=[860, 900], color=PANEL, sprite="Halloween2021_panel", children=[
        node("MainGroup", pos=[0, 120], size=[760, 260], children=[
            state_group("WinGroup", [-180, 0]), state_group("FailedGroup", [180, 0])]),
        node("MainGroup1", pos=[0, 120], size=[760, 260], children=[
            quantity_group("WinGroup", [-180, 0]), quantity_group("FailedGroup", [180, 0])]),
        text("DescriptionText", "", pos=[0, -150], size=[740, 140], font=34),
        node("BottomGroup", pos=[0, -360], size=[760, 130], children=[
            button("ExitButton", "&key.UI_Halloween_2021_warning_quit", [-200, 0], color=RED),
            button("ContinueButton", "&key.UI_Halloween_2021_warning_stay", [200, 0])])])]))

# ---- add-life offer, loading screen ----
more = renamed(load(SRC, "Halloween2020Moreguest"))
more['name'] = "Halloween2021Moreguest"
time_text = find(more, "Moreguest/MinUI/CloseButton/TimeText")
time_text['active'] = False
save(OUT, "Halloween2021Moreguest", more)
loading = renamed(load(SRC, "HalloweenLoading"))
loading['name'] = "Halloween2021Loading"
save(OUT, "Halloween2021Loading", loading)

# ---- the lobby's quick-play button ----
save(OUT, "Halloween2021QuickPlayButton", node("Halloween2021QuickPlayButton", size=[200, 200], children=[
    node("QuickPlayButton", size=[200, 200], color=PURPLE, sprite="Halloween2021_quickplay", raycast=True,
         comps=[{"type": "Button"}], children=[
        text("Text", "&key.UI_Halloween_2021_play", pos=[0, -70], size=[200, 60], font=36, color=WHITE,
             bold=True)])]))

# ---- the level's token counter and its tip ----
save(OUT, "Halloween2021GameUI", node("Halloween2021GameUI", size=[220, 90], children=[
    node("BattlePassCurrencyGroup", size=[200, 80], color="#1B0F2AC0", sprite="Halloween2021_counter_bg", raycast=True,
         comps=[{"type": "Button"}], children=[
        token("Icon", [-60, 0], (70, 70)),
        text("QuantityText", "0", pos=[30, 0], size=[120, 70], font=40, color=WHITE, bold=True)]),
    node("BattlePassTipBoxGroup", pos=[0, -130], size=[420, 140], active=False, children=[
        node("Input", size=[420, 140], children=[
            node("Image", size=[420, 140], color="#FFFFFFF0", sprite="tip_bg", children=[
                text("Text", "", stretch=True, font=28, color="#3A2A4AFF")])])])]))
