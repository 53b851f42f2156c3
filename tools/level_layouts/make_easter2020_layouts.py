#!/usr/bin/env python3
"""Writes the Easter event's layouts into resources/UI/Easter2020/: the level
HUD bell counter, the flying bell, the floating egg counter, the level end,
retry (start) and pause windows, the leave warning, the loading screen and
the lobby windows (entry button, notices, main window and its card cell,
card purchase, shortage, gift reward, golden coupon). Pictures are flat
coloured rectangles named after their sprites; texts are locale keys.
Run it again after changing a layout here.
"""
import copy, json, os
from desk_nodes import node
R = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'resources', 'UI')
OUT = os.path.join(R, 'Easter2020')

PANEL, DARK, GREEN, RED, GOLD, WHITE = "#FFF3D6FF", "#5A3B1EFF", "#4CAF50FF", "#D9534FFF", "#F2B233FF", "#FFFFFFFF"


def text(name, value, pos=None, size=None, font=40, color=DARK, bold=False, stretch=False, active=None):
    comp = {"type": "Text", "alignment": 4, "text": value, "fontSize": font, "color": color, "wrap": True}
    if bold: comp["bold"] = True
    return node(name, pos=pos, size=size, comps=[comp], stretch=stretch, active=active)


def button(name, label, pos, size=(320, 110), color=GREEN, children=None):
    kids = [text("Text", label, stretch=True, font=40, color=WHITE, bold=True)] if label else []
    return node(name, pos=pos, size=list(size), color=color, sprite="btn_green", raycast=True,
                comps=[{"type": "Button"}], children=kids + (children or []))


def window(name, children, mask=True):
    comps = [{"type": "Canvas", "overrideSorting": True}, {"type": "GraphicRaycaster"}]
    if mask: comps.append({"type": "Image", "color": "#000000A0", "sprite": "mask_bg", "raycastTarget": True})
    return {"name": name, "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
            "components": comps, "children": children}


def save(name, layout):
    os.makedirs(OUT, exist_ok=True)
    with open(os.path.join(OUT, name + '.json'), 'w') as f:
        json.dump(layout, f, indent=1)
        f.write('\n')


def bell(name, pos, size=(80, 80)):
    return node(name, pos=pos, size=list(size), color=GOLD, sprite="Easter2020_bell")


# ---- level pieces ----
save("Easter2020GameUI", node("Easter2020GameUI", size=[220, 90], comps=[{"type": "Animation"}], children=[
    bell("Icon", [-60, 0]), text("__QuantityText", "0", pos=[40, 0], size=[120, 80], font=44, color=WHITE, bold=True)]))
save("Easter2020FlyCurrency", node("Easter2020FlyCurrency", size=[60, 60], color=GOLD, sprite="Easter2020_bell"))
save("Easter2020FloatingObject", {"name": "Easter2020FloatingObject", "rect": {"sizeDelta": [260, 200]},
                                  "components": [{"type": "Canvas", "overrideSorting": True}],
                                  "children": [node("XmasFloatingObject", size=[260, 200], children=[
                                      node("BgImage", size=[240, 180], color="#FFFFFFD0", sprite="Easter2020_floating_bg",
                                           children=[node("__IconImage", pos=[0, 20], size=[110, 120], color="#F48FB1FF",
                                                          sprite="Easter2020_egg_1",
                                                          children=[node("__ShowTipNode", pos=[0, 70], size=[10, 10])])]),
                                      node("QuantityGroup", pos=[0, -70], size=[200, 50], children=[
                                          text("__QuantityText", "0/0", stretch=True, font=36, bold=True)])])]})

save("Easter2020DiscontinueWarning", window("Easter2020DiscontinueWarning", [
    node("ROOT", size=[860, 720], color=PANEL, sprite="panel_notice", children=[
        text("Title", "&key.UI_Easter_2020_warning_title", pos=[0, 280], size=[700, 80], font=50, bold=True),
        node("IconImage", pos=[-60, 120], size=[110, 110], color=GOLD, sprite="Easter2020_bell", children=[
            text("__TargetQuantityText", "0", pos=[150, 0], size=[200, 100], font=60, color="#E0683AFF", bold=True)]),
        text("__GetRewardDescriptionText", "", pos=[0, -40], size=[740, 160], font=36),
        node("BottomGroup", pos=[0, -250], size=[760, 120], children=[
            button("ExitButton", "&key.UI_Easter_2020_warning_leave", [-190, 0], color=RED),
            button("WarningButton", "&key.UI_Easter_2020_warning_continue", [190, 0])])])]))

save("Easter2020LevelCompletedUI", window("Easter2020LevelCompletedUI", [
    node("LevelCompletedUI", size=[900, 1200], children=[
        node("UI", size=[900, 1000], color=PANEL, sprite="Easter2020_panel", children=[
            text("__Title", "", pos=[0, 420], size=[760, 90], font=56, bold=True),
            button("close", "", [390, 440], size=(90, 90), color=RED),
            node("Levelfloor", pos=[0, 300], size=[760, 110], children=[
                text("__DescriptionText", "", stretch=True, font=36)]),
            node("MiddleBG", pos=[0, 40], size=[760, 320], color="#FCE4ECFF", sprite="Easter2020_middle_bg", children=[
                node("Target", size=[760, 320], children=[
                    node("TargetActivityCurrency", size=[400, 160], children=[
                        bell("Icon", [-110, 0], (120, 120)),
                        text("__Text", "0", pos=[80, 0], size=[200, 120], font=72, color="#E0683AFF", bold=True),
                        node("__MultipleState", pos=[150, 90], size=[120, 70], color=RED, sprite="Easter2020_double",
                             active=False, children=[text("__MultipleText", "x2", stretch=True, font=40, color=WHITE,
                                                          bold=True)])])])])]),
        node("Button", pos=[0, -560], size=[800, 130], children=[
            button("ExitButton", "&key.UI_Easter_2020_exit", [-200, 0], color=RED),
            button("NextButton", "&key.UI_Easter_2020_next", [200, 0])])]),
    node("ActivityGroup", pos=[-300, -340], size=[260, 200])]))

failed_targets = node("Target", size=[760, 320], children=[
    node("Target1", pos=[-180, 0], size=[300, 220], children=[
        node("Coin", size=[100, 100], color=GOLD, sprite="icon_coin_world1"),
        node("Dish", size=[100, 100], color="#90CAF9FF", sprite="icon_dish", active=False),
        node("Praise", size=[100, 100], color="#F48FB1FF", sprite="icon_like", active=False),
        node("Combocoins", size=[100, 100], color=GOLD, sprite="icon_combo_coin", active=False),
        text("Text", "0/0", pos=[0, -90], size=[300, 60], font=36, bold=True)]),
    node("Target2", pos=[180, 0], size=[300, 220], children=[
        node("Throw", size=[100, 100], color="#A1887FFF", sprite="icon_throw", active=False),
        node("Scorch", size=[100, 100], color="#5D4037FF", sprite="icon_scorch", active=False),
        node("Angry", size=[100, 100], color="#E53935FF", sprite="icon_angry", active=False),
        node("Lose", pos=[60, -60], size=[60, 60], color=RED, sprite="icon_lose", active=False),
        node("Checked", pos=[60, -60], size=[60, 60], color=GREEN, sprite="icon_checked", active=False)])])
save("Easter2020LevelFailedUI", window("Easter2020LevelFailedUI", [
    node("LevelFailedUI", size=[900, 1200], children=[
        node("ui", size=[900, 1000], color=PANEL, sprite="Easter2020_panel", children=[
            text("Title", "", pos=[0, 420], size=[760, 90], font=56, bold=True),
            button("close", "", [390, 440], size=(90, 90), color=RED),
            node("Levelfloor", pos=[0, 300], size=[760, 110], children=[
                text("__DescriptionText", "", stretch=True, font=36),
                node("lose", pos=[-330, 0], size=[60, 60], color=RED, sprite="icon_lose"),
                text("Text", "&key.UI_Easter_2020_failed_title", pos=[0, -70], size=[600, 50], font=32),
                node("infinite", pos=[330, 0], size=[60, 60], color=GREEN, sprite="icon_infinite", active=False)]),
            node("MiddleBG", pos=[0, 40], size=[760, 320], color="#FCE4ECFF", sprite="Easter2020_middle_bg",
                 children=[failed_targets])]),
        node("Button", pos=[0, -560], size=[800, 130], children=[
            button("ExitButton", "&key.UI_Easter_2020_exit", [-200, 0], color=RED),
            button("RetryButton", "&key.UI_Easter_2020_retry", [200, 0])])])]))


def prop(k):
    return node("Prop%d" % k, pos=[-270 + 180 * (k - 1), 0], size=[160, 160], color="#FFFFFFFF",
                sprite="Easter2020_levelStart_icon_boost_plate_1", raycast=True, comps=[{"type": "Button"}], children=[
        node("Boost", size=[110, 110], color="#90CAF9FF", sprite="icon_boost_%d" % k),
        node("BoostLock", size=[110, 110], color="#9E9E9EFF", sprite="icon_lock", active=False),
        node("Number", pos=[50, -55], size=[60, 50], children=[
            node("Image", stretch=True, color=RED, sprite="badge"), text("Text", "+", stretch=True, font=30, color=WHITE)]),
        node("checked", pos=[50, -55], size=[60, 60], color=GREEN, sprite="icon_checked", active=False),
        node("recommend", pos=[0, 75], size=[120, 40], color=GOLD, sprite="icon_recommend", active=False),
        node("UnlimitedState", pos=[-50, 55], size=[50, 50], color="#7E57C2FF", sprite="icon_unlimited", active=False)])


def game_mode_group():
    return node("GameModeGroup", pos=[0, 120], size=[760, 200], children=[node("Targets", size=[760, 200], children=[
        node("Target1", pos=[-240, 0], size=[200, 180], raycast=True, color="#FFFFFF00", comps=[{"type": "Button"}], children=[
            node("Coin", size=[90, 90], color=GOLD, sprite="icon_coin_world1"),
            node("Dish", size=[90, 90], color="#90CAF9FF", sprite="icon_dish", active=False),
            node("Like", size=[90, 90], color="#F48FB1FF", sprite="icon_like", active=False),
            node("Combocoins", size=[90, 90], color=GOLD, sprite="icon_combo_coin", active=False),
            text("Text", "0", pos=[0, -70], size=[200, 50], font=34, bold=True)]),
        node("Target2", pos=[0, 0], size=[200, 180], raycast=True, color="#FFFFFF00", comps=[{"type": "Button"}], children=[
            node("Throw", size=[90, 90], color="#A1887FFF", sprite="icon_throw", active=False),
            node("Scorch", size=[90, 90], color="#5D4037FF", sprite="icon_scorch", active=False),
            node("Angry", size=[90, 90], color="#E53935FF", sprite="icon_angry", active=False)]),
        node("Target3", pos=[240, 0], size=[200, 180], raycast=True, color="#FFFFFF00", comps=[{"type": "Button"}], children=[
            node("Time", size=[90, 90], color="#81D4FAFF", sprite="icon_time"),
            node("Pepole", size=[90, 90], color="#CE93D8FF", sprite="icon_people", active=False)])])])


save("Easter2020StartUI", window("Easter2020StartUI", [
    node("ROOT", size=[900, 1300], children=[node("BgImage", size=[900, 1300], color=PANEL, sprite="Easter2020_panel", children=[
        node("TitleGroup", pos=[0, 560], size=[900, 120], children=[
            text("__TitleText", "", size=[700, 100], font=56, bold=True),
            button("__CloseButton", "", [390, 0], size=(90, 90), color=RED)]),
        node("MainGroup", pos=[0, 0], size=[860, 1000], children=[
            node("GameTextureGroup", pos=[0, 360], size=[760, 200], color="#FCE4ECFF", sprite="Easter2020_start_texture",
                 children=[text("__DescriptionText", "", stretch=True, font=36)]),
            game_mode_group(),
            node("UsePropsGroup", pos=[0, -200], size=[760, 260], children=[
                text("TitleText", "&key.UI_Easter_2020_boosts", pos=[0, 100], size=[600, 60], font=36),
                node("PropsGroup", pos=[0, -20], size=[760, 180], children=[prop(k) for k in range(1, 5)])])]),
        node("BottomGroup", pos=[0, -560], size=[800, 130], children=[
            button("__PlayButton", "&key.UI_Easter_2020_play", [0, 0], size=(400, 120))])])]),
    node("ActivityGroup", pos=[-300, 420], size=[260, 200], children=[
        node("Easter2020FloatingObject", size=[260, 200])])]))

# The pause window keeps the common pause window's nodes, in the event's colours.
with open(os.path.join(R, 'Common', 'Pause.json')) as f:
    pause = json.load(f)
pause['name'] = 'Easter2020Pause'
def recolor(n):
    for c in n.get('components', []):
        if c.get('type') == 'Image' and c.get('sprite') == 'pause_panel':
            c['color'] = PANEL
        if c.get('type') == 'Image' and c.get('sprite') == 'pause_title_bg':
            c['color'] = "#EC407AFF"
    for ch in n.get('children', []):
        recolor(ch)
recolor(pause)
save("Easter2020Pause", pause)

save("EasterLoading", {"name": "EasterLoading", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
                       "components": [{"type": "Canvas", "overrideSorting": True}, {"type": "Animation"},
                                      {"type": "Image", "color": "#F8BBD0FF", "sprite": "Easter2020_loading"}],
                       "children": [text("Text", "&key.UI_Easter_2020_loading", pos=[0, -300], size=[800, 100], font=48,
                                         bold=True)]})
save("easterbunny", node("easterbunny", size=[200, 260], color="#FFFFFFFF", sprite="Easter2020_bunny"))
