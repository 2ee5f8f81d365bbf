"""The one skeleton that all people share, the ways in which meshes are bound to it, and builds of body."""
from dataclasses import dataclass, replace

import numpy as np

from mesh import ramp, unit

ROOT, PELVIS, SPINE, HEAD, SKIRT = "Bip001", "Bip001 Pelvis", "Bip001 Spine", "Bip001 Head", "Skirt"
EXPRESSIONS = ("calm", "blink", "happy", "cross")

NECK = np.array([0, 1.0, 0])
HEAD_CENTRE = np.array([0, 1.3, 0])
EAR_LOBE = np.array([0.338, 1.158, 0.03])
WAIST_Y = 0.69
SHOULDER = np.array([0.112, 0.9, 0])
ARM_DIRECTION = unit([0.77, -0.64, 0])
UPPER_ARM, FOREARM = 0.18, 0.16
HIP, KNEE, ANKLE = np.array([0.078, 0.56, 0]), np.array([0.078, 0.32, 0]), np.array([0.078, 0.08, 0])
HAIR_ANCHOR, HAT_ANCHOR = HEAD_CENTRE, np.array([0, 1.66, 0])
WAIST_ANCHOR, WING_ANCHOR = np.array([0, WAIST_Y, 0]), np.array([0, 0.84, -0.12])


def along_arm(distance):
    return SHOULDER + ARM_DIRECTION * distance


def limb(side, name):
    return f"Bip001 {side} {name}"


def skeleton():
    """Bone name -> (parent, rest position). No bone is turned or scaled at rest."""
    bones = {
        ROOT: (None, np.zeros(3)),
        PELVIS: (ROOT, np.array([0, 0.58, 0])),
        SKIRT: (PELVIS, WAIST_ANCHOR),
        SPINE: (PELVIS, WAIST_ANCHOR),
        HEAD: (SPINE, NECK),
    }
    for side, flip in (("L", np.array([1, 1, 1])), ("R", np.array([-1, 1, 1]))):
        arm = {"UpperArm": SHOULDER, "Forearm": along_arm(UPPER_ARM), "Hand": along_arm(UPPER_ARM + FOREARM)}
        for parent, chain in ((SPINE, arm), (PELVIS, {"Thigh": HIP, "Calf": KNEE, "Foot": ANKLE})):
            for name, position in chain.items():
                bones[limb(side, name)] = (parent, position * flip)
                parent = limb(side, name)
        ear = f"Earring_{side.lower()}_0"
        bones[ear + "1"] = (HEAD, EAR_LOBE * flip)
        bones[ear + "2"] = (ear + "1", (EAR_LOBE - (0, 0.04, 0)) * flip)
    bones.update({f"Face_{name}": (HEAD, HEAD_CENTRE) for name in EXPRESSIONS})
    bones.update(
        location_Hair=(HEAD, HAIR_ANCHOR),
        location_hat=(HEAD, HAT_ANCHOR),
        location_waist=(PELVIS, WAIST_ANCHOR),
        location_wing=(SPINE, WING_ANCHOR),
    )
    return bones


def chain_weights(run, bones, joints, blend):
    """Weights that pass from each bone to the next where `run` passes a joint."""
    passed = [np.ones(len(run))] + [ramp(run, at - blend, at + blend) for at in joints] + [0]
    return {bone: passed[i] - passed[i + 1] for i, bone in enumerate(bones)}


def on_torso(points):
    return chain_weights(points[:, 1], (PELVIS, SPINE), (WAIST_Y + 0.02,), 0.09)


def on_arm(points):
    return chain_weights(
        (points - SHOULDER) @ ARM_DIRECTION,
        (SPINE, limb("L", "UpperArm"), limb("L", "Forearm"), limb("L", "Hand")),
        (-0.01, UPPER_ARM, UPPER_ARM + FOREARM + 0.02),
        0.045,
    )


def on_sleeve(points):
    """As the arm, but a cuff does not turn with the hand."""
    return chain_weights(
        (points - SHOULDER) @ ARM_DIRECTION,
        (SPINE, limb("L", "UpperArm"), limb("L", "Forearm")),
        (-0.01, UPPER_ARM),
        0.055,
    )


def on_leg(points):
    return chain_weights(
        -points[:, 1],
        (PELVIS, limb("L", "Thigh"), limb("L", "Calf"), limb("L", "Foot")),
        (-HIP[1], -KNEE[1], -ANKLE[1] - 0.04),
        0.045,
    )


def on_skirt(points):
    """A skirt swings on a bone of its own, and gives way to each thigh."""
    x, y, _ = points.T
    upper, loose = ramp(y, WAIST_Y - 0.07, WAIST_Y + 0.11), ramp(y, WAIST_Y - 0.07, 0.42)
    left, pushed = ramp(x, -0.14, 0.14), 0.5 * loose
    return {
        SPINE: upper,
        PELVIS: 1 - upper - loose,
        SKIRT: loose - pushed,
        limb("L", "Thigh"): pushed * left,
        limb("R", "Thigh"): pushed * (1 - left),
    }


@dataclass(frozen=True)
class Build:
    """Turns the standard body, with its clothes, bones and poses, into a child's, a tall or a stout one."""

    height: float = 1.0
    girth: float = 1.0
    belly: float = 0.0
    head: float = 1.0
    stoop: float = 0.0

    def body_points(self, points):
        x, y, z = np.array(points, float).T
        swell = self.belly * np.exp(-(((y - 0.66) / 0.22) ** 2))
        return np.stack(
            [
                x * self.girth + swell * np.tanh(x / 0.14),
                y * self.height,
                z * self.girth + swell * np.tanh(z / 0.12) * np.where(z > 0, 1.4, 0.7),
            ],
            -1,
        )

    def head_points(self, points):
        return (points - NECK) * self.head + NECK * self.height

    def shape(self, mesh):
        of_head = sum(weight for bone, weight in mesh.weights.items() if _is_of_head(bone))[:, None]
        return replace(
            mesh, points=of_head * self.head_points(mesh.points) + (1 - of_head) * self.body_points(mesh.points)
        )

    def skeleton(self):
        return {
            bone: (parent, self.head_points(at) if _is_of_head(bone) else self.body_points(at))
            for bone, (parent, at) in skeleton().items()
        }


def _is_of_head(bone):
    return bone == HEAD or bone.startswith(("Face_", "Earring_"))
