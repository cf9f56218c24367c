#!/usr/bin/env python3
"""Writes the speed-up booster's content: the boosters config, the box template (spawned on the
map's first booster point), its animation controller and materials.

The box is a crate on the boosters layer (10: GameConfig.BoostersLayer is the mask 1024). Its
root carries the collider, the animator (whose "Unpack" clip calls the box's two animation
events), the box and its handler; a child holds the particle system that flies to the HUD's
speed-up button. Run `python3 tools/boostergen.py` from the repository root after changing it
and commit what it writes.
"""
import json
import os

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
CONTENT = os.path.join(ROOT, "content")
CUBE = {"$asset": "meshes/city/Cube"}
BOOSTERS_LAYER = 10

SPEED_UP = {
    "Id": 1,
    "Template": {"$asset": "templates/boosters/SpeedUpBooster"},
    # The box shows once the reward of block 3 of the first area has been paid.
    "AreaId": 1,
    "BlockId": 3,
    "Duration": 15.0,
    "Recovery": 120.0,
    "Multiplier": 2.0,
}


def ref(name):
    return {"$ref": name}


def full_rect():
    return {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}


def particles():
    """Moved under the UI canvas when it plays, so it is laid out as a full-canvas rect."""
    return {
        "name": "SpeedUpParticles",
        "transform": full_rect(),
        "components": [
            {"type": "AttractableParticlesSystemUI", "id": "particles", "fields": {
                "attractor": None,
                "particleTemplate": {"$asset": "templates/ui/AttractableParticle"},
                "container": ref("container"),
                "sprites": [{"$asset": "sprites/ui/Star"}],
                "poolSize": 16,
                "splashParticlesDefaultAmount": 12,
                "splashDuration": 1.0,
                "splashRadius": 60.0,
                "useVibrations": False}},
        ],
        "children": [{"name": "Container", "id": "container", "transform": full_rect()}],
    }


def template():
    return {
        "id": "templates/boosters/SpeedUpBooster",
        "type": "Template",
        "root": {
            "name": "SpeedUpBooster",
            "layer": BOOSTERS_LAYER,
            "components": [
                {"type": "BoxCollider", "fields": {"center": [0, 0.7, 0], "size": [1.4, 1.4, 1.4]}},
                {"type": "Animator", "id": "animator", "fields": {"controller": {"$asset": "animators/SpeedUpBooster"}}},
                {"type": "SpeedUpBooster", "id": "box", "fields": {"animator": ref("animator"), "defaultDuration": 0.2}},
                {"type": "SpeedUpBoosterHandler", "fields": {
                    "booster": ref("box"), "attractableParticlesSystemUI": ref("particles")}},
            ],
            "children": [
                {
                    "name": "Crate",
                    "transform": {"position": [0, 0.6, 0], "scale": [1.2, 1.2, 1.2]},
                    "components": [
                        {"type": "MeshFilter", "fields": {"mesh": CUBE}},
                        {"type": "MeshRenderer", "fields": {"material": {"$asset": "materials/boosters/Crate"}}},
                    ],
                },
                {
                    "name": "Bolt",
                    "transform": {"position": [0, 1.35, 0], "scale": [0.35, 0.3, 0.7]},
                    "components": [
                        {"type": "MeshFilter", "fields": {"mesh": CUBE}},
                        {"type": "MeshRenderer", "fields": {"material": {"$asset": "materials/boosters/Bolt"}}},
                    ],
                },
                particles(),
            ],
        },
    }


def animations():
    trigger = lambda name: {"parameter": name, "mode": "Trigger"}
    return {
        "type": "RuntimeAnimatorController",
        "data": {
            "parameters": [{"name": "Show", "type": "Trigger"}, {"name": "Unpack", "type": "Trigger"}],
            "defaultState": "Idle",
            "states": [
                {"name": "Idle", "clip": {"name": "BoosterIdle", "length": 1, "loop": True}},
                {"name": "Shown", "clip": {"name": "BoosterWobble", "length": 1.5, "loop": True}},
                {"name": "Unpacking",
                 "clip": {"name": "BoosterOpen", "length": 1.0,
                          "events": [{"time": 0.4, "function": "OnUnpackedAnimationEvent"},
                                     {"time": 0.95, "function": "OnVanishedAnimationEvent"}]}},
            ],
            "anyStateTransitions": [
                {"to": "Shown", "canTransitionToSelf": False, "conditions": [trigger("Show")]},
                {"to": "Unpacking", "canTransitionToSelf": False, "conditions": [trigger("Unpack")]},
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


def main():
    write(os.path.join("configs", "BoostersConfig.json"), {
        "id": "configs/BoostersConfig",
        "type": "BoostersConfig",
        "labels": ["configs"],
        "data": {"Configs": {"keyData": [SPEED_UP["Id"]], "valueData": [SPEED_UP]}},
    })
    write(os.path.join("templates", "boosters", "SpeedUpBooster.json"), template())
    write(os.path.join("animators", "SpeedUpBooster.json"), animations())
    write(os.path.join("materials", "boosters", "Crate.json"), material([0.2, 0.62, 0.95, 1.0]))
    write(os.path.join("materials", "boosters", "Bolt.json"), material([1.0, 0.84, 0.2, 1.0]))


if __name__ == "__main__":
    main()
