"""What stands on the road: obstacles, cars and pedestrians, and the hero's shadow and crash.
Each is one drawing at the size its collider and template were laid out for; thick dark
outlines keep them readable over every background."""

import math

from svg import OUTLINE, Drawing

SKIN = "#e8b48c"


def halo(w, h):
    """The glow under an obstacle the hero is about to jump: a ring on the road."""
    d = Drawing(w, h)
    cx, cy = d.w / 2, d.h * 0.82
    d.ellipse(cx, cy, d.w * 0.46, d.h * 0.16, "#fff3a0", opacity=0.35)
    d.ellipse(cx, cy, d.w * 0.46, d.h * 0.16, "none", stroke="#ffe14a", sw=8, opacity=0.9)
    return d


def shadow(w, h, alpha=0.35):
    d = Drawing(w, h)
    d.ellipse(d.w / 2, d.h / 2, d.w / 2 - 2, d.h / 2 - 2, "#000000", opacity=alpha * 0.6)
    d.ellipse(d.w / 2, d.h / 2, d.w / 2 * 0.7, d.h / 2 * 0.65, "#000000", opacity=alpha)
    return d


def cones():
    d = Drawing(2.0, 1.0)
    for x in (40, 100, 160):
        d.ellipse(x, 92, 30, 7, "#00000055")
        d.rect(x - 28, 84, 56, 12, "#d65f12", rx=4, stroke=OUTLINE, sw=4)
        d.poly([(x - 20, 86), (x - 6, 10), (x + 6, 10), (x + 20, 86)], "#f57f20", stroke=OUTLINE, sw=5)
        d.poly([(x - 15, 62), (x - 11, 42), (x + 11, 42), (x + 15, 62)], "#ffffff")
        d.poly([(x - 9, 30), (x - 7, 20), (x + 7, 20), (x + 9, 30)], "#ffffff")
    return d


def barrier():
    d = Drawing(2.2, 1.0)
    for x in (32, 188):
        d.rect(x - 6, 30, 12, 66, "#5b5e66", stroke=OUTLINE, sw=4)
        d.rect(x - 20, 88, 40, 10, "#3c3f46", rx=3, stroke=OUTLINE, sw=3)
    d.rect(8, 16, 204, 36, "#f4f4f4", rx=6, stroke=OUTLINE, sw=5)
    for i in range(6):
        x = 20 + i * 34
        d.poly([(x, 18), (x + 16, 18), (x + 2, 50), (x - 14, 50)], "#e0352b")
    d.rect(8, 16, 204, 36, "none", rx=6, stroke=OUTLINE, sw=5)
    d.circle(20, 12, 7, "#ffb020", stroke=OUTLINE, sw=3)
    d.circle(200, 12, 7, "#ffb020", stroke=OUTLINE, sw=3)
    return d


def crates():
    d = Drawing(2.0, 1.4)
    def crate(x, y, w, h):
        d.rect(x, y, w, h, "#c08a48", rx=5, stroke=OUTLINE, sw=5)
        d.rect(x + 8, y + 8, w - 16, h - 16, "none", stroke="#8a5a28", sw=5)
        d.line([(x + 10, y + h - 10), (x + w - 10, y + 10)], "#8a5a28", 7)
        d.line([(x + 12, y + 16), (x + 26, y + 16)], "#e0b070", 4)
    crate(10, 72, 88, 66)
    crate(102, 72, 88, 66)
    crate(56, 6, 88, 66)
    return d


def hatch():
    d = Drawing(2.4, 0.8)
    d.ellipse(95, 40, 92, 32, "#6d6d74", stroke=OUTLINE, sw=5)
    d.ellipse(95, 40, 76, 24, "#0b0b0e")
    d.ellipse(95, 34, 60, 14, "#19191f")
    d.ellipse(196, 50, 40, 16, "#8a8a92", stroke=OUTLINE, sw=4)
    for dx in (-18, 0, 18):
        d.line([(196 + dx - 8, 44), (196 + dx + 8, 56)], "#5e5e66", 3)
    return d


def roadworks():
    d = Drawing(2.8, 1.7)
    for x in (24, 256):
        d.rect(x - 5, 40, 10, 124, "#5b5e66", stroke=OUTLINE, sw=3)
        d.rect(x - 22, 158, 44, 10, "#3c3f46", rx=3)
        d.circle(x, 28, 14, "#ff3b30", stroke=OUTLINE, sw=4)
        d.circle(x - 4, 24, 5, "#ffb0a8")
    d.rect(10, 66, 260, 100, "#f5c518", rx=6, stroke=OUTLINE, sw=5)
    for i in range(8):
        x = 18 + i * 34
        d.poly([(x, 68), (x + 16, 68), (x - 4, 164), (x - 20, 164)], "#1d1d1d")
    d.rect(10, 66, 260, 100, "none", rx=6, stroke=OUTLINE, sw=5)
    d.rect(90, 92, 100, 48, "#ffffff", rx=6, stroke=OUTLINE, sw=4)
    d.path("M104 130 L126 100 L136 116 L148 104 L176 130 Z", fill="#e0352b")  # a digging sign
    return d


# --- Cars: four models on the same footprint (front to the left, wheels on the road) ---

def _wheel(d, x, y=126, r=30):
    d.circle(x, y, r, "#1e1e22", stroke=OUTLINE, sw=4)
    d.circle(x, y, r * 0.5, "#b8bcc4", stroke="#6a6e76", sw=3)
    d.circle(x, y, r * 0.15, "#4a4e56")


def _car(colour, dark, body, cabin, windows, extras=()):
    d = Drawing(3.2, 1.8)
    d.ellipse(160, 158, 150, 14, "#00000050")
    d.path(body, fill=colour, stroke=OUTLINE, sw=6)
    d.path(cabin, fill=colour, stroke=OUTLINE, sw=6)
    for w in windows:
        d.path(w, fill="#bfe3f2", stroke=OUTLINE, sw=4)
    d.line([(40, 112), (280, 112)], dark, 5)
    d.rect(4, 96, 20, 14, "#fff2a8", rx=4, stroke=OUTLINE, sw=3)    # headlight
    d.rect(298, 96, 16, 14, "#e0352b", rx=4, stroke=OUTLINE, sw=3)  # tail light
    d.rect(0, 120, 32, 12, "#9aa0a8", rx=5, stroke=OUTLINE, sw=3)   # bumpers
    d.rect(290, 120, 30, 12, "#9aa0a8", rx=5, stroke=OUTLINE, sw=3)
    for extra in extras:
        extra(d)
    _wheel(d, 72)
    _wheel(d, 250)
    return d


def sedan():
    return _car("#d64541", "#9a2c2a",
                "M10 132 L8 100 Q10 84 40 80 L290 78 Q314 80 314 100 L314 132 Z",
                "M70 82 L104 38 Q110 32 124 32 L226 32 Q240 32 248 42 L276 82 Z",
                ["M86 80 L112 44 L166 44 L166 80 Z", "M176 80 L176 44 L232 44 Q238 44 242 50 L262 80 Z"])


def taxi():
    def checker(d):
        for i in range(10):
            d.rect(46 + i * 24, 100, 12, 8, OUTLINE)
            d.rect(58 + i * 24, 92, 12, 8, OUTLINE)
        d.rect(136, 12, 54, 20, "#fff6c0", rx=5, stroke=OUTLINE, sw=4)
        for i in range(4):
            d.rect(142 + i * 11, 17 + (i % 2) * 6, 6, 6, OUTLINE)
    return _car("#f2c02a", "#b88f12",
                "M10 132 L8 102 Q10 86 40 82 L290 80 Q314 82 314 102 L314 132 Z",
                "M76 84 L108 42 Q114 34 128 34 L220 34 Q234 34 242 44 L270 84 Z",
                ["M92 82 L116 48 L166 48 L166 82 Z", "M176 82 L176 48 L226 48 Q232 48 236 54 L256 82 Z"],
                [checker])


def hatchback():
    def roof_rack(d):
        d.line([(110, 22), (250, 22)], "#3c3f46", 6)
        d.line([(130, 22), (130, 32)], "#3c3f46", 5)
        d.line([(230, 22), (230, 32)], "#3c3f46", 5)
    return _car("#3a6fd8", "#2a52a3",
                "M10 132 L8 104 Q12 86 46 80 L286 76 Q312 78 312 104 L312 132 Z",
                "M64 82 L108 34 Q114 28 128 28 L286 30 Q300 32 300 50 L300 80 Z",
                ["M82 80 L116 40 L178 40 L178 80 Z", "M188 80 L188 40 L282 42 Q290 42 290 52 L290 80 Z"],
                [roof_rack])


def pickup():
    def rust(d):
        d.circle(270, 104, 9, "#8a5a2a", opacity=0.8)
        d.circle(60, 110, 6, "#8a5a2a", opacity=0.8)
        d.rect(190, 52, 118, 30, "#6b4a2b", stroke=OUTLINE, sw=4)  # junk in the back
        d.line([(200, 52), (230, 40), (262, 52)], "#9a9a9a", 6)
    return _car("#4f9a56", "#2d6a38",
                "M10 132 L8 100 Q10 86 36 82 L314 82 L314 132 Z",
                "M52 84 L84 36 Q90 30 104 30 L176 30 L184 84 Z",
                ["M70 82 L96 42 L168 42 L170 82 Z"],
                [rust])


# --- People ---

def _figure(d, coat, legs, scarf, hunched=0, bag=None, stride=0):
    """A passer-by seen from the side; `stride` spreads the feet (pixels) for a step."""
    x = 40 + hunched
    d.ellipse(40, 176, 30, 6, "#00000050")
    d.outlined_line([(34, 120), (30 - stride, 168)], legs, 14, border=4)
    d.outlined_line([(48, 120), (52 + stride, 168)], legs, 14, border=4)
    d.rect(20 - stride, 164, 20, 10, "#2a2222", rx=4)
    d.rect(44 + stride, 164, 20, 10, "#2a2222", rx=4)
    d.path(f"M{x - 24} 64 Q{x - 28} 128 {x - 22} 132 L{x + 24} 132 Q{x + 28} 128 {x + 22} 64 Q{x} 52 {x - 24} 64 Z",
           fill=coat, stroke=OUTLINE, sw=5)
    d.outlined_line([(x + 14, 70), (x + 20, 104), (x + 24, 124)], coat, 12, border=4)
    d.circle(x + 24, 126, 6, SKIN, stroke=OUTLINE, sw=3)
    if bag:
        d.rect(x + 14, 118, 24, 22, bag, rx=4, stroke=OUTLINE, sw=4)
    d.rect(x - 22, 56, 44, 12, scarf, rx=6, stroke=OUTLINE, sw=4)


def _head(d, x, y, hair, granny=False):
    d.circle(x, y, 20, SKIN, stroke=OUTLINE, sw=5)
    d.circle(x - 9, y - 2, 3, OUTLINE)  # looking left, at the oncoming hero
    d.path(f"M{x - 16} {y + 9} L{x - 8} {y + 8}", stroke=OUTLINE, sw=3)
    if granny:
        d.path(f"M{x - 22} {y - 2} Q{x - 20} {y - 28} {x + 4} {y - 24} Q{x + 26} {y - 20} {x + 20} {y + 6} Z",
               fill="#d8d8dc", stroke=OUTLINE, sw=4)
        d.circle(x + 18, y - 16, 9, "#d8d8dc", stroke=OUTLINE, sw=4)
        d.circle(x - 9, y - 2, 7, "none", stroke=OUTLINE, sw=2.5)
    else:
        d.path(f"M{x - 22} {y - 4} Q{x - 18} {y - 30} {x + 6} {y - 24} Q{x + 24} {y - 18} {x + 20} {y + 6} Z",
               fill=hair, stroke=OUTLINE, sw=4)


def pedestrian_body(stride=0):
    d = Drawing(0.8, 1.8)
    _figure(d, "#8e44ad", "#2b2f45", "#e74c3c", bag="#3b6ea8", stride=stride)
    return d


def granny_body(stride=0):
    d = Drawing(0.8, 1.8)
    _figure(d, "#8c9a9b", "#5a4e55", "#d9a03a", hunched=-4, bag="#7a3a5a", stride=stride)
    return d


def pedestrian_head():
    d = Drawing(0.6, 0.6)
    _head(d, 30, 32, "#5a3220")
    return d


def granny_head():
    d = Drawing(0.6, 0.6)
    _head(d, 30, 32, None, granny=True)
    return d


def burst(w, h, colour, points=9):
    """A comic bang for a crash."""
    d = Drawing(w, h)
    cx, cy = d.w / 2, d.h / 2
    star = []
    for i in range(points * 2):
        a = math.pi * i / points
        r = 1.0 if i % 2 == 0 else 0.55
        star.append((cx + math.cos(a) * (d.w / 2 - 4) * r, cy + math.sin(a) * (d.h / 2 - 4) * r))
    d.poly(star, colour, stroke=OUTLINE, sw=4)
    return d


def write(w):
    w.sprite("Obstacles/Cones", cones(), (0.5, 0.04))
    w.sprite("Obstacles/ConesOutline", halo(2.0, 1.2), (0.5, 0.05))
    w.sprite("Obstacles/Barrier", barrier(), (0.5, 0.02))
    w.sprite("Obstacles/BarrierOutline", halo(2.4, 1.4), (0.5, 0.05))
    w.sprite("Obstacles/Crates", crates(), (0.5, 0.014))
    w.sprite("Obstacles/CratesOutline", halo(2.3, 1.7), (0.5, 0.05))
    w.sprite("Obstacles/Hatch", hatch(), (0.4, 0.5))
    w.sprite("Obstacles/HatchOutline", halo(2.4, 1.1), (0.5, 0.5))
    w.sprite("Obstacles/Roadworks", roadworks(), (0.5, 0.012))
    w.sprite("Obstacles/CarOutline", halo(3.4, 2.1), (0.5, 0.05))
    w.sprite("Obstacles/CarRed", sedan(), (0.5, 0.133))
    w.sprite("Obstacles/CarYellow", taxi(), (0.5, 0.133))
    w.sprite("Obstacles/CarBlue", hatchback(), (0.5, 0.133))
    w.sprite("Obstacles/CarGreen", pickup(), (0.5, 0.133))
    w.sprite("Obstacles/PedestrianBody", pedestrian_body(), (0.5, 0.02))
    w.sprite("Obstacles/PedestrianGrannyBody", granny_body(), (0.5, 0.02))
    w.sprite("Obstacles/PedestrianStep", pedestrian_body(8), (0.5, 0.02))
    w.sprite("Obstacles/PedestrianGrannyStep", granny_body(5), (0.5, 0.02))
    w.sprite("Obstacles/PedestrianHead", pedestrian_head(), (0.5, 0.5))
    w.sprite("Obstacles/PedestrianGrannyHead", granny_head(), (0.5, 0.5))
    w.sprite("Hero/Shadow", shadow(0.9, 0.25))
    w.sprite("Hero/CrashBurstRed", burst(1.1, 1.0, "#ff4b3e"))
    w.sprite("Hero/CrashBurstOrange", burst(1.3, 0.8, "#ff8c2a", 7))
    w.sprite("Hero/CrashBurstYellow", burst(1.2, 0.9, "#ffd23f", 11))
