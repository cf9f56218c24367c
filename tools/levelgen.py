#!/usr/bin/env python3
"""Writes the content of the level flow that the debug menu leads into:

  content/templates/levels/*.json      the level templates the level generator spawns: a root
                                       with its Level and the spawn point it names;
  content/configs/LeaderBoardData.json the fake leaderboard's names, flags, looks and ranges;
  content/sprites/results/*.png        the flags and the rank-up and rank-down arrows, each with
                                       its Sprite asset beside it.

tools/scenegen.py lists the level templates in the level generator's two queues. Run from
anywhere: python3 tools/levelgen.py [--out DIR], and commit what it writes.
"""
import contentkit
from contentkit import asset, component, game_object, ref
from painting import Canvas, box, polygon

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
# This generator's documents are written one space a level.
INDENT = 1


def level_id(name):
    return "templates/levels/" + name


def level_template(name, position):
    spawn = game_object("SpawnPoint", transform={"position": list(position)}, object_id="spawn")
    root = game_object(name, [component("Level", {"spawnPoint": ref("spawn")})], [spawn],
                       transform={"position": [0.0, 0.0, 0.0]})
    return contentkit.template(level_id(name), root)


def save_sprite(canvas, name):
    contentkit.write_sprite("results", name, canvas.size, canvas.size, canvas.pixels, INDENT)


def flag(name, direction, bands):
    # A 3:2 flag in the middle of a square picture, with a thin dark border.
    c = Canvas(48)
    left, top, width, height = 2, 8, 44, 32
    c.fill(box(24, 24, width / 2, height / 2, 2), (40, 40, 40, 255))
    for i, (r, g, b) in enumerate(bands):
        if direction == "h":
            cy = top + 1 + (i + 0.5) * (height - 2) / 3
            c.fill(box(24, cy, width / 2 - 1, (height - 2) / 6), (r, g, b, 255))
        else:
            cx = left + 1 + (i + 0.5) * (width - 2) / 3
            c.fill(box(cx, 24, (width - 2) / 6, height / 2 - 1), (r, g, b, 255))
    save_sprite(c, name)


def arrow(name, up):
    # White, so the leaderboard tints it with the rank colour.
    c = Canvas(48)
    tip, base = (8, 40) if up else (40, 8)
    c.fill(polygon([(24, tip), (44, (tip + base) / 2), (4, (tip + base) / 2)]), (255, 255, 255, 255))
    c.fill(box(24, (tip + base) / 2 + (8 if up else -8), 8, 9), (255, 255, 255, 255))
    save_sprite(c, name)


def leaderboard_data():
    return contentkit.document("LeaderBoardData", {
        "playerName": "YOU",
        "usernamesText": "\n".join(USERNAMES),
        "countries": [asset(SPRITES + "/" + name) for name, _, _ in FLAGS],
        "rankUpSprite": asset(SPRITES + "/RankUp"),
        "rankUpColor": [0.3, 0.72, 0.3, 1],
        "rankDownSprite": asset(SPRITES + "/RankDown"),
        "rankDownColor": [0.9, 0.25, 0.22, 1],
        "rankCounterAnimationDuration": 1.2,
        "popupAppearDuration": 0.3,
        "popupDisappearDuration": 0.3,
        "minInitialRankPosition": 1200,
        "maxInitialRankPosition": 2400,
        "rankDecrement": [20, 90],
    }, "configs/LeaderBoardData")


def main():
    for name, position in STARTING_LEVELS + RANDOM_LEVELS:
        contentkit.write_asset(level_template(name, position), INDENT)
    for name, direction, bands in FLAGS:
        flag(name, direction, bands)
    arrow("RankUp", True)
    arrow("RankDown", False)
    contentkit.write_asset(leaderboard_data(), INDENT)


if __name__ == "__main__":
    contentkit.run(main)
