"""The text files that go with the models: blueprints, and the materials by which the game asks for shoes."""

import catalogue

SPRINGS = """\
SpringSkeleton:
  Gravity: [0, -0.002, 0]
  RandomGravity: [0.005, 0, 0.002]
  StiffnessScale: 0.02
  DragScale: 0.2
  mSpringColliders:
    - {transform: Hair, Radius: 0.3}
    - {transform: back, Radius: 0.17}
  mSpringBones:
"""


def blueprint(piece):
    name = piece.model.name
    text = f"name: {name}\nmodel: {catalogue.FOLDER}/Model/{name}\n"
    if piece.idle:
        text += f"Animator: {{defaultState: {piece.idle}Loop, idleState: {piece.idle}Loop}}\n"
        text += "children:\n  - {name: shadow, at: [0, 0.01, 0], GroundShadow: {radius: [0.4, 0.34]}}\n"
    if piece.chains:
        text += SPRINGS
        for chain in piece.chains:
            text += "".join(
                f"    - {{transform: {bone}, FixTransform: {tip}}}\n" for bone, tip in zip(chain, chain[1:])
            )
        text += "children:\n  - {name: back, at: [0, -0.5, 0]}\n"
    return text


def shoe_material_name(number):
    """The game derives the name from the number, and from number 4 on expects the hair table's recolouring type."""
    if number <= 3:
        return f"pr_dress{number:02}"
    return f"pr_shoes{4 if number < 8 else 8 if number < 12 else 15:02}_{number}"


def material(source):
    return f"shader: toon\noutline: {source.outline}\ntexture: {source.texture}\n"
