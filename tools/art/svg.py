"""Small SVG writer for the game's sprites: a drawing in pixels of 1/100 world unit, written as
an .svg file beside the Sprite asset that names it (size in world units and pivot).

Only what SDL_image's rasteriser draws is used: paths, basic shapes, strokes, linear gradients
and opacity; no text, filters, masks or <use>."""

import json
import math
import os

PIXELS_PER_UNIT = 100
OUTLINE = "#1d1a22"


def fmt(value):
    return f"{value:.1f}".rstrip("0").rstrip(".") if isinstance(value, float) else str(value)


def attrs(**kw):
    out = []
    # The rasteriser reads #rrggbb only: an alpha pair becomes the paint's opacity.
    for paint in ("fill", "stroke"):
        value = kw.get(paint)
        if isinstance(value, str) and value.startswith("#") and len(value) == 9:
            kw[paint] = value[:7]
            kw[paint + "_opacity"] = round(int(value[7:], 16) / 255, 3)
    for key, value in kw.items():
        if value is None:
            continue
        out.append(f'{key.rstrip("_").replace("_", "-")}="{fmt(value)}"')
    return " ".join(out)


class Drawing:
    def __init__(self, width_units, height_units):
        self.w = width_units * PIXELS_PER_UNIT
        self.h = height_units * PIXELS_PER_UNIT
        self.size = [width_units, height_units]
        self.defs = []
        self.parts = []

    def add(self, text):
        self.parts.append(text)
        return self

    def gradient(self, gid, stops, x1=0, y1=0, x2=0, y2=1):
        body = "".join(f'<stop offset="{o}" stop-color="{c}"/>' for o, c in stops)
        self.defs.append(f'<linearGradient id="{gid}" x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}">'
                         f"{body}</linearGradient>")
        return f"url(#{gid})"

    def rect(self, x, y, w, h, fill, rx=None, stroke=None, sw=None, opacity=None):
        return self.add(f"<rect {attrs(x=x, y=y, width=w, height=h, rx=rx, fill=fill, stroke=stroke, stroke_width=sw, opacity=opacity)}/>")

    def circle(self, cx, cy, r, fill, stroke=None, sw=None, opacity=None):
        return self.add(f"<circle {attrs(cx=cx, cy=cy, r=r, fill=fill, stroke=stroke, stroke_width=sw, opacity=opacity)}/>")

    def ellipse(self, cx, cy, rx, ry, fill, stroke=None, sw=None, opacity=None):
        return self.add(f"<ellipse {attrs(cx=cx, cy=cy, rx=rx, ry=ry, fill=fill, stroke=stroke, stroke_width=sw, opacity=opacity)}/>")

    def path(self, d, fill="none", stroke=None, sw=None, cap="round", join="round", opacity=None):
        if stroke is None:
            cap = join = None
        return self.add(f'<path d="{d}" {attrs(fill=fill, stroke=stroke, stroke_width=sw, stroke_linecap=cap, stroke_linejoin=join, opacity=opacity)}/>')

    def poly(self, points, fill, stroke=None, sw=None, opacity=None):
        d = "M" + " L".join(f"{fmt(float(x))} {fmt(float(y))}" for x, y in points) + " Z"
        return self.path(d, fill=fill, stroke=stroke, sw=sw, opacity=opacity)

    def line(self, points, stroke, sw, opacity=None):
        d = "M" + " L".join(f"{fmt(float(x))} {fmt(float(y))}" for x, y in points)
        return self.path(d, stroke=stroke, sw=sw, opacity=opacity)

    def outlined_line(self, points, colour, sw, outline=OUTLINE, border=5):
        self.line(points, outline, sw + 2 * border)
        return self.line(points, colour, sw)

    def text(self):
        defs = f"<defs>{''.join(self.defs)}</defs>" if self.defs else ""
        body = "\n  ".join(self.parts)
        return (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {fmt(self.w)} {fmt(self.h)}" '
                f'width="{fmt(self.w)}" height="{fmt(self.h)}">\n  {defs}{body}\n</svg>\n')


class Writer:
    """Writes sprites under content/resources/Sprites and remembers what it wrote."""

    def __init__(self, sprites_dir):
        self.dir = sprites_dir
        self.written = []

    def sprite(self, name, drawing, pivot=(0.5, 0.5)):
        path = os.path.join(self.dir, name)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path + ".svg", "w", encoding="utf-8") as f:
            f.write(drawing.text())
        fields = {"kind": "Svg", "file": name + ".svg",
                  "size": [round(v, 3) for v in drawing.size]}
        if tuple(pivot) != (0.5, 0.5):
            fields["pivot"] = [round(v, 3) for v in pivot]
        with open(path + ".json", "w", encoding="utf-8") as f:
            f.write(json.dumps({"type": "Sprite", "fields": fields}, ensure_ascii=False) + "\n")
        self.written.append(name)


def polar(origin, length, degrees):
    """The point `length` from `origin` at `degrees` from straight down, positive turning
    forward (to the right, the way the chase runs); SVG y grows downwards."""
    r = math.radians(degrees)
    return (origin[0] + length * math.sin(r), origin[1] + length * math.cos(r))

