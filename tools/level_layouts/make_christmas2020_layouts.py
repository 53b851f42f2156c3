#!/usr/bin/env python3
"""Writes the Christmas 2020 event's level layouts into resources/UI/Christmas2020/:
the start (and retry) window, the pause window, the leave warning, the level
end windows, the more-guests offer, the win-streak windows, the notices, the
floating win-streak object, the in-level leaf counter with its flying leaf,
the lack-of-resources window and the loading screen. The start, pause,
failed and loading designs are the Halloween ones (run
make_halloween2020_layouts.py first) in Christmas dress; the offer is the
common one with its bundle under "GiftGroup". Pictures are flat coloured
rectangles named after their sprites; texts are locale keys.
"""
import copy, json, os
from desk_nodes import node
R = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'resources', 'UI')
HALLOWEEN, OUT, COMMON = os.path.join(R, 'Halloween2020'), os.path.join(R, 'Christmas2020'), os.path.join(R, 'Common')
PANEL, DARK, GREEN, RED, GOLD, WHITE = "#1E4D3AFF", "#FFF4E0FF", "#4CAF50FF", "#D9534FFF", "#F2B233FF", "#FFFFFFFF"


def load(folder, name):
    with open(os.path.join(folder, name + '.json')) as f:
        return json.load(f)


def save(name, layout):
    os.makedirs(OUT, exist_ok=True)
    with open(os.path.join(OUT, name + '.json'), 'w') as f:
        json.dump(layout, f, indent=1)
        f.write('\n')


def christmas(value):
    """The Halloween design in Christmas words, sprites and names."""
    if isinstance(value, dict):
        return {k: christmas(v) for k, v in value.items()}
    if isinstance(value, list):
        return [christmas(v) for v in value]
    if isinstance(value, str):
        return (value.replace('UI_Halloween_2020_', 'UI_Christmas_2020_').replace('Halloween2020', 'Christmas2020')
                .replace('HalloweenLoading', 'ChristmasLoading'))
    return value


def find(layout, path):
    cur = layout
    for part in path.split('/'):
        cur = next(c for c in cur.get('children', []) if c['name'] == part)
    return cur


def drop(parent, name):
    parent['children'] = [c for c in parent.get('children', []) if c['name'] != name]


def text(name, value, pos=None, size=None, font=40, color=DARK, bold=False, stretch=False, active=None):
    comp = {"type": "Text", "alignment": 4, "text": value, "fontSize": font, "color": color, "wrap": True}
    if bold: comp["bold"] = True
    return node(name, pos=pos, size=size, comps=[comp], stretch=stretch, active=active)


def button(name, label, pos, size=(320, 110), color=GREEN, children=None, interactable=True):
    kids = [text("Text", label, stretch=True, font=40, color=WHITE, bold=True)] if label else []
    comp = {"type": "Button"}
    if not interactable: comp["interactable"] = False
    return node(name, pos=pos, size=list(size), color=color, sprite="btn_green", raycast=True,
                comps=[comp], children=kids + (children or []))


def window(name, children, comps=None):
    base = [{"type": "Canvas", "overrideSorting": True}, {"type": "GraphicRaycaster"},
            {"type": "Image", "color": "#000000A0", "sprite": "mask_bg", "raycastTarget": True}]
    return {"name": name, "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
            "components": base + (comps or []), "children": children}


def animator(clips, default):
    return {"type": "Animator", "controller": {"clips": clips, "defaultState": default,
                                               "states": [{"name": c["name"]} for c in clips]}}


def clip(name, length=1.0, events=None, loop=False):
    c = {"name": name, "length": length, "events": events or []}
    if loop: c["loop"] = True
    return c


def leaf(name, pos, size=(100, 100)):
    return node(name, pos=pos, size=list(size), color="#C0392BFF", sprite="Christmas2020_common_currency")


# ---- the Halloween designs, in Christmas dress ----
save("ChristmasLoading", christmas(load(HALLOWEEN, "HalloweenLoading")))

# The event's pause has no boost help, music, sound or discard settings and no
# boost marks or plates: the panel keeps the title, the four boosts and the two buttons.
pause = christmas(load(HALLOWEEN, "Halloween2020Pause"))
panel = find(pause, 'Pause')
panel['children'] = [c for c in panel['children'] if c['name'] not in ('HelpButton', 'CookingSetGroup')]
panel['rect']['sizeDelta'] = [940, 820]
for c in panel['children']:
    at = {'UsePropGroup': [0, 120], 'BoostTitle': [0, 215], 'Boost': [0, 40], 'Button': [0, -265]}.get(c['name'])
    if at: c['rect']['anchoredPosition'] = at
for boost in find(pause, 'Pause/Boost')['children']:
    boost['children'] = [c for c in boost['children']
                         if c['name'] not in ('mark', 'markChecked', 'plate', 'plateChecked')]
save("Christmas2020Pause", pause)

failed = christmas(load(HALLOWEEN, "Halloween2020LevelFailedUI"))
failed["components"] = [c for c in failed.get("components", []) if c.get("type") != "Animator"]
failed["components"].append(animator([clip("Failed_appear", 0.5), clip("Exit", 0.3)], "Failed_appear"))
save("Christmas2020LevelFailedUI", failed)

start = christmas(load(HALLOWEEN, "Halloween2020StartUI"))
main = find(start, 'ROOT/BgImage/MainGroup')
drop(main, 'DoubleGroup')
drop(main, '__DoubleGroup')
main['children'].append(node("__DoubleGroup", pos=[300, 300], size=[200, 110], active=False, children=[
    node("BGImage", pos=[0, 20], size=[160, 70], color=RED, sprite="Christmas2020_double", children=[
        text("__Text", "X2", stretch=True, font=40, color=WHITE, bold=True)]),
    text("__TimeText", "", pos=[0, -35], size=[200, 40], font=26, color=WHITE)]))
group = find(start, 'ActivityGroup')
# Above the window's top left corner, clear of the streak hint's text.
group['rect']['anchoredPosition'] = [-300, 745]
drop(group, 'Christmas2020FloatingObject')
group['children'].append(node("Christmas2020FloatingObject", size=[260, 200]))
save("Christmas2020StartUI", start)


def floating_object():
    return [node("XmasFloatingObject", size=[220, 200], children=[
        node("BgImage", size=[160, 160], children=[
            node("__IconImage", size=[140, 140], color=GOLD, sprite="Christmas2020_winstreak_icon", raycast=True,
                 children=[node("__ShowTipNode", pos=[0, 90], size=[10, 10])])]),
        node("QuantityGroup", pos=[0, -90], size=[200, 50], color="#0B2A1ECC", sprite="timer_bg", children=[
            text("__QuantityText", "", stretch=True, font=30, color=WHITE, bold=True)])])]


save("Christmas2020FloatingObject", {"name": "Christmas2020FloatingObject", "rect": {"sizeDelta": [220, 200]},
                                     "children": floating_object()})

# ---- in the level: the leaf counter and its flying leaf ----
save("Christmas2020GameUI", {"name": "Christmas2020GameUI", "rect": {"sizeDelta": [220, 90]},
                             "components": [animator([clip("Idle", 0.1)], "Idle")], "children": [
    node("__Leaf", pos=[-60, 0], size=[80, 80], color="#C0392BFF", sprite="Christmas2020_common_currency"),
    text("__QuantityText", "0", pos=[40, 0], size=[120, 70], font=44, color=WHITE, bold=True)]})
save("Christmas2020FlyMapleleaves", leaf("Christmas2020FlyMapleleaves", None, (70, 70)))

# ---- the leave warning ----
save("Christmas2020DiscontinueWarning", window("Christmas2020DiscontinueWarning", [
    node("ROOT", size=[860, 860], color=PANEL, sprite="Christmas2020_panel", children=[
        text("Title", "&key.UI_Christmas_2020_quit_title", pos=[0, 360], size=[700, 90], font=52, bold=True),
        node("UltraCookerGroup", pos=[0, 120], size=[600, 260], children=[
            node("EnabledState", size=[600, 260], children=[
                node("ComboGroup", size=[400, 240], children=[
                    node("IconImage", size=[180, 180], color="#C0392BFF", sprite="Christmas2020_common_currency",
                         children=[text("__TargetQuantityText", "0", pos=[0, -110], size=[240, 70], font=56,
                                        color=GOLD, bold=True)])])])]),
        node("TextGroup", pos=[0, -120], size=[760, 160], children=[
            text("__GetRewardDescriptionText", "&key.UI_Christmas_2020_quit_text", stretch=True, font=36)]),
        node("BottomGroup", pos=[0, -330], size=[760, 130], children=[
            button("ExitButton", "&key.UI_Christmas_2020_quit_leave", [-190, 0], color=RED),
            button("WarningButton", "&key.UI_Christmas_2020_quit_stay", [190, 0])])])]))

# ---- the completed window: the clip "Christmas2020_Complete_appear" fires "end" ----
save("Christmas2020LevelCompletedUI", window("Christmas2020LevelCompletedUI", [
    node("LevelCompletedUI", size=[900, 1200], children=[
        node("UI", size=[900, 1000], color=PANEL, sprite="Christmas2020_panel", children=[
            text("__Title", "", pos=[0, 420], size=[760, 90], font=56, bold=True),
            button("close", "", [390, 440], size=(90, 90), color=RED),
            node("Levelfloor", pos=[0, 300], size=[760, 110], children=[
                node("__BGImage1", pos=[-200, 0], size=[300, 80], color="#2E6B50FF", sprite="Christmas2020_floor_1"),
                node("__BGImage2", pos=[200, 0], size=[300, 80], color="#2E6B50FF", sprite="Christmas2020_floor_2")]),
            node("MiddleBG", pos=[0, 40], size=[760, 360], color="#285C45FF", sprite="Christmas2020_middle_bg",
                 children=[
                     node("Target1", size=[760, 200], children=[
                         node("TargetActivityCurrency", size=[400, 200], children=[
                             leaf("Icon", [-110, 0]),
                             text("__Target1Text", "0", pos=[80, 0], size=[200, 120], font=72, color=GOLD, bold=True),
                             node("__Image", pos=[170, 70], size=[90, 60], color=RED, sprite="Christmas2020_double",
                                  active=False),
                             text("__MultipleText", "", pos=[170, 70], size=[100, 50], font=36, color=WHITE,
                                  bold=True, active=False)])])])]),
        node("Button", pos=[0, -560], size=[800, 130], children=[
            button("ExitButton", "&key.UI_Christmas_2020_exit", [-200, 0], color=RED, interactable=False),
            button("NextButton", "&key.UI_Christmas_2020_next", [200, 0])])]),
    node("ActivityGroup", pos=[-300, -340], size=[260, 200])],
    comps=[animator([clip("Christmas2020_Complete_appear", 1.0, [{"time": 0.9, "function": "end"}]),
                     clip("Christmas2020_Complete_Loop", 1.0, loop=True)], "Christmas2020_Complete_appear")]))

# ---- the more-guests offer: the common design, the bundle and the streak hint under "GiftGroup" ----
offer = copy.deepcopy(load(COMMON, "Moreguest"))
offer["name"] = "Christmas2020NewMoreguest"
root = find(offer, "Moreguest")
props = find(offer, "Moreguest/__PropsGroup")
drop(root, "__PropsGroup")
root['children'].append(node("GiftGroup", pos=[0, -520], size=[860, 300], children=[
    props,
    node("__BattlePassGroup", size=[760, 240], color="#285C45FF", sprite="Christmas2020_winstreak_hint",
         active=False, children=[text("Text", "&key.UI_Christmas_2020_moreguest_winstreak", stretch=True, font=34,
                                      color=WHITE)])]))
video = find(offer, "Moreguest/MinUI/WatchVideo/VideoButton")
drop(video, "Text")
video['children'] += [text("BurronText_Blue", "", size=[260, 60], font=34, color=WHITE, bold=True),
                      text("OKText", "", pos=[0, -50], size=[260, 40], font=26, color=WHITE)]
boost = find(offer, "Moreguest/MinUI/BuyAndOk/Boost")
boost['children'].append(node("Effect_star", size=[160, 160], color="#FFF59DA0", sprite="vfx_star", active=False))
save("Christmas2020NewMoreguest", christmas(offer))

# ---- the win-streak windows ----
tree_clips = ["christmasLV_0"] + [f"christmasLV_{n}_{kind}" for n in range(1, 6) for kind in ("Appear", "Loop")] + \
             [f"christmasLV_{n}_0" for n in range(1, 6)]
digits = [text(str(i), str(i), pos=[0, -31.84 * i], size=[60, 32], font=30, color=WHITE, bold=True)
          for i in range(0, 6)]
save("Christmas2020WinStreaks", window("Christmas2020WinStreaks", [
    button("BgButton", "", [0, 0], size=(2000, 3000), color="#00000001"),
    node("ROOT", size=[900, 1400], color=PANEL, sprite="Christmas2020_winstreak_bg", children=[
        node("TitleGroup", pos=[0, 600], size=[860, 180], children=[
            text("Title", "&key.UI_Christmas_winstreaks_title", pos=[0, 40], size=[640, 80], font=52, bold=True),
            text("DescribeText", "", pos=[0, -50], size=[760, 80], font=30),
            node("BottonGroup", size=[860, 100], children=[
                button("HelpButton", "", [-380, 40], size=(80, 80), color="#3FA9F5FF"),
                button("CloseButton", "", [380, 40], size=(80, 80), color=RED)])]),
        node("MiddleGroup", pos=[0, -40], size=[860, 1100], children=[
            node("TreeGroup", size=[860, 1100], children=[
                node("Tree", pos=[0, 60], size=[520, 760], color="#2E7D32FF", sprite="Christmas2020_tree",
                     comps=[{"type": "SkeletonFigure", "skeleton": "Character/christmas2020_tree_skeleton",
                             "animation": "christmasLV_0", "loop": True}]),
                node("vfx_level1_4", pos=[0, 60], size=[520, 760], color="#FFF59D60", sprite="vfx_glow",
                     active=False),
                node("vfx_level5", pos=[0, 60], size=[600, 840], color="#FFD54F80", sprite="vfx_glow", active=False),
                button("GetButton", "&key.UI_button_claim", [0, -460]),
                node("TreeScheduleGroup", pos=[0, -380], size=[300, 80], children=[
                    node("BG", size=[300, 80], color="#0B2A1ECC", sprite="timer_bg", children=[
                        node("NumScroll", pos=[-40, 0], size=[60, 40],
                             comps=[{"type": "ScrollRect", "viewport": "Viewport", "content": "Viewport/Content",
                                     "horizontal": False, "vertical": False}], children=[
                            node("Viewport", size=[60, 40], comps=[{"type": "RectMask2D"}], children=[
                                node("Content", pos=[0, 15], size=[60, 200], children=digits)])]),
                        text("NumText", "/5", pos=[40, 0], size=[100, 40], font=30, color=WHITE, bold=True),
                        text("CountDownText", "", stretch=True, font=30, color=WHITE, active=False)])])]),
            button("btnTree", "", [0, 60], size=(520, 760), color="#00000001"),
            node("Mark0", pos=[0, -250], size=[10, 10]), node("Mark1", pos=[-160, -140], size=[10, 10]),
            node("Mark2", pos=[160, -40], size=[10, 10]), node("Mark3", pos=[-140, 80], size=[10, 10]),
            node("Mark4", pos=[120, 200], size=[10, 10]), node("Mark5", pos=[0, 330], size=[10, 10])]),
        node("BoxGetRewardGroup", pos=[0, -560], size=[400, 200], active=False, children=[
            node("Christmas2020WinStreaksBoxGetReward", size=[300, 200], color="#C62828FF",
                 sprite="Christmas2020_winstreak_box", comps=[{"type": "Button"}], children=[
                node("ROOT", size=[300, 200])])])])]))
save("Christmas2020WinStreaksBoxGetReward", window("Christmas2020WinStreaksBoxGetReward", [
    node("ROOT", size=[700, 700], children=[
        node("Box", pos=[0, -80], size=[360, 300], color="#C62828FF", sprite="Christmas2020_winstreak_box"),
        node("GiftGroup", pos=[0, 180], size=[300, 260], children=[
            node("Content", size=[300, 260], children=[
                node("IconImage", pos=[0, 30], size=[160, 160], color=GOLD, sprite="icon_gift"),
                text("NumText", "", pos=[0, -90], size=[260, 60], font=40, color=WHITE, bold=True)])])])],
    comps=[{"type": "Button"}, animator([clip("Idle", 0.1), clip("appear1", 1.2), clip("appear2", 1.2)], "Idle")]))
save("Christmas2020WinStreaksTipRewards", {"name": "Christmas2020WinStreaksTipRewards", "rect": {"sizeDelta": [420, 160]},
                                           "children": [
    button("Button", "", [0, 0], size=(420, 160), color="#0B2A1EE0"),
    node("ContentGroup", size=[400, 140], children=[
        node("PropsGroup", size=[400, 140], comps=[{"type": "HorizontalLayoutGroup", "spacing": 4}], children=[
            node("IconGroup", size=[130, 130], active=False, children=[
                node("PropsIcon", size=[90, 90], color=GOLD, sprite="icon_gift", children=[
                    text("QuantityText", "", pos=[0, -50], size=[120, 36], font=26, color=WHITE, bold=True)]),
                node("PlusImage", pos=[58, 0], size=[24, 24], color=WHITE, sprite="icon_plus")])])])]})
save("Christmas2020WinStreaksHelp", window("Christmas2020WinStreaksHelp", [
    node("Root", size=[860, 1000], color=PANEL, sprite="Christmas2020_panel", children=[
        text("Title", "&key.UI_Christmas_winstreaks_help_title", pos=[0, 420], size=[700, 90], font=52, bold=True),
        node("RulesGroup", size=[760, 600], children=[
            node("LGroup", size=[760, 600], children=[
                text("DescriptionText", "", stretch=True, font=34)])]),
        node("BottomGroup", pos=[0, -420], size=[760, 100], children=[
            text("DescriptionText", "&key.UI_common_tap_to_continue", stretch=True, font=30, active=False)])])],
    comps=[{"type": "Button"}, animator([clip("appear", 0.4), clip("hide", 0.3)], "appear")]))

# ---- notices ----
save("Christmas2020Notice", window("Christmas2020Notice", [
    node("ROOT", size=[860, 1000], color=PANEL, sprite="Christmas2020_notice_bg", children=[
        node("TopGroup", pos=[0, 420], size=[800, 120], children=[
            text("Title", "&key.UI_Christmas_2020_title", size=[640, 100], font=56, bold=True),
            button("__close", "", [360, 0], size=(90, 90), color=RED)]),
        node("Tree", pos=[0, 120], size=[300, 360], color="#2E7D32FF", sprite="Christmas2020_tree"),
        text("Text", "&key.UI_Christmas_2020_notice_text", pos=[0, -150], size=[740, 160], font=36),
        node("TimerGroup", pos=[0, -280], size=[400, 70], children=[
            node("UIBG", size=[400, 70], color="#0B2A1EC0", sprite="timer_bg", children=[
                text("__TimerText", "", stretch=True, font=34, color=WHITE)])]),
        node("BottomGroup", pos=[0, -400], size=[760, 130], children=[
            button("PlayButton", "", [0, 0], children=[text("Label", "&key.UI_button_play", stretch=True, font=40,
                                                             color=WHITE, bold=True)])])])]))
save("Christmas2020DoubleRewardNotice", window("Christmas2020DoubleRewardNotice", [
    node("ROOT", size=[860, 1000], color=PANEL, sprite="Christmas2020_notice_bg", children=[
        node("TopGroup", pos=[0, 420], size=[800, 120], children=[
            text("Title", "&key.UI_Christmas_2020_double_title", size=[640, 100], font=52, bold=True),
            button("__close", "", [360, 0], size=(90, 90), color=RED)]),
        node("DoubleImage", pos=[0, 100], size=[240, 160], color=RED, sprite="Christmas2020_double", children=[
            text("Label", "&key.UI_Christmas_2020_double_text", stretch=True, font=40, color=WHITE, bold=True)]),
        node("TimerGroup", pos=[0, -200], size=[400, 70], children=[
            node("UIBG", size=[400, 70], color="#0B2A1EC0", sprite="timer_bg", children=[
                text("__TimerText", "", stretch=True, font=34, color=WHITE)])]),
        node("BottomGroup", pos=[0, -400], size=[760, 130], children=[
            button("PlayButton", "&key.UI_button_play", [0, 0])])])]))
save("Christmas2020ShowtimeNotice", window("Christmas2020ShowtimeNotice", [
    node("WinStreakNotice", size=[860, 900], color=PANEL, sprite="Christmas2020_notice_bg",
         comps=[{"type": "Canvas", "overrideSorting": True}], children=[
        node("UI_TOP", pos=[0, 370], size=[800, 120], children=[
            text("Title", "&key.UI_Christmas_2020_showtime_title", size=[640, 100], font=50, bold=True),
            button("close", "", [360, 0], size=(90, 90), color=RED)]),
        text("Text", "&key.UI_Christmas_2020_showtime_text", pos=[0, 20], size=[740, 260], font=36),
        node("UI_BOTTOM", pos=[0, -330], size=[760, 130], children=[
            button("PlayButton", "&key.UI_button_ok", [0, 0])])])]))

# ---- the lack-of-resources window ----
def quantity(n, y, sprite, color):
    return [node(f"Icon{n}", pos=[-200, y], size=[60, 60], color=color, sprite=sprite),
            text(f"__QuantityText{n}", "0", pos=[0, y], size=[240, 60], font=40, color=WHITE, bold=True),
            text(f"__LackOfQuantityText{n}", "", pos=[200, y], size=[160, 60], font=30, color=RED)]


save("Christmas2020LackOfResources", window("Christmas2020LackOfResources", [
    node("ROOT", size=[860, 1100], color=PANEL, sprite="Christmas2020_panel", children=[
        node("TitleGroup", pos=[0, 470], size=[800, 120], children=[
            text("__Title", "", size=[640, 100], font=50, bold=True),
            button("__close", "", [360, 0], size=(90, 90), color=RED)]),
        node("MiddleGroup", size=[800, 860], children=[
            node("ToShop", pos=[0, 120], size=[760, 560], children=[
                node("Image", pos=[0, 150], size=[220, 260], children=[
                    node("__card", size=[200, 240], color=GOLD, sprite="card_back")]),
                node("ContentGroup", pos=[0, -100], size=[700, 240],
                     children=quantity(1, 80, "Christmas2020_common_currency", "#C0392BFF") +
                     quantity(2, 0, "Christmas2020_common_currency", "#C0392BFF") +
                     quantity(3, -80, "icon_diamond", "#4FC3F7FF")),
                button("ButtonBuy", "&key.UI_Christmas_2020_lack_buy", [0, -250])]),
            node("__ToLevel", pos=[0, -300], size=[760, 200], children=[
                text("Text", "&key.UI_Christmas_2020_lack_play_text", pos=[0, 50], size=[700, 60], font=30),
                button("ButtonLevel", "&key.UI_button_play", [0, -40])])])])]))


def localized(layout_node):
    """Marks a text node as localized text (its binding keeps the localized component)."""
    layout_node.setdefault("components", []).append({"type": "LocalizeText"})
    return layout_node


# ---- in the level: the warning time and its tip (map 97's design in Christmas dress) ----
MAP97 = os.path.join(R, 'Map97')
warning = christmas(load(MAP97, "Halloween2020WarningTime"))
warning["components"].append(animator([clip("Idle", 0.1)], "Idle"))
localized(find(warning, "__StateIcon1/TimeImage/__TimeText"))
tips = christmas(load(MAP97, "Halloween2020WarningTimeTips"))
localized(find(tips, "ContentGroup/__Text"))
for name, layout in [("Christmas2020WarningTime", warning), ("Christmas2020WarningTimeTips", tips)]:
    layout["name"] = name
    with open(os.path.join(MAP97, name + '.json'), 'w') as f:
        json.dump(layout, f, indent=1)
        f.write('\n')

# ---- the curtain between a level and its sub-level: the clips call "change" and "end" ----
curtain = [clip(state, 1.2, [{"time": 0.6, "function": "change"}, {"time": 1.15, "function": "end"}])
           for state in ("appear", "disappear_happy", "disappear_angry")]
save("Christmas2020LevelLoading", {
    "name": "Christmas2020LevelLoading", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
    "components": [{"type": "Canvas", "overrideSorting": True}, animator(curtain, "appear")],
    "children": [node("Mask", stretch=True, color="#0B2A1EE0", sprite="Christmas2020_loading_mask"),
                 node("Tree", size=[360, 460], color="#2E7D32FF", sprite="Christmas2020_tree"),
                 text("Text", "&key.UI_Christmas_2020_loading", pos=[0, -300], size=[700, 80], font=44,
                      color=WHITE, bold=True)]})

# ---- the small more-guests offer: buy or close ----
save("Christmas2020Moreguest", window("Christmas2020Moreguest", [
    node("Moreguest", size=[820, 700], color=PANEL, sprite="Christmas2020_panel", children=[
        text("Title", "&key.Game_more_customer_title", pos=[0, 270], size=[700, 90], font=52, bold=True),
        text("Text", "&key.UI_Christmas_2020_moreguest_winstreak", pos=[0, 90], size=[720, 160], font=36),
        node("MinUI", pos=[0, -200], size=[760, 160], children=[
            button("BuyButton", "&key.UI_Christmas_2020_lack_buy", [180, 0]),
            button("CloseButton", "&key.UI_button_close", [-180, 0], color=RED)])])],
    comps=[animator([clip("Moreguest_appear", 0.3)], "Moreguest_appear")]))

# ---- the multiple-reward notice: the multiplier and a confirm button ----
save("Christmas2020MultipleRewardNotice", window("Christmas2020MultipleRewardNotice", [
    node("Root", size=[820, 760], children=[
        node("BG", size=[820, 760], color=PANEL, sprite="Christmas2020_notice_bg", children=[
            text("Title", "&key.UI_Christmas_2020_double_title", pos=[0, 290], size=[700, 90], font=52, bold=True),
            text("Text", "&key.UI_Christmas_2020_double_text", pos=[0, 180], size=[720, 100], font=36),
            node("Image", pos=[0, 0], size=[260, 170], color=RED, sprite="Christmas2020_double", children=[
                localized(text("__MultipleText", "x2", stretch=True, font=64, color=WHITE, bold=True))])]),
        node("UI_BOTTOM", pos=[0, -280], size=[760, 130], children=[
            button("ConfirmButton", "&key.UI_button_ok", [0, 0])])])]))

# ---- the album preview and its share picture: the album's 18 slots ----
ALBUM = os.path.join(R, 'GalleryActivity', 'Christmas2020')
album = load(ALBUM, "GalleryChristmas2020")
slots = [c for c in find(album, "ROOT/__ContentGroup")['children'] if c['name'].startswith("ThanksgivingGalleryCell")]


def album_slot(slot, shadow):
    size = slot['rect']['sizeDelta']
    # Flat cards without picture names: the slot's number is the only text on them.
    kids = [node("ShadowImage", pos=[8, -8], size=size, color="#00000060")] if shadow else []
    kids += [node("__NormalState", size=size, color="#30D040FF"),
             node("__DisabledState", size=size, color="#5D6D64FF"),
             node("__SelectedState", size=[size[0] + 10, size[1] + 10], color=GOLD, active=False)]
    number = next((c for c in slot.get('children', []) if c['name'] == "Number"), None)
    if number: kids.append(copy.deepcopy(number))
    return node(slot['name'], pos=slot['rect'].get('anchoredPosition'), size=size, children=kids)


def album_title(y):
    return text("Title", "&key.UI_Christmas_2020_gallery_title", pos=[0, y], size=[800, 90], font=50, color=WHITE,
                bold=True)


with open(os.path.join(ALBUM, "GalleryChristmas2020Preview.json"), 'w') as f:
    json.dump(window("GalleryChristmas2020Preview", [
        node("__ROOT", size=[1000, 1700], color=PANEL, children=[
            album_title(760),
            node("__ContentGroup", size=[1000, 1400], children=[
                node("BgImage", size=[1000, 1400], color="#285C45FF", raycast=True, comps=[{"type": "Button"}])] +
                [album_slot(s, True) for s in slots]),
            node("BottomGroup", pos=[0, -760], size=[800, 120], children=[
                button("__ShareButton", "", [0, 0], size=(320, 110), children=[
                    text("__ButtonText", "&key.UI_button_share", stretch=True, font=40, color=WHITE, bold=True)])]),
            button("__ReturnButton", "", [460, 760], size=(90, 90), color=RED)])]), f, indent=1)
    f.write('\n')
with open(os.path.join(ALBUM, "GalleryChristmas2020Share.json"), 'w') as f:
    # The picture is 1000 x 1400: a missing card shows the background.
    json.dump({"name": "GalleryChristmas2020ShareLayout", "rect": {"sizeDelta": [1000, 1400]},
               "components": [{"type": "Image", "color": PANEL}],
               "children": [node("GallerySpringFestivalShare", size=[1000, 1400], children=[
                   album_title(620),
                   node("__ContentGroup", size=[1000, 1400], children=[album_slot(s, False) for s in slots])])]},
              f, indent=1)
    f.write('\n')
