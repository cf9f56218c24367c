#!/usr/bin/env python3
"""Writes the two scenes and what only they use:

  content/scenes/Initial.json   the bootstrap hierarchy: the bootstrapper, the services locator
                                and state machine, the component services, sound, the loading
                                curtain and the main camera; it lives for the whole run;
  content/scenes/Main.json      the main scene: a second bootstrapper (which only injects its
                                scene) and the player's and the quest's virtual cameras;
  content/sprites/ui/Spinner    the curtain's turning ring.

The curtain is a screen-space canvas drawn over every other one. It has no raycaster and its
graphics take no hits, so it never catches a tap, shown or faded out. Run from anywhere:
python3 tools/scenegen.py [--out DIR], and commit what it writes.
"""
import math

import contentkit
import levelgen
import painting
from contentkit import asset, component as comp, game_object as node, rect, ref, stretch

REFERENCE = (540, 960)
# The intro's backdrop colour, at full opacity: the curtain fades into the intro without a flash.
CURTAIN = [0.16, 0.42, 0.2, 1]
WHITE = [1, 1, 1, 1]
SPINNER = "sprites/ui/Spinner"
# Above the UI root's canvas (10) and the intro overlay.
CURTAIN_SORTING_ORDER = 100


# ----------------------------------------------------------------------------------------------
# Initial


def services():
    return node("Services", [
        comp("CoroutineRunner"),
        comp("UpdateProvider"),
        comp("SaveLoadManager"),
        comp("GameManager"),
        comp("InputController", {"eventSystem": ref("eventSystem")}),
        comp("InputSlider", {"speed": 20.0, "smoothness": 0.25, "camZ": 5.0}),
        comp("InputJoyStick"),
        comp("CurrencyManager"),
        comp("LevelsGeneratorAssets", {
            "StartingLevelTemplatesQueue": {"levelTemplates": [asset(levelgen.level_id(name))
                                                               for name, _ in levelgen.STARTING_LEVELS]},
            "RandomLevelTemplatesQueue": {"levelTemplates": [asset(levelgen.level_id(name))
                                                             for name, _ in levelgen.RANDOM_LEVELS]}}),
        comp("VibrationController"),
        comp("EffectsFactory"),
        comp("UIFactory", {"uiTemplate": asset("templates/ui/UI")}),
        comp("LoadingCurtainManager", {"loadingCurtain": ref("curtain")}),
        # Around the player camera's follow height (30), so a pinch or the wheel can zoom both ways.
        comp("ZoomDetector", {"zoomRange": [15.0, 60.0]}),
    ])


def sound():
    # The manager sits on its own object: switching sound off deactivates it and its effects.
    effects = [("LevelComplete", "levelCompleteSound"), ("Fireworks", "fireworksSound"), ("Coins", "coinsSound")]
    return node("Sound", [
        comp("AudioSource", component_id="sfxSource"),
        comp("SoundManager", {"sfxAudioSource": ref("sfxSource"), "levelComplete": ref("levelCompleteSound"),
                              "fireworks": ref("fireworksSound"), "coins": ref("coinsSound")}),
    ], [node(name, [comp("SoundEffect", {"sounds": [asset("audio/%s.wav" % name)]}, effect_id)])
        for name, effect_id in effects])


def loading_curtain():
    return node("Loading Curtain", [
        comp("Canvas", {"renderMode": 0, "sortingOrder": CURTAIN_SORTING_ORDER}),
        comp("CanvasScaler", {"uiScaleMode": 1, "referenceResolution": list(REFERENCE), "screenMatchMode": 0,
                              "matchWidthOrHeight": 0.5}),
        comp("CanvasGroup", {"alpha": 1, "interactable": False, "blocksRaycasts": False}, "curtainGroup"),
        comp("LoadingCurtain", {"canvasGroup": ref("curtainGroup"), "loader": ref("curtainLoader")}, "curtain"),
    ], [
        node("Cover", [comp("Image", {"color": CURTAIN, "raycastTarget": False})], transform=stretch()),
        node("Loader", [
            comp("Image", {"color": WHITE, "raycastTarget": False, "sprite": asset(SPINNER)}),
            comp("Loader", {"rectTransform": ref("loaderIcon")}, "curtainLoader"),
        ], transform=rect(size=(96, 96), pos=(0, -120)), object_id="loaderIcon"),
    ], transform=rect())


DEPTH = 1  # DepthTextureMode.Depth: the outline effect reads it


def main_camera():
    return node("Main Camera", [
        comp("Camera", {"isMainCamera": True}),
        comp("CameraBrain", component_id="cameraBrain"),
        comp("OutlineEffect", component_id="outliner", enabled=False),  # the agent switches it
        comp("CameraAgent", {"cameraBrain": ref("cameraBrain"), "outliner": ref("outliner"), "depthTextureMode": DEPTH}),
    ], [node("UI Camera", [comp("Camera")])])


def initial_scene():
    bootstrapper = node("Bootstrapper", [
        comp("Bootstrapper", {"gameStateMachine": ref("stateMachine"), "servicesLocator": ref("locator")}),
        comp("ServicesLocator", component_id="locator"),
        comp("GameStateMachine", component_id="stateMachine"),
    ], [
        services(),
        sound(),
        loading_curtain(),
        main_camera(),
        node("EventSystem", [comp("EventSystem", component_id="eventSystem")]),
    ])
    return {"type": "Scene", "name": "Initial", "roots": [bootstrapper]}


# ----------------------------------------------------------------------------------------------
# Main


def virtual_camera(name, camera_id, local_id, priority, offset, damping):
    # Tilted 56.31 degrees down with no yaw, as the drag push assumes.
    return node(name, [
        comp("vcam.VirtualCamera", {"Priority": priority, "Body": 0, "FollowOffset": offset, "Damping": damping},
             local_id),
        comp("VirtualCamera", {"Id": camera_id, "cameraComponent": ref(local_id)}),
    ], transform={"euler": [56.31, 0.0, 0.0]})


def main_scene():
    cameras = node("Virtual Cameras", [], [
        virtual_camera("Player Camera", 0, "playerCamera", 8, [0.0, 30.0, -20.0], [0.15, 0.15, 0.15]),
        virtual_camera("Quest Camera", 1, "questCamera", 4, [0.0, 24.0, -16.0], [0.3, 0.3, 0.3]),
    ])
    # The bootstrapper comes first, so the scene is injected before the cameras wake.
    return {"type": "Scene", "name": "Main", "roots": [node("Bootstrapper", [comp("Bootstrapper")]), cameras]}


# ----------------------------------------------------------------------------------------------


def spinner_distance(x, y):
    # A ring with a gap at the top right, so its turn shows.
    cx = cy = 32
    angle = math.atan2(y - cy, x - cx)
    ring = abs(math.hypot(x - cx, y - cy) - 24) - 5
    gap = -math.pi / 2 < angle < 0
    return max(ring, 0.5) if gap else ring


def main():
    contentkit.write_sprite("ui", "Spinner", 64, 64, painting.outlined(64, 64, spinner_distance, [255, 255, 255],
                                                                      [255, 255, 255], 0))
    contentkit.write_json("scenes/Initial.json", initial_scene())
    contentkit.write_json("scenes/Main.json", main_scene())


if __name__ == "__main__":
    contentkit.run(main)
