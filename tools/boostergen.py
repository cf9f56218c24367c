#!/usr/bin/env python3
"""Writes the speed-up booster's content: the boosters config, the box template (spawned on the
map's first booster point), its animation controller and materials.

The box is a crate on the boosters layer (10: GameConfig.BoostersLayer is the mask 1024). Its
root carries the collider, the animator (whose "Unpack" clip calls the box's two animation
events), the box and its handler; a child holds the particle system that flies to the HUD's
speed-up button. Run from anywhere: python3 tools/boostergen.py [--out DIR], and commit what it
writes.
"""
import contentkit
from contentkit import asset, component, cube, game_object, prop_material, ref, spanning_rect, trigger_transition

BOOSTERS_LAYER = 10

SPEED_UP = {
    "Id": 1,
    "Template": asset("templates/boosters/SpeedUpBooster"),
    # The box shows once the reward of block 3 of the first area has been paid.
    "AreaId": 1,
    "BlockId": 3,
    "Duration": 15.0,
    "Recovery": 120.0,
    "Multiplier": 2.0,
}


def particles():
    """Moved under the UI canvas when it plays, so it is laid out as a full-canvas rect."""
    system = component("AttractableParticlesSystemUI", {
        "attractor": None,
        "particleTemplate": asset("templates/ui/AttractableParticle"),
        "container": ref("container"),
        "sprites": [asset("sprites/ui/Star")],
        "poolSize": 16,
        "splashParticlesDefaultAmount": 12,
        "splashDuration": 1.0,
        "splashRadius": 60.0,
        "useVibrations": False}, "particles")
    container = game_object("Container", transform=spanning_rect(), object_id="container")
    return game_object("SpeedUpParticles", [system], [container], transform=spanning_rect())


def template():
    return contentkit.template("templates/boosters/SpeedUpBooster", game_object("SpeedUpBooster", [
        component("BoxCollider", {"center": [0, 0.7, 0], "size": [1.4, 1.4, 1.4]}),
        component("Animator", {"controller": asset("animators/SpeedUpBooster")}, "animator"),
        component("SpeedUpBooster", {"animator": ref("animator"), "defaultDuration": 0.2}, "box"),
        component("SpeedUpBoosterHandler", {"booster": ref("box"), "attractableParticlesSystemUI": ref("particles")}),
    ], [
        cube("Crate", (0, 0.6, 0), (1.2, 1.2, 1.2), "materials/boosters/Crate"),
        cube("Bolt", (0, 1.35, 0), (0.35, 0.3, 0.7), "materials/boosters/Bolt"),
        particles(),
    ], layer=BOOSTERS_LAYER))


def animations():
    return contentkit.document("RuntimeAnimatorController", {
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
        "anyStateTransitions": [trigger_transition("Shown", "Show"), trigger_transition("Unpacking", "Unpack")],
    })


def main():
    configs = {"Configs": {"keyData": [SPEED_UP["Id"]], "valueData": [SPEED_UP]}}
    contentkit.write_asset(contentkit.config("BoostersConfig", configs, "configs/BoostersConfig"))
    contentkit.write_asset(template())
    contentkit.write_json("animators/SpeedUpBooster.json", animations())
    contentkit.write_json("materials/boosters/Crate.json", prop_material([0.2, 0.62, 0.95, 1.0]))
    contentkit.write_json("materials/boosters/Bolt.json", prop_material([1.0, 0.84, 0.2, 1.0]))


if __name__ == "__main__":
    contentkit.run(main)
