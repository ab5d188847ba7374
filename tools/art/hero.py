"""The hero, Vorn: a jointed figure posed by angles and drawn as one sprite per pose, so the
animator swaps whole drawings (run cycle, jump, tricks, fall, crash) instead of turning a block.

Angles are degrees from straight down, positive forward (the chase runs to the right); the torso's
is from straight up. Every pose has its feet (or its lowest point) on the same ground line, so the
clips' heights stay what they were."""

import math

from svg import OUTLINE, Drawing, polar

WIDTH, HEIGHT = 2.8, 2.6          # world units
GROUND = 250                      # pixels from the top: where standing feet touch the road
PIVOT = (0.5, 1 - GROUND / (HEIGHT * 100))

THIGH, SHIN, TORSO, UPPER_ARM, FOREARM = 42, 42, 60, 33, 31
HEAD_R = 23

SKIN, SKIN_DARK = "#f1c49e", "#d9a47c"
JACKET, JACKET_DARK, JACKET_LIGHT = "#d8402c", "#a82c1f", "#f06a4f"
JEANS, JEANS_DARK = "#2f5fb3", "#22468a"
SHOE, SOLE = "#f4f4f0", "#e0352b"
HAIR = "#3b2618"


class Pose:
    def __init__(self, torso=10, hip=(140, None), front_leg=(10, 0), back_leg=(-10, 0),
                 front_arm=(-20, 60), back_arm=(30, 100), head=0, spin=0, face="calm",
                 centre=None):
        self.torso = torso
        self.front_leg, self.back_leg = front_leg, back_leg  # (thigh, shin) absolute angles
        self.front_arm, self.back_arm = front_arm, back_arm  # (upper arm, forearm)
        self.head = head
        self.spin = spin            # the whole figure turned about `centre` (a somersault)
        self.face = face
        self.hip = hip
        self.centre = centre


def _leg_points(hip, leg):
    knee = polar(hip, THIGH, leg[0])
    ankle = polar(knee, SHIN, leg[1])
    return knee, ankle


def _lowest(hip, pose):
    ys = [hip[1]]
    for leg in (pose.front_leg, pose.back_leg):
        knee, ankle = _leg_points(hip, leg)
        ys += [knee[1], ankle[1] + 9]
    return max(ys)


def _shoe(d, ankle, shin_angle, colour):
    r = math.radians(shin_angle)
    forward = (math.cos(r), -math.sin(r))
    down = (math.sin(r), math.cos(r))
    toe = (ankle[0] + forward[0] * 17, ankle[1] + forward[1] * 17)
    heel = (ankle[0] - forward[0] * 6, ankle[1] - forward[1] * 6)
    d.outlined_line([heel, toe], colour, 15, border=4)
    sole_a = (heel[0] + down[0] * 6, heel[1] + down[1] * 6)
    sole_b = (toe[0] + down[0] * 6, toe[1] + down[1] * 6)
    d.line([sole_a, sole_b], SOLE, 4)


def _leg(d, hip, leg, colour, shoe):
    knee, ankle = _leg_points(hip, leg)
    d.outlined_line([hip, knee, ankle], colour, 19)
    _shoe(d, ankle, leg[1], shoe)


def _arm(d, shoulder, arm, sleeve, fist):
    elbow = polar(shoulder, UPPER_ARM, arm[0])
    hand = polar(elbow, FOREARM, arm[1])
    d.outlined_line([shoulder, elbow, hand], sleeve, 15)
    d.circle(hand[0], hand[1], 8.5, fist, stroke=OUTLINE, sw=4)


def _head(d, neck, pose):
    angle = pose.torso * 0.6 + pose.head
    centre = polar(neck, -(HEAD_R + 6), -angle)  # up along the neck
    cx, cy = centre
    g = f'<g transform="rotate({angle:.1f} {cx:.1f} {cy:.1f})">'
    parts = [g,
             f'<circle cx="{cx:.1f}" cy="{cy:.1f}" r="{HEAD_R}" fill="{SKIN}" stroke="{OUTLINE}" stroke-width="5"/>',
             # nose and ear
             f'<circle cx="{cx + 21:.1f}" cy="{cy + 3:.1f}" r="5" fill="{SKIN}" stroke="{OUTLINE}" stroke-width="3.5"/>',
             f'<circle cx="{cx - 6:.1f}" cy="{cy + 3:.1f}" r="5.5" fill="{SKIN_DARK}"/>',
             # hair: a swept quiff over the top and the back of the head
             f'<path d="M{cx - 24:.1f} {cy + 4:.1f} C{cx - 28:.1f} {cy - 22:.1f} {cx - 6:.1f} {cy - 34:.1f} {cx + 14:.1f} {cy - 28:.1f} '
             f'L{cx + 30:.1f} {cy - 30:.1f} L{cx + 20:.1f} {cy - 18:.1f} C{cx + 8:.1f} {cy - 20:.1f} {cx - 6:.1f} {cy - 12:.1f} {cx - 12:.1f} {cy + 8:.1f} Z" '
             f'fill="{HAIR}" stroke="{OUTLINE}" stroke-width="4" stroke-linejoin="round"/>']
    if pose.face == "hurt":
        parts += [f'<path d="M{cx + 6:.1f} {cy - 8:.1f} l8 8 M{cx + 14:.1f} {cy - 8:.1f} l-8 8" stroke="{OUTLINE}" stroke-width="3.5" stroke-linecap="round"/>',
                  f'<ellipse cx="{cx + 12:.1f}" cy="{cy + 12:.1f}" rx="5" ry="6" fill="{OUTLINE}"/>']
    else:
        eye_r = 4.5 if pose.face == "calm" else 5.5
        parts += [f'<ellipse cx="{cx + 11:.1f}" cy="{cy - 3:.1f}" rx="3.6" ry="{eye_r}" fill="{OUTLINE}"/>',
                  f'<path d="M{cx + 4:.1f} {cy - 12:.1f} L{cx + 17:.1f} {cy - 10:.1f}" stroke="{OUTLINE}" stroke-width="3.5" stroke-linecap="round"/>']
        mouth = (f'M{cx + 8:.1f} {cy + 11:.1f} Q{cx + 14:.1f} {cy + 16:.1f} {cx + 19:.1f} {cy + 10:.1f}'
                 if pose.face == "grin" else f'M{cx + 9:.1f} {cy + 12:.1f} L{cx + 18:.1f} {cy + 11:.1f}')
        parts.append(f'<path d="{mouth}" stroke="{OUTLINE}" stroke-width="3.5" fill="none" stroke-linecap="round"/>')
    parts.append("</g>")
    d.add("".join(parts))


def draw(pose):
    d = Drawing(WIDTH, HEIGHT)
    hip_x = pose.hip[0]
    hip = (hip_x, 0.0)
    low = _lowest(hip, pose)
    hip_y = pose.hip[1] if pose.hip[1] is not None else GROUND - low
    hip = (hip_x, hip_y)
    shoulder = polar(hip, TORSO, 180 - pose.torso)
    neck = polar(shoulder, 6, 180 - pose.torso)
    centre = pose.centre or ((hip[0] + shoulder[0]) / 2, (hip[1] + shoulder[1]) / 2)
    if pose.spin:
        d.add(f'<g transform="rotate({pose.spin:.1f} {centre[0]:.1f} {centre[1]:.1f})">')
    _arm(d, shoulder, pose.back_arm, JACKET_DARK, SKIN_DARK)
    _leg(d, hip, pose.back_leg, JEANS_DARK, "#d4d4cc")
    # the jacket: a broad stroke from the belt to the shoulders, a lighter front edge
    belt = polar(hip, -6, 180 - pose.torso)
    d.outlined_line([belt, shoulder], JACKET, 40)
    front = polar(hip, 13, 90 + pose.torso)
    d.line([polar(front, -2, 180 - pose.torso), polar(front, TORSO - 14, 180 - pose.torso)], JACKET_LIGHT, 6)
    _head(d, neck, pose)
    d.circle(neck[0], neck[1] + 2, 9, "#f2c230", stroke=OUTLINE, sw=3.5)  # scarf knot
    _leg(d, hip, pose.front_leg, JEANS, SHOE)
    _arm(d, shoulder, pose.front_arm, JACKET, SKIN)
    if pose.spin:
        d.add("</g>")
    return d


def run_pose(phase, lean=14, arm_swing=48):
    def leg(q):
        thigh = 8 + 34 * math.cos(2 * math.pi * q)
        flex = 12 + 88 * max(0.0, -math.sin(2 * math.pi * q)) + 10 * max(0.0, math.sin(2 * math.pi * q))
        return (thigh, thigh - flex)

    def arm(q):
        upper = 10 + arm_swing * math.cos(2 * math.pi * q)
        return (upper, upper + 80)

    return Pose(torso=lean, front_leg=leg(phase), back_leg=leg(phase + 0.5),
                front_arm=arm(phase + 0.5), back_arm=arm(phase), face="calm")


def poses():
    """Every drawing of the hero by sprite name under Sprites/Hero/."""
    out = {}
    for i in range(6):
        out[f"Run{i + 1}"] = run_pose(i / 6)
    for i in range(4):  # the power-up's sprint: further lean, a grin
        p = run_pose(i / 4, lean=24, arm_swing=58)
        p.face = "grin"
        out[f"Sprint{i + 1}"] = p
    out["JumpTakeOff"] = Pose(torso=18, front_leg=(30, -40), back_leg=(-30, -20),
                              front_arm=(-50, 10), back_arm=(70, 150), face="focus")
    out["JumpUp"] = Pose(torso=8, front_leg=(60, -30), back_leg=(-10, -95),
                         front_arm=(140, 170), back_arm=(-120, -80), face="focus")
    out["JumpDown"] = Pose(torso=4, front_leg=(30, 10), back_leg=(-8, -30),
                           front_arm=(100, 130), back_arm=(-90, -40), face="focus")
    tuck = dict(torso=30, front_leg=(110, -10), back_leg=(100, -20),
                front_arm=(70, 10), back_arm=(60, 0), face="grin")
    for i, spin in enumerate((0, -90, -180, -270)):  # a front flip, a quarter turn a drawing
        out[f"Flip{i + 1}"] = Pose(spin=spin, **tuck)
    out["Star"] = Pose(torso=0, front_leg=(40, 45), back_leg=(-40, -45),
                       front_arm=(140, 145), back_arm=(-140, -145), face="grin")
    out["Kick"] = Pose(torso=-20, front_leg=(95, 95), back_leg=(-20, -110),
                       front_arm=(-60, -20), back_arm=(120, 160), face="focus")
    out["Dive"] = Pose(torso=70, front_leg=(-95, -100), back_leg=(-80, -95),
                       front_arm=(105, 95), back_arm=(95, 85), face="grin")
    out["Punch"] = Pose(torso=22, front_leg=(35, 15), back_leg=(-35, -10),
                        front_arm=(95, 95), back_arm=(20, 120), face="focus")
    out["Stumble"] = Pose(torso=-25, front_leg=(50, 20), back_leg=(-5, -60),
                          front_arm=(-150, -110), back_arm=(150, 110), face="hurt")
    out["Tumble"] = Pose(torso=-60, spin=-50, front_leg=(80, 120), back_leg=(20, 80),
                         front_arm=(-160, -130), back_arm=(170, 140), face="hurt")
    out["Falling"] = Pose(torso=0, front_leg=(20, -20), back_leg=(-25, -50),
                          front_arm=(160, 150), back_arm=(-160, -150), face="focus")
    out["PowerUp"] = Pose(torso=0, front_leg=(25, 5), back_leg=(-25, -5),
                          front_arm=(120, 150), back_arm=(-120, -150), face="grin")
    out["Land"] = Pose(torso=28, front_leg=(60, -20), back_leg=(-20, -100),
                       front_arm=(60, 100), back_arm=(-30, 40), face="focus")
    return out


def write(writer):
    for name, pose in poses().items():
        writer.sprite(f"Hero/{name}", draw(pose), PIVOT)
