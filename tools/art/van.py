"""The robbers' van: its body, wheels, the driver and the gunner on the roof, the gun, its
flash and bullets, and the barrels thrown from the back."""

from obstacles import halo
from svg import OUTLINE, Drawing

BALACLAVA, SKIN = "#1c1c22", "#e8b48c"


def van():
    d = Drawing(4.0, 2.4)
    d.ellipse(200, 226, 186, 14, "#00000050")
    # the box at the back, the cab at the front (right)
    d.path("M14 212 L14 40 Q14 22 34 22 L270 22 L270 212 Z", fill="#ececec", stroke=OUTLINE, sw=6)
    d.path("M266 212 L266 70 L320 70 Q338 70 350 88 L386 146 Q392 156 392 170 L392 212 Z",
           fill="#e2e2e2", stroke=OUTLINE, sw=6)
    d.path("M290 84 L320 84 Q330 84 336 94 L362 140 L290 140 Z", fill="#33404d", stroke=OUTLINE, sw=4)
    d.rect(20, 120, 244, 16, "#d8402c")                       # a red stripe, a lettered panel
    d.rect(90, 50, 110, 60, "#f2c230", rx=8, stroke=OUTLINE, sw=4)  # a money-bag sign
    d.path("M130 64 L160 64 L152 74 Q176 86 170 100 L120 100 Q114 86 138 74 Z", fill="#4f9a56", stroke=OUTLINE, sw=4)
    d.path("M140 96 L140 80 L148 80 Q154 80 154 85 Q154 90 148 90 L136 90", stroke="#f2c230", sw=3.5)
    d.line([(20, 40), (20, 206)], "#bdbdbd", 4)               # the back door's seam
    d.rect(26, 150, 34, 12, "#9aa0a8", rx=4)
    d.rect(380, 176, 18, 14, "#fff2a8", rx=4, stroke=OUTLINE, sw=3)
    d.rect(2, 176, 16, 22, "#e0352b", rx=4, stroke=OUTLINE, sw=3)
    d.rect(0, 200, 40, 14, "#9aa0a8", rx=5, stroke=OUTLINE, sw=3)
    d.rect(364, 200, 36, 14, "#9aa0a8", rx=5, stroke=OUTLINE, sw=3)
    return d


def van_wheel():
    d = Drawing(0.7, 0.7)
    d.circle(35, 35, 31, "#1e1e22", stroke=OUTLINE, sw=4)
    d.circle(35, 35, 15, "#b8bcc4", stroke="#6a6e76", sw=3)
    for a in ((35, 22, 35, 48), (22, 35, 48, 35)):
        d.line([(a[0], a[1]), (a[2], a[3])], "#6a6e76", 4)
    return d


def robber_head():
    """The driver in the cab window: a balaclava with eyes, looking back at the hero."""
    d = Drawing(0.5, 0.5)
    d.path("M6 50 Q6 30 25 30 Q44 30 44 50 Z", fill="#3a3a44", stroke=OUTLINE, sw=3)
    d.circle(25, 22, 17, BALACLAVA, stroke=OUTLINE, sw=3)
    d.rect(11, 15, 24, 10, SKIN, rx=5)
    d.circle(17, 20, 3, "#ffffff")
    d.circle(29, 20, 3, "#ffffff")
    d.circle(16, 20, 1.6, OUTLINE)
    d.circle(28, 20, 1.6, OUTLINE)
    d.circle(25, 5, 5, "#c8322a")  # the pompom
    return d


def gunner():
    """The robber who leans out of the roof hatch behind the gun."""
    d = Drawing(0.8, 0.8)
    d.rect(6, 60, 68, 18, "#4a4a52", rx=6, stroke=OUTLINE, sw=4)  # the hatch
    d.path("M16 64 Q16 36 40 36 Q64 36 64 64 Z", fill="#c8322a", stroke=OUTLINE, sw=4)
    d.circle(40, 24, 16, BALACLAVA, stroke=OUTLINE, sw=3)
    d.rect(24, 17, 24, 10, SKIN, rx=5)
    d.circle(30, 22, 2.6, "#ffffff")
    d.circle(40, 22, 2.6, "#ffffff")
    d.path("M24 13 L34 17 M48 13 L40 17", stroke=OUTLINE, sw=3)
    return d


def gun():
    d = Drawing(1.0, 0.3)
    d.rect(6, 8, 70, 12, "#2e2e33", rx=4, stroke=OUTLINE, sw=3)
    d.rect(56, 6, 38, 20, "#4a4a52", rx=5, stroke=OUTLINE, sw=3)
    d.rect(70, 20, 10, 10, "#2e2e33")
    d.rect(2, 10, 8, 8, "#1a1a1e")
    return d


def muzzle_flash():
    d = Drawing(0.5, 0.36)
    d.poly([(50, 18), (30, 4), (28, 14), (2, 18), (28, 22), (30, 32)], "#ffb020")
    d.poly([(50, 18), (34, 10), (14, 18), (34, 26)], "#fff3a0")
    return d


def barrel(colour, hoop):
    d = Drawing(0.84, 1.0)
    d.path("M10 96 Q2 50 10 4 L74 4 Q82 50 74 96 Z", fill=colour, stroke=OUTLINE, sw=5)
    for y in (20, 78):
        d.path(f"M6 {y} L78 {y}", stroke=hoop, sw=8)
    d.line([(24, 12), (22, 88)], "#ffffff", 5, opacity=0.25)
    if colour == "#b33a2e":  # the red one burns
        d.path("M42 34 L54 58 L30 58 Z", fill="#f2c230", stroke=OUTLINE, sw=3)
        d.line([(42, 42), (42, 50)], OUTLINE, 3)
    return d


def bullet():
    d = Drawing(0.5, 0.2)
    d.path("M4 4 L34 4 Q48 10 34 16 L4 16 Z", fill="#ffd23f", stroke=OUTLINE, sw=3)
    d.rect(4, 5, 8, 10, "#c99a20")
    return d


def write(w):
    w.sprite("Van/Body", van(), (0.5, 0.117))
    w.sprite("Van/Outline", halo(3.9, 2.4), (0.5, 0.05))
    w.sprite("Van/Wheel", van_wheel())
    w.sprite("Van/Robber", robber_head())
    w.sprite("Van/GunBase", gunner(), (0.5, 0.1))
    w.sprite("Van/Gun", gun())
    w.sprite("Van/MuzzleFlash", muzzle_flash())
    w.sprite("Van/Barrel", barrel("#6b4a2b", "#3b3b40"), (0.5, 0.0))
    w.sprite("Van/BarrelRed", barrel("#b33a2e", "#3b3b40"), (0.5, 0.0))
    w.sprite("Van/BarrelOutline", halo(1.2, 1.4), (0.5, 0.05))
    w.sprite("Van/Bullet", bullet())
