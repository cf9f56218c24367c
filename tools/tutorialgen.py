#!/usr/bin/env python3
"""Writes the tutorials' content:

  content/configs/TutorialsConfig.json   which tutorial runs under each id, its text, its blocking
                                         list and the office, upgrade or booster it is about;
  content/templates/TutorialMask.json    the dark screen with a hole and the blockers around it;
  content/templates/TutorialTap.json     the tapping hand;
  content/templates/TutorialMove.json    the dragging finger with its hint (closes on release);
  content/templates/TutorialZoom.json    the two pinching fingers with their hint;
  content/sprites/tutorials/             the hand and the tap ring, drawn here.

The overlays are placed under the UI root's tutorial container, which spans the canvas; targets
are placed by anchored position relative to its centre. Run from anywhere:
python3 tools/tutorialgen.py [--out DIR], and commit what it writes.
"""
import contentkit
import painting
from contentkit import component as comp, image, rect, ref, stretch, ui_element as node

WHITE = [1, 1, 1, 1]
CLEAR = [0, 0, 0, 0]
SHADE = [0, 0, 0, 0.65]
PANEL_DARK = [0.12, 0.15, 0.2, 0.85]
MIDDLE_CENTER = 4

# TutorialId, BuildingId, GlobalUpgradeId and BoosterId values used below.
CHARACTER_UNBOXING_1, UPGRADE_OFFICE_1, WORKER_INCOME, MOVE, ZOOM, GLOBAL_UPGRADE_1 = 0, 1, 2, 3, 4, 5
BUY_OFFICE_2, UNLOCK_AREA_2, CHARACTER_UNBOXING_3, TIERS_EXPLANATION, SPEED_UP_BOOSTER_UNPACKING = 6, 7, 8, 9, 10
# Office 1 is the first office of the first area; Office 4 the first of Area2, which buying
# Area2 opens (the first office of each area's config list).
OFFICE_1, OFFICE_4 = 1, 4
MOVE_SPEED_OFFICE_1X1, UNLOCK_OFFICE_2, UNLOCK_AREA_2_UPGRADE = 1, 7, 21
SPEED_UP = 1


# ----------------------------------------------------------------------------------------------
# Sprites

def hand_distance(x, y):
    # A pointing hand, fingertip at the top: the index finger over a rounded palm.
    finger = painting.box(26, 26, 8, 22, 8)(x, y)
    palm = painting.box(34, 62, 22, 18, 10)(x, y)
    thumb = painting.box(12, 56, 6, 10, 6)(x, y)
    return min(finger, palm, thumb)


# ----------------------------------------------------------------------------------------------
# Templates

def group(component_id="group"):
    # The overlays never take a tap themselves: only the mask's blockers do.
    return comp("CanvasGroup", {"alpha": 1, "interactable": False, "blocksRaycasts": False}, component_id)


def hand(object_id="finger", pos=(0, 0)):
    # Pivot at the fingertip, so the tip lands on the target.
    return node("Finger", rect(size=(64, 80), pos=pos, pivot=(0.4, 0.95)),
                [image(WHITE, sprite="sprites/tutorials/Hand")], object_id=object_id)


def hint(text_id):
    return node("Hint", rect((0.5, 0.5), size=(460, 90), pos=(0, -300)), [image(PANEL_DARK)], [
        node("Text", stretch(), [comp("Label", {"text": "", "fontSize": 30, "color": WHITE,
                                                "alignment": MIDDLE_CENTER, "enableWordWrapping": True,
                                                "raycastTarget": False}, text_id)]),
    ])


def mask_template():
    blocks = [node("Block%d" % i, rect((0, 0), (1, 1)), [image(CLEAR, hits=True)], object_id="block%d" % i)
              for i in range(4)]
    # The group of the mask blocks the taps that its blockers catch.
    mask_group = comp("CanvasGroup", {"alpha": 1, "interactable": True, "blocksRaycasts": True}, "group")
    fields = {"canvasGroup": ref("group"), "main": ref("main"), "mask": ref("hole"), "bg": ref("bg"),
              "blocks": [ref("block%d" % i) for i in range(4)], "useBlocks": True, "autoPlay": False,
              "autoClose": False, "defaultDuration": 0.2}
    root = node("TutorialMask", stretch(), [mask_group, comp("TutorialViewMask", fields)], [
        # Main and the background are larger than any portrait screen, so the shade covers it all
        # wherever the hole goes.
        node("Main", rect(size=(1400, 2000)), [], [
            node("Bg", rect(size=(1600, 2200)), [
                comp("TutorialMaskBackground", {"color": SHADE, "raycastTarget": False, "hole": ref("hole")}, "bg"),
            ], [node("Blocks", stretch(), [], blocks)]),
            node("Hole", rect(size=(120, 120)), [], object_id="hole"),
        ], object_id="main"),
    ])
    return contentkit.template("templates/TutorialMask", root)


def tap_template():
    fields = {"canvasGroup": ref("group"), "finger": ref("finger"), "clickSplash": ref("splash"), "duration": 0.45,
              "autoPlay": True, "autoClose": False, "fingerScaleMultiplier": 0.8, "circleScaleMultiplier": 1.0}
    root = node("TutorialTap", rect(size=(100, 100)), [group(), comp("TutorialViewTap", fields)], [
        node("Splash", rect(size=(90, 90)), [image([1, 1, 1, 0.85], sprite="sprites/tutorials/Ring")],
             object_id="splash"),
        hand(pos=(10, 10)),
    ])
    return contentkit.template("templates/TutorialTap", root)


def move_template():
    points = [(-150, -20), (-50, 60), (60, -40), (150, 30)]
    fields = {"canvasGroup": ref("group"), "finger": ref("finger"), "duration": 1.6, "autoPlay": True,
              "autoClose": True, "points": [ref("point%d" % i) for i in range(len(points))], "text": ref("text")}
    root = node("TutorialMove", stretch(), [group(), comp("TutorialViewMove", fields)],
                [node("Point%d" % i, rect(pos=p), object_id="point%d" % i) for i, p in enumerate(points)] +
                [hand(pos=points[0]), hint("text")])
    return contentkit.template("templates/TutorialMove", root)


def zoom_template():
    ends = {"finder1StartPoint": (-35, 35), "finder1EndPoint": (-130, 130),
            "finder2StartPoint": (35, -35), "finder2EndPoint": (130, -130)}
    fields = {"canvasGroup": ref("group"), "finger": ref("finger"), "finger2": ref("finger2"), "duration": 1.0,
              "autoPlay": True, "autoClose": False, "text": ref("text")}
    fields.update({key: ref(key) for key in ends})
    root = node("TutorialZoom", stretch(), [group(), comp("TutorialViewZoom", fields)],
                [node(key, rect(pos=pos), object_id=key) for key, pos in ends.items()] +
                [hand("finger", ends["finder1EndPoint"]), hand("finger2", ends["finder2EndPoint"]), hint("text")])
    return contentkit.template("templates/TutorialZoom", root)


# ----------------------------------------------------------------------------------------------
# The config

def entry(tutorial_id, script, description, blocking=(), building=0, upgrade=0, booster=0):
    return {"Id": tutorial_id, "Script": script, "Description": description, "BlockingTutorials": list(blocking),
            "BuildingId": building, "GlobalUpgradeId": upgrade, "BoosterId": booster}


def tutorials_config():
    entries = [
        entry(CHARACTER_UNBOXING_1, "CharacterUnboxingTutorial", "Tap the box to unpack your first lawn mower!",
              building=OFFICE_1),
        entry(WORKER_INCOME, "WorkerIncomeTutorial",
              "Your mower earns Bills for every patch of grass it cuts.\nThe lawn owners pay for a tidy lawn!",
              [CHARACTER_UNBOXING_1], building=OFFICE_1),
        entry(MOVE, "MoveTutorial", "Drag to look around the city", [WORKER_INCOME]),
        entry(ZOOM, "ZoomTutorial", "Pinch to zoom in and out", [MOVE]),
        entry(UPGRADE_OFFICE_1, "BuildingUpgradeTutorial", "Tap the office and upgrade it\nto send out more mowers!",
              [WORKER_INCOME], building=OFFICE_1),
        entry(GLOBAL_UPGRADE_1, "GlobalUpgradeTutorial", "Upgrades make your mowers better.\nBuy your first one!",
              [UPGRADE_OFFICE_1], upgrade=MOVE_SPEED_OFFICE_1X1),
        # The tutorials that point with the one mask run one after another: the booster's between
        # the first upgrade's and the second office's.
        entry(SPEED_UP_BOOSTER_UNPACKING, "SpeedUpBoosterTutorial",
              "A speed-up booster arrived!\nTap the box, then use the speed-up button.", [GLOBAL_UPGRADE_1],
              booster=SPEED_UP),
        entry(BUY_OFFICE_2, "BuyBuildingTutorial", "Open a new office to hire more mowers!",
              [SPEED_UP_BOOSTER_UNPACKING], upgrade=UNLOCK_OFFICE_2),
        entry(TIERS_EXPLANATION, "TiersExplanationTutorial",
              "This lawn is tougher: it belongs to the next tier.\nBetter mowers cut it faster.", [BUY_OFFICE_2]),
        entry(UNLOCK_AREA_2, "UnlockAreaTutorial", "The area is cleared!\nBuy the next area to keep mowing.",
              [BUY_OFFICE_2], upgrade=UNLOCK_AREA_2_UPGRADE),
        entry(CHARACTER_UNBOXING_3, "CharacterUnboxingTutorial", "A new area, a new office: unpack its mower!",
              [UNLOCK_AREA_2], building=OFFICE_4),
    ]
    configs = {"keyData": [e["Id"] for e in entries], "valueData": entries}
    return contentkit.config("TutorialsConfig", {"Configs": configs, "SkipAllTutorialsIdEditor": False},
                             "configs/TutorialsConfig")


def main():
    white = [255, 255, 255]
    hand_pixels = painting.outlined(64, 80, hand_distance, white, [40, 44, 52], 3)
    contentkit.write_sprite("tutorials", "Hand", 64, 80, hand_pixels)
    ring_pixels = painting.outlined(64, 64, painting.ring(32, 32, 26, 8), white, white, 0)
    contentkit.write_sprite("tutorials", "Ring", 64, 64, ring_pixels)
    for document in [mask_template(), tap_template(), move_template(), zoom_template(), tutorials_config()]:
        contentkit.write_asset(document)


if __name__ == "__main__":
    contentkit.run(main)
