"""The interface's drawings: the chase bar's hero and van, the upgrades' icons, the studio's
logo, the van's exhaust puffs and banknotes, the settings' slider knob and the hub, the hero's
base in a garage."""

from hero import HAIR, JACKET, SKIN
from svg import OUTLINE, Drawing

NIGHT, GOLD, CREAM = "#16202b", "#f2b233", "#f4f1ea"


def hero_icon():
    """The hero's head and shoulders, facing the van, small enough for the chase bar."""
    d = Drawing(0.44, 0.44)
    d.path("M4 44 Q4 28 22 28 Q40 28 40 44 Z", fill=JACKET, stroke=OUTLINE, sw=3)
    d.circle(22, 19, 13, SKIN, stroke=OUTLINE, sw=3)
    d.path("M9 20 Q7 6 20 4 Q32 3 38 8 L31 10 Q24 9 18 14 Q15 18 15 24 Z", fill=HAIR,
           stroke=OUTLINE, sw=2.5)
    d.ellipse(28, 18, 2, 2.6, OUTLINE)
    d.path("M25 26 L31 25.5", stroke=OUTLINE, sw=2)
    return d


def van_icon():
    """The van from the side, box and cab, for the chase bar."""
    d = Drawing(0.64, 0.38)
    d.path("M3 30 L3 6 Q3 3 6 3 L42 3 L42 30 Z", fill="#ececec", stroke=OUTLINE, sw=3)
    d.path("M41 30 L41 11 L52 11 Q56 11 58 15 L61 22 L61 30 Z", fill="#e2e2e2", stroke=OUTLINE,
           sw=3)
    d.path("M45 14 L51 14 L55 21 L45 21 Z", fill="#33404d")
    d.rect(5, 17, 35, 4, "#d8402c")
    for x in (14, 50):
        d.circle(x, 31, 5.5, "#1e1e22", stroke=OUTLINE, sw=2)
        d.circle(x, 31, 2.2, "#b8bcc4")
    return d


def _badge(d, colour):
    d.circle(50, 50, 46, colour, stroke=OUTLINE, sw=5)
    d.circle(50, 50, 38, "none", stroke="#ffffff", sw=3, opacity=0.35)


def upgrade_trick():
    """A somersault: the hero's path turning a full circle over a barrier."""
    d = Drawing(1.0, 1.0)
    _badge(d, "#f2a23a")
    d.rect(30, 70, 40, 8, "#ffffff", rx=3, stroke=OUTLINE, sw=3)
    d.rect(36, 70, 8, 8, "#d8402c")
    d.rect(54, 70, 8, 8, "#d8402c")
    d.path("M28 62 Q22 30 50 24 Q78 22 74 50", stroke=OUTLINE, sw=10)
    d.path("M28 62 Q22 30 50 24 Q78 22 74 50", stroke="#ffffff", sw=5)
    d.poly([(66, 46), (82, 46), (74, 60)], "#ffffff", stroke=OUTLINE, sw=3)
    d.circle(50, 44, 7, SKIN, stroke=OUTLINE, sw=3)
    return d


def upgrade_fight():
    """A clenched fist."""
    d = Drawing(1.0, 1.0)
    _badge(d, "#d9534f")
    d.path("M30 42 Q30 32 39 32 L64 32 Q72 32 72 42 L72 62 Q72 78 56 78 L44 78 Q30 78 30 64 Z",
           fill=SKIN, stroke=OUTLINE, sw=4)
    for x in (36, 47, 58):
        d.path(f"M{x} 33 L{x} 46", stroke=OUTLINE, sw=3)
    d.path("M30 50 Q42 46 50 54 Q46 62 34 60", fill=SKIN, stroke=OUTLINE, sw=3.5)
    d.path("M36 86 L64 86 L64 78 L36 78 Z", fill=JACKET, stroke=OUTLINE, sw=3.5)
    d.path("M22 26 L28 32 M50 14 L50 22 M78 26 L72 32", stroke="#ffffff", sw=4)
    return d


def upgrade_shawarma():
    """A shawarma in its paper, steaming."""
    d = Drawing(1.0, 1.0)
    _badge(d, "#e8c76a")
    d.path("M36 40 Q50 14 64 40 L61 84 L39 84 Z", fill="#d9a05b", stroke=OUTLINE, sw=3.5)
    d.ellipse(50, 35, 12, 6, "#9c4426")
    d.ellipse(45, 32, 6, 3.5, "#6fb33a")
    d.ellipse(56, 33, 5, 3, "#e0352b")
    d.path("M34 56 L66 51 L63 84 L37 84 Z", fill=CREAM, stroke=OUTLINE, sw=3.5)
    d.path("M38 64 L63 60", stroke="#c8322a", sw=3)
    d.path("M30 24 Q26 18 30 12 M70 24 Q74 18 70 12", stroke="#ffffff", sw=3.5, opacity=0.8)
    return d


def studio_logo():
    """The studio's mark: a V of two speed strokes over a road running into the distance."""
    d = Drawing(2.2, 2.2)
    d.rect(10, 10, 200, 200, NIGHT, rx=44, stroke=GOLD, sw=8)
    d.poly([(70, 196), (150, 196), (118, 118), (102, 118)], "#2a3746")
    d.line([(110, 190), (110, 176)], "#f4f1ea", 5)
    d.line([(110, 160), (110, 150)], "#f4f1ea", 4)
    d.line([(110, 138), (110, 132)], "#f4f1ea", 3)
    d.poly([(38, 40), (78, 40), (110, 128), (96, 150)], GOLD, stroke=OUTLINE, sw=5)
    d.poly([(182, 40), (142, 40), (110, 128), (124, 150)], "#e8742c", stroke=OUTLINE, sw=5)
    for y, x0 in ((60, 24), (80, 30), (100, 36)):
        d.line([(x0, y), (x0 + 12, y)], GOLD, 5)
    d.poly([(110, 20), (116, 34), (131, 35), (119, 44), (123, 58), (110, 50), (97, 58), (101, 44),
            (89, 35), (104, 34)], "#ffffff")
    return d


def smoke_puff():
    """A soft grey puff of exhaust; the particles tint and fade it."""
    d = Drawing(0.5, 0.5)
    for cx, cy, r, colour in ((20, 29, 15, "#c9ccd2"), (31, 23, 14, "#d9dce1"),
                              (28, 32, 13, "#cfd2d8"), (24, 22, 9, "#eceef1")):
        d.circle(cx, cy, r, colour, opacity=0.85)
    return d


def banknote():
    """A banknote blown off the van, white so that the particles' colour shows."""
    d = Drawing(0.5, 0.28)
    d.rect(2, 2, 46, 24, "#ffffff", rx=3, stroke="#5d7d58", sw=2)
    d.circle(25, 14, 6, "none", stroke="#5d7d58", sw=2)
    d.rect(6, 6, 6, 16, "#d7e8d2")
    d.rect(38, 6, 6, 16, "#d7e8d2")
    return d


def slider_knob():
    d = Drawing(0.4, 0.4)
    d.circle(20, 21, 17, "#00000040")
    d.circle(20, 19, 16, "#fafafa", stroke=OUTLINE, sw=3)
    d.circle(20, 19, 7, GOLD)
    return d


def hub_garage():
    """The hero's base: a garage at night with a map of the city, a punching bag and a
    workbench with his sneakers. The wall and the floor run past a 16:9 screen on
    every side, so that the hub's screen can cover any window from 4:3 to 21:9 without
    stretching it."""
    width, height, floor = 1710, 960, 680
    d = Drawing(width / 100, height / 100)
    d.rect(0, 0, width, height, "#1f2833")
    for row in range(0, floor, 40):                                      # the brick wall
        shift = 0 if (row // 40) % 2 == 0 else 40
        for x in range(-80 + shift, width, 80):
            d.rect(x + 3, row + 3, 74, 34, "#2a3441" if (x + row) % 240 else "#283240", rx=3)
    d.rect(0, floor, width, height - floor, "#3a3f46")                   # the concrete floor
    d.rect(0, floor - 4, width, 10, "#4a5058")
    for x in range(0, width + 160, 160):
        d.line([(x, floor + 6), (x - 80, height)], "#32373d", 3)
    d.add('<g transform="translate(215 120)">')                         # what a 16:9 screen shows
    # The hub's buttons stand in the middle third: the base's things keep to the sides.
    d.rect(30, 110, 200, 140, "#d9c8a0", stroke="#6b4a2b", sw=8)        # the map, pins and thread
    d.path("M36 160 L224 176 M90 116 L116 244 M36 214 L224 200 M170 116 L180 244",
           stroke="#b9a57a", sw=6)
    d.line([(70, 140), (140, 184), (196, 150), (176, 222)], "#d8402c", 3)
    for x, y in ((70, 140), (140, 184), (196, 150), (176, 222)):
        d.circle(x, y, 7, "#d8402c", stroke=OUTLINE, sw=2.5)
    d.rect(20, 430, 230, 22, "#8a5a32", stroke=OUTLINE, sw=4)           # the workbench
    d.rect(34, 452, 16, 108, "#6b4a2b", stroke=OUTLINE, sw=3)
    d.rect(220, 452, 16, 108, "#6b4a2b", stroke=OUTLINE, sw=3)
    d.rect(36, 392, 46, 38, "#4f9a56", rx=6, stroke=OUTLINE, sw=3)       # a money bag, a can
    d.rect(190, 386, 24, 44, "#d8342c", rx=5, stroke=OUTLINE, sw=3)
    d.rect(98, 408, 64, 22, "#f4f4f0", rx=8, stroke=OUTLINE, sw=3)       # a pair of sneakers
    d.rect(98, 424, 64, 6, "#e0352b")
    d.line([(1160, -120), (1160, 170)], "#8a8f96", 5)                   # the punching bag
    d.rect(1120, 170, 80, 200, "#a8322a", rx=34, stroke=OUTLINE, sw=5)
    d.rect(1120, 206, 80, 14, "#7a221c")
    d.rect(1120, 320, 80, 14, "#7a221c")
    d.ellipse(1160, 572, 56, 9, "#00000055")
    d.rect(45, 28, 170, 56, "#0f151d", rx=10, stroke="#e8742c", sw=5)    # a neon sign, unlit words
    d.line([(68, 56), (192, 56)], "#e8742c", 6, opacity=0.8)
    d.add("</g>")
    return d


def write(w):
    w.sprite("Ui/HeroIcon", hero_icon())
    w.sprite("Ui/VanIcon", van_icon())
    w.sprite("Ui/UpgradeTrick", upgrade_trick())
    w.sprite("Ui/UpgradeFight", upgrade_fight())
    w.sprite("Ui/UpgradeShawarma", upgrade_shawarma())
    w.sprite("Ui/StudioLogo", studio_logo())
    w.sprite("Ui/SmokePuff", smoke_puff())
    w.sprite("Ui/Banknote", banknote())
    w.sprite("Ui/SliderKnob", slider_knob())
    w.sprite("Ui/HubGarage", hub_garage())
