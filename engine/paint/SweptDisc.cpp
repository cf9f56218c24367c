#include "engine/paint/SweptDisc.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/render/Texture.h"

namespace engine {
namespace {

struct Point {
    double x;
    double z;
};

// The x range where the shape meets one row's line; the swept disc is convex, so the ranges of
// its parts (two end discs and the band between them) join into one.
struct Interval {
    double lo = std::numeric_limits<double>::infinity();
    double hi = -std::numeric_limits<double>::infinity();
    void Add(double a, double b) {
        lo = std::min(lo, a);
        hi = std::max(hi, b);
    }
    bool Empty() const { return lo > hi; }
};

void AddDisc(Interval& row, Point c, double r, double z) {
    double dz = z - c.z;
    double h2 = r * r - dz * dz;
    if (h2 < 0.0) return;
    double h = std::sqrt(h2);
    row.Add(c.x - h, c.x + h);
}

// The rectangle swept between the two discs, as its four corners in order; none for a stamp that
// does not move.
struct Band {
    bool present = false;
    Point corners[4];

    Band(Point a, Point b, double r) {
        double dx = b.x - a.x, dz = b.z - a.z;
        double length = std::hypot(dx, dz);
        if (length == 0.0) return;
        double nx = -dz / length * r, nz = dx / length * r;
        corners[0] = {a.x + nx, a.z + nz};
        corners[1] = {b.x + nx, b.z + nz};
        corners[2] = {b.x - nx, b.z - nz};
        corners[3] = {a.x - nx, a.z - nz};
        present = true;
    }
};

void AddBand(Interval& row, const Band& band, double z) {
    if (!band.present) return;
    const Point* corners = band.corners;
    for (int k = 0; k < 4; ++k) {
        Point u = corners[k], v = corners[(k + 1) % 4];
        if (!((u.z <= z && z <= v.z) || (v.z <= z && z <= u.z))) continue;
        if (u.z == v.z) {
            row.Add(std::min(u.x, v.x), std::max(u.x, v.x));
        } else {
            double x = u.x + (z - u.z) / (v.z - u.z) * (v.x - u.x);
            row.Add(x, x);
        }
    }
}

// The first and last pixel index whose centre (index + 0.5) lies in [lo, hi] (pixel space),
// limited to [0, count - 1]; false when there is none.
bool CentreRange(double lo, double hi, int count, int& first, int& last) {
    double a = std::ceil(lo - 0.5), b = std::floor(hi - 0.5);
    a = std::max(a, 0.0);
    b = std::min(b, static_cast<double>(count - 1));
    if (!(a <= b)) return false;
    first = static_cast<int>(a);
    last = static_cast<int>(b);
    return true;
}

}  // namespace

TextureFootprint TextureFootprint::FromBounds(const Bounds& bounds) {
    Vector3 min = bounds.Min(), size = bounds.Size();
    return TextureFootprint{min.x, min.z, size.x, size.z};
}

bool TextureFootprint::IsUsable() const {
    return std::isfinite(minX) && std::isfinite(minZ) && std::isfinite(sizeX) && std::isfinite(sizeZ) && sizeX > 0.0f &&
           sizeZ > 0.0f;
}

Vector2 TextureFootprint::ToPixelSpace(Vector2 groundPoint, int width, int height) const {
    return Vector2((groundPoint.x - minX) / sizeX * static_cast<float>(width),
                   (groundPoint.y - minZ) / sizeZ * static_cast<float>(height));
}

void StampSweptDisc(Texture& texture, const TextureFootprint& footprint, Vector2 from, Vector2 to, float radius,
                    Color32 color) {
    if (!footprint.IsUsable() || !(radius > 0.0f) || !std::isfinite(radius)) return;
    if (!std::isfinite(from.x) || !std::isfinite(from.y) || !std::isfinite(to.x) || !std::isfinite(to.y)) return;
    const int width = texture.width(), height = texture.height();
    // Pixel space, where each pixel is a unit cell; the radius scales per axis with the texels.
    const double sx = width / static_cast<double>(footprint.sizeX), sz = height / static_cast<double>(footprint.sizeZ);
    const Point a{(from.x - footprint.minX) * sx, (from.y - footprint.minZ) * sz};
    const Point b{(to.x - footprint.minX) * sx, (to.y - footprint.minZ) * sz};
    // Work in a space where the disc is round: stretch z so that one world unit is as long on
    // both axes.
    const double k = sx / sz;
    const double r = radius * sx;
    const Point as{a.x, a.z * k}, bs{b.x, b.z * k};

    int firstRow = 0, lastRow = 0;
    if (!CentreRange(std::min(a.z, b.z) - r / k, std::max(a.z, b.z) + r / k, height, firstRow, lastRow)) return;
    const Band band(as, bs, r);
    for (int j = firstRow; j <= lastRow; ++j) {
        double z = (j + 0.5) * k;
        Interval row;
        AddDisc(row, as, r, z);
        AddDisc(row, bs, r, z);
        AddBand(row, band, z);
        if (row.Empty()) continue;
        int first = 0, last = 0;
        if (CentreRange(row.lo, row.hi, width, first, last)) texture.FillSpan(j, first, last + 1, color);
    }
}

}  // namespace engine
