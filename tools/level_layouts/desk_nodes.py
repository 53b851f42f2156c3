"""Node builders shared by the desk layout scripts: a layout node with its rect and
picture, the three upgrade levels of a device, food spot or plate, and the
cooking device with its phases, burnt state and progress ring. Pictures are flat
coloured rectangles named after their sprites.
"""

def node(name, pos=None, size=None, color=None, sprite=None, children=None, active=None, comps=None, stretch=False, raycast=False):
    n = {"name": name}
    rect = {}
    if stretch:
        rect = {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}
    else:
        if pos is not None: rect["anchoredPosition"] = pos
        rect["sizeDelta"] = size if size is not None else [0, 0]
    n["rect"] = rect
    if active is False: n["active"] = False
    c = list(comps or [])
    if color:
        img = {"type": "Image", "color": color, "raycastTarget": raycast}
        if sprite: img["sprite"] = sprite
        c.insert(0, img)
    if c: n["components"] = c
    if children: n["children"] = children
    return n

def levels(prefix, size, colors, inner=lambda lv: [], pos=None):
    return [node("Level%d" % lv, pos=pos or [0, 0], size=size, color=colors[lv], sprite="%s_lv%d" % (prefix, lv),
                 children=inner(lv), active=(lv == 0)) for lv in range(3)]

def food_levels(prefix, size, color):
    return [node("Level%d" % lv, size=size, color=color, sprite="%s_lv%d" % (prefix, lv), active=(lv == 0)) for lv in range(3)]

def order_picture(name, color):
    # An order's food picture: the level variants sit under "Scale", the
    # picture root the order frame dresses; the served tick beside it.
    return node(name, size=[96, 96], color=color, sprite=name, children=[
        node("Scale", size=[96, 96], children=food_levels(name, [96, 96], color)),
        node("Checked", pos=[30, -30], size=[40, 40], color="#43A047FF", sprite="checked", active=False)])

def ring():
    bars = []
    for name, col in (("GreenBar", "#4CAF50FF"), ("YellowBar", "#FFC107FF"), ("RedBar", "#E53935FF")):
        bar = {"name": "bar", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
               "components": [{"type": "Image", "color": col, "sprite": "ring_" + name.lower(), "raycastTarget": False,
                               "fillAmount": 0}]}
        bars.append(node(name, size=[90, 90], children=[bar], active=False))
    bars.append(node("fireEffect", size=[60, 60], active=False))
    return node("CookProgress", pos=[110, 90], size=[90, 90], children=bars, active=False)

def cook_level(prefix, size, body, foodcol, foodsprite, phases, anchor=None):
    def inner(lv):
        ch = [
            node("Idle", size=size, children=[node("food", size=[size[0] * 0.5, size[1] * 0.35], children=food_levels(foodsprite + "_idle", [size[0] * 0.5, size[1] * 0.35], foodcol), active=False)]),
        ]
        ph = []
        for p in range(phases):
            pf = food_levels("%s_phase%d" % (foodsprite, p), [size[0] * 0.5, size[1] * 0.35], foodcol)
            ph.append(node("Phase%d" % p, size=size, active=False, children=[
                node("food", size=[size[0] * 0.5, size[1] * 0.35], children=pf),
                node("food1", size=[size[0] * 0.5, size[1] * 0.35], active=False),
                node("foodmask", size=[size[0] * 0.5, size[1] * 0.35], active=False)]))
        ch.append(node("Work", size=size, active=False, children=ph))
        ch.append(node("Overcooked", size=size, active=False, children=[
            node("food", size=[size[0] * 0.5, size[1] * 0.35], color="#3E2723FF", sprite="burnt_food", active=False),
            node("food2", size=[size[0] * 0.5, size[1] * 0.35], color="#212121FF", sprite="burnt_food2", active=False)]))
        ch.append(node("TurnOver", pos=[0, size[1] * 0.6], size=[80, 60], color="#FFEB3BFF", sprite="turn_over", active=False))
        ch.append(node("AddIngredients", pos=[0, size[1] * 0.6], size=[80, 60], color="#80DEEAFF", sprite="add_ingredients", active=False))
        ch.append(ring())
        ch.append(node("AnchorNode", pos=anchor or [0, 0], size=[10, 10]))
        ch.append(node("AnimNode", size=[10, 10]))
        return ch
    return inner

def cook_device(name, pos, size, colors, foodcol, foodsprite, phases):
    sets = []
    for vs, cols in (("Normal", colors), ("Ultra", ["#1565C0FF", "#1976D2FF", "#1E88E5FF"])):
        sets.append(node(vs, size=size, active=(vs == "Normal"),
                         children=levels(name.lower() + ("_ultra" if vs == "Ultra" else ""), size, cols,
                                         cook_level(name.lower(), size, None, foodcol, foodsprite, phases, anchor=[0, 20]))))
    return node(name, pos=pos, size=size, children=sets)

