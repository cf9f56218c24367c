#!/usr/bin/env python3
"""Draws the UI's icons as PNG files under content/sprites/ui/, each with its Sprite asset beside
it (sprites/ui/<name>): the worker icon, the six tier badges, the red mark that tells something
can be bought, and the portrait of the tutorials' speaker.

Run from anywhere: python3 tools/icongen.py [--out DIR], and commit what it writes.
"""
import math

import contentkit
from painting import Canvas, box, circle, ring


def save(canvas, name):
    contentkit.write_sprite("ui", name, canvas.size, canvas.size, canvas.pixels)


def worker():
    c = Canvas()
    c.fill(box(32, 38, 22, 12, 5), (220, 60, 50, 255))
    c.fill(box(32, 24, 10, 8, 3), (240, 240, 240, 255))
    c.fill(circle(18, 52, 7), (40, 40, 40, 255))
    c.fill(circle(46, 52, 7), (40, 40, 40, 255))
    save(c, "Worker")


TIER_COLOURS = [(120, 190, 90), (80, 160, 220), (170, 110, 220), (240, 170, 50), (230, 90, 70), (60, 60, 70)]


def tier(number):
    c = Canvas()
    r, g, b = TIER_COLOURS[number - 1]
    c.fill(circle(32, 32, 29), (r // 2, g // 2, b // 2, 255))
    c.fill(circle(32, 32, 25), (r, g, b, 255))
    # One pip per tier, on a ring: readable without a digit font.
    for i in range(number):
        angle = -math.pi / 2 + i * 2 * math.pi / number
        distance = 0 if number == 1 else 13
        c.fill(circle(32 + math.cos(angle) * distance, 32 + math.sin(angle) * distance, 5), (255, 255, 255, 255))
    save(c, "Tier%d" % number)


def red_mark():
    c = Canvas()
    c.fill(circle(32, 32, 30), (120, 20, 20, 255))
    c.fill(circle(32, 32, 27), (255, 255, 255, 255))
    c.fill(circle(32, 32, 23), (226, 48, 40, 255))
    c.fill(box(32, 26, 4.5, 12, 4), (255, 255, 255, 255))
    c.fill(circle(32, 46, 4.5), (255, 255, 255, 255))
    save(c, "RedMark")


def speaker():
    """The tutorials' guide: a gardener in a green cap, head and shoulders on a sky disc."""
    c = Canvas(128)
    c.fill(circle(64, 64, 62), (40, 90, 50, 255))
    c.fill(circle(64, 64, 58), (170, 215, 240, 255))
    skin, shirt, cap = (246, 200, 160, 255), (60, 140, 70, 255), (40, 120, 60, 255)
    # Shoulders, clipped to the disc by staying inside it.
    c.fill(lambda x, y: max(box(64, 122, 44, 26, 22)(x, y), circle(64, 64, 58)(x, y)), shirt)
    c.fill(box(64, 94, 9, 8, 2), skin)
    c.fill(circle(64, 62, 28), skin)
    c.fill(circle(35, 64, 6), skin)
    c.fill(circle(93, 64, 6), skin)
    # The cap: a crown over the head and a brim to the front.
    c.fill(lambda x, y: max(circle(64, 56, 30)(x, y), y - 48), cap)
    c.fill(box(70, 47, 30, 4, 4), (30, 95, 45, 255))
    for eye in (53, 75):
        c.fill(circle(eye, 64, 4), (50, 40, 40, 255))
        c.fill(circle(eye + 1.5, 62.5, 1.3), (255, 255, 255, 255))
    c.fill(lambda x, y: max(ring(64, 70, 12, 3.5)(x, y), 74 - y), (170, 70, 60, 255))
    c.fill(circle(47, 75, 5), (245, 160, 150, 160))
    c.fill(circle(81, 75, 5), (245, 160, 150, 160))
    save(c, "Speaker")


def main():
    worker()
    for number in range(1, 7):
        tier(number)
    red_mark()
    speaker()


if __name__ == "__main__":
    contentkit.run(main)
