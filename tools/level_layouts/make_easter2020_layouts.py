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
IDLE = {"type": "Animator", "controller": {"clips": [{"name": "Idle", "length": 0.1, "events": []}],
                                         "defaultState": "Idle", "states": [{"name": "Idle"}]}}
save("Easter2020GameUI", node("Easter2020GameUI", size=[220, 90], comps=[IDLE], children=[
    bell("Icon", [-60, 0]), text("__QuantityText", "0", pos=[40, 0], size=[120, 80], font=44, color=WHITE, bold=True)]))
save("Easter2020FlyCurrency", node("Easter2020FlyCurrency", size=[60, 60], color=GOLD, sprite="Easter2020_bell"))
# The appear clip starts the count at once (OnAnimationShowNumber); "RewardTips" pulses the egg just reached.
FLOATING_CLIPS = {"type": "Animator", "unscaledTime": True, "controller": {
    "clips": [{"name": "FloatingObject_appear", "length": 0.3,
               "events": [{"time": 0, "function": "OnAnimationShowNumber"}],
               "curves": [{"path": "", "property": "scale", "keys": [[0, 0.6], [0.2, 1.08], [0.3, 1]]},
                          {"path": "", "property": "groupAlpha", "keys": [[0, 0], [0.15, 1]]}]},
              {"name": "RewardTips", "length": 0.5,
               "curves": [{"path": "BgImage/__IconImage", "property": "scale", "keys": [[0, 1], [0.2, 1.25], [0.5, 1]]}]}],
    "states": [{"name": "FloatingObject_appear"}, {"name": "RewardTips"}],
    "defaultState": "FloatingObject_appear"}}
save("Easter2020FloatingObject", {"name": "Easter2020FloatingObject", "rect": {"sizeDelta": [260, 200]},
                                  "components": [{"type": "Canvas", "overrideSorting": True}],
                                  "children": [node("XmasFloatingObject", size=[260, 200], comps=[FLOATING_CLIPS], children=[
                                      node("BgImage", size=[240, 180], color="#FFFFFFD0", sprite="Easter2020_floating_bg",
                                           children=[node("__IconImage", pos=[0, 20], size=[110, 120], color="#F48FB1FF",
                                                          sprite="Easter2020_egg_1",
                                                          children=[node("__ShowTipNode", pos=[0, 70], size=[10, 10])])]),
                                      node("QuantityGroup", pos=[0, -70], size=[200, 50], children=[
                                          text("__QuantityText", "0/0", stretch=True, font=36, bold=True)])])]})

save("Easter2020DiscontinueWarning", window("Easter2020DiscontinueWarning", [
    node("ROOT", size=[860, 720], color=PANEL, sprite="panel_notice", children=[
        text("Title", "&key.UI_Easter_2020_warning_title", pos=[0, 280], size=[700, 80], font=50, bold=True),
        node("UltraCookerGroup", pos=[0, 120], size=[700, 140], children=[
            node("EnabledState", size=[700, 140], children=[
                node("ComboGroup", size=[700, 140], children=[
                    node("IconImage", pos=[-60, 0], size=[110, 110], color=GOLD, sprite="Easter2020_bell", children=[
                        text("__TargetQuantityText", "0", pos=[150, 0], size=[200, 100], font=60, color="#E0683AFF",
                             bold=True)])])])]),
        node("TextGroup", pos=[0, -40], size=[740, 160], children=[
            text("__GetRewardDescriptionText", "", size=[740, 160], font=36)]),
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


# Each slot's picture is the boost row's own sprite, in the panel's slot order
# (super cook, double profit, instant cook, longer combo), as the pause window has it.
BOOST_ICONS = ["icon_boost_supercook", "icon_boost_doubleprofit", "icon_boost_instantcook", "icon_boost_longercombo"]


def prop(k):
    return node("Prop%d" % k, pos=[-270 + 180 * (k - 1), 0], size=[160, 160], color="#FFFFFFFF",
                sprite="Easter2020_levelStart_icon_boost_plate_1", raycast=True, comps=[{"type": "Button"}], children=[
        node("Boost", size=[110, 110], color="#90CAF9FF", sprite=BOOST_ICONS[k - 1]),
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
    node("ActivityGroup", pos=[-340, 570], size=[260, 200], children=[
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
# The event's pause has no boost help, music, sound or discard settings: the
# panel keeps the title, the four boosts and the two buttons.
panel = next(c for c in pause['children'] if c['name'] == 'Pause')
panel['children'] = [c for c in panel['children'] if c['name'] not in ('HelpButton', 'CookingSetGroup')]
panel['rect']['sizeDelta'] = [940, 820]
for c in panel['children']:
    at = {'UsePropGroup': [0, 120], 'BoostTitle': [0, 215], 'Boost': [0, 40], 'Button': [0, -265]}.get(c['name'])
    if at: c['rect']['anchoredPosition'] = at
save("Easter2020Pause", pause)

save("EasterLoading", {"name": "EasterLoading", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
                       "components": [{"type": "Canvas", "overrideSorting": True},
                                      {"type": "Image", "color": "#F8BBD0FF", "sprite": "Easter2020_loading"}],
                       "children": [text("Text", "&key.UI_Easter_2020_loading", pos=[0, -300], size=[800, 100], font=48,
                                         bold=True)]})
save("easterbunny", node("easterbunny", size=[200, 260], color="#FFFFFFFF", sprite="Easter2020_bunny"))

# ---- lobby pieces ----
save("Easter2020Button", node("Easter2020Button", size=[180, 200], children=[
    node("Root", size=[180, 200], color="#F8BBD0FF", sprite="Easter2020_button", raycast=True,
         comps=[{"type": "Button"}], children=[
             node("Icon", pos=[0, 20], size=[120, 130], color="#F48FB1FF", sprite="Easter2020_egg_1"),
             node("TimerGroup", pos=[0, -75], size=[180, 44], color="#00000080", sprite="timer_bg", children=[
                 text("__TimerText ", "", stretch=True, font=26, color=WHITE)]),
             node("__Reminder", pos=[70, 80], size=[36, 36], color=RED, sprite="red_dot", active=False)])]))


def notice(name, title, body, extra):
    return window(name, [node("ROOT", size=[860, 900], color=PANEL, sprite="Easter2020_panel", children=[
        text("Title", title, pos=[0, 360], size=[700, 90], font=54, bold=True),
        text("Body", body, pos=[0, 100], size=[740, 300], font=36)] + extra)])


save("Easter2020Notice", notice("Easter2020Notice", "&key.UI_Easter_2020_title", "&key.UI_Easter_2020_notice_text", [
    node("TopGroup", pos=[380, 400], size=[90, 90], children=[button("__close", "", [0, 0], size=(90, 90), color=RED)]),
    node("TimerGroup", pos=[0, -120], size=[500, 70], children=[node("UIBG", size=[500, 70], color="#00000060", sprite="timer_bg",
                                                                       children=[text("__TimerText", "", stretch=True, font=34, color=WHITE)])]),
    node("BottomGroup", pos=[0, -330], size=[500, 130], children=[button("PlayButton", "&key.UI_Easter_2020_play", [0, 0], size=(400, 120))])]))
save("Easter2020DoubleRewardNotice", notice("Easter2020DoubleRewardNotice", "&key.UI_Easter_2020_double_title",
                                            "&key.UI_Easter_2020_double_text", [
    node("BG", pos=[0, -120], size=[300, 120], children=[node("Image", size=[300, 120], color=RED, sprite="Easter2020_double",
                                                               children=[text("__MultipleText", "x2", stretch=True, font=60, color=WHITE, bold=True)])]),
    node("UI_BOTTOM", pos=[0, -330], size=[500, 130], children=[button("ConfirmButton", "&key.UI_Easter_2020_ok", [0, 0], size=(400, 120))])]))


def gift(k):
    # A stage gift box: its own button and animator; the reward tip hangs under "__Tip".
    states = ["GiftCell1_normal", "GiftCell1_click", "GiftCell1_Complete"]
    return node("**GiftCell%d" % k, pos=[-300 + 200 * (k - 1), 20], size=[130, 130], color=GOLD,
                sprite="Easter2020_gift_%d" % k, raycast=True,
                comps=[{"type": "Button"}, {"type": "Animator", "controller": {
                    "clips": [{"name": s, "length": 0.3} for s in states],
                    "defaultState": states[0], "states": [{"name": s} for s in states]}}],
                children=[node("__Tip", pos=[0, -150], size=[10, 10])])


def currency(name, pos):
    return node(name, pos=pos, size=[300, 90], color="#00000050", sprite="currency_bg",
                children=[bell("Icon", [-110, 0]), text("__QuantityText", "0", pos=[30, 0], size=[180, 80], font=44, color=WHITE, bold=True),
                          node("__DoubleGroup", pos=[150, 40], size=[90, 56], color=RED, sprite="Easter2020_double", active=False,
                               children=[text("__DoubleText", "x2", stretch=True, font=32, color=WHITE, bold=True)])])


def hidden(n):
    n["active"] = False
    return n


def close_x(name, pos):
    return button(name, "", pos, size=(90, 90), color=RED, children=[text("X", "X", stretch=True, font=50, color=WHITE, bold=True)])


def slider(name, pos, size):
    return node(name, pos=pos, size=size, color="#BDBDBDFF", sprite="bar_bg",
                comps=[{"type": "Slider", "fillRect": "Fill Area/Fill", "interactable": False, "value": 0}],
                children=[node("Fill Area", stretch=True, children=[node("Fill", stretch=True, color=GREEN, sprite="bar_fill")])])


# The hub: a transparent close-the-tips button under the panel, the bell counter beside it.
save("Easter2020MainUI", window("Easter2020MainUI", [
    node("TipRewardCloseButton", stretch=True, color="#00000001", raycast=True, comps=[{"type": "Button"}]),
    node("ROOT", size=[1000, 1800], children=[
        node("BackgroundImage", stretch=True, color=PANEL, sprite="Easter2020_main_bg", children=[
            node("TopGroup", pos=[0, 830], size=[1000, 120], children=[
                text("Title", "&key.UI_Easter_2020_title", size=[700, 110], font=60, bold=True),
                close_x("CloseButton", [440, 0])]),
            node("TimerGroup", pos=[-180, 730], size=[460, 60], children=[
                node("UIBG", stretch=True, color="#00000040", sprite="timer_bg", children=[
                    text("__TimerText", "", stretch=True, font=32, color=WHITE)])]),
            node("LevelProgressRewardGroup", pos=[0, 560], size=[940, 220], color="#FCE4ECFF", sprite="Easter2020_level_bg", children=[
                node("LevelProgressGroup", pos=[-250, 0], size=[360, 160], children=[
                    text("Label", "&key.UI_Easter_2020_levels", pos=[0, 40], size=[360, 60], font=32),
                    text("__ProgressText", "0/0", pos=[0, -30], size=[360, 70], font=48, bold=True)]),
                node("EggImage", pos=[60, 0], size=[110, 130], color="#F48FB1FF", sprite="Easter2020_egg_1"),
                node("__EggGroup", pos=[60, 0], size=[110, 130]),
                text("__DecriptionText", "", pos=[280, 0], size=[300, 200], font=28)]),
            node("TextureGroup", pos=[0, 380], size=[940, 100], children=[
                button("InformationButton", "?", [-420, 0], size=(80, 80), color="#2E86C1FF"),
                button("ReadingGlassButton", "", [420, 0], size=(80, 80), color="#2E86C1FF",
                       children=[node("Icon", size=[56, 56], color=WHITE, sprite="btn_find")])]),
            node("ScheduleGroup", pos=[0, 300], size=[900, 260], children=[
                slider("ProgressSlider", [0, -90], [800, 40]),
                node("__GiftGroup", pos=[0, 20], size=[900, 160], children=[gift(k) for k in range(1, 5)])]),
            node("SubBackground", pos=[0, -230], size=[940, 700], color="#FFFFFF80", sprite="list_bg", children=[
                node("CardsGroup", stretch=True, comps=[{"type": "ScrollRect", "viewport": "Viewport", "content": "Viewport/Content",
                                                         "horizontal": False, "vertical": True}], children=[
                    node("Viewport", stretch=True, color="#FFFFFF01", comps=[{"type": "Mask", "showMaskGraphic": False}], children=[
                        node("Content", size=[940, 700],
                             comps=[{"type": "GridLayoutGroup", "cellSize": [210, 262], "spacing": [16, 12]}])])])]),
            node("GoldenCouponGroup", pos=[-250, -780], size=[400, 140], children=[
                node("GoldenCoupon", stretch=True, children=[
                    button("GoToActiveButton", "&key.UI_Easter_2020_golden_buy", [0, 0], size=(380, 120), color=GOLD),
                    button("AlreadyActivatedButton", "&key.UI_Easter_2020_golden_active", [0, 0], size=(380, 120), color=GOLD)])]),
            node("BottomGroup", pos=[250, -780], size=[400, 140], children=[
                button("__PlayButton", "&key.UI_Easter_2020_play", [0, 0], size=(380, 120))])])]),
    currency("SnowflakeView", [300, 730])]))

# A stage's reward tip: three slots, each a reward picture and amount.
save("Easter2020MainUITipReward", node("Easter2020MainUITipReward", size=[340, 150], children=[
    node("Root", stretch=True, color="#FFFFFFF0", sprite="tip_bg", children=[
        node("RewardsContent", stretch=True, comps=[{"type": "HorizontalLayoutGroup", "spacing": 10, "childAlignment": 4}], children=[
            node("**Tip%d" % k, size=[100, 130], children=[
                node("__IconImage", pos=[0, 15], size=[81, 61], color=WHITE, sprite="icon_coin"),
                text("__QuantityText", "", pos=[0, -45], size=[100, 40], font=26, bold=True),
                node("__MultipleState", pos=[35, 40], size=[50, 30], color=RED, sprite="Easter2020_double", active=False,
                     children=[text("__MultipleText", "x2", stretch=True, font=20, color=WHITE, bold=True)])])
            for k in range(1, 4)])])]))


def golden_prop(lock):
    # The golden prop: its picture and amount, and the badge of each state.
    return node("GoldenProp", pos=[0, -102], size=[200, 56], color="#FFF8E1FF", sprite="golden_bg", children=[
        node("__GoldenPropIconImage", pos=[-70, 0], size=[48, 48], color=WHITE, sprite="icon_coin"),
        text("__GoldenPropQuantityText", "", pos=[-10, 0], size=[70, 50], font=26, bold=True),
        node("StateGroup", pos=[60, 0], size=[70, 56], children=[
            node("__NotAvailableState", size=[56, 56], color="#9E9E9EFF", sprite="golden_bg", raycast=True, comps=[{"type": "Button"}],
                 children=[node("__lockIcon", size=[40, 40], color=WHITE, sprite="icon_lock")] if lock else []),
            node("__PickableButNotRechargedState", size=[56, 56], color="#FFCC80FF", sprite="golden_bg", raycast=True,
                 comps=[{"type": "Button"}], active=False, children=[text("Mark", "?", stretch=True, font=34, color=WHITE, bold=True)]),
            node("__RechargedAndAvailableState", size=[56, 56], color=GOLD, sprite="golden_bg", raycast=True,
                 comps=[{"type": "Button"}], active=False, children=[text("Mark", "!", stretch=True, font=34, color=WHITE, bold=True)]),
            node("__ClaimedState", size=[56, 56], color=GREEN, sprite="icon_checked", active=False)])])


save("Easter2020MainUICell", node("Easter2020MainUICell", size=[210, 262], children=[
    node("Card", pos=[0, 28], size=[190, 200], color="#FFFFFFFF", sprite="card_frame", raycast=True, comps=[{"type": "Button"}], children=[
        node("__IconImage", pos=[0, 12], size=[160, 160], color=WHITE, sprite="Easter2020_card"),
        node("StateGroup", stretch=True, children=[
            node("__NormalState", pos=[0, -80], size=[170, 40], color="#000000A0", sprite="price_bg", children=[
                bell("Bell", [-55, 0], (36, 36)), text("__QuantityText", "0", pos=[20, 0], size=[120, 42], font=28, color=WHITE, bold=True)]),
            node("__FinishState", pos=[66, 76], size=[44, 44], color=GREEN, sprite="icon_checked", active=False)])]),
    golden_prop(True),
    node("__anim", size=[210, 262])]))

# The new-card overlay: the card's owned mark and the badge's lock, fading out; its end tells the cell.
cell_anim = node("Easter2020MainUICellAnim", size=[210, 262], children=[
    node("Card", pos=[0, 28], size=[190, 200], children=[
        node("Glow", stretch=True, color="#FFEB3B60", sprite="vfx_glow"),
        node("StateGroup", stretch=True, children=[
            node("__FinishState", pos=[66, 76], size=[44, 44], color=GREEN, sprite="icon_checked")])]),
    node("GoldenProp", pos=[0, -102], size=[200, 56], children=[
        node("StateGroup", pos=[60, 0], size=[70, 56], children=[
            node("__NotAvailableState", size=[56, 56], children=[node("__lockIcon", size=[40, 40], color=WHITE, sprite="icon_lock")])])])])
cell_anim["components"] = [{"type": "Animator", "controller": {
    "clips": [{"name": "Easter2020MainUICellAnim_appear", "length": 0.8, "events": [{"time": 0.8, "function": "OnAnimationOver"}]}],
    "defaultState": "Easter2020MainUICellAnim_appear", "states": [{"name": "Easter2020MainUICellAnim_appear"}]}}]
save("Easter2020MainUICellAnim", cell_anim)


def small(name, title, kids):
    return window(name, [node("ROOT", size=[820, 820], color=PANEL, sprite="Easter2020_panel", children=[
        text("Title", title, pos=[0, 320], size=[700, 90], font=50, bold=True)] + kids)])


# The album as a puzzle of 18 pieces (3 rows of 6), the mask above them; the chosen piece goes above the mask.
piece_clips = [{"name": "PuzzleBuy_appear", "length": 0.5,
                "curves": [{"path": "", "property": "scale", "keys": [[0, 0.8], [0.5, 1]]}]},
               {"name": "PuzzleBuy_complete", "length": 1.2, "events": [{"time": 1.1, "function": "mask_disappear"}]}]
pieces = []
for i in range(1, 19):
    x, y = -425 + 170 * ((i - 1) % 6), 220 - 220 * ((i - 1) // 6)
    pieces.append(node("GalleryCell%d" % i, pos=[x, y], size=[150, 190], active=False,
                       comps=[{"type": "Animator", "controller": {"clips": piece_clips,
                                                                 "states": [{"name": c["name"]} for c in piece_clips]}}],
                       children=[node("NormalState", size=[150, 190], color="#F8BBD0FF", sprite="Easter2020_card", active=False),
                                 node("DisabledState", size=[150, 190], color="#6D4C41FF", sprite="Easter2020_card"),
                                 node("SelectedState", size=[160, 200], color="#FFEB3B80", sprite="vfx_glow", active=False)]))
save("Easter2020PuzzleBuy", window("Easter2020PuzzleBuy", [
    node("ROOT", size=[1000, 1300], color=PANEL, sprite="Easter2020_panel", children=[
        text("Title", "&key.UI_Easter_2020_card_title", pos=[0, 560], size=[760, 90], font=52, bold=True),
        node("__ContentGroup", pos=[0, 100], size=[1000, 680], children=[
            node("BgImage", size=[1000, 680], color="#FCE4ECFF", sprite="Easter2020_level_bg")] + pieces + [
            node("__MaskImage", size=[1000, 680], color="#000000B0", sprite="mask_bg",
                 comps=[{"type": "Animator", "controller": {"clips": [{"name": "Mask_disappear", "length": 0.4}],
                                                            "states": [{"name": "Mask_disappear"}]}}])]),
        node("BottomGroup", pos=[0, -440], size=[900, 260], children=[
            button("CostButton", "", [0, 60], size=(400, 120), children=[
                bell("Bell", [-120, 0], (60, 60)), text("__NumberText", "0", pos=[30, 0], size=[200, 100], font=46, color=WHITE, bold=True)]),
            hidden(button("ShareButton", "&key.UI_button_share", [-200, -70], size=(340, 100), color="#2E86C1FF")),
            hidden(button("CheckButton", "&key.UI_Easter_2020_gallery_title", [200, -70], size=(340, 100)))]),
        close_x("ReturnButton", [450, 590])]),
    currency("SnowflakeView", [280, 490])]))
def localized(layout_node, term):
    """Gives a text node its localized component with a term the window clears."""
    layout_node.setdefault("components", []).append({"type": "LocalizeText", "term": term})
    return layout_node


def quantity(n, y, icon):
    return [icon, localized(text(f"__QuantityText{n}", "0", pos=[0, y], size=[240, 70], font=44, bold=True),
                            "UI_Easter_2020_lack_title"),
            text(f"__LackOfQuantityText{n}", "", pos=[210, y], size=[160, 60], font=30, color=RED)]


save("Easter2020LackOfResources", window("Easter2020LackOfResources", [
    node("ROOT", size=[860, 1100], color=PANEL, sprite="Easter2020_panel", children=[
        node("TitleGroup", pos=[0, 470], size=[800, 120], children=[
            localized(text("__Title", "", size=[640, 100], font=50, bold=True), "UI_Easter_2020_lack_title"),
            button("__close", "", [360, 0], size=(90, 90), color=RED,
                   children=[text("X", "X", stretch=True, font=50, color=WHITE, bold=True)])]),
        node("MiddleGroup", size=[800, 860], children=[
            node("ToShop", pos=[0, 120], size=[760, 560], children=[
                node("Image", pos=[0, 165], size=[220, 260], children=[
                    node("__card", size=[200, 240], color="#F8BBD0FF", sprite="Easter2020_card")]),
                node("ContentGroup", pos=[0, -90], size=[700, 240], children=
                     quantity(1, 80, bell("Icon1", [-200, 80], (60, 60))) +
                     quantity(2, 0, bell("Icon2", [-200, 0], (60, 60))) +
                     quantity(3, -80, node("Icon3", pos=[-200, -80], size=[60, 60], color="#29B6F6FF",
                                           sprite="icon_gem"))),
                button("ButtonBuy", "&key.UI_Easter_2020_lack_buy", [0, -270])]),
            node("__ToLevel", pos=[0, -300], size=[760, 200], children=[
                text("Text", "&key.UI_Easter_2020_lack_play_text", pos=[0, 50], size=[700, 60], font=30),
                button("ButtonLevel", "&key.UI_Easter_2020_play", [0, -40], color="#2E86C1FF")])])])]))
save("Easter2020GiftReward", small("Easter2020GiftReward", "&key.UI_Easter_2020_gift_title", [
    node("Gift", pos=[0, 80], size=[260, 260], color=GOLD, sprite="Easter2020_gift_open"),
    text("__RewardText", "", pos=[0, -120], size=[700, 120], font=36, bold=True),
    button("__ConfirmButton", "&key.UI_Easter_2020_ok", [0, -290], size=(400, 120))]))
save("Easter2020EggLevelReward", small("Easter2020EggLevelReward", "&key.UI_Easter_2020_egg_title", [
    node("Egg", pos=[0, 100], size=[220, 260], color="#F48FB1FF", sprite="Easter2020_egg_open"),
    node("Bells", pos=[0, -80], size=[300, 90], children=[
        bell("Icon", [-90, 0]), text("__BellText", "0", pos=[40, 0], size=[180, 80], font=48, bold=True)]),
    text("__RewardText", "", pos=[0, -170], size=[700, 80], font=32),
    button("__ConfirmButton", "&key.UI_Easter_2020_ok", [0, -300], size=(400, 110))]))
save("Easter2020GoldenCouponActiveNotice", small("Easter2020GoldenCouponActiveNotice", "&key.UI_Easter_2020_golden_title", [
    button("__CloseButton", "", [360, 360], size=(90, 90), color=RED),
    node("Coupon", pos=[0, 110], size=[300, 200], color=GOLD, sprite="Easter2020_golden_coupon"),
    text("Body", "&key.UI_Easter_2020_golden_text", pos=[0, -80], size=[700, 140], font=32),
    text("__ActiveText", "&key.UI_Easter_2020_golden_active", pos=[0, -280], size=[600, 100], font=40, bold=True, active=False),
    button("__BuyButton", "", [0, -280], size=(400, 120), color=GOLD, children=[
        text("__PriceText", "", stretch=True, font=44, color=WHITE, bold=True)])]))
save("Easter2020GoldenPropsGetNotice", small("Easter2020GoldenPropsGetNotice", "&key.UI_Easter_2020_golden_title", [
    node("Coupon", pos=[0, 90], size=[300, 200], color=GOLD, sprite="Easter2020_golden_coupon"),
    text("Body", "&key.UI_Easter_2020_golden_got", pos=[0, -100], size=[700, 140], font=34),
    button("__ConfirmButton", "&key.UI_Easter_2020_ok", [0, -290], size=(400, 120))]))
# The golden props reward: no button; its appear clip ends in OnAnimationOver, which closes it.
props_reward = small("Easter2020GoldenPropsReward", "&key.UI_Easter_2020_golden_title", [
    node("MiddleGroup", pos=[0, -40], size=[640, 320], children=[
        node("RewardGroup", stretch=True, children=[
            node("Reward1", size=[240, 280], children=[
                node("__Image", pos=[0, 40], size=[180, 180], color=WHITE, sprite="icon_coin"),
                text("__Text", "", pos=[0, -100], size=[240, 70], font=44, bold=True)])])])])
props_reward["components"].append({"type": "Animator", "controller": {
    "clips": [{"name": "Easter2020GoldenPropsReward_appear", "length": 1.5,
               "events": [{"time": 1.5, "function": "OnAnimationOver"}]}],
    "defaultState": "Easter2020GoldenPropsReward_appear", "states": [{"name": "Easter2020GoldenPropsReward_appear"}]}})
save("Easter2020GoldenPropsReward", props_reward)


# ---- entry button, small pieces and reward windows (bound by their views) ----
def entry_and_reward_layouts():
    def animator(clips, default=None):
        ctl = {"clips": clips, "states": [{"name": c["name"]} for c in clips]}
        if default: ctl["defaultState"] = default
        return {"type": "Animator", "controller": ctl}

    def clip(name, length=0.5, events=None, loop=False):
        c = {"name": name, "length": length}
        if events: c["events"] = events
        if loop: c["loop"] = True
        return c

    # The entry button: its icon animation loops; the red dot shows once the button wakes.
    save("Easter2020Button", node("Easter2020Button", size=[180, 200], comps=[animator([clip("Loop", 1.0, loop=True)], "Loop")],
                                  children=[
        node("Root", size=[180, 200], color="#F8BBD0FF", sprite="Easter2020_button", raycast=True,
             comps=[{"type": "Button"}], children=[
                 node("Icon", pos=[0, 20], size=[120, 130], color="#F48FB1FF", sprite="Easter2020_egg_1"),
                 node("TimerGroup", pos=[0, -75], size=[180, 44], color="#00000080", sprite="timer_bg", children=[
                     text("__TimerText ", "", stretch=True, font=26, color=WHITE)]),
                 node("__Reminder", pos=[70, 80], size=[36, 36], color=RED, sprite="red_dot", active=False)])]))
    # The bell counter the main and puzzle buy windows embed.
    currency_layout = currency()
    currency_layout.setdefault("components", []).append(animator([clip("Easter2020Currency_add", 0.5)]))
    save("Easter2020Currency", currency_layout)
    with open(os.path.join(OUT, "EasterLoading.json")) as f:
        loading = json.load(f)
    if not any(c.get("type") == "Animator" for c in loading.get("components", [])):
        loading["components"].append(animator([clip("EasterLoading_loop", 1.0, loop=True)], "EasterLoading_loop"))
    save("EasterLoading", loading)

    def reward_cell(name, x, multiple=False, active=False):
        kids = [node("__Image", pos=[0, 20], size=[90, 90], color=WHITE, sprite="icon_coin"),
                text("__Text", "", pos=[0, -55], size=[120, 44], font=30, bold=True)]
        if multiple:
            kids.append(node("__MultipleState", pos=[40, 55], size=[70, 40], color=RED, sprite="Easter2020_double",
                             active=False, children=[text("__MultipleText", "X2", stretch=True, font=24, color=WHITE, bold=True)]))
        return node(name, pos=[x, 0], size=[120, 150], active=active, children=kids)

    def rewards(multiple=False):
        # Shown cells sit side by side in the middle of the row.
        return node("RewardGroup", pos=[0, -120], size=[760, 160],
                    comps=[{"type": "HorizontalLayoutGroup", "spacing": 6, "childAlignment": 4}],
                    children=[reward_cell("**Reward%d" % n, -315 + 126 * (n - 1), multiple) for n in range(1, 7)])

    def popup(name, kids, comps, panel_name="ROOT"):
        layout = window(name, [node(panel_name, size=[820, 820], color=PANEL, sprite="Easter2020_panel", children=kids)])
        layout["components"] += comps
        return layout

    # The stage gift: the box of the stage's position opens, then the rewards can be taken.
    gifts = [node("__GiftRewardCell%d" % k, size=[240, 240], color=GOLD, sprite="Easter2020_gift_%d" % k, raycast=True,
                  comps=[{"type": "Button"}], active=(k == 1)) for k in range(1, 5)]
    save("Easter2020GiftReward", popup("Easter2020GiftReward", [
        text("Title", "&key.UI_Easter_2020_gift_title", pos=[0, 320], size=[700, 90], font=50, bold=True),
        node("MiddleGroup", pos=[0, 40], size=[780, 500], children=[
            node("__GiftGroup", pos=[0, 110], size=[260, 260], children=gifts), rewards()]),
        node("BottomGroup", pos=[0, -300], size=[500, 130], children=[
            button("ConfirmButton", "&key.UI_Easter_2020_ok", [0, 0], size=(400, 120))])],
        [{"type": "Button"}, animator([clip("Easter2020GiftReward_appear", 0.8, [{"time": 0.8, "function": "OnAnimationFinished"}])],
                                      "Easter2020GiftReward_appear")]))
    # The egg window: egg n of the bonus shows; its bells first, then its items.
    eggs = [node("**Egg%d" % k, size=[220, 260], color="#F48FB1FF", sprite="Easter2020_egg_%d" % k, active=(k == 1))
            for k in range(1, 9)]
    save("Easter2020EggLevelReward", popup("Easter2020EggLevelReward", [
        text("Title", "&key.UI_Easter_2020_egg_title", pos=[0, 320], size=[700, 90], font=50, bold=True),
        node("MiddleGroup", pos=[0, 40], size=[780, 500], children=[
            node("__EggGroup", pos=[0, 110], size=[260, 280], children=eggs), rewards(multiple=True)]),
        node("BottomGroup", pos=[0, -300], size=[500, 130], children=[
            button("ConfirmButton", "&key.UI_Easter_2020_ok", [0, 0], size=(400, 120))])],
        [{"type": "Button"}, animator([clip("Easter2020EggLevelReward_appear", 0.8, [{"time": 0.8, "function": "OnAnimationOver"}])],
                                      "Easter2020EggLevelReward_appear")]))
    # The golden coupon offer: price on the cost button, or the active badge.
    save("Easter2020GoldenCouponActiveNotice", window("Easter2020GoldenCouponActiveNotice", [
        node("Root", size=[820, 820], color=PANEL, sprite="Easter2020_panel", children=[
            text("Title", "&key.UI_Easter_2020_golden_title", pos=[0, 320], size=[700, 90], font=50, bold=True),
            node("TopGroup", pos=[360, 360], size=[90, 90], children=[
                button("CloseButton", "", [0, 0], size=(90, 90), color=RED,
                       children=[text("X", "X", stretch=True, font=50, color=WHITE, bold=True)])]),
            node("Coupon", pos=[0, 110], size=[300, 200], color=GOLD, sprite="Easter2020_golden_coupon"),
            text("Body", "&key.UI_Easter_2020_golden_text", pos=[0, -80], size=[700, 140], font=32),
            node("BottomGroup", pos=[0, -280], size=[500, 130], children=[
                node("__AlreadyActivatedButton", size=[400, 110], color=GREEN, sprite="btn_green", active=False, children=[
                    text("Text", "&key.UI_Easter_2020_golden_active", stretch=True, font=40, color=WHITE, bold=True)]),
                button("CostButton", "", [0, 0], size=(400, 120), color=GOLD, children=[
                    text("__Text", "", stretch=True, font=44, color=WHITE, bold=True)])])])]))
    # The delivered coupon: the whole window closes it once it has appeared.
    save("Easter2020GoldenPropsGetNotice", popup("Easter2020GoldenPropsGetNotice", [
        text("Title", "&key.UI_Easter_2020_golden_title", pos=[0, 320], size=[700, 90], font=50, bold=True),
        node("Coupon", pos=[0, 90], size=[300, 200], color=GOLD, sprite="Easter2020_golden_coupon"),
        text("Body", "&key.UI_Easter_2020_golden_got", pos=[0, -100], size=[700, 140], font=34),
        node("BottomGroup", pos=[0, -290], size=[500, 130], children=[
            button("ConfirmButton", "&key.UI_Easter_2020_ok", [0, 0], size=(400, 120))])],
        [{"type": "Button"}, animator([clip("Easter2020GoldenPropsGetNotice_appear", 0.5,
                                            [{"time": 0.5, "function": "OnAnimationFinished"}])],
                                      "Easter2020GoldenPropsGetNotice_appear")]))
    # The golden props reward: no button; its appear clip ends in OnAnimationOver, which closes it.
    save("Easter2020GoldenPropsReward", popup("Easter2020GoldenPropsReward", [
        text("Title", "&key.UI_Easter_2020_golden_title", pos=[0, 320], size=[700, 90], font=50, bold=True),
        node("MiddleGroup", pos=[0, -40], size=[640, 320], children=[
            node("RewardGroup", stretch=True, children=[
                node("**Reward1", size=[240, 280], children=[
                    node("__Image", pos=[0, 40], size=[180, 180], color=WHITE, sprite="icon_coin"),
                    text("__Text", "", pos=[0, -100], size=[240, 70], font=44, bold=True)])])])],
        [animator([clip("Easter2020GoldenPropsReward_appear", 1.5, [{"time": 1.5, "function": "OnAnimationOver"}])],
                  "Easter2020GoldenPropsReward_appear")]))
    # An egg cell of the event (bound, used by no window).
    state_anim = lambda n: animator([clip(n + "_idle", 0.5)])
    save("Easter2020EggLevelCell1", node("Easter2020EggLevelCell1", size=[160, 200], children=[
        node("__NormalState", size=[140, 170], color="#F48FB1FF", sprite="Easter2020_egg_1", raycast=True,
             comps=[{"type": "Button"}, state_anim("Normal")], children=[
                 node("__Easter2020MainUITipReward", pos=[0, 150], size=[10, 10])]),
        node("__ClaimableState", size=[140, 170], color=GOLD, sprite="Easter2020_egg_1", raycast=True, active=False,
             comps=[{"type": "Button"}, state_anim("Claimable")]),
        node("__ClaimedState", size=[60, 60], color=GREEN, sprite="icon_checked", active=False),
        node("__MultipleState", pos=[50, 70], size=[70, 40], color=RED, sprite="Easter2020_double", active=False,
             comps=[state_anim("Multiple")], children=[text("__MultipleText", "X2", stretch=True, font=24, color=WHITE, bold=True)])]))


entry_and_reward_layouts()
