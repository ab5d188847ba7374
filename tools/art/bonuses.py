"""What the hero picks up (coins, the rage can, the shawarma), their glows and shadows and
the sparkle of a pick-up."""

from obstacles import shadow
from svg import OUTLINE, Drawing


def coin():
    d = Drawing(0.68, 0.68)
    d.circle(34, 34, 31, "#c98a12", stroke=OUTLINE, sw=4)
    d.circle(34, 34, 24, "#f7c531")
    d.circle(34, 34, 17, "none", stroke="#e0a018", sw=3)
    d.path("M28 46 L28 22 L38 22 Q46 22 46 30 Q46 38 38 38 L24 38 M24 42 L38 42", stroke="#a06a08", sw=4.5)
    d.path("M16 22 Q22 12 34 11", stroke="#fff4b8", sw=4)
    return d


def rage_can():
    d = Drawing(0.5, 0.82)
    d.rect(4, 8, 42, 70, "#d8342c", rx=8, stroke=OUTLINE, sw=4)
    d.rect(8, 2, 34, 10, "#c7c9d1", rx=4, stroke=OUTLINE, sw=3)
    d.poly([(28, 18), (14, 44), (24, 44), (18, 66), (36, 36), (26, 36), (32, 18)], "#ffe14a",
           stroke=OUTLINE, sw=2.5)
    d.line([(12, 16), (12, 70)], "#ffffff", 4, opacity=0.35)
    return d


def shawarma():
    d = Drawing(0.52, 0.95)
    d.path("M8 30 Q26 -4 44 30 L40 92 L12 92 Z", fill="#d9a05b", stroke=OUTLINE, sw=4)
    d.ellipse(26, 24, 16, 9, "#9c4426")
    d.ellipse(19, 20, 8, 5, "#6fb33a")
    d.ellipse(33, 22, 7, 4, "#e0352b")
    d.path("M6 52 L46 46 L42 92 L10 92 Z", fill="#f4f1ea", stroke=OUTLINE, sw=4)
    d.path("M12 62 L42 58", stroke="#c8322a", sw=4)
    return d


def glow(w, h, colour):
    d = Drawing(w, h)
    d.defs.append(f'<radialGradient id="g" cx="0.5" cy="0.5" r="0.5"><stop offset="0" stop-color="{colour}" stop-opacity="0.9"/>'
                  f'<stop offset="1" stop-color="{colour}" stop-opacity="0"/></radialGradient>')
    d.ellipse(d.w / 2, d.h / 2, d.w / 2, d.h / 2, "url(#g)")
    return d


def sparkle():
    d = Drawing(0.3, 0.3)
    d.poly([(15, 0), (19, 11), (30, 15), (19, 19), (15, 30), (11, 19), (0, 15), (11, 11)], "#fff6a0")
    d.circle(15, 15, 4, "#ffffff")
    return d


def write(w):
    w.sprite("Bonuses/Coin", coin())
    w.sprite("Bonuses/Rage", rage_can())
    w.sprite("Bonuses/RageGlow", glow(1.1, 1.3, "#ff6a4a"))
    w.sprite("Bonuses/Shawarma", shawarma())
    w.sprite("Bonuses/ShawarmaGlow", glow(1.2, 1.4, "#fff08a"))
    w.sprite("Bonuses/Sparkle", sparkle())
    w.sprite("Bonuses/Shadow", shadow(0.6, 0.16))
