#!/usr/bin/env python3
"""Writes the currency icons, the currency and experience configs and the fly-to-counter
particle templates.

Icons are small flat shapes drawn here, each pixel sampled four times: a green bill, a blue gem
and a gold star. Run from anywhere: python3 tools/currencygen.py [--out DIR], and commit what it
writes.
"""
import math

import contentkit
from contentkit import anchored_rect, asset, component, game_object, ref, spanning_rect

SIZE = 64

# In CurrencyId order: Bills 0, Gems 1, Experience 2.
CURRENCIES = ["Bills", "Gems", "Experience"]

# Experience needed for each level, as increments; every level past the list takes the last value.
EXPERIENCES = [200.0, 1500.0, 10000.0]
AFTER_ADD_VALUE = 20000.0


def draw(inside, fill, edge):
    """Samples `inside(x, y)` (centred coordinates in -1..1) four times per pixel; RGBA pixels."""
    pixels = []
    for py in range(SIZE):
        for px in range(SIZE):
            hits = border = 0
            for sy in (0.25, 0.75):
                for sx in (0.25, 0.75):
                    x = (px + sx) / SIZE * 2 - 1
                    y = 1 - (py + sy) / SIZE * 2
                    if inside(x, y, 1.0):
                        hits += 1
                        if not inside(x, y, 0.8):
                            border += 1
            if hits == 0:
                pixels += [0, 0, 0, 0]
                continue
            colour = edge if border * 2 >= hits else fill
            pixels += [colour[0], colour[1], colour[2], hits * 255 // 4]
    return pixels


def bill(x, y, k):
    return abs(x) <= 0.92 * k and abs(y) <= 0.55 * k


def gem(x, y, k):
    return abs(x) / 0.8 + abs(y) / 0.95 <= k


def star(x, y, k):
    r = math.hypot(x, y)
    if r == 0:
        return True
    angle = math.atan2(y, x) - math.pi / 2
    sector = (angle % (2 * math.pi / 5)) / (2 * math.pi / 5)
    # Radius of the star outline at this angle: from the tip (0.95) to the notch (0.42) and back.
    outline = 0.42 + (0.95 - 0.42) * abs(sector * 2 - 1)
    return r <= outline * k


ICONS = {
    "Bills": (bill, (86, 190, 80), (40, 120, 45)),
    "Gems": (gem, (80, 170, 250), (35, 95, 200)),
    "Experience": (star, (255, 205, 60), (215, 140, 20)),
}


def sprite_id(name):
    return "sprites/currencies/%s" % name


def icons():
    for name in CURRENCIES:
        shape, fill, edge = ICONS[name]
        contentkit.write_sprite("currencies", name, SIZE, SIZE, draw(shape, fill, edge))


def configs():
    contentkit.write_json("configs/CurrenciesConfig.json", contentkit.config("CurrenciesConfig", {
        "Configs": {
            "keyData": list(range(len(CURRENCIES))),
            "valueData": [{"Icon": asset(sprite_id(name))} for name in CURRENCIES],
        },
        # Experience is the level, shown by the level bar; prices and rewards leave it out.
        "HideExperienceInViews": True,
    }))
    contentkit.write_json("configs/ExperienceConfig.json", contentkit.config("ExperienceConfig", {
        "experiences": EXPERIENCES, "afterAddValue": AFTER_ADD_VALUE, "Description": ""}))


def templates():
    # One particle: an icon image anchored at the container's centre, so its anchored position is
    # a canvas point.
    particle = game_object("AttractableParticle", [
        component("Image", {"sprite": asset(sprite_id("Bills")), "raycastTarget": False}),
        component("AttractableParticleUI"),
    ], transform=anchored_rect((0.5, 0.5), (0.5, 0.5), (36, 36)), active=False)
    contentkit.write_asset(contentkit.template("templates/ui/AttractableParticle", particle))
    # One system; the player gives each copy its currency's icon and counter.
    particles = component("AttractableParticlesSystemUI", {
        "attractor": None,
        "particleTemplate": asset("templates/ui/AttractableParticle"),
        "container": ref("container"),
        "sprites": [],
        "poolSize": 64,
        "splashParticlesDefaultAmount": 20,
        "splashDuration": 1.0,
        "splashRadius": 60.0,
        "useVibrations": False,
    })
    container = game_object("Container", transform=spanning_rect(), object_id="container")
    system = game_object("AttractableParticlesSystem", [particles], [container], transform=spanning_rect())
    contentkit.write_asset(contentkit.template("templates/ui/AttractableParticlesSystem", system))


def main():
    icons()
    configs()
    templates()


if __name__ == "__main__":
    contentkit.run(main)
