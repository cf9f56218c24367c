#!/usr/bin/env python3
"""Writes the worker mowers: one template and one config per kind, their materials, the mower's
animation controller and the pixel counter's compute program, and the kinds' entries in the
characters config.

All kinds share one shape (a box on wheels, its brush, the counter, the grass particles, the
panel over it and the delivery box); KINDS below gives what differs. Run
`python3 tools/mowergen.py` from the repository root after changing it and commit what it writes.
"""
import json
import os

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
CONTENT = os.path.join(ROOT, "content")

# (name, CharacterId, TierId, model colour, model scale, pixels per reward, move speed, mow speed)
KINDS = [
    ("SmallLawnMower", 1, 1, [0.86, 0.24, 0.2, 1.0], [0.6, 0.45, 0.8], 400, 2.0, 1.2),
    ("BasketLawnMower", 2, 2, [0.22, 0.46, 0.86, 1.0], [0.7, 0.5, 0.9], 450, 2.2, 1.3),
    ("CartLawnMower", 3, 3, [0.94, 0.7, 0.16, 1.0], [0.8, 0.55, 1.0], 500, 2.4, 1.4),
    ("RidingLawnMower", 4, 4, [0.3, 0.66, 0.28, 1.0], [0.9, 0.7, 1.2], 600, 2.6, 1.5),
    ("CartLawnMower2", 6, 5, [0.58, 0.3, 0.78, 1.0], [0.95, 0.7, 1.25], 700, 2.8, 1.6),
    ("BasketLawnMower2", 7, 6, [0.14, 0.72, 0.74, 1.0], [1.0, 0.75, 1.3], 800, 3.0, 1.7),
]
CUBE = {"$asset": "meshes/city/Cube"}


CHARACTERS_LAYER = 9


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


def panel():
    """The world-space panel over the mower: progress bar, tier badge, double-income label."""
    return {
        "name": "Panel",
        "active": False,
        "transform": rect(position=[0, 2.2, 0], size=[2.4, 0.8]),
        "components": [
            {"type": "Canvas", "fields": {"renderMode": 2}},
            {"type": "CanvasGroup", "id": "panelGroup"},
            {"type": "LawnMowerView", "id": "panel", "fields": {
                "canvasGroup": ref("panelGroup"), "ProgressBar": ref("bar"),
                "TierIcon": ref("tierIcon"), "IncomeText": ref("income")}},
        ],
        "children": [
            {
                "name": "ProgressBar",
                "transform": rect(anchor_min=[0.25, 0.1], anchor_max=[1, 0.5], size=[0, 0]),
                "components": [
                    {"type": "Image", "fields": {"color": [0.1, 0.1, 0.1, 0.7]}},
                    {"type": "ProgressBar", "id": "bar", "fields": {"fill": ref("fill"), "type": 1}},
                ],
                "children": [{
                    "name": "Fill",
                    "transform": rect(anchor_min=[0, 0], anchor_max=[1, 1], size=[0, 0]),
                    "components": [{"type": "Image", "id": "fill", "fields": {
                        "color": [0.45, 0.9, 0.3, 1.0], "type": 3, "fillMethod": 0, "fillOrigin": 0,
                        "fillAmount": 0.0}}],
                }],
            },
            {
                "name": "TierIcon",
                "transform": rect(anchor_min=[0, 0], anchor_max=[0.2, 0.6], size=[0, 0]),
                "components": [{"type": "Image", "id": "tierIcon"}],
            },
            {
                "name": "Income",
                "active": False,
                "transform": rect(anchor_min=[0.25, 0.55], anchor_max=[1, 1], size=[0, 0]),
                "components": [{"type": "Label", "id": "income", "fields": {
                    "text": "<color=yellow>x{0}</color>", "fontSize": 0.35, "alignment": 4,
                    "enableAutoSizing": True, "fontSizeMin": 0.2}}],
            },
        ],
    }


def box():
    """The delivery box the mower arrives in; the player taps its collider, the only one on the
    characters layer (9: GameConfig.CharactersLayer is the mask 512)."""
    return {
        "name": "Box",
        "layer": CHARACTERS_LAYER,
        "components": [
            {"type": "Animator", "id": "boxAnimator", "fields": {"controller": {"$asset": "animators/DeliveryBox"}}},
            {"type": "CharactersBoxEventsHandler", "id": "boxEvents"},
            {"type": "CharacterBoxTransformer", "id": "box", "fields": {
                "boxAnimator": ref("boxAnimator"), "worker": ref("mower"),
                "eventsHandler": ref("boxEvents"), "tutorialHand": ref("hand")}},
            {"type": "BoxCollider", "fields": {"center": [0, 0.6, 0], "size": [1.2, 1.2, 1.2]}},
        ],
        "children": [
            {
                "name": "BoxModel",
                "transform": {"position": [0, 0.6, 0], "scale": [1.2, 1.2, 1.2]},
                "components": [
                    {"type": "MeshFilter", "fields": {"mesh": CUBE}},
                    {"type": "MeshRenderer", "fields": {"material": {"$asset": "materials/mowers/Box"}}},
                ],
            },
            {
                "name": "TutorialHand",
                "id": "hand",
                "active": False,
                "transform": {"position": [0.4, 1.8, 0], "scale": [0.25, 0.5, 0.25]},
                "components": [
                    {"type": "MeshFilter", "fields": {"mesh": CUBE}},
                    {"type": "MeshRenderer", "fields": {"material": {"$asset": "materials/mowers/Hand"}}},
                ],
            },
        ],
    }


def template(name, character_id, scale):
    return {
        "id": "templates/mowers/" + name,
        "type": "Template",
        "root": {
            "name": name,
            "transform": {"position": [0, 0, 0]},
            "components": [
                {"type": "CharacterController", "id": "controller",
                 "fields": {"center": [0, 0.5, 0], "radius": 0.4, "height": 1.0}},
                {"type": "NavMeshAgent", "id": "agent",
                 "fields": {"speed": 1.0, "angularSpeed": 720.0, "radius": 0.4, "height": 1.0}},
                {"type": "CharacterControllerMovement", "id": "steering",
                 "fields": {"character": ref("mower"), "characterController": ref("controller")}},
                {"type": "CharacterNavMeshAgentMovement", "id": "navigation",
                 "fields": {"character": ref("mower"), "navMeshAgent": ref("agent")}},
                {"type": "CharacterView", "id": "view", "fields": {
                    "character": ref("mower"), "animator": ref("animator"),
                    "skinnedMeshRenderer": ref("model"), "modelShower": ref("modelShower"),
                    "runAtSpeed": 2.0,
                    "originalMaterial": {"$asset": "materials/mowers/" + name},
                    "deactivatedMaterial": {"$asset": "materials/mowers/Deactivated"},
                    "animationsHandler": ref("animations")}},
                {"type": "PixelsCounterGPU", "id": "counter",
                 "fields": {"pixelsCounterComputeShader": {"$asset": "compute/PixelsCounter"}}},
                {"type": "LawnMowerProgressProvider", "id": "progress", "fields": {
                    "lawnMower": ref("mower"), "pixelsCounter": ref("counter"),
                    "grassParticles": ref("particles")}},
                {"type": "LawnMower", "id": "mower", "fields": {
                    "Id": character_id, "characterControllerMovement": ref("steering"),
                    "navMeshAgentMovement": ref("navigation"), "view": ref("view"),
                    "BoxTransformer": ref("box"), "PaintBrush": ref("brush"),
                    "LawnMowerView": ref("panel"), "progressProvider": ref("progress"),
                    "lawnMowerModel": ref("model"), "trail": None}},
            ],
            "children": [
                {
                    "name": "Model",
                    "transform": {"position": [0, scale[1] / 2, 0], "scale": scale},
                    "components": [
                        {"type": "Animator", "id": "animator",
                         "fields": {"controller": {"$asset": "animators/LawnMower"}}},
                        {"type": "MeshFilter", "fields": {"mesh": CUBE}},
                        {"type": "MeshRenderer", "id": "model",
                         "fields": {"material": {"$asset": "materials/mowers/" + name}}},
                        {"type": "GameObjectShower", "id": "modelShower"},
                        {"type": "CharacterAnimationsHandler", "id": "animations"},
                    ],
                },
                {
                    "name": "Paint.DecalBrush",
                    "active": False,
                    "components": [{"type": "Paint.DecalBrush", "id": "brush", "fields": {"radius": 0.4}}],
                },
                {
                    "name": "GrassParticles",
                    "active": False,
                    "transform": {"position": [0, 0.1, -0.4], "euler": [-60, 180, 0]},
                    "components": [
                        {"type": "ParticleSystem", "id": "particles", "fields": {
                            "duration": 1.0, "loop": True, "playOnAwake": False,
                            "startLifetime": {"mode": 0, "constantMin": 0.4, "constantMax": 0.4},
                            "startSpeed": {"mode": 0, "constantMin": 2.0, "constantMax": 2.0},
                            "startSize": {"mode": 0, "constantMin": 0.08, "constantMax": 0.08},
                            "gravityModifier": 0.5, "maxParticles": 60,
                            "rateOverTime": {"mode": 0, "constantMin": 30.0, "constantMax": 30.0},
                            "shapeAngle": 20.0, "shapeRadius": 0.2}},
                        {"type": "ParticleSystemRenderer"},
                    ],
                },
                panel(),
                box(),
            ],
        },
    }


def config(name, tier, pixels, move_speed, mow_speed):
    return {
        "type": "LawnMowerConfig",
        "data": {
            "Icon": {"$asset": "sprites/ui/Worker"},
            "Template": {"$asset": "templates/mowers/" + name},
            "TargetGrassPixelsPerReward": pixels,
            "PathSimplificationTolerance": 45.0,
            "InitialMoveSpeed": move_speed,
            "InitialMowSpeed": mow_speed,
            "InitialBrushSize": 0.4,
            "Tier": tier,
        },
    }


def material(color):
    return {"type": "Material", "data": {"shader": "Lawn/Prop", "colors": [{"name": "_Color", "value": color}]}}


def animations():
    """One state per trigger the characters set, entered from any state."""
    triggers = ["Idle", "Run", "Dance", "Wave", "Attack"]
    return {
        "type": "RuntimeAnimatorController",
        "data": {
            "parameters": [{"name": t, "type": "Trigger"} for t in triggers] + [{"name": "Speed", "type": "Float"}],
            "defaultState": "Idle",
            "states": [{"name": t, "clip": {"name": "Mower" + t, "length": 1.0, "loop": t != "Attack"}}
                       for t in triggers],
            "anyStateTransitions": [
                {"to": t, "canTransitionToSelf": False, "conditions": [{"parameter": t, "mode": "Trigger"}]}
                for t in triggers
            ],
        },
    }


def write(relative, data):
    path = os.path.join(CONTENT, relative)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as out:
        json.dump(data, out, indent=2)
        out.write("\n")


def update_characters_config():
    path = os.path.join(CONTENT, "configs", "CharactersConfig.json")
    with open(path) as source:
        data = json.load(source)
    data["data"]["WorkerIcon"] = {"$asset": "sprites/ui/Worker"}
    entries = data["data"]["Configs"]
    keys = [k for k in entries["keyData"] if k not in {kind[1] for kind in KINDS}]
    values = [v for k, v in zip(entries["keyData"], entries["valueData"]) if k in keys]
    for name, character_id, *_ in KINDS:
        keys.append(character_id)
        values.append({"$asset": "configs/mowers/" + name})
    entries["keyData"], entries["valueData"] = keys, values
    write(os.path.join("configs", "CharactersConfig.json"), data)


def main():
    for name, character_id, tier, color, scale, pixels, move_speed, mow_speed in KINDS:
        write(os.path.join("templates", "mowers", name + ".json"), template(name, character_id, scale))
        # Not labelled "configs": the characters config loads them, and the provider keeps one
        # config per class.
        write(os.path.join("configs", "mowers", name + ".json"), config(name, tier, pixels, move_speed, mow_speed))
        write(os.path.join("materials", "mowers", name + ".json"), material(color))
    write(os.path.join("materials", "mowers", "Deactivated.json"), material([0.45, 0.45, 0.45, 1.0]))
    write(os.path.join("materials", "mowers", "Box.json"), material([0.72, 0.55, 0.35, 1.0]))
    write(os.path.join("materials", "mowers", "Hand.json"), material([1.0, 0.86, 0.7, 1.0]))
    write(os.path.join("animators", "LawnMower.json"), animations())
    write(os.path.join("compute", "PixelsCounter.json"),
          {"type": "ComputeProgram", "data": {"kernels": [{"name": "CSMain", "function": "PixelsCounter.CSMain"}]}})
    update_characters_config()


if __name__ == "__main__":
    main()
