"""Woven and embroidered patterns. A motif is drawn about the origin, some 20 texels across."""
from paint import COCOA, GOLD, WHITE, Print, band, darker, dot, ground, lighter, line, oval, path, put, wash


def blossom(colour, centre=GOLD):
    return "".join(put(dot(0, -5.8, 4.4, colour), angle=72 * i) for i in range(5)) + dot(0, 0, 2.6, centre)


def star(colour, _=None):
    return path("M0-9L2.7-3.2L9-2.6L4.3 1.7L5.6 8L0 4.8L-5.6 8L-4.3 1.7L-9-2.6L-2.7-3.2Z", colour, colour, 1.6)


def sparkle(colour, _=None):
    return path("M0-10Q1.6-1.6 9 0Q1.6 1.6 0 10Q-1.6 1.6-9 0Q-1.6-1.6 0-10Z", colour)


def heart(colour, _=None):
    return path("M0 9C-16-2-7-13 0-5C7-13 16-2 0 9Z", colour)


def spot(colour, _=None):
    return dot(0, 0, 5, colour)


def cloud(colour, curl):
    return path("M-9 6C-17 5-15-4-8-3C-8-11 4-12 6-4C13-6 15 2 11 4Q15 6 19 4Q14 9 4 7Z", colour) + line(
        "M-5 2C-6-5 3-6 3-1Q2 2-1 1", curl, 1.3
    )


def bamboo(colour, _=None):
    return "".join(put(path("M0 0Q4 8 0 17Q-4 8 0 0Z", colour), 0, -8, angle=angle) for angle in (-42, 0, 42))


def coin(colour, hole):
    return dot(0, 0, 9, colour) + path("M-3-3H3V3H-3Z", hole) + line("M0-7A7 7 0 1 0 .1-7", hole, 0.9)


def snowflake(colour, _=None):
    return "".join(put(line("M0 0V-10M-3-8L0-5L3-8", colour, 1.5), angle=60 * i) for i in range(6))


def crescent(colour, _=None):
    return path("M3-9A9.3 9.3 0 1 0 9 4A8 8 0 0 1 3-9Z", colour)


def fish(colour, eye):
    return path("M-11 0Q-2-10 6-1L12-6Q10 0 12 6L6 1Q-2 10-11 0Z", colour) + dot(-6, -1, 1.2, eye)


def bun(colour, crease):
    return (
        path("M-10 4C-11-4-3-6 0-9C3-6 11-4 10 4Q9 8 0 8Q-9 8-10 4Z", colour, crease, 1)
        + line("M-1-6L-4-2M1-6L4-2", crease, 0.9)
        + dot(-3.5, 2, 1, COCOA)
        + dot(3.5, 2, 1, COCOA)
        + line("M-1.4 3.6Q0 5.2 1.4 3.6", COCOA, 0.7)
    )


def plume(colour, eye):
    return path("M0-13C11-2 9 10 0 11C-9 10-11-2 0-13Z", colour) + oval(0, 3, 4.6, 5.6, eye) + dot(0, 4, 2.2, WHITE)


def paw(colour, _=None):
    return oval(0, 3.5, 6, 5, colour) + "".join(
        dot(x, y, 2.5, colour) for x, y in ((-7, -3), (-2.6, -6.6), (2.6, -6.6), (7, -3))
    )


def _repeat(picture, width, count, y, scale=1.0):
    return "".join(put(picture, width * i / count, y, scale) for i in range(count + 1))


def _waves(width, top, bottom, colour, ink):
    size = (bottom - top) * 0.55
    count = max(2, round(width / size / 2))
    crest = dot(0, 0, 10, colour) + "".join(line(f"M{-r} 0A{r} {r} 0 0 1 {r} 0", ink, 1.2) for r in (9.6, 6.4, 3.2))
    return (
        band(top + size, bottom + 20, colour)
        + _repeat(crest, width, count, top + size, size / 10)
        + put(_repeat(crest, width, count, bottom, size / 10), width / count / 2)
        + put(crest, -width / count / 2, bottom, size / 10)
    )


def _fret(width, top, bottom, colour, ink):
    size = bottom - top
    return (
        band(top, bottom + 20, colour)
        + band(top, top + size * 0.1, ink)
        + _repeat(
            line("M-8 4H5V-4H-3V0H1M5 4H8", ink, 1.5), width, round(width / size * 1.1), top + size * 0.52, size / 17
        )
    )


def _scallops(width, top, bottom, colour, ink):
    size = (bottom - top) / 2
    return band(top + size, bottom + 20, colour) + _repeat(
        dot(0, 0, 10, colour) + dot(0, -1, 3, ink), width, round(width / size / 1.9), top + size, size / 10
    )


def _stripe(width, top, bottom, colour, ink):
    size = bottom - top
    return band(top, bottom + 20, colour) + band(top - size * 0.4, top - size * 0.2, ink)


HEMS = {"waves": _waves, "fret": _fret, "scallops": _scallops, "stripe": _stripe}


def cloth(
    base,
    size=(512, 128),
    motif=None,
    inks=("light", "accent"),
    grid=(8, 2),
    motif_scale=1.5,
    hem=None,
    hem_inks=("trim", "light"),
    hem_share=0.2,
    dip=None,
    pleats=0,
    checks=0,
    over=None,
):
    """A length of cloth that meets itself at the sides.

    `dip` dyes it towards a second colour at the bottom, and `over(palette)` draws on top of all the rest.
    """
    width, height = size

    def draw(palette):
        colour, hem_top = palette[base], height * (1 - hem_share * bool(hem))
        picture = ground(colour) + wash(
            height, (0, darker(colour, 0.05)), (0.3, colour), (0.9, palette[dip] if dip else lighter(colour, 0.08))
        )
        if checks:
            step = width / checks
            picture += _repeat(line(f"M0-20V{height + 20}", palette[inks[0]], step / 2, 0.35), width, checks, 0)
            picture += "".join(
                band(i * step, (i + 0.5) * step, palette[inks[0]], 0.35) for i in range(int(height / step) + 1)
            )
        if motif:
            columns, rows = grid
            for row in range(rows):
                y = hem_top * (row + 0.6) / (rows + 0.1)
                for column in range(columns + 1):
                    x = width * (column + (rows - row) % 2 / 2) / columns
                    picture += put(
                        motif(palette[inks[0]], palette[inks[1]]),
                        x,
                        y,
                        motif_scale * (0.7 + 0.3 * (row + 1) / rows),
                        (column % columns * 7 + row * 3) % 5 * 9 - 18,
                    )
                    picture += dot(x - width / columns / 2, y, motif_scale * 1.3, palette[inks[0]], 0.7)
        if hem:
            picture += HEMS[hem](width, hem_top, height, palette[hem_inks[0]], palette[hem_inks[1]])
        if pleats:
            fold = path(
                f"M0 0L{width / pleats / 9:.1f} {height}H{-width / pleats / 9:.1f}Z", darker(colour, 0.3), opacity=0.25
            )
            picture += put(_repeat(fold, width, pleats, 0), width / pleats / 2 * (1 - pleats % 2))
        return picture + (over(palette) if over else "")

    return Print(width, height, draw)


def edged(base, edge, motif=None, inks=("light", "accent"), size=(96, 192), motif_at=0.68, motif_scale=2.6):
    """A panel, petal or ribbon with a border down both sides."""
    width, height = size

    def draw(palette):
        picture = ground(palette[base]) + line(
            f"M0-20V{height + 20}M{width}-20V{height + 20}", palette[edge], width * 0.26
        )
        if motif:
            picture += put(motif(palette[inks[0]], palette[inks[1]]), width / 2, height * motif_at, motif_scale)
        return picture

    return Print(width, height, draw)


def shaded(top, bottom, vein=False):
    """One colour running into another, as on a petal or a feather."""
    return Print(
        32,
        64,
        lambda palette: wash(64, (0.15, palette[top]), (0.9, palette[bottom]))
        + (line("M16 0V50", darker(palette[bottom]), 1.2, 0.45) if vein else ""),
    )


def glossy(colour):
    """For a ball: a bead, a pearl or a bell with its highlight."""
    return Print(
        48,
        32,
        lambda palette: wash(32, (0.2, lighter(palette[colour], 0.25)), (0.8, darker(palette[colour], 0.1)))
        + oval(20, 10, 3.5, 3.5, WHITE, 0.9),
    )
