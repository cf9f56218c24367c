#!/usr/bin/env python3
"""Draws the UI's icons as PNG files under content/sprites/ui/, each with its Sprite asset beside
it (sprites/ui/<name>): the worker icon, the six tier badges, the red mark that tells something
can be bought, and the portrait of the tutorials' speaker.

Shapes are drawn as signed distances with a one-pixel soft edge, so they stay smooth when the
UI scales them. Run from the repository root: python3 tools/icongen.py
"""
import json
import math
import os
import struct
import zlib

SIZE = 64
OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content", "sprites", "ui")


def write_png(path, pixels, size):
    rows = b"".join(b"\x00" + bytes(pixels[y * size * 4:(y + 1) * size * 4]) for y in range(size))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b""))


class Canvas:
    def __init__(self, size=SIZE):
        self.size = size
        self.pixels = [0] * (size * size * 4)

    def fill(self, distance, colour):
        """Paints where distance(x, y) < 0 (pixel centres, y down), with a soft one-pixel edge."""
        r, g, b, a = colour
        for y in range(self.size):
            for x in range(self.size):
                coverage = min(1.0, max(0.0, 0.5 - distance(x + 0.5, y + 0.5)))
                if coverage <= 0.0:
                    continue
                i = (y * self.size + x) * 4
                src = coverage * a / 255.0
                dst = self.pixels[i + 3] / 255.0
                out = src + dst * (1.0 - src)
                for c, value in enumerate((r, g, b)):
                    mixed = (value * src + self.pixels[i + c] * dst * (1.0 - src)) / out if out > 0 else 0
                    self.pixels[i + c] = int(round(mixed))
                self.pixels[i + 3] = int(round(out * 255))

    def save(self, name):
        write_png(os.path.join(OUT, name + ".png"), self.pixels, self.size)
        sprite = {"id": "sprites/ui/" + name, "type": "Sprite",
                  "data": {"texture": {"$asset": "sprites/ui/%s.png" % name}, "pixelsPerUnit": 100.0}}
        with open(os.path.join(OUT, name + ".json"), "w") as f:
            json.dump(sprite, f, indent=2)
            f.write("\n")


def circle(cx, cy, radius):
    return lambda x, y: math.hypot(x - cx, y - cy) - radius


def ring(cx, cy, radius, width):
    return lambda x, y: abs(math.hypot(x - cx, y - cy) - radius) - width / 2


def box(cx, cy, hw, hh, corner=0.0):
    def d(x, y):
        qx = abs(x - cx) - hw + corner
        qy = abs(y - cy) - hh + corner
        return math.hypot(max(qx, 0), max(qy, 0)) + min(max(qx, qy), 0) - corner
    return d


def polygon(points):
    """Signed distance to a convex or concave polygon (negative inside)."""
    def d(x, y):
        best = float("inf")
        inside = False
        n = len(points)
        for i in range(n):
            ax, ay = points[i]
            bx, by = points[(i + 1) % n]
            ex, ey = bx - ax, by - ay
            t = max(0.0, min(1.0, ((x - ax) * ex + (y - ay) * ey) / (ex * ex + ey * ey)))
            best = min(best, math.hypot(x - ax - ex * t, y - ay - ey * t))
            if (ay > y) != (by > y) and x < ax + (y - ay) * ex / (ey or 1e-9):
                inside = not inside
        return -best if inside else best
    return d


def star(cx, cy, outer, inner, points=5):
    vertices = []
    for i in range(points * 2):
        angle = -math.pi / 2 + i * math.pi / points
        radius = outer if i % 2 == 0 else inner
        vertices.append((cx + math.cos(angle) * radius, cy + math.sin(angle) * radius))
    return polygon(vertices)


def worker():
    c = Canvas()
    c.fill(box(32, 38, 22, 12, 5), (220, 60, 50, 255))
    c.fill(box(32, 24, 10, 8, 3), (240, 240, 240, 255))
    c.fill(circle(18, 52, 7), (40, 40, 40, 255))
    c.fill(circle(46, 52, 7), (40, 40, 40, 255))
    c.save("Worker")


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
    c.save("Tier%d" % number)


def red_mark():
    c = Canvas()
    c.fill(circle(32, 32, 30), (120, 20, 20, 255))
    c.fill(circle(32, 32, 27), (255, 255, 255, 255))
    c.fill(circle(32, 32, 23), (226, 48, 40, 255))
    c.fill(box(32, 26, 4.5, 12, 4), (255, 255, 255, 255))
    c.fill(circle(32, 46, 4.5), (255, 255, 255, 255))
    c.save("RedMark")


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
    c.save("Speaker")


def main():
    os.makedirs(OUT, exist_ok=True)
    worker()
    for number in range(1, 7):
        tier(number)
    red_mark()
    speaker()


if __name__ == "__main__":
    main()
