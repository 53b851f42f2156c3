"""The event ghost's two-part order bubble, for the layout scripts.

    from super_order_frame import super_order_frame
    json.dump(super_order_frame(node), open(path, 'w'), indent=1)

`node` is the layout scripts' node builder (make_map1_layouts.node). The code
expects, under the bubble: "OrderFrame0" and "OrderFrame1", each holding
"FoodFrame" (the icon row, filled at run time), "praise" and
"ProgressBar/GreenBar", "ProgressBar/YellowBar", "ProgressBar/RedBar"
(images whose fill amount shows the patience). Six icons of 96 fit one row.
"""


def super_order_frame(node, name="SuperOrderFrame"):
    def bars():
        out = []
        for bar, col in (("GreenBar", "#66BB6AFF"), ("YellowBar", "#FFCA28FF"), ("RedBar", "#EF5350FF")):
            out.append(node(bar, size=[600, 24], color=col, sprite="order_" + bar.lower(),
                            comps=[], active=(bar == "GreenBar")))
        return out

    def part(index, y):
        return node("OrderFrame%d" % index, pos=[0, y], size=[640, 150], color="#FFFFFFE0",
                    sprite="order_bubble_super", children=[
                        node("FoodFrame", pos=[0, 15], size=[600, 100]),
                        node("ProgressBar", pos=[0, -55], size=[600, 24], color="#00000040",
                             sprite="order_bar_bg", children=bars()),
                        node("praise", pos=[300, 60], size=[50, 50], color="#EC407AFF", sprite="praise",
                             active=False)])

    return node(name, pos=[0, 260], size=[640, 320], children=[part(0, 80), part(1, -80)])

