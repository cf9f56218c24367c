#!/usr/bin/env python3
"""Writes the content of the level flow that the debug menu leads into:

  content/templates/levels/*.json      the level templates the level generator spawns: a root
                                       with its Level and the spawn point it names;
  content/configs/LeaderBoardData.json the fake leaderboard's names, flags, looks and ranges;
  content/sprites/results/*.png        the flags and the rank-up and rank-down arrows, each with
                                       its Sprite asset beside it.

tools/scenegen.py lists the level templates in the level generator's two queues. Run from anywhere: python3 tools/levelgen.py, and commit what it
writes.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import icongen  # noqa: E402  (the shared shape painter)
from uigen import write  # noqa: E402  (content files are written one way)

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
CONTENT = os.path.join(ROOT, "content")

# Starting levels are played in order, then the random ones in shuffled rounds. Each places its
# spawn point at the centre of one of the city's areas (squares of 26 units, see tools/citygen.py)
# or where the four meet.
STARTING_LEVELS = [("Level1", (13.0, 0.0, 13.0)), ("Level2", (39.0, 0.0, 13.0)), ("Level3", (13.0, 0.0, 39.0))]
RANDOM_LEVELS = [("LevelRandom1", (39.0, 0.0, 39.0)), ("LevelRandom2", (26.0, 0.0, 26.0))]

USERNAMES = [
    "MowMaster", "GreenThumb", "LawnRanger", "GrassHopper", "BladeRunner", "EdgeTrim", "CloverQueen",
    "TurfKing", "MulchMike", "SprinklerSam", "HedgeHog", "DaisyDuke", "WeedWacker", "FairwayFran",
    "RakeRita", "StripeStar", "YardBoss", "PetalPete", "MeadowMia", "SodSquad", "TopSoilTom",
    "ReelDeal", "DewDrop", "FescueFox", "BermudaBen", "RyeGuy", "CutAbove", "ShearLuck",
]

# Made-up three-band flags, horizontal or vertical.
FLAGS = [
    ("FlagA", "h", [(30, 90, 200), (250, 250, 250), (220, 50, 50)]),
    ("FlagB", "v", [(40, 150, 70), (250, 250, 250), (240, 140, 40)]),
    ("FlagC", "h", [(20, 20, 20), (220, 40, 40), (250, 200, 40)]),
    ("FlagD", "v", [(30, 60, 160), (250, 220, 40), (200, 40, 40)]),
    ("FlagE", "h", [(250, 250, 250), (40, 120, 200), (250, 250, 250)]),
    ("FlagF", "v", [(220, 40, 40), (250, 250, 250), (40, 150, 70)]),
]

SPRITES = "sprites/results"


def level_id(name):
    return "templates/levels/" + name


def level_template(name, position):
    return {
        "id": level_id(name),
        "type": "Template",
        "root": {
            "name": name,
            "transform": {"position": [0.0, 0.0, 0.0]},
            "components": [{"type": "Level", "fields": {"spawnPoint": {"$ref": "spawn"}}}],
            "children": [{"name": "SpawnPoint", "id": "spawn", "transform": {"position": list(position)}}],
        },
    }


def save_sprite(canvas, name):
    directory = os.path.join(CONTENT, SPRITES)
    os.makedirs(directory, exist_ok=True)
    icongen.write_png(os.path.join(directory, name + ".png"), canvas.pixels, canvas.size)
    write(os.path.join(SPRITES, name + ".json"), {
        "id": SPRITES + "/" + name, "type": "Sprite",
        "data": {"texture": {"$asset": "%s/%s.png" % (SPRITES, name)}, "pixelsPerUnit": 100.0}})


def flag(name, direction, bands):
    # A 3:2 flag in the middle of a square picture, with a thin dark border.
    c = icongen.Canvas(48)
    left, top, width, height = 2, 8, 44, 32
    c.fill(icongen.box(24, 24, width / 2, height / 2, 2), (40, 40, 40, 255))
    for i, (r, g, b) in enumerate(bands):
        if direction == "h":
            cy = top + 1 + (i + 0.5) * (height - 2) / 3
            c.fill(icongen.box(24, cy, width / 2 - 1, (height - 2) / 6), (r, g, b, 255))
        else:
            cx = left + 1 + (i + 0.5) * (width - 2) / 3
            c.fill(icongen.box(cx, 24, (width - 2) / 6, height / 2 - 1), (r, g, b, 255))
    save_sprite(c, name)


def arrow(name, up):
    # White, so the leaderboard tints it with the rank colour.
    c = icongen.Canvas(48)
    tip, base = (8, 40) if up else (40, 8)
    c.fill(icongen.polygon([(24, tip), (44, (tip + base) / 2), (4, (tip + base) / 2)]), (255, 255, 255, 255))
    c.fill(icongen.box(24, (tip + base) / 2 + (8 if up else -8), 8, 9), (255, 255, 255, 255))
    save_sprite(c, name)


def leaderboard_data():
    return {
        "id": "configs/LeaderBoardData",
        "type": "LeaderBoardData",
        "data": {
            "playerName": "YOU",
            "usernamesText": "\n".join(USERNAMES),
            "countries": [{"$asset": SPRITES + "/" + name} for name, _, _ in FLAGS],
            "rankUpSprite": {"$asset": SPRITES + "/RankUp"},
            "rankUpColor": [0.3, 0.72, 0.3, 1],
            "rankDownSprite": {"$asset": SPRITES + "/RankDown"},
            "rankDownColor": [0.9, 0.25, 0.22, 1],
            "rankCounterAnimationDuration": 1.2,
            "popupAppearDuration": 0.3,
            "popupDisappearDuration": 0.3,
            "minInitialRankPosition": 1200,
            "maxInitialRankPosition": 2400,
            "rankDecrement": [20, 90],
        },
    }


def main():
    for name, position in STARTING_LEVELS + RANDOM_LEVELS:
        write(os.path.join("templates", "levels", name + ".json"), level_template(name, position))
    for name, direction, bands in FLAGS:
        flag(name, direction, bands)
    arrow("RankUp", True)
    arrow("RankDown", False)
    write(os.path.join("configs", "LeaderBoardData.json"), leaderboard_data())


if __name__ == "__main__":
    main()
