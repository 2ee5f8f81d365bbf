"""Where everything stands in the restaurant: the backdrop is painted to fit, and the scene is laid out from it.

The room is composed on the screen, so places are given in canvas units (x from the middle, y from the top) and
turned into world points here. One arrangement serves both shapes; the tablet sees more at the sides.
"""

import math

TILT = 33.8
SIN, COS = math.sin(math.radians(TILT)), math.cos(math.radians(TILT))
UNIT = 200  # canvas units to a world unit: an orthographic half-height of 6
HALF_WIDTH, HEIGHT = 900, 2400
SPRITE_SCALE = 0.5  # shows a picture at its own size

TABLE_TOP, COUNTER_TOP, KITCHEN_TOP, SEAT = 0.62, 0.62, 0.55, 0.32


def world(x, y, height=0.0, pull=0.0):
    """The point at `height` that is seen at (x, y), moved `pull` towards the camera (which leaves its image alone)."""
    z = ((HEIGHT / 2 - y) / UNIT - height * COS) / SIN
    return (x / UNIT, height + pull * SIN, z - pull * COS)


WALL_FOOT, WALL_TOP, WALL_END = 650, 250, 680
DOOR_CENTRE, DOOR_RADIUS = 505, 168
DECK_FRONT = 2215
SCREEN_FOOT = (372, 684)

# Models: the canvas point of the origin, and the scale along x.
FURNITURE = {
    "Table01": ("DTable", (-325, 1375), 0.82),
    "Table02": ("DTable", (275, 1375), 1.28),
    "Counter": ("Counter", (-280, 825), 1),
    "CTable": ("CTable", (0, 2085), 1),
    "Table": ("Table", (400, 1800), 1),
}

# What each model covers of the floor, about its origin: (left, near, right, far) in world units.
DINING_TOP = (-0.8, -0.42, 0.8, 0.42)
SETTEE = (-0.72, 0.62, 0.72, 1.12)
COUNTER = (-1.26, -0.3, 1.26, 0.3)
WORKTOP = (-2.66, -0.6, 2.66, 0.6)
STOVES = ((-2.58, 3.1, -1.34, 4.3), (-2.58, 1.2, -1.34, 2.4))
SWEET_TABLES = ((-0.62, 0.3, 0.62, 1.5), (-0.62, -1.4, 0.62, -0.2))
FOOTPRINTS = {"DTable": (DINING_TOP, SETTEE), "Counter": (COUNTER,), "CTable": (WORKTOP, *STOVES), "Table": SWEET_TABLES}

# Sprites that stand on furniture: the canvas point of the pivot, and the height of what they stand on.
STATIONS = {
    "Bun01": ((-392, 1584), KITCHEN_TOP),
    "Bun02": ((-392, 1795), KITCHEN_TOP),
    "BBQ": ((-235, 2016), KITCHEN_TOP),
    "TeaCup": ((25, 2005), KITCHEN_TOP),
    "Tea": ((205, 2005), KITCHEN_TOP),
    "Water": ((405, 2010), KITCHEN_TOP),
    "Sugar": ((400, 1615), KITCHEN_TOP),
    "Pastry": ((400, 1808), KITCHEN_TOP),
    "Abacus": ((-108, 738), COUNTER_TOP),
}
STATION_PULL = 0.7
CUP_SCALE = 0.8  # the station's cup is the picture that orders use, shown larger

# Bun pivots about the steamer's pivot, far to near, for one, two and three buns: (x, y, scale).
BUN_GROUPS = {1: [(0, -42, 1.25)], 2: [(-35, -50, .98), (33, -42, .98)],
              3: [(0, -70, .88), (-39, -43, .88), (39, -43, .88)]}
SPIT = (0, -92)  # the skewer's middle, about the grill's pivot
SPIT_TURN = (3.3, 49.77, 0)
DIALS = {"Bun01": (-476, 1652), "Bun02": (-476, 1863), "BBQ": (-425, 1965)}
TEA_BUBBLE = (150, 1725)

# Where people stand, and the way they look in degrees: 0 at the camera, 90 to the screen's right.
SHOPKEEPER = {
    "Bill": ((50, 870), -50), "Table01": ((-120, 1385), -60), "Table02": ((0, 1385), 60),
    "Bun01": ((-195, 1665), -65), "Bun02": ((-195, 1870), -65), "BBQ": ((-95, 1970), -35),
    "Tea": ((170, 1975), 0), "Sugar": ((205, 1690), 65), "Pastry": ((205, 1880), 65),
}
SEATS = {"Table01": [(-325, 1290)], "Table02": [(178, 1290), (372, 1290)], "Table02Centre": [(275, 1290)]}
SEAT_LIFT = 0.06
TABLE_FOOD = {"Table01": [(-380, 1252), (-270, 1252), (-325, 1256)], "Table02": [(170, 1252), (380, 1252), (275, 1256)]}
TABLE_BUBBLES = {"Table01": (-325, 995), "Table02": (275, 982)}
CHECKOUT = [(-425, 755), (-215, 755)]
CHECKOUT_BUBBLES = [(-410, 500), (-165, 500)]
WAITING = [(265, 790), (445, 790)]
STORY = [(-60, 1090), (130, 1090)]
ENTRANCES = [(-275, 570), (275, 570)]
