#!/usr/bin/env python3
"""Writes the currency icons, the currency and experience configs and the fly-to-counter
particle templates.

    python3 tools/currencygen.py

Icons are small flat shapes drawn here (no image library needed): a green bill, a blue gem and
a gold star.
"""
import json
import math
import os
import struct
import zlib

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content")
SIZE = 64

# In CurrencyId order: Bills 0, Gems 1, Experience 2.
CURRENCIES = ["Bills", "Gems", "Experience"]

# Experience needed for each level, as increments; every level past the list takes the last value.
EXPERIENCES = [200.0, 1500.0, 10000.0]
AFTER_ADD_VALUE = 20000.0


def png(pixels):
    raw = b"".join(b"\x00" + bytes(v for px in row for v in px) for row in pixels)

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")


def draw(inside, fill, edge):
    """Samples `inside(x, y)` (centred coordinates in -1..1) four times per pixel."""
    rows = []
    for py in range(SIZE):
        row = []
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
                row.append((0, 0, 0, 0))
                continue
            colour = edge if border * 2 >= hits else fill
            row.append((colour[0], colour[1], colour[2], hits * 255 // 4))
        rows.append(row)
    return rows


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


def write(relative, data):
    path = os.path.join(ROOT, relative)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    mode = "wb" if isinstance(data, bytes) else "w"
    with open(path, mode) as out:
        if isinstance(data, bytes):
            out.write(data)
        else:
            json.dump(data, out, indent=2)
            out.write("\n")


def sprite_id(name):
    return "sprites/currencies/%s" % name


def icons():
    for name in CURRENCIES:
        shape, fill, edge = ICONS[name]
        write("sprites/currencies/%s.png" % name, png(draw(shape, fill, edge)))
        write("sprites/currencies/%s.json" % name, {
            "id": sprite_id(name),
            "type": "Sprite",
            "data": {"texture": {"$asset": "sprites/currencies/%s.png" % name}, "pixelsPerUnit": 100.0},
        })


def configs():
    write("configs/CurrenciesConfig.json", {
        "type": "CurrenciesConfig",
        "labels": ["configs"],
        "data": {
            "Configs": {
                "keyData": list(range(len(CURRENCIES))),
                "valueData": [{"Icon": {"$asset": sprite_id(name)}} for name in CURRENCIES],
            },
            # Experience is the level, shown by the level bar; prices and rewards leave it out.
            "HideExperienceInViews": True,
        },
    })
    write("configs/ExperienceConfig.json", {
        "type": "ExperienceConfig",
        "labels": ["configs"],
        "data": {"experiences": EXPERIENCES, "afterAddValue": AFTER_ADD_VALUE, "Description": ""},
    })


def rect(size=None, stretch=False):
    if stretch:
        return {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}
    return {"type": "RectTransform", "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "sizeDelta": size}


def templates():
    # One particle: an icon image anchored at the container's centre, so its anchored position is
    # a canvas point.
    write("templates/ui/AttractableParticle.json", {
        "id": "templates/ui/AttractableParticle",
        "type": "Template",
        "root": {
            "name": "AttractableParticle",
            "active": False,
            "transform": rect([36, 36]),
            "components": [
                {"type": "Image", "fields": {"sprite": {"$asset": sprite_id("Bills")}, "raycastTarget": False}},
                {"type": "AttractableParticleUI"},
            ],
        },
    })
    # One system; the player gives each copy its currency's icon and counter.
    write("templates/ui/AttractableParticlesSystem.json", {
        "id": "templates/ui/AttractableParticlesSystem",
        "type": "Template",
        "root": {
            "name": "AttractableParticlesSystem",
            "transform": rect(stretch=True),
            "components": [
                {
                    "type": "AttractableParticlesSystemUI",
                    "fields": {
                        "attractor": None,
                        "particleTemplate": {"$asset": "templates/ui/AttractableParticle"},
                        "container": {"$ref": "container"},
                        "sprites": [],
                        "poolSize": 64,
                        "splashParticlesDefaultAmount": 20,
                        "splashDuration": 1.0,
                        "splashRadius": 60.0,
                        "useVibrations": False,
                    },
                }
            ],
            "children": [{"name": "Container", "id": "container", "transform": rect(stretch=True)}],
        },
    })


def main():
    icons()
    configs()
    templates()


if __name__ == "__main__":
    main()
