"""The pieces from which dresses and the guests' clothes are sewn. Each comes painted and bound to the skeleton."""
from dataclasses import replace

import numpy as np

import body
import rig
import trinkets
from mesh import ball, curve, join, lathe, profile, ring, steps, strand, surface, unit

EASE = 0.012  # How far cloth stands off the skin.
SKIRT_DEPTH = 0.88


def bodice(paint, top=0.985, bottom=0.64, ease=EASE, neckline=False):
    """With `neckline` it is cut down to a point at the front, for a crossed collar."""
    heights = [top] + [y for y in (0.945, 0.89, 0.8, 0.69, 0.57) if bottom < y < top] + [bottom]
    azimuths = np.linspace(-180, 180, 2 * steps(8, 4) + 1)
    grid = [
        [body.torso_point(azimuth, min(y, 0.87 + abs(azimuth) / 620) if neckline else y, ease) for azimuth in azimuths]
        for y in heights
    ]
    mesh = surface(np.array(grid))
    return (
        mesh.mapped(np.c_[mesh.uvs[:, 0], (top - mesh.points[:, 1]) / (top - bottom)])
        .painted(paint)
        .bound(rig.on_torso)
    )


def braid_on_chest(places, width, paint, lift=0.018):
    """A flat band through (azimuth, y) places on the torso."""
    places = curve(places, 8)
    return (
        strand(
            [body.torso_point(*place, lift) for place in places],
            width,
            0.4,
            [body.torso_normal(*place) for place in places],
            rows=11,
        )
        .painted(paint)
        .bound(rig.on_torso)
    )


def on_chest(mesh, azimuth, y, lift=0.022):
    return mesh.placed(body.torso_point(azimuth, y, lift), body.torso_normal(azimuth, y)).bound(rig.on_torso)


def crossed_collar(paint, down_to=0.72):
    under = braid_on_chest([(-180, 0.985), (-80, 0.975), (-24, 0.925), (8, 0.86)], 0.021, paint, 0.015)
    over = braid_on_chest([(180, 0.985), (80, 0.975), (22, 0.915), (-14, 0.83), (-42, down_to)], 0.023, paint, 0.021)
    return under + over


def standing_collar(paint):
    return lathe([(0.064, 1.02), (0.078, 1.015), (0.09, 0.96)], 12, 0.92, arc=(10, 350)).painted(paint).bound(rig.SPINE)


def fur(radius, y, thickness, paint, depth=0.88, tufts=8):
    return ring(radius, thickness, tufts * 3, depth=depth, ribs=(tufts, 0.012 / radius)).moved(y=y).painted(paint)


def petal_collar(paint, count=8, length=0.13, width=0.05):
    petal = strand(
        [(0, 0.995, 0.045), (0, 0.965, 0.06 + length * 0.5), (0, 0.99 - length * 0.85, 0.075 + length * 0.68)],
        np.array([0.4, 0.9, 1, 0.85, 0.05]) * width,
        0.22,
        (0, 1, 1),
        rows=6,
    )
    return petal.around(count, 180 / count).scaled(1.08, 1, 0.9).painted(paint).bound(rig.SPINE)


def frogs(paint, heights, azimuth=0):
    """Knotted buttons."""
    frog = ball(0.036, 0.008, 0.008, sides=6) + ball(0.014, sides=5).moved(z=0.004)
    return join(on_chest(frog.painted(paint), azimuth, y, 0.017) for y in heights)


def sash(paint, y=rig.WAIST_Y + 0.012, height=0.04, cord=None):
    radius = float(body.torso_radius(y)) + 0.034
    mesh = lathe(
        [
            (radius - 0.02, y + height + 0.004),
            (radius, y + height),
            (radius + 0.004, y),
            (radius + 0.002 + height * 0.45, y - height),
            (radius - 0.02, y - height - 0.004),
        ],
        18,
        body.TORSO_DEPTH,
    ).painted(paint)
    if cord:
        mesh += lathe(
            [(radius, y + 0.01), (radius + 0.014, y), (radius + 0.004, y - 0.01)], 18, body.TORSO_DEPTH
        ).painted(cord)
    return mesh.bound(rig.on_torso)


def back_bow(paint, size=0.17):
    return trinkets.bow(size, paint, 0.9).turned(x=-25, y=180).moved(0, 0.71, -0.17).bound(rig.PELVIS)


# (distance from the shoulder, radius[, droop]) rows of each sleeve, down to its cuff.
SLEEVES = {
    "cap": [(0.045, 0.066), (0.085, 0.066)],
    "puff": [(0.035, 0.076), (0.08, 0.085), (0.125, 0.074), (0.15, 0.052)],
    "bell": [(0.05, 0.06), (0.13, 0.063), (0.19, 0.068, 0.004), (0.245, 0.078, 0.008)],
    "long": [(0.05, 0.06), (0.14, 0.058), (0.21, 0.058), (0.305, 0.056)],
    "wide": [(0.05, 0.06), (0.13, 0.063, 0.004), (0.2, 0.07, 0.018), (0.26, 0.076, 0.036), (0.315, 0.078, 0.048)],
    "balloon": [(0.05, 0.058), (0.13, 0.06), (0.2, 0.078), (0.26, 0.08), (0.305, 0.048)],
}


def sleeves(kind, paint, cuff, plump=0.008):
    rows = [(-0.05, 0.02), (-0.025, 0.044), (0.005, 0.056), *SLEEVES[kind]]
    end, radius, droop = (*rows[-1], 0)[:3]
    rim = [
        (end - 0.022 - plump, radius - 0.008, droop * 0.85),
        (end - 0.018, radius + plump, droop * 0.9),
        (end + 0.008, radius + plump, droop),
        (end + 0.008 + plump / 2, 0.03),
    ]
    return (
        (body.round_arm(rows, 12).painted(paint) + body.round_arm(rim, 12).painted(cuff)).bound(rig.on_sleeve).paired()
    )


def _skirt_rows(hem, radius, top, fullness, count):
    share = np.linspace(0, 1, count)
    start = float(body.torso_radius(top)) + EASE + 0.004
    return np.c_[start + (radius - start) * (1 - (1 - share) ** fullness), top + (hem - top) * share]


def skirt(paint, hem, radius, top=rig.WAIST_Y, fullness=1.6, pleats=0, sides=24):
    rows = _skirt_rows(hem, radius, top, fullness, steps(6, 4))
    relief = np.linspace(0, 0.045, len(rows))
    mesh = lathe(
        [*rows, (radius - 0.016, hem - 0.014), (0, hem + 0.08)],
        pleats * 4 or sides,
        SKIRT_DEPTH,
        (pleats, [*relief, 0.045, 0] if pleats else 0),
        v=[*np.linspace(0, 0.98, len(rows)), 1, 1],
    )
    underside = mesh.uvs[:, 1:] == 1
    return mesh.mapped(np.where(underside, (0.5, 1), mesh.uvs)).painted(paint).bound(rig.on_skirt)


def frill(paint, y, radius, drop=0.06, waves=12):
    return (
        lathe(
            [
                (radius - 0.05, y + drop),
                (radius, y + drop * 0.3),
                (radius + 0.008, y),
                (radius - 0.016, y - 0.012),
                (0, y + 0.05),
            ],
            waves * 4,
            SKIRT_DEPTH,
            (waves, [0, 0.035, 0.055, 0.055, 0]),
        )
        .painted(paint)
        .bound(rig.on_skirt)
    )


def panel(paint, over, azimuth, width, reach=1.0, lift=0.016, taper=(0.6, 0.8, 0.95, 1, 1, 0.1), flick=0.0, rows=8):
    """A petal, apron or streamer that lies on a skirt; `over` is that skirt's (hem, radius[, top, fullness])."""
    hem, radius, top, fullness = (*over, *(rig.WAIST_Y, 1.6)[len(over) - 2 :])
    radii, y = _skirt_rows(hem, radius, top, fullness, 21)[np.linspace(0, reach * 20, 5).round().astype(int)].T
    points = np.c_[0 * y, y, radii + lift + flick * np.linspace(0, 1, 5) ** 3]
    mesh = strand(points, np.array(taper) * width, 0.012 / width, unit((0, 0.4, 1)), rows=rows)
    x, y, z = mesh.points.T
    wrapped = np.c_[np.sin(x / z) * z, y, np.cos(x / z) * z]
    return replace(mesh, points=wrapped).turned(y=azimuth).scaled(1, 1, SKIRT_DEPTH).painted(paint).bound(rig.on_skirt)


def apron(paint, over, reach=0.8, spread=52):
    hem, radius = over
    rows = _skirt_rows(hem, radius, rig.WAIST_Y, 1.6, 21)[np.linspace(0, reach * 20, steps(5)).round().astype(int)]
    rows[:, 0] += np.linspace(0.008, 0.024, len(rows))
    return (
        lathe([*rows, rows[-1] - (0.014, 0.006)], 8, SKIRT_DEPTH, arc=(-spread, spread))
        .painted(paint)
        .bound(rig.on_skirt)
    )


def trousers(paint, cuff=None, hem=0.14, baggy=0.085):
    heights = np.linspace(0.6, hem, steps(6, 4))
    radii = profile((0.078, baggy, baggy, baggy * 0.95, 0.058 if hem < 0.3 else baggy), len(heights))
    leg = body.round_leg([*zip(radii, heights), (0.03, hem - 0.005)]).painted(paint)
    if cuff:
        leg += body.round_leg(
            [
                (radii[-1], hem + 0.034),
                (radii[-1] + 0.012, hem + 0.025),
                (radii[-1] + 0.01, hem - 0.012),
                (0.03, hem - 0.016),
            ]
        ).painted(cuff)
    return leg.bound(rig.on_leg).paired()


def seat(paint):
    return (
        lathe([(0.142, 0.7), (0.168, 0.59), (0.15, 0.51), (0, 0.46)], 14, body.TORSO_DEPTH)
        .painted(paint)
        .bound(rig.on_torso)
    )


def shawl(paint):
    """A ribbon that floats behind the shoulders and falls past each arm."""
    half = [
        (0, 0.86, -0.19),
        (0.22, 0.93, -0.2),
        (0.45, 1.0, -0.16),
        (0.56, 0.84, -0.12),
        (0.47, 0.62, -0.12),
        (0.53, 0.42, -0.12),
        (0.66, 0.34, -0.1),
    ]
    return strand(half, (0.025, 0.04, 0.028, 0.048, 0.005), 0.25, rows=20).paired().painted(paint).bound(rig.SPINE)


def ribbons(paint, over, reach=0.8, azimuth=0):
    return join(
        panel(paint, over, azimuth + side * 9, 0.024, reach - side * 0.08, 0.03, (0.6, 1, 1, 1.1, 0.1), rows=6)
        for side in (-1, 1)
    )
