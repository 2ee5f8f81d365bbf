"""Painted faces. A face is 640 x 480 texels at 1,000 to the unit, drawn from its centre line, in four expressions."""
from dataclasses import dataclass

from paint import GOLD, PINK, RED, WHITE, Print, darker, dot, fade, ground, lighter, line, mix, oval, path, put
from rig import EXPRESSIONS
from textiles import blossom, heart, sparkle, star

LASH, MOUTH, TONGUE = "#47261F", "#A8362F", "#FF8F94"
EYE_X, EYE_Y, EYE_SCALE, MOUTH_Y = 144, 270, 1.12, 379

# The opening of the eye on the right of the picture, its upper lid as a filled stroke, and where lashes sprout.
EYES = {
    "round": (
        "M-60 8C-64-44-34-70 2-70C40-70 68-42 64 8C62 46 42 68 2 68C-36 68-57 46-60 8Z",
        "M-64 0C-68-52-36-81 2-81C38-81 62-60 73-30L88-30C82-16 76-6 66 6C62-40 36-62 2-62C-32-62-56-42-64 0Z",
        (58, -52),
    ),
    "almond": (
        "M-62 18C-58-34-28-58 8-58C42-58 68-40 68-4C66 40 42 62 4 62C-32 62-54 48-62 18Z",
        "M-66 18C-62-40-30-68 8-68C40-68 60-56 72-42L96-48C88-28 80-14 68 0C62-34 38-50 8-50C-26-50-52-28-66 18Z",
        (56, -52),
    ),
    "gentle": (
        "M-60 0C-58-42-32-60-2-60C36-60 64-30 68 18C62 52 38 66 2 66C-36 66-58 42-60 0Z",
        "M-64-4C-60-50-32-71-2-71C36-71 64-44 74-4L88 4C82 12 76 18 68 22C58-28 32-52-2-52C-30-52-52-38-64-4Z",
        (58, -34),
    ),
}


@dataclass(frozen=True)
class Look:
    """With a `skin` colour the face is a guest's: opaque, and bolder. Without a `temper`, its cross expression is only a fluster."""

    iris: str = "#A8602F"
    eye: str = "round"
    mouth: str = "smile"
    lashes: int = 2
    glint: str = "dot"
    wink: bool = False
    shadow: str = ""
    blush: str = "#FF7F8E"
    brow: str = "#7A4A33"
    brow_width: int = 8
    extras: tuple = ()
    skin: str = ""
    temper: bool = False


def _open_eye(look, flip):
    opening, lid, (lash_x, lash_y) = EYES[look.eye]
    definition, iris = fade((0, mix(look.iris, "#2A1420", 0.75)), (0.5, look.iris), (1, lighter(look.iris, 0.35)))
    side = -1 if flip else 1
    glint = {
        "dot": oval(0, 0, 19, 21, WHITE),
        "star": put(star(WHITE), scale=2.7),
        "heart": put(heart(WHITE), scale=2.4),
        "sparkle": put(sparkle(WHITE), scale=3.2),
    }[look.glint]
    inside = (
        path(opening, WHITE)
        + oval(0, -58, 80, 30, "#D9CBE0")
        + oval(-3, 4, 54, 67, mix(look.iris, LASH, 0.75))
        + oval(-3, 4, 49, 62, iris)
        + oval(-3, 44, 31, 18, mix(lighter(look.iris, 0.5), GOLD, 0.2), 0.85)
        + oval(-3, -2, 27, 35, "#2E171C")
        + put(glint, -3 - 20 * side, -24)
        + dot(-3 + 23 * side, 27, 9, WHITE, 0.95)
        + dot(-3 + 31 * side, 6, 4, WHITE, 0.8)
    )
    lashes = "".join(
        put(path("M-8 6Q6-6 20-20Q14 2 4 13Z", LASH), lash_x - 19 * i, lash_y - 14 * i, angle=8 - 22 * i)
        for i in range(look.lashes)
    )
    return (
        definition
        + (oval(10, -42, 72, 54, look.shadow, 0.55) if look.shadow else "")
        + f'<clipPath id="{look.eye}"><path d="{opening}"/></clipPath><g clip-path="url(#{look.eye})">{inside}</g>'
        + path(lid, LASH, LASH, 2)
        + lashes
        + line("M-22 68Q14 75 42 58", "#8A4A3A", 4, 0.75)
    )


def _shut_eye(look, smiling):
    if smiling:
        lid, lashes = "M-56 26Q0-62 62 24Q2-26-56 26Z", ("M48 6L74-4", "M34-10L54-28")
    else:
        lid, lashes = "M-58 14Q2 72 64 10Q2 46-58 14Z", ("M52 22L74 32", "M36 34L50 52")
    return path(lid, LASH, LASH, 8) + "".join(line(lash, LASH, 7) for lash in lashes[: look.lashes])


def _cross_eye(look, flip):
    return (
        f'<clipPath id="glare"><path d="M-80-6L100-54V90H-80Z"/></clipPath>'
        f'<g clip-path="url(#glare)">{_open_eye(look, flip)}</g>' + line("M-62-10L70-45", LASH, 15)
    )


def _eye(look, expression, flip):
    if expression == "cross" and not look.temper:
        return line("M52-38L-42 6L54 38", LASH, 15) + line("M-44-104Q0-88 46-72", look.brow, look.brow_width + 2)
    if expression == "cross":
        return _cross_eye(look, flip) + line("M-56-58Q-10-72 44-100", look.brow, look.brow_width + 5)
    brow = put(line("M-34 4Q2-14 42 4", look.brow, look.brow_width), 4, -106 if expression == "happy" else -101)
    if expression == "calm" and not (look.wink and not flip) and "smiling" not in look.extras:
        return _open_eye(look, flip) + brow
    return _shut_eye(look, expression != "blink") + brow


def _open_mouth(width, depth, teeth=False):
    w, d = width, depth
    return (
        path(f"M{-w} -8Q0 0 {w} -8C{w} {d} {-w} {d} {-w} -8Z", MOUTH, "#7E2F28", 5)
        + oval(0, d * 0.49, w * 0.56, d * 0.2, TONGUE)
        + (path(f"M{8 - w} -4Q0 2 {w - 8} -4L{w - 12} 6Q0 11 {12 - w} 6Z", WHITE) if teeth else "")
    )


MOUTHS = {
    "smile": _open_mouth(33, 40),
    "small": line("M-28-2Q0 26 28-2", "#8E3A30", 7),
    "grin": _open_mouth(42, 48, teeth=True),
    "laugh": _open_mouth(42, 62),
    "cat": line("M-36 0Q-18 24 0 2Q18 24 36 0", "#8E3A30", 7),
    "oh": oval(0, 10, 17, 20, MOUTH) + oval(0, 18, 11, 9, TONGUE),
    "lips": path("M-28 2Q-12-10 0-3Q12-10 28 2Q0 38-28 2Z", "#F0566A")
    + line("M-30 0Q0 16 30 0", "#A8303F", 4)
    + oval(7, 14, 6, 2.5, WHITE, 0.7),
    "tongue": path("M2 10Q4 38 20 32Q32 26 24 4Z", TONGUE, "#C9505A", 4) + line("M-32-2Q0 24 32-2", "#8E3A30", 7),
    "wail": path("M-38 26C-40-22 40-22 38 26Q20 36 0 28Q-20 36-38 26Z", MOUTH, "#7E2F28", 5)
    + oval(0, 20, 19, 8, TONGUE),
    "frown": path("M-28 20C-24-12 24-12 28 20Q0 12-28 20Z", MOUTH, "#7E2F28", 6),
}


def _both(picture, x, y):
    return put(picture, x, y) + put(picture, -x, y, flip=True)


EXTRAS = {
    "freckles": _both(
        "".join(dot(x, y, 4.5, "#B96F45") for x, y in ((-40, 0), (-14, 12), (10, -2), (30, 12))), 172, 366
    ),
    "blossom": put(blossom(RED, GOLD), 0, 172, 2.3),
    "stars": put(star(GOLD), 210, 368, 2.2, 12) + put(star(WHITE), 170, 386, 1.2) + put(star(GOLD), -206, 372, 1.6),
    "hearts": _both(put(heart("#FF5C85"), scale=1.9, angle=14), 194, 376),
    "whiskers": _both(line("M0-14L56-26M2 4L60 4M0 20L52 34", "#8E5A44", 5), 176, 372)
    + path("M-13 336H13L0 351Z", "#F0708A", "#F0708A", 6),
    "pearls": _both(
        "".join(dot(x, y, 7, "#C9B8E8") + dot(x - 1, y - 1, 5.5, WHITE) for x, y in ((0, 12), (22, 0), (38, -20))),
        186,
        362,
    ),
    "glasses": _both(
        f'<circle r="96" fill="{WHITE}" fill-opacity=".07" stroke="#C98A2B" stroke-width="11"/>', EYE_X, EYE_Y
    )
    + line("M-48 260Q0 234 48 260", "#C98A2B", 11),
    "wrinkles": _both(line("M0 0L22 8M-4 18L14 32", "#B9795A", 5), 214, 290),
    "plaster": put(
        path("M-34-13H34V13H-34Z", "#FFE9C4", "#D9A06A", 4) + path("M-10-12H10V12H-10Z", PINK), 186, 378, 1, -18
    ),
    "smiling": "",
}


def draw(look, expression):
    definition, blush = fade((0, look.blush, 0.7), (0.55, look.blush, 0.45), (1, look.blush, 0), radial=True)
    cheek = oval(0, 0, 72, 46, blush) + line("M-20 8L-12-8M0 8L8-8M20 8L28-8", darker(look.blush, 0.08), 4, 0.5)
    mouth = {"calm": look.mouth, "blink": look.mouth, "happy": "laugh", "cross": "frown" if look.temper else "wail"}[
        expression
    ]
    if expression == "blink" and look.skin:
        mouth = "small"  # Guests chew with this expression.
    mouth_y, mouth_scale = (MOUTH_Y - 6, 1.35) if look.skin else (MOUTH_Y, 1)
    features = (
        definition
        + _both(cheek, 188, 368)
        + oval(0, 340, 9, 6, "#D9806A", 0.65)
        + put(_eye(look, expression, False), EYE_X, EYE_Y, EYE_SCALE)
        + put(_eye(look, expression, True), -EYE_X, EYE_Y, EYE_SCALE, flip=True)
        + put(MOUTHS[mouth], 0, mouth_y, mouth_scale)
        + "".join(EXTRAS[name] for name in look.extras)
    )
    return (ground(look.skin) if look.skin else "") + put(features, 320)


def prints(scale=1.0):
    """Expression -> the print of the face that a palette holds as its "look"."""
    return {
        name: Print(
            round(640 * scale),
            round(480 * scale),
            lambda palette, name=name: put(draw(palette["look"], name), scale=scale),
        )
        for name in EXPRESSIONS
    }
