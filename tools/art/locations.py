"""The three locations' backdrops, layer by layer: sky, far skyline and landmarks (still),
buildings (scroll slowly), street furniture, pavement, kerb and road (scroll with the run).
Each location keeps its own palette and silhouettes so it reads at a glance: the Center's
stone blocks and spires, the Harbor's cranes, ships and containers, the Ghetto's brick,
chimneys and dusk."""

import random

from svg import OUTLINE, Drawing

LOCATIONS = {
    "Center": dict(sky=("#5aa6e8", "#cfe8f7"), far="#8fb0cc", far_lit="#dbe7f0",
                   walls=("#d9c29a", "#8fa7c4", "#b5674f"), trim="#f2ead8", roof="#5b4a45",
                   glass="#ffe9a8", frame="#f4f1ea", pavement=("#c9c3b6", "#b3ac9e"),
                   kerb="#e8e4da", road=("#43464e", "#3a3d44"), pole="#2f3640", lamp="#fff2b0",
                   bin="#3c8d5a", post="#d13b2f"),
    "Harbor": dict(sky=("#8fb3c9", "#e3edf0"), far="#5d7f94", far_lit="#9fbccc",
                   walls=("#2f6fa8", "#b8442f", "#e8a33a"), trim="#d9dee2", roof="#3f4b57",
                   glass="#cfe3ea", frame="#5a6670", pavement=("#a39e93", "#8f8a80"),
                   kerb="#f0c020", road=("#55534d", "#4a4843"), pole="#30343a", lamp="#f7f7f0",
                   bin="#9b7a4a", post="#f0c020"),
    "Ghetto": dict(sky=("#6a4a78", "#f0a066"), far="#5a4048", far_lit="#f2b36a",
                   walls=("#8a4a38", "#6d5a4f", "#7a6a52"), trim="#b0a090", roof="#3a2f2c",
                   glass="#3b3836", frame="#5a4c44", pavement=("#857c70", "#766d62"),
                   kerb="#9a9186", road=("#34312f", "#2b2928"), pole="#403a36", lamp="#f2a64a",
                   bin="#4f5a3a", post="#262424"),
}


def sky(p):
    d = Drawing(40, 10)
    fill = d.gradient("sky", [(0, p["sky"][0]), (0.75, p["sky"][1]), (1, p["sky"][1])])
    d.rect(0, 0, d.w, d.h, fill)
    rng = random.Random(3)
    for _ in range(14):  # soft clouds
        x, y = rng.uniform(0, d.w), rng.uniform(60, 330)
        for dx, dy, r in ((0, 0, 46), (50, -16, 56), (104, 0, 44), (52, 14, 50)):
            d.ellipse(x + dx, y + dy, r * 1.3, r * 0.7, "#ffffff", opacity=0.55)
    return d


def skyline(name, p):
    d = Drawing(40, 2.2)
    rng = random.Random({"Center": 1, "Harbor": 2, "Ghetto": 4}[name])
    x = 0
    while x < d.w:
        w = rng.uniform(80, 190)
        if name == "Harbor":
            h = rng.uniform(40, 110)
        else:
            h = rng.uniform(70, 210)
        top = d.h - h
        d.rect(x, top, w, h + 2, p["far"])
        if name == "Center" and rng.random() < 0.4:  # a stepped tower with a little spire
            d.rect(x + w * 0.25, top - 30, w * 0.5, 32, p["far"])
            d.rect(x + w * 0.47, top - 60, w * 0.06, 32, p["far"])
        if name == "Ghetto" and rng.random() < 0.35:  # a factory stack
            d.rect(x + w * 0.6, top - 70, 16, 72, p["far"])
        for wy in range(int(top) + 14, int(d.h) - 10, 26):
            for wx in range(int(x) + 10, int(x + w) - 12, 22):
                if rng.random() < 0.45:
                    d.rect(wx, wy, 9, 12, p["far_lit"], opacity=0.7)
        x += w + rng.uniform(0, 24)
    if name == "Harbor":  # the sea in front of the far shore
        d.rect(0, d.h - 36, d.w, 36, "#3f7fa0")
        for i in range(0, int(d.w), 60):
            d.path(f"M{i} {d.h - 24} q15 -6 30 0", stroke="#8fc3da", sw=3)
    return d


def window(name, p):
    d = Drawing(0.5, 0.6)
    if name == "Ghetto":
        d.rect(3, 3, 44, 54, p["glass"], stroke=OUTLINE, sw=4)
        d.rect(3, 3, 44, 54, "none", stroke=p["frame"], sw=3)
        for x in (14, 25, 36):  # bars
            d.line([(x, 5), (x, 55)], "#26221f", 3)
        d.line([(8, 40), (20, 30), (28, 46)], "#6a625c", 2)
        return d
    if name == "Harbor":  # a louvred vent: at home in a container or a warehouse wall
        d.rect(5, 5, 40, 50, "#d9dee2", rx=3, stroke=OUTLINE, sw=3)
        for y in range(12, 52, 8):
            d.line([(10, y), (40, y + 3)], "#5a6670", 3.5)
        return d
    d.rect(3, 3, 44, 54, p["frame"], rx=2, stroke=OUTLINE, sw=3)
    d.rect(9, 9, 32, 42, p["glass"])
    d.line([(25, 9), (25, 51)], p["frame"], 3)
    d.line([(9, 28), (41, 28)], p["frame"], 3)
    d.poly([(11, 11), (20, 11), (11, 22)], "#ffffff", opacity=0.5)
    if name == "Center":
        d.rect(0, 52, 50, 7, p["trim"], stroke=OUTLINE, sw=2)
    return d


def building(name, p, w, h, style):
    d = Drawing(w, h)
    W, H = d.w, d.h
    wall = p["walls"][style]
    if name == "Center":
        d.rect(4, 14, W - 8, H - 14, wall, stroke=OUTLINE, sw=5)
        d.rect(0, 4, W, 16, p["trim"], stroke=OUTLINE, sw=4)       # cornice
        d.rect(4, H - 26, W - 8, 26, "#7a6a5a", stroke=OUTLINE, sw=4)  # plinth
        for y in range(40, int(H) - 30, 30):
            d.line([(8, y), (W - 8, y)], "#000000", 1.5, opacity=0.08)
        if style == 1:  # a shop with an awning
            for i in range(int((W - 20) // 40)):
                d.poly([(10 + i * 40, H - 80), (50 + i * 40, H - 80), (46 + i * 40, H - 56), (14 + i * 40, H - 56)],
                       "#d8402c" if i % 2 else "#f4f1ea", stroke=OUTLINE, sw=3)
    elif name == "Harbor":
        if style == 0:  # a stack of containers
            colours = ["#2f6fa8", "#b8442f", "#e8a33a", "#4f9a56", "#8a8f96"]
            rows = int(H // 60)
            for r in range(rows):
                y = H - (r + 1) * 60
                for c, cw in enumerate((W * 0.5, W * 0.5)):
                    col = colours[(r * 2 + c) % len(colours)]
                    x = c * W * 0.5
                    d.rect(x + 2, y + 2, cw - 4, 56, col, stroke=OUTLINE, sw=4)
                    for rx in range(int(x) + 10, int(x + cw) - 6, 10):
                        d.line([(rx, y + 8), (rx, y + 52)], "#000000", 2, opacity=0.2)
        else:  # a warehouse with a corrugated front and a big door
            d.rect(4, 30, W - 8, H - 30, wall, stroke=OUTLINE, sw=5)
            d.poly([(0, 34), (W / 2, 2), (W, 34)], p["roof"], stroke=OUTLINE, sw=5)
            for x in range(12, int(W) - 8, 12):
                d.line([(x, 36), (x, H - 4)], "#000000", 2.5, opacity=0.18)
            d.rect(W * 0.32, H - 110, W * 0.36, 110, "#59626a", stroke=OUTLINE, sw=4)
            for y in range(int(H) - 100, int(H), 14):
                d.line([(W * 0.33, y), (W * 0.67, y)], "#3f464c", 3)
    else:
        d.rect(4, 14, W - 8, H - 14, wall, stroke=OUTLINE, sw=5)
        for y in range(24, int(H), 16):  # brick courses
            off = 0 if (y // 16) % 2 else 14
            d.line([(8, y), (W - 8, y)], "#000000", 1.5, opacity=0.15)
            for x in range(12 + off, int(W) - 8, 28):
                d.line([(x, y), (x, y + 16)], "#000000", 1.5, opacity=0.12)
        d.rect(0, 4, W, 14, p["roof"], stroke=OUTLINE, sw=4)
        if style == 1:  # a shuttered shop under graffiti
            d.rect(W * 0.15, H - 90, W * 0.7, 90, "#8a8f96", stroke=OUTLINE, sw=4)
            for y in range(int(H) - 84, int(H), 10):
                d.line([(W * 0.16, y), (W * 0.84, y)], "#5e636a", 2.5)
            d.path(f"M{W * 0.2} {H - 40} q20 -30 40 0 t40 0 t40 0", stroke="#e0358a", sw=9)
            d.path(f"M{W * 0.5} {H - 60} q20 -20 30 10 t40 -10", stroke="#3ad0c0", sw=7)
        else:  # a fire escape down the side
            x = W * 0.86
            d.line([(x, 40), (x, H - 40)], "#26221f", 4)
            for y in range(60, int(H) - 40, 90):
                d.rect(W * 0.7, y, W * 0.3 - 6, 6, "#26221f")
                d.line([(W * 0.7, y), (W * 0.7, y - 24), (W - 6, y - 24)], "#26221f", 3)
    return d


def strip(p, w, h, colours, joints):
    d = Drawing(w, h)
    d.rect(0, 0, d.w, d.h, colours[0])
    for x in range(0, int(d.w), joints):
        d.line([(x, 0), (x, d.h)], colours[1], 3)
    d.line([(0, 2), (d.w, 2)], colours[1], 4)
    return d


def road(name, p):
    d = Drawing(40, 4.9)
    fill = d.gradient("road", [(0, p["road"][1]), (0.5, p["road"][0]), (1, p["road"][1])])
    d.rect(0, 0, d.w, d.h, fill)
    rng = random.Random(7)
    for _ in range(140):  # grit, patches and cracks
        x, y = rng.uniform(0, d.w), rng.uniform(10, d.h - 10)
        d.ellipse(x, y, rng.uniform(4, 16), rng.uniform(2, 6), "#000000", opacity=0.12)
    if name != "Center":
        for _ in range(18):
            x, y = rng.uniform(0, d.w), rng.uniform(40, d.h - 40)
            d.path(f"M{x:.0f} {y:.0f} l{rng.uniform(10, 30):.0f} {rng.uniform(-12, 12):.0f} l{rng.uniform(10, 30):.0f} {rng.uniform(-12, 12):.0f}",
                   stroke="#1a1918", sw=3, opacity=0.6)
    return d


def kerb(name, p):
    d = Drawing(40, 0.14)
    d.rect(0, 0, d.w, d.h, p["kerb"])
    if name == "Harbor":  # hazard stripes along the quay
        for x in range(0, int(d.w), 40):
            d.poly([(x, 0), (x + 20, 0), (x + 12, d.h), (x - 8, d.h)], "#1d1d1d")
    d.line([(0, d.h - 2), (d.w, d.h - 2)], "#000000", 3, opacity=0.35)
    return d


def pole(p):
    d = Drawing(0.14, 2.4)
    d.rect(3, 0, 8, d.h, p["pole"], stroke=OUTLINE, sw=2)
    d.rect(0, d.h - 16, 14, 16, p["pole"], stroke=OUTLINE, sw=2)
    return d


def lamp(p):
    d = Drawing(0.5, 0.25)
    d.path("M2 8 Q25 -4 48 8 L40 16 L10 16 Z", fill=p["pole"], stroke=OUTLINE, sw=3)
    d.ellipse(25, 18, 16, 6, p["lamp"], stroke=OUTLINE, sw=2)
    return d


def bin_(name, p):
    d = Drawing(0.5, 0.7)
    d.rect(6, 12, 38, 56, p["bin"], rx=5, stroke=OUTLINE, sw=4)
    d.rect(2, 6, 46, 10, p["bin"], rx=4, stroke=OUTLINE, sw=3)
    for x in (16, 25, 34):
        d.line([(x, 22), (x, 60)], "#000000", 2.5, opacity=0.25)
    if name == "Ghetto":
        d.path("M10 6 Q20 -4 30 4", stroke="#8a8f96", sw=4)
    return d


def post(name, p):
    d = Drawing(0.3, 0.45)
    if name == "Center":  # a fire hydrant
        d.rect(7, 12, 16, 30, p["post"], rx=4, stroke=OUTLINE, sw=3)
        d.rect(2, 20, 26, 8, p["post"], rx=3, stroke=OUTLINE, sw=2.5)
        d.ellipse(15, 10, 9, 6, p["post"], stroke=OUTLINE, sw=2.5)
    else:  # a bollard
        d.rect(7, 6, 16, 38, p["post"], rx=6, stroke=OUTLINE, sw=3)
        d.rect(7, 14, 16, 6, "#1d1d1d" if name == "Harbor" else "#8a8f96")
    return d


def spire():
    d = Drawing(1.2, 4.5)
    c = "#7f9bb4"
    d.rect(10, 250, 100, 200, c)
    d.rect(25, 150, 70, 102, c)
    d.rect(38, 80, 44, 72, c)
    d.poly([(50, 82), (60, 10), (70, 82)], c)
    d.circle(60, 12, 7, "#e8c040")
    for y in range(170, 440, 28):
        for x in range(20, 100, 18):
            if 150 < y < 250 and not 30 < x < 90:
                continue
            d.rect(x, y, 8, 12, "#dbe7f0", opacity=0.6)
    return d


def sun():
    d = Drawing(1.3, 1.3)
    d.circle(65, 65, 62, "#fff3b0", opacity=0.45)
    d.circle(65, 65, 46, "#ffe27a")
    return d


def ship():
    d = Drawing(6, 1.1)
    d.path("M20 60 L580 60 L540 106 L60 106 Z", fill="#3f4b57", stroke=OUTLINE, sw=4)
    d.rect(20, 60, 560, 10, "#b8442f")
    colours = ["#2f6fa8", "#b8442f", "#e8a33a", "#4f9a56", "#d9dee2"]
    for i in range(14):
        for j in range(2):
            d.rect(90 + i * 30, 14 + j * 23, 28, 22, colours[(i + j * 3) % 5], stroke=OUTLINE, sw=2)
    d.rect(500, 4, 50, 56, "#e6e6e6", stroke=OUTLINE, sw=3)
    d.rect(508, 14, 34, 8, "#33404d")
    return d


def crane_mast():
    d = Drawing(0.35, 3.9)
    c = "#e8a33a"
    d.rect(2, 0, 10, d.h, c, stroke=OUTLINE, sw=2)
    d.rect(23, 0, 10, d.h, c, stroke=OUTLINE, sw=2)
    for y in range(0, int(d.h), 30):
        d.line([(7, y), (28, y + 30)], c, 4)
    return d


def crane_jib():
    d = Drawing(4.5, 0.3)
    c = "#e8a33a"
    d.rect(0, 4, d.w, 8, c, stroke=OUTLINE, sw=2)
    d.rect(0, 20, d.w, 8, c, stroke=OUTLINE, sw=2)
    for x in range(0, int(d.w), 24):
        d.line([(x, 8), (x + 24, 24)], c, 3.5)
    return d


def crane_cable():
    d = Drawing(0.05, 1.6)
    d.line([(2.5, 0), (2.5, d.h - 8)], "#3a3a3a", 2)
    d.rect(0, d.h - 10, 5, 10, "#3a3a3a")
    return d


def smog():
    d = Drawing(30, 1.4)
    rng = random.Random(9)
    for _ in range(40):
        d.ellipse(rng.uniform(0, d.w), rng.uniform(40, 100), rng.uniform(80, 200), rng.uniform(20, 40),
                  "#b89b80", opacity=0.35)
    return d


def chimney():
    d = Drawing(0.6, 3.6)
    d.poly([(10, d.h), (18, 20), (42, 20), (50, d.h)], "#5a4048")
    d.rect(14, 10, 32, 14, "#4a3038")
    for y in (80, 90):
        d.rect(17, y, 26, 6, "#a8584a")
    return d


def water_tower():
    d = Drawing(1.6, 1.2)
    c = "#5a4048"
    for x in (30, 70, 90, 130):
        d.line([(x, 70), (x + (80 - x) * 0.15, 120)], c, 5)
    d.rect(22, 24, 116, 50, c, rx=6)
    d.poly([(16, 26), (80, 0), (144, 26)], c)
    return d


def lane_mark():
    d = Drawing(1.2, 0.12)
    d.rect(0, 0, d.w, d.h, "#f0f0e8", rx=3)
    return d


def write(w):
    for name, p in LOCATIONS.items():
        base = f"Locations/{name}/"
        w.sprite(base + "Sky", sky(p))
        w.sprite(base + "Skyline", skyline(name, p), (0.5, 0))
        w.sprite(base + "Window", window(name, p))
        w.sprite(base + "Tall", building(name, p, 3, 3.0, 0), (0.5, 0))
        w.sprite(base + "Wide", building(name, p, 4.2, 2.6, 1), (0.5, 0))
        w.sprite(base + "Low", building(name, p, 3.2, 1.9, 2), (0.5, 0))
        w.sprite(base + "Sidewalk", strip(p, 40, 1.0, p["pavement"], 60))
        w.sprite(base + "Road", road(name, p))
        w.sprite(base + "Kerb", kerb(name, p))
        w.sprite(base + "Pole", pole(p), (0.5, 0))
        w.sprite(base + "Lamp", lamp(p))
        w.sprite(base + "Bin", bin_(name, p), (0.5, 0))
        w.sprite(base + "Post", post(name, p), (0.5, 0))
    w.sprite("Locations/Center/Spire", spire(), (0.5, 0))
    w.sprite("Locations/Center/Sun", sun())
    w.sprite("Locations/Harbor/Ship", ship(), (0.5, 0))
    w.sprite("Locations/Harbor/CraneMast", crane_mast(), (0.5, 0))
    w.sprite("Locations/Harbor/CraneJib", crane_jib())
    w.sprite("Locations/Harbor/CraneCable", crane_cable(), (0.5, 1))
    w.sprite("Locations/Ghetto/Smog", smog())
    w.sprite("Locations/Ghetto/Chimney", chimney(), (0.5, 0))
    w.sprite("Locations/Ghetto/WaterTower", water_tower())
    w.sprite("Locations/LaneMark", lane_mark())
