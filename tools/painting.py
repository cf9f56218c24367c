"""Paints the generators' sprites: shapes given as signed distances (negative inside, in pixels,
y down) and two ways of turning them into RGBA pixels (a flat list of 0-255 values, rows top
down), each with a soft one-pixel edge so the shapes stay smooth when the UI scales them:

  Canvas    layers shapes, each in its own colour, one over the other;
  outlined  one shape, filled and ringed by an outline of a given width.
"""
import math


class Canvas:
    def __init__(self, size=64):
        self.size = size
        self.pixels = [0] * (size * size * 4)

    def fill(self, distance, colour):
        """Paints RGBA `colour` over what is there where distance(x, y) < 0 (at pixel centres)."""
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


def outlined(width, height, distance, fill, outline, border):
    """One shape: RGB `fill` inside, RGB `outline` in the last `border` pixels of its edge."""
    pixels = [0] * (width * height * 4)
    for y in range(height):
        for x in range(width):
            d = distance(x + 0.5, y + 0.5)
            inner = min(1.0, max(0.0, 0.5 - (d + border)))
            outer = min(1.0, max(0.0, 0.5 - d))
            colour = [fill[i] * inner + outline[i] * (1 - inner) for i in range(3)]
            i = (y * width + x) * 4
            pixels[i:i + 4] = [int(round(c)) for c in colour] + [int(round(255 * outer))]
    return pixels


def circle(cx, cy, radius):
    return lambda x, y: math.hypot(x - cx, y - cy) - radius


def ring(cx, cy, radius, width):
    return lambda x, y: abs(math.hypot(x - cx, y - cy) - radius) - width / 2


def box(cx, cy, hw, hh, corner=0.0):
    """A box of half-width `hw` and half-height `hh` with corners rounded by `corner`."""
    def d(x, y):
        qx = abs(x - cx) - hw + corner
        qy = abs(y - cy) - hh + corner
        return math.hypot(max(qx, 0), max(qy, 0)) + min(max(qx, qy), 0) - corner
    return d


def polygon(points):
    """A convex or concave polygon."""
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
