"""Animation. A clip is a set of channels over a standing pose; limbs are placed by hand and foot and then solved.

A channel is a value, a function of the clip's progress (0 to 1), or keys by progress, which leave from the
standing pose and return to it. Both hands and both feet are given as if on the left. Turns are (pitch, yaw, roll):
a positive pitch nods forward.
"""
from dataclasses import dataclass

import numpy as np
from scipy.interpolate import PchipInterpolator
from scipy.spatial.transform import Rotation

import rig
from body import face_scale
from mesh import turn, unit

FRAMES_A_SECOND = 30
HANG = (0.32, 0.665, 0.035)
STAND = dict(
    hop=0.0,
    spin=0.0,
    squash=0.0,
    hips=(0, -0.001, 0),
    pelvis=(0, 0, 0),
    spine=(0, 0, 0),
    head=(-7, 0, 0),
    left=HANG,
    right=HANG,
    left_wrist=(0, 0, 22),
    right_wrist=(0, 0, 22),
    left_foot=(0, 0, 0, 0),
    right_foot=(0, 0, 0, 0),
    skirt=(0, 0, 0),
    flare=0.0,
    flutter=0.0,
    face="calm",
)


# The top of the settee's cushion above a seated guest's feet, in model units: the cushion is 0.26 above the seat's
# anchor in the room, and guests are drawn at 0.8 of their size.
SEAT_TOP = 0.325


@dataclass
class Clip:
    seconds: float
    channels: dict
    only: tuple = ()
    level_hand: bool = False


def clip(seconds, only=(), level_hand=False, hands=None, **channels):
    return Clip(seconds, (dict(left=hands, right=hands) if hands else {}) | channels, only, level_hand)


def wave(t, cycles=1, lag=0.0):
    return np.sin(2 * np.pi * (t * cycles - lag))


def hold(start, end, value):
    return {start: value, end: value}


def to_and_fro(start, end, count, first, second):
    return {t: (first, second)[i % 2] for i, t in enumerate(np.linspace(start, end, count))}


def showing(*spans):
    """A face channel from (start, end, expression) spans."""
    return lambda t: next((name for start, end, name in spans if start <= t < end), "calm")


def _sample(channel, rest, times):
    if isinstance(channel, dict):
        keys = dict(sorted(({0: rest, 1: rest} | channel).items()))
        return PchipInterpolator([-1, *keys, 2], np.array([keys[0], *keys.values(), keys[1]], float))(times)
    return np.array([channel(t) if callable(channel) else channel for t in times])


def _between(a, b):
    axis = np.cross(unit(a), unit(b))
    return Rotation.from_quat([*axis, 1 + unit(a) @ unit(b)])


def _reach(root, joint, end, target, bend):
    """Local turns of a limb's two bones that bring its end to `target`, with the joint pointing towards `bend`."""
    upper, lower = np.linalg.norm(joint - root), np.linalg.norm(end - joint)
    direction, distance = unit(target - root), min(np.linalg.norm(target - root), (upper + lower) * 0.9995)
    along = (upper**2 - lower**2 + distance**2) / (2 * distance)
    elbow = direction * along + unit(bend - direction * (bend @ direction)) * np.sqrt(max(upper**2 - along**2, 0))
    first = _between(joint - root, elbow)
    return first, _between(end - joint, first.inv().apply(direction * distance - elbow))


def _solve(pose, build, at, level_hand):
    """(bone, property) -> value for one frame."""
    pelvis, squash = turn(*pose["pelvis"]), pose["squash"]
    turns = {
        rig.ROOT: turn(y=pose["spin"]),
        rig.PELVIS: pelvis,
        rig.SKIRT: turn(*pose["skirt"]),
        rig.SPINE: turn(*pose["spine"] + (build.stoop, 0, 0)),
        rig.HEAD: turn(*pose["head"] - (build.stoop, 0, 0)),
    }
    for side, name, flip in (("L", "left", np.array([1, 1, 1])), ("R", "right", np.array([-1, 1, 1]))):
        arm = [rig.limb(side, part) for part in ("UpperArm", "Forearm", "Hand")]
        upper, fore = _reach(
            *(at[bone] for bone in arm), build.body_points(pose[name] * flip), flip * (0.7, -0.5, -0.6)
        )
        wrist = turn(*pose[f"{name}_wrist"] * (1, flip[0], flip[0]))
        turns.update(zip(arm, (upper, fore, (upper * fore).inv() if level_hand else wrist)))

        leg = [rig.limb(side, part) for part in ("Thigh", "Calf", "Foot")]
        *step, pitch = pose[f"{name}_foot"]
        foot = at[leg[2]] + flip * step * build.height - pose["hips"] * build.height
        thigh, calf = _reach(
            *(at[bone] for bone in leg),
            at[rig.PELVIS] + pelvis.inv().apply(foot - at[rig.PELVIS]),
            np.array([0, 0, 1.0]),
        )
        turns.update(zip(leg, (thigh, calf, (pelvis * thigh * calf).inv() * turn(pitch, 7 * flip[0]))))
        turns[f"Earring_{side.lower()}_01"] = turn(z=-pose["head"][2] - pose["spine"][2] + pose["skirt"][2] * 2)
    values = {(bone, "rotation"): rotation.as_quat() for bone, rotation in turns.items()}
    values[rig.ROOT, "translation"] = np.array([0, pose["hop"], 0])
    values[rig.ROOT, "scale"] = np.array([1 + squash / 2, 1 - squash, 1 + squash / 2])
    values[rig.PELVIS, "translation"] = at[rig.PELVIS] + pose["hips"] * build.height
    values[rig.SKIRT, "scale"] = np.array([1 + pose["flare"], 1 - pose["flare"] / 2, 1 + pose["flare"]])
    values["location_wing", "scale"] = np.array([1 - pose["flutter"], 1, 1 + pose["flutter"] * 1.5])
    for name in rig.EXPRESSIONS:
        values[f"Face_{name}", "scale"] = np.full(3, face_scale(name == pose["face"]) / face_scale(name == "calm"))
    return values


def walking(build):
    return _trot(0.44, GUEST_PACE, build.height)


def sitting(build):
    """Hips on the settee and legs over its edge, swinging where they do not reach the floor. Guests play it on a layer
    of its own under whatever their upper body does at a table; it holds them down on the seat when they cheer."""
    height = build.height
    thigh, calf = (rig.HIP - rig.KNEE)[1] * height, (rig.KNEE - rig.ANKLE)[1] * height
    floor, hip = rig.ANKLE[1] * height, SEAT_TOP + 0.06
    knee = (hip - 0.25 * thigh, 0.95 * thigh)
    ankle = (max(knee[0] - calf, floor), knee[1] - 0.04)
    lift = (ankle[0] - floor) / height
    reach = min(lift, 0.05)

    def foot(t):
        swing = reach * wave(t)
        return (0, lift, ankle[1] / height + swing, 15 - 300 * swing)

    legs = tuple(rig.limb(side, part) for side in "LR" for part in ("Thigh", "Calf", "Foot"))
    return clip(
        2.4,
        only=(*legs, (rig.ROOT, "translation"), (rig.PELVIS, "translation"), (rig.SKIRT, "scale")),
        hop=lambda t: 0.006 * (1 + wave(t, 2)),
        hips=(0, (hip - rig.HIP[1] * height) / height, -0.03),
        left_foot=foot,
        right_foot=lambda t: foot(t + 0.5),
        flare=0.1,
    )


def bake(clips, build=rig.Build(), **stand):
    """Clip name -> (bone, property) -> (times, values), for a build of body."""
    at = {bone: position for bone, (_, position) in build.skeleton().items()}
    baked = {}
    for name, source in clips.items():
        times = np.linspace(0, 1, max(16, round(source.seconds * FRAMES_A_SECOND)) + 1)
        channels = {key: _sample(source.channels.get(key, rest), rest, times) for key, rest in STAND.items()}
        for key, offset in stand.items():
            channels[key] = channels[key] + offset
        frames = [
            _solve({key: values[i] for key, values in channels.items()}, build, at, source.level_hand)
            for i in range(len(times))
        ]
        baked[name] = {
            key: _track(times * source.seconds, np.array([frame[key] for frame in frames]), key[0].startswith("Face_"))
            for key in frames[0]
            if not source.only or key[0] in source.only or key in source.only
        }
    return baked


def _track(times, values, abrupt):
    if abrupt:
        times, values = np.c_[times - 0.001, times].ravel()[1:], np.repeat(values, 2, axis=0)[:-1]
    if values.shape[1] == 4:  # Keep each quaternion on the side of the one before it.
        values[1:] *= np.cumprod(np.where((values[1:] * values[:-1]).sum(1) < 0, -1, 1))[:, None]
    moving = np.abs(np.diff(values, axis=0)).max(1) > 1e-6
    needed = np.concatenate([[True], moving[1:] | moving[:-1], [True]])
    return times[needed], values[needed]


def _idle(seconds, breaths):
    return clip(
        seconds,
        hips=lambda t: (0.012 * wave(t), -0.001, 0),
        squash=lambda t: 0.006 * wave(t, breaths),
        pelvis=lambda t: (0, 0, 1.5 * wave(t)),
        spine=lambda t: (wave(t, breaths), 2 * wave(t), -2.5 * wave(t)),
        head=lambda t: (-7 + wave(t, breaths, 0.15), 3 * wave(t), 3.5 * wave(t, 1, 0.08)),
        hands=lambda t: np.add(HANG, np.array([0.008, 0.01, 0]) * wave(t, breaths, 0.1)),
        skirt=lambda t: (0, 0, 2 * wave(t, 1, 0.15)),
        flutter=lambda t: 0.06 * wave(t, 3),
        face=showing((0.6, 0.6 + 0.13 / seconds, "blink")),
    )


# How fast the room moves people (their blueprints' moveRate) over the 0.8 at which they are drawn, in model units a
# second. A planted foot moves back at just that pace, so that it stays put on the floor.
SHOPKEEPER_PACE = 3 / 0.8
GUEST_PACE = 2 / 0.8


def _trot(seconds, speed, height=1.0):
    """A skipping run whose planted foot moves back at `speed`, in model units a second, on a body of `height`.
    Feet are placed in shares of the height, and a smaller body steps more quickly."""
    planted = 0.3
    seconds *= np.sqrt(height)
    reach = speed * seconds * planted / 2 / height
    swing = PchipInterpolator(
        [planted, 0.5, 0.72, 0.9, 1],
        [
            (0, 0.02, -reach, 35),
            (0, 0.17, -reach * 1.15, 65),
            (0, 0.13, 0.02, 20),
            (0, 0.06, reach * 1.1, -18),
            (0, 0, reach, -10),
        ],
    )

    def foot(t):
        share = t % 1 / planted
        return swing(t % 1) if share > 1 else (0, 0.02 * share**3, reach * (1 - 2 * share), -10 + 45 * share**2)

    def hand(t):
        forward = -wave(t, 1, -0.28)
        return 0.3, 0.73 + 0.03 * forward, 0.04 + 0.14 * forward

    return clip(
        seconds,
        left_foot=foot,
        right_foot=lambda t: foot(t + 0.5),
        left=hand,
        right=lambda t: hand(t + 0.5),
        hips=lambda t: (0, -0.022 - 0.024 * wave(t, 2, 0.05), 0),
        squash=lambda t: 0.018 * wave(t, 2, 0.05),
        pelvis=lambda t: (3, -4 * wave(t, 1, -0.25), 0),
        spine=lambda t: (1, 7 * wave(t, 1, -0.25), 1.5 * wave(t)),
        head=lambda t: (-17 + 2 * wave(t, 2, 0.2), -3 * wave(t, 1, -0.25), -2.5 * wave(t, 1, 0.1)),
        flutter=lambda t: 0.1 * wave(t),
        skirt=lambda t: (3, 0, 3 * wave(t, 1, 0.2)),
        flare=lambda t: 0.08 + 0.05 * wave(t, 2, 0.7),
    )


CHEEKS, CHEER, AKIMBO, CLASP = (0.23, 0.97, 0.17), (0.42, 1.06, 0.1), (0.23, 0.71, 0.03), (0.055, 0.8, 0.22)
OUT = (0.44, 0.85, 0.04)

HEAD_SHAKE = clip(
    0.9,
    head=to_and_fro(0.15, 0.8, 5, (-8, 26, 3), (-8, -26, -3)),
    spine=to_and_fro(0.18, 0.83, 5, (-2, 5, 0), (-2, -5, 0)),
    hands=hold(0.2, 0.75, (0.36, 0.8, 0.14)),
    face=showing((0.08, 0.88, "blink")),
)

SHOPKEEPER = {
    "aniIdle01": _idle(3.6, 2),
    # She waves.
    "aniIdle02": clip(
        2.0,
        right=to_and_fro(0.2, 0.78, 6, (0.44, 1.02, 0.12), (0.33, 1.07, 0.22)),
        right_wrist=to_and_fro(0.23, 0.81, 6, (0, 0, 0), (0, 0, 40)),
        left=hold(0.2, 0.8, AKIMBO),
        spine={0.08: (3, 0, 1), **hold(0.25, 0.75, (0, 6, -6))},
        head=hold(0.27, 0.78, (-6, -4, -9)),
        hips={0.08: (0, -0.03, 0), **hold(0.25, 0.75, (-0.02, -0.001, 0))},
        left_foot=hold(0.28, 0.72, (0.03, 0.1, -0.13, 55)),
        face=showing((0.3, 0.72, "happy")),
    ),
    # She looks down at her dress and twirls in it.
    "anidress": clip(
        2.4,
        spin={0.22: 0, 0.3: -22, 0.66: 372, 0.76: 360, 1: 360},
        hop={0.32: 0, 0.47: 0.09, 0.63: 0},
        squash={0.22: 0, 0.3: 0.05, 0.42: -0.04, 0.6: 0, 0.66: 0.05, 0.76: 0},
        head={0.12: (12, 14, 0), 0.24: (12, -12, 0), 0.45: (-10, 0, 0), **hold(0.75, 0.88, (-5, 0, 11))},
        hands={0.15: (0.35, 0.7, 0.1), 0.3: (0.3, 0.7, 0.1), **hold(0.42, 0.6, OUT), 0.82: (0.38, 0.72, 0.05)},
        hips={0.7: (0, -0.001, 0), 0.82: (0, -0.05, 0)},
        flare={0.32: 0, 0.52: 0.28, 0.7: -0.03, 0.8: 0.04},
        skirt={0.3: (0, 0, 0), 0.5: (0, -22, 0), 0.72: (0, 14, 0), 0.85: (0, -4, 0)},
        right_foot={0.32: (0, 0, 0, 0), 0.47: (0, 0.12, -0.12, 50), 0.64: (0, 0, 0, 0)},
        face=showing((0.36, 0.88, "happy")),
    ),
    # Hands to her cheeks, she shows her hair to either side.
    "anihair": clip(
        2.4,
        hands=hold(0.18, 0.82, CHEEKS),
        left_wrist=hold(0.18, 0.82, (-25, 0, 45)),
        right_wrist=hold(0.18, 0.82, (-25, 0, 45)),
        head={**hold(0.24, 0.38, (-5, 16, -10)), **hold(0.56, 0.74, (-5, -16, 10))},
        spine={**hold(0.22, 0.36, (0, 10, -4)), **hold(0.54, 0.72, (0, -10, 4))},
        hips={0.1: (0, -0.03, 0), 0.28: (-0.02, 0, 0), 0.46: (0, -0.035, 0), 0.64: (0.02, 0, 0)},
        skirt={0.32: (0, 0, -5), 0.66: (0, 0, 5)},
        face=showing((0.42, 0.47, "blink"), (0.47, 0.8, "happy")),
    ),
    # She shows her back over one shoulder, then a shoe.
    "anideco": clip(
        2.6,
        spin={0.06: -8, **hold(0.24, 0.42, 118), 0.6: -16, 0.8: -12},
        hop={0.06: 0, 0.15: 0.06, 0.24: 0, 0.42: 0, 0.51: 0.06, 0.6: 0},
        head={**hold(0.26, 0.42, (-4, -48, -6)), 0.66: (8, 12, 5), 0.82: (-5, 8, 9)},
        spine=hold(0.26, 0.42, (0, -16, 0)),
        hands={**hold(0.2, 0.45, (0.4, 0.76, 0.08)), **hold(0.64, 0.85, OUT)},
        left_foot={0.58: (0, 0, 0, 0), **hold(0.68, 0.85, (0.05, 0.05, 0.17, -28))},
        hips={0.58: (0, -0.001, 0), **hold(0.68, 0.85, (-0.02, -0.025, -0.02))},
        flutter=to_and_fro(0.2, 0.56, 7, -0.05, 0.2),
        flare={0.17: 0.12, 0.3: 0, 0.53: 0.12, 0.65: 0},
        face=showing((0.72, 0.92, "happy")),
    ),
    "Walk01": _trot(0.36, SHOPKEEPER_PACE),
    "aniTray": clip(
        1.0,
        only=tuple(rig.limb("R", part) for part in ("UpperArm", "Forearm", "Hand")),
        level_hand=True,
        right=lambda t: (0.33, 0.85 + 0.005 * wave(t, 2), 0.24),
    ),
    "aniBill": clip(
        1.0,
        hands=hold(0.2, 0.75, CLASP),
        spine={0.15: (-5, 0, 0), **hold(0.42, 0.55, (17, 0, 0)), 0.85: (-3, 0, 0)},
        head=hold(0.45, 0.6, (-12, 0, 6)),
        hips=hold(0.42, 0.55, (0, -0.03, -0.03)),
        face=showing((0.15, 0.88, "happy")),
    ),
    "aniClean": clip(
        1.0,
        right=to_and_fro(0.15, 0.85, 6, (0.04, 0.87, 0.32), (0.33, 0.87, 0.25)),
        left=hold(0.15, 0.85, AKIMBO),
        spine=to_and_fro(0.15, 0.85, 6, (12, 14, 0), (12, -8, 0)),
        head=hold(0.15, 0.85, (-12, 0, 0)),
        hips=to_and_fro(0.17, 0.87, 6, (-0.015, -0.01, 0), (0.015, -0.01, 0)),
        skirt=to_and_fro(0.2, 0.9, 6, (0, 0, -5), (0, 0, 5)),
        face=showing((0.6, 0.92, "happy")),
    ),
    "aniAnxious": clip(
        1.2,
        hands=to_and_fro(0.12, 0.86, 8, CHEER, (0.4, 0.88, 0.14)),
        hop=to_and_fro(0.08, 0.88, 9, 0, 0.05),
        left_foot=to_and_fro(0.08, 0.88, 5, (0, 0, 0, 0), (0, 0.1, -0.05, 30)),
        right_foot=to_and_fro(0.28, 0.88, 4, (0, 0, 0, 0), (0, 0.1, -0.05, 30)),
        head=to_and_fro(0.15, 0.85, 4, (-12, 16, 0), (-12, -16, 0)),
        face=showing((0.06, 0.92, "cross")),
    ),
    "aniHeadShake": HEAD_SHAKE,
}

GUEST = {
    "aniIdle": _idle(2.8, 2),
    "aniHappy": clip(
        1.2,
        hop={0.14: 0, 0.3: 0.2, 0.46: 0, 0.52: 0, 0.66: 0.13, 0.8: 0},
        squash={0.11: 0.12, 0.22: -0.08, 0.42: 0, 0.49: 0.1, 0.6: -0.05, 0.76: 0, 0.84: 0.07},
        hands={0.11: (0.25, 0.7, 0.1), 0.28: CHEER, 0.49: OUT, 0.66: CHEER},
        flare={0.25: 0, 0.42: 0.2, 0.55: 0, 0.76: 0.15},
        head={0.3: (-12, 0, 8), 0.66: (-12, 0, -8)},
        face=showing((0.08, 0.94, "happy")),
    ),
    "aniEat": clip(
        3.0,
        right={**to_and_fro(0.08, 0.74, 8, (0.13, 0.85, 0.32), (0.06, 1.0, 0.28)), 0.88: (0.1, 0.74, 0.2)},
        left={**hold(0.08, 0.74, (0.12, 0.85, 0.27)), 0.88: (0.1, 0.74, 0.2)},
        spine={**to_and_fro(0.08, 0.74, 8, (7, 0, 0), (1, 0, 0)), 0.88: (-7, 0, 0)},
        head={**to_and_fro(0.1, 0.76, 15, (-2, 0, 3), (-8, 0, -3)), 0.88: (-8, 0, 8)},
        squash=to_and_fro(0.1, 0.76, 15, 0.018, -0.005),
        face=lambda t: "calm"
        if not 0.05 < t < 0.96
        else "happy"
        if t > 0.8 or (t - 0.1) / 0.189 % 1 < 0.35
        else "blink",
    ),
    "aniAngry01": clip(
        1.2,
        hands=AKIMBO,
        right_foot=lambda t: (0.02, 0.025 * (1 + wave(t, 3)), 0.07, -14 - 14 * wave(t, 3)),
        hips=lambda t: (0.018, -0.014 + 0.005 * wave(t, 3), 0),
        spine=lambda t: (0, 6 * wave(t), 3),
        head=lambda t: (-4, 16 * wave(t), -4),
        squash=lambda t: 0.012 * wave(t, 3),
        face="cross",
    ),
    "aniAngry02": clip(
        1.6,
        hop={0.1: 0, 0.2: 0.13, 0.28: 0, 0.36: 0, 0.46: 0.13, 0.54: 0},
        squash={0.08: 0.08, 0.18: -0.06, 0.31: 0.13, 0.44: -0.06, 0.57: 0.13, 0.66: 0},
        hands={0.2: CHEER, 0.3: (0.3, 0.66, -0.04), 0.46: CHEER, 0.56: (0.3, 0.66, -0.04), **hold(0.7, 0.9, AKIMBO)},
        head={0.58: (0, 0, 0), **hold(0.7, 0.88, (-12, 38, 0))},
        face=showing((0.03, 0.97, "cross")),
    ),
    "aniBill02": clip(
        1.3,
        right={
            0.18: (0.12, 0.9, 0.32),
            0.3: (0.12, 0.88, 0.32),
            **to_and_fro(0.48, 0.85, 4, CHEER, (0.33, 1.07, 0.22)),
        },
        spine={0.22: (12, 8, 0), **hold(0.5, 0.8, (-2, 0, -6))},
        head=hold(0.5, 0.82, (-6, 0, -8)),
        hop={0.42: 0, 0.53: 0.07, 0.64: 0},
        face=showing((0.3, 0.94, "happy")),
    ),
    "aniHeadShake": HEAD_SHAKE,
}
