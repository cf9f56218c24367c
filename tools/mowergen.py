#!/usr/bin/env python3
"""Writes the worker mowers: one template and one config per kind, their materials, the mower's
animation controller and the pixel counter's compute program, and the kinds' entries in the
characters config.

All kinds share one shape (a box on wheels, its brush, the counter, the grass particles, the
panel over it and the delivery box); KINDS below gives what differs. Run from anywhere:
python3 tools/mowergen.py [--out DIR], and commit what it writes.
"""
import contentkit
from contentkit import asset, component, cube, cube_renderers, game_object, partial_rect, prop_material, ref

# (name, CharacterId, TierId, model colour, model scale, pixels per reward, move speed, mow speed)
KINDS = [
    ("SmallLawnMower", 1, 1, [0.86, 0.24, 0.2, 1.0], [0.6, 0.45, 0.8], 400, 2.0, 1.2),
    ("BasketLawnMower", 2, 2, [0.22, 0.46, 0.86, 1.0], [0.7, 0.5, 0.9], 450, 2.2, 1.3),
    ("CartLawnMower", 3, 3, [0.94, 0.7, 0.16, 1.0], [0.8, 0.55, 1.0], 500, 2.4, 1.4),
    ("RidingLawnMower", 4, 4, [0.3, 0.66, 0.28, 1.0], [0.9, 0.7, 1.2], 600, 2.6, 1.5),
    ("CartLawnMower2", 6, 5, [0.58, 0.3, 0.78, 1.0], [0.95, 0.7, 1.25], 700, 2.8, 1.6),
    ("BasketLawnMower2", 7, 6, [0.14, 0.72, 0.74, 1.0], [1.0, 0.75, 1.3], 800, 3.0, 1.7),
]
CHARACTERS_LAYER = 9


def panel():
    """The world-space panel over the mower: progress bar, tier badge, double-income label."""
    return game_object("Panel", [
        component("Canvas", {"renderMode": 2}),
        component("CanvasGroup", None, "panelGroup"),
        component("LawnMowerView", {"canvasGroup": ref("panelGroup"), "ProgressBar": ref("bar"),
                                    "TierIcon": ref("tierIcon"), "IncomeText": ref("income")}, "panel"),
    ], [
        game_object("ProgressBar", [
            component("Image", {"color": [0.1, 0.1, 0.1, 0.7]}),
            component("ProgressBar", {"fill": ref("fill"), "type": 1}, "bar"),
        ], [game_object("Fill", [component("Image", {
            "color": [0.45, 0.9, 0.3, 1.0], "type": 3, "fillMethod": 0, "fillOrigin": 0, "fillAmount": 0.0}, "fill")],
            transform=partial_rect(anchor_min=[0, 0], anchor_max=[1, 1], size=[0, 0]))],
            transform=partial_rect(anchor_min=[0.25, 0.1], anchor_max=[1, 0.5], size=[0, 0])),
        game_object("TierIcon", [component("Image", None, "tierIcon")],
                    transform=partial_rect(anchor_min=[0, 0], anchor_max=[0.2, 0.6], size=[0, 0])),
        game_object("Income", [component("Label", {
            "text": "<color=yellow>x{0}</color>", "fontSize": 0.35, "alignment": 4, "enableAutoSizing": True,
            "fontSizeMin": 0.2}, "income")],
            transform=partial_rect(anchor_min=[0.25, 0.55], anchor_max=[1, 1], size=[0, 0]), active=False),
    ], transform=partial_rect(position=[0, 2.2, 0], size=[2.4, 0.8]), active=False)


def box():
    """The delivery box the mower arrives in; the player taps its collider, the only one on the
    characters layer (9: GameConfig.CharactersLayer is the mask 512)."""
    return game_object("Box", [
        component("Animator", {"controller": asset("animators/DeliveryBox")}, "boxAnimator"),
        component("CharactersBoxEventsHandler", None, "boxEvents"),
        component("CharacterBoxTransformer", {"boxAnimator": ref("boxAnimator"), "worker": ref("mower"),
                                              "eventsHandler": ref("boxEvents"), "tutorialHand": ref("hand")}, "box"),
        component("BoxCollider", {"center": [0, 0.6, 0], "size": [1.2, 1.2, 1.2]}),
    ], [
        cube("BoxModel", (0, 0.6, 0), (1.2, 1.2, 1.2), "materials/mowers/Box"),
        game_object("TutorialHand", cube_renderers("materials/mowers/Hand"),
                    transform={"position": [0.4, 1.8, 0], "scale": [0.25, 0.5, 0.25]}, object_id="hand", active=False),
    ], layer=CHARACTERS_LAYER)


def grass_particles():
    constant = lambda value: {"mode": 0, "constantMin": value, "constantMax": value}
    return game_object("GrassParticles", [
        component("ParticleSystem", {
            "duration": 1.0, "loop": True, "playOnAwake": False, "startLifetime": constant(0.4),
            "startSpeed": constant(2.0), "startSize": constant(0.08), "gravityModifier": 0.5, "maxParticles": 60,
            "rateOverTime": constant(30.0), "shapeAngle": 20.0, "shapeRadius": 0.2}, "particles"),
        component("ParticleSystemRenderer"),
    ], transform={"position": [0, 0.1, -0.4], "euler": [-60, 180, 0]}, active=False)


def template(name, character_id, scale):
    model = game_object("Model", [component("Animator", {"controller": asset("animators/LawnMower")}, "animator")] +
                        cube_renderers("materials/mowers/" + name, "model") +
                        [component("GameObjectShower", None, "modelShower"),
                         component("CharacterAnimationsHandler", None, "animations")],
                        transform={"position": [0, scale[1] / 2, 0], "scale": scale})
    brush = game_object("Paint.DecalBrush", [component("Paint.DecalBrush", {"radius": 0.4}, "brush")], active=False)
    return contentkit.template("templates/mowers/" + name, game_object(name, [
        component("CharacterController", {"center": [0, 0.5, 0], "radius": 0.4, "height": 1.0}, "controller"),
        component("NavMeshAgent", {"speed": 1.0, "angularSpeed": 720.0, "radius": 0.4, "height": 1.0}, "agent"),
        component("CharacterControllerMovement", {"character": ref("mower"), "characterController": ref("controller")},
                  "steering"),
        component("CharacterNavMeshAgentMovement", {"character": ref("mower"), "navMeshAgent": ref("agent")},
                  "navigation"),
        component("CharacterView", {
            "character": ref("mower"), "animator": ref("animator"), "skinnedMeshRenderer": ref("model"),
            "modelShower": ref("modelShower"), "runAtSpeed": 2.0,
            "originalMaterial": asset("materials/mowers/" + name),
            "deactivatedMaterial": asset("materials/mowers/Deactivated"), "animationsHandler": ref("animations")},
            "view"),
        component("PixelsCounterGPU", {"pixelsCounterComputeShader": asset("compute/PixelsCounter")}, "counter"),
        component("LawnMowerProgressProvider", {"lawnMower": ref("mower"), "pixelsCounter": ref("counter"),
                                                "grassParticles": ref("particles")}, "progress"),
        component("LawnMower", {
            "Id": character_id, "characterControllerMovement": ref("steering"),
            "navMeshAgentMovement": ref("navigation"), "view": ref("view"), "BoxTransformer": ref("box"),
            "PaintBrush": ref("brush"), "LawnMowerView": ref("panel"), "progressProvider": ref("progress"),
            "lawnMowerModel": ref("model"), "trail": None}, "mower"),
    ], [model, brush, grass_particles(), panel(), box()], transform={"position": [0, 0, 0]}))


def config(name, tier, pixels, move_speed, mow_speed):
    return contentkit.document("LawnMowerConfig", {
        "Icon": asset("sprites/ui/Worker"),
        "Template": asset("templates/mowers/" + name),
        "TargetGrassPixelsPerReward": pixels,
        "PathSimplificationTolerance": 45.0,
        "InitialMoveSpeed": move_speed,
        "InitialMowSpeed": mow_speed,
        "InitialBrushSize": 0.4,
        "Tier": tier,
    })


def animations():
    """One state per trigger the characters set, entered from any state."""
    triggers = ["Idle", "Run", "Dance", "Wave", "Attack"]
    return contentkit.document("RuntimeAnimatorController", {
        "parameters": [{"name": t, "type": "Trigger"} for t in triggers] + [{"name": "Speed", "type": "Float"}],
        "defaultState": "Idle",
        "states": [{"name": t, "clip": {"name": "Mower" + t, "length": 1.0, "loop": t != "Attack"}} for t in triggers],
        "anyStateTransitions": [contentkit.trigger_transition(t, t) for t in triggers],
    })


def update_characters_config():
    data = contentkit.read_json("configs/CharactersConfig.json")
    data["data"]["WorkerIcon"] = asset("sprites/ui/Worker")
    entries = data["data"]["Configs"]
    keys = [k for k in entries["keyData"] if k not in {kind[1] for kind in KINDS}]
    values = [v for k, v in zip(entries["keyData"], entries["valueData"]) if k in keys]
    for name, character_id, *_ in KINDS:
        keys.append(character_id)
        values.append(asset("configs/mowers/" + name))
    entries["keyData"], entries["valueData"] = keys, values
    contentkit.write_json("configs/CharactersConfig.json", data)


def main():
    write = contentkit.write_json
    for name, character_id, tier, color, scale, pixels, move_speed, mow_speed in KINDS:
        write("templates/mowers/%s.json" % name, template(name, character_id, scale))
        # Not labelled "configs": the characters config loads them, and the provider keeps one
        # config per class.
        write("configs/mowers/%s.json" % name, config(name, tier, pixels, move_speed, mow_speed))
        write("materials/mowers/%s.json" % name, prop_material(color))
    write("materials/mowers/Deactivated.json", prop_material([0.45, 0.45, 0.45, 1.0]))
    write("materials/mowers/Box.json", prop_material([0.72, 0.55, 0.35, 1.0]))
    write("materials/mowers/Hand.json", prop_material([1.0, 0.86, 0.7, 1.0]))
    write("animators/LawnMower.json", animations())
    write("compute/PixelsCounter.json", contentkit.document(
        "ComputeProgram", {"kernels": [{"name": "CSMain", "function": "PixelsCounter.CSMain"}]}))
    update_characters_config()


if __name__ == "__main__":
    contentkit.run(main)
