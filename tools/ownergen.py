#!/usr/bin/env python3
"""Writes the lawn owners' templates and materials, and points the two owner configs at them.

An owner is a character that never moves: both movement back-ends (as every character has), a
view whose model is picked at random among the variants under "Models", and a world-space text
bubble over its head. Run from anywhere: python3 tools/ownergen.py [--out DIR], and commit what
it writes.
"""
import contentkit
from contentkit import asset, component, cube_renderers, game_object, partial_rect, prop_material, ref

# (name, config file, the colours of its model variants)
OWNERS = [
    ("LawnOwner1", "LawnOwner1", [[0.95, 0.55, 0.3, 1.0], [0.85, 0.35, 0.55, 1.0]]),
    ("LawnOwner2", "LawnOwner2", [[0.4, 0.5, 0.95, 1.0], [0.55, 0.8, 0.4, 1.0], [0.7, 0.45, 0.25, 1.0]]),
]


# The bubble faces the player's camera as the building views do (citygen's view tilt), and its
# text is sized to be read at the default zoom: two lines of about half a unit.
BUBBLE_TILT = 56.31
BUBBLE_SIZE = [7.0, 2.2]


def bubble():
    line = game_object("Line", [component("Label", {
        "text": "", "fontSize": 0.62, "alignment": 4, "color": [0.12, 0.12, 0.14, 1.0], "enableWordWrapping": True,
        "enableAutoSizing": True, "fontSizeMin": 0.4, "overflowMode": 1}, "line")],
        transform=partial_rect(anchor_min=[0.04, 0.06], anchor_max=[0.96, 0.94], size=[0, 0]))
    return game_object("TextBubble", [
        component("Canvas", {"renderMode": 2}),
        component("CanvasGroup", None, "bubbleGroup"),
        component("Image", {"color": [1.0, 1.0, 1.0, 0.95]}),
        component("InfoPopup", {"canvasGroup": ref("bubbleGroup"), "text": ref("line"), "hideOnAwake": True}, "bubble"),
    ], [line], transform=dict(partial_rect(position=[0, 2.9, 0], size=BUBBLE_SIZE), euler=[BUBBLE_TILT, 0, 0]))


def variant(name, index):
    return game_object("Model%d" % index, [
        component("Animator", {"controller": asset("animators/LawnMower")}, "animator%d" % index),
    ] + cube_renderers("materials/owners/%s_%d" % (name, index), "model%d" % index),
        transform={"position": [0, 0.8, 0], "scale": [0.6, 1.6, 0.6]})


def template(name, colors):
    first_material = asset("materials/owners/%s_0" % name)
    models = game_object("Models", [component("GameObjectShower", None, "modelShower"),
                                    component("ChildrenRandomActivator")],
                         [variant(name, i) for i in range(len(colors))])
    return contentkit.template("templates/owners/" + name, game_object(name, [
        component("CharacterController", {"center": [0, 0.8, 0], "radius": 0.3, "height": 1.6}, "controller"),
        component("NavMeshAgent", {"speed": 0.0, "radius": 0.3, "height": 1.6}, "agent"),
        component("CharacterControllerMovement", {"character": ref("owner"), "characterController": ref("controller")},
                  "steering"),
        component("CharacterNavMeshAgentMovement", {"character": ref("owner"), "navMeshAgent": ref("agent")},
                  "navigation"),
        component("CharacterView", {
            "character": ref("owner"), "animator": ref("animator0"), "skinnedMeshRenderer": ref("model0"),
            "modelShower": ref("modelShower"), "originalMaterial": first_material,
            "deactivatedMaterial": first_material}, "view"),
        component("LawnOwner", {"characterControllerMovement": ref("steering"),
                                "navMeshAgentMovement": ref("navigation"), "view": ref("view"),
                                "textBubble": ref("bubble")}, "owner"),
    ], [models, bubble()], transform={"position": [1.2, 0, 1.2]}))


def point_config_at(config_name, template_id):
    relative = "configs/owners/%s.json" % config_name
    data = contentkit.read_json(relative)
    data["data"]["Template"] = asset(template_id)
    contentkit.write_json(relative, data)


def main():
    for name, config_name, colors in OWNERS:
        contentkit.write_json("templates/owners/%s.json" % name, template(name, colors))
        for index, color in enumerate(colors):
            contentkit.write_json("materials/owners/%s_%d.json" % (name, index), prop_material(color))
        point_config_at(config_name, "templates/owners/" + name)


if __name__ == "__main__":
    contentkit.run(main)
