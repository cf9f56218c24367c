#!/usr/bin/env python3
"""Writes the lawn owners' templates and materials, and points the two owner configs at them.

An owner is a character that never moves: both movement back-ends (as every character has), a
view whose model is picked at random among the variants under "Models", and a world-space text
bubble over its head. Run `python3 tools/ownergen.py` from the repository root after changing it
and commit what it writes.
"""
import json
import os

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
CONTENT = os.path.join(ROOT, "content")
CUBE = {"$asset": "meshes/city/Cube"}

# (name, config file, the colours of its model variants)
OWNERS = [
    ("LawnOwner1", "LawnOwner1", [[0.95, 0.55, 0.3, 1.0], [0.85, 0.35, 0.55, 1.0]]),
    ("LawnOwner2", "LawnOwner2", [[0.4, 0.5, 0.95, 1.0], [0.55, 0.8, 0.4, 1.0], [0.7, 0.45, 0.25, 1.0]]),
]


def ref(name):
    return {"$ref": name}


def rect(position=None, size=None, anchor_min=None, anchor_max=None):
    transform = {"type": "RectTransform"}
    if position is not None:
        transform["position"] = position
    if size is not None:
        transform["sizeDelta"] = size
    if anchor_min is not None:
        transform["anchorMin"] = anchor_min
        transform["anchorMax"] = anchor_max
    return transform


# The bubble faces the player's camera as the building views do (citygen's view tilt), and its
# text is sized to be read at the default zoom: two lines of about half a unit.
BUBBLE_TILT = 56.31
BUBBLE_SIZE = [7.0, 2.2]


def bubble():
    return {
        "name": "TextBubble",
        "transform": dict(rect(position=[0, 2.9, 0], size=BUBBLE_SIZE), euler=[BUBBLE_TILT, 0, 0]),
        "components": [
            {"type": "Canvas", "fields": {"renderMode": 2}},
            {"type": "CanvasGroup", "id": "bubbleGroup"},
            {"type": "Image", "fields": {"color": [1.0, 1.0, 1.0, 0.95]}},
            {"type": "InfoPopup", "id": "bubble", "fields": {
                "canvasGroup": ref("bubbleGroup"), "text": ref("line"), "hideOnAwake": True}},
        ],
        "children": [{
            "name": "Line",
            "transform": rect(anchor_min=[0.04, 0.06], anchor_max=[0.96, 0.94], size=[0, 0]),
            "components": [{"type": "Label", "id": "line", "fields": {
                "text": "", "fontSize": 0.62, "alignment": 4, "color": [0.12, 0.12, 0.14, 1.0],
                "enableWordWrapping": True, "enableAutoSizing": True, "fontSizeMin": 0.4, "overflowMode": 1}}],
        }],
    }


def variant(name, index):
    return {
        "name": "Model%d" % index,
        "transform": {"position": [0, 0.8, 0], "scale": [0.6, 1.6, 0.6]},
        "components": [
            {"type": "Animator", "id": "animator%d" % index,
             "fields": {"controller": {"$asset": "animators/LawnMower"}}},
            {"type": "MeshFilter", "fields": {"mesh": CUBE}},
            {"type": "MeshRenderer", "id": "model%d" % index,
             "fields": {"material": {"$asset": "materials/owners/%s_%d" % (name, index)}}},
        ],
    }


def template(name, colors):
    return {
        "id": "templates/owners/" + name,
        "type": "Template",
        "root": {
            "name": name,
            "transform": {"position": [1.2, 0, 1.2]},
            "components": [
                {"type": "CharacterController", "id": "controller",
                 "fields": {"center": [0, 0.8, 0], "radius": 0.3, "height": 1.6}},
                {"type": "NavMeshAgent", "id": "agent", "fields": {"speed": 0.0, "radius": 0.3, "height": 1.6}},
                {"type": "CharacterControllerMovement", "id": "steering",
                 "fields": {"character": ref("owner"), "characterController": ref("controller")}},
                {"type": "CharacterNavMeshAgentMovement", "id": "navigation",
                 "fields": {"character": ref("owner"), "navMeshAgent": ref("agent")}},
                {"type": "CharacterView", "id": "view", "fields": {
                    "character": ref("owner"), "animator": ref("animator0"),
                    "skinnedMeshRenderer": ref("model0"), "modelShower": ref("modelShower"),
                    "originalMaterial": {"$asset": "materials/owners/%s_0" % name},
                    "deactivatedMaterial": {"$asset": "materials/owners/%s_0" % name}}},
                {"type": "LawnOwner", "id": "owner", "fields": {
                    "characterControllerMovement": ref("steering"), "navMeshAgentMovement": ref("navigation"),
                    "view": ref("view"), "textBubble": ref("bubble")}},
            ],
            "children": [
                {
                    "name": "Models",
                    "components": [
                        {"type": "GameObjectShower", "id": "modelShower"},
                        {"type": "ChildrenRandomActivator"},
                    ],
                    "children": [variant(name, i) for i in range(len(colors))],
                },
                bubble(),
            ],
        },
    }


def material(color):
    return {"type": "Material", "data": {"shader": "Lawn/Prop", "colors": [{"name": "_Color", "value": color}]}}


def write(relative, data):
    path = os.path.join(CONTENT, relative)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as out:
        json.dump(data, out, indent=2)
        out.write("\n")


def point_config_at(config_name, template_id):
    path = os.path.join(CONTENT, "configs", "owners", config_name + ".json")
    with open(path) as source:
        data = json.load(source)
    data["data"]["Template"] = {"$asset": template_id}
    write(os.path.join("configs", "owners", config_name + ".json"), data)


def main():
    for name, config_name, colors in OWNERS:
        write(os.path.join("templates", "owners", name + ".json"), template(name, colors))
        for index, color in enumerate(colors):
            write(os.path.join("materials", "owners", "%s_%d.json" % (name, index)), material(color))
        point_config_at(config_name, "templates/owners/" + name)


if __name__ == "__main__":
    main()
