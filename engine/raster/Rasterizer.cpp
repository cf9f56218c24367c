#include "engine/raster/Rasterizer.h"

#include <algorithm>
#include <cmath>

#include "engine/raster/FrameBuffer.h"

namespace engine {

namespace {

// 3 corners, one more per plane crossed.
constexpr int kMaxPolygon = 3 + 7;
constexpr float kMinW = 1e-6f;

std::uint8_t ToByte(float f) {
    if (!(f > 0.0f)) return 0;
    if (f >= 1.0f) return 255;
    return static_cast<std::uint8_t>(f * 255.0f + 0.5f);
}

float PlaneDistance(const Vector4& p, int plane) {
    switch (plane) {
        case 0: return p.w + p.x;
        case 1: return p.w - p.x;
        case 2: return p.w + p.y;
        case 3: return p.w - p.y;
        case 4: return p.w + p.z;
        case 5: return p.w - p.z;
        default: return p.w - kMinW;
    }
}

RasterVertex Lerp(const RasterVertex& a, const RasterVertex& b, float t) {
    RasterVertex v;
    v.clip = a.clip + (b.clip - a.clip) * t;
    v.uv = a.uv + (b.uv - a.uv) * t;
    v.color = Color::LerpUnclamped(a.color, b.color, t);
    return v;
}

bool Finite(const Vector4& p) { return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z) && std::isfinite(p.w); }

}  // namespace

PixelRect PixelRect::Intersect(const PixelRect& o) const {
    return PixelRect{std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
}

struct Rasterizer::ScreenVertex {
    double x, y;
    float z;
    float invW;
    Vector2 uvOverW;
    Color colorOverW;
};

Rasterizer::Rasterizer(FrameBuffer& target) : target_(target) {
    viewport_ = Viewport{0.0f, 0.0f, static_cast<float>(target.width()), static_cast<float>(target.height())};
    ResetScissor();
}

void Rasterizer::SetScissor(const PixelRect& rect) {
    scissor_ = rect.Intersect(PixelRect{0, 0, target_.width(), target_.height()});
}

void Rasterizer::ResetScissor() { scissor_ = PixelRect{0, 0, target_.width(), target_.height()}; }

bool Rasterizer::ToPixels(Vector4 clip, Vector3& pixel) const {
    if (!(clip.w > kMinW) || !Finite(clip)) return false;
    const float invW = 1.0f / clip.w;
    pixel.x = viewport_.x + (clip.x * invW * 0.5f + 0.5f) * viewport_.width;
    pixel.y = viewport_.y + (0.5f - clip.y * invW * 0.5f) * viewport_.height;
    pixel.z = clip.z * invW;
    return true;
}

void Rasterizer::DrawTriangles(std::span<const RasterVertex> vertices, std::span<const std::uint32_t> indices,
                               const DrawState& state) {
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const std::uint32_t a = indices[i], b = indices[i + 1], c = indices[i + 2];
        if (a >= vertices.size() || b >= vertices.size() || c >= vertices.size()) continue;
        DrawTriangle(vertices[a], vertices[b], vertices[c], state);
    }
}

void Rasterizer::DrawTriangle(const RasterVertex& a, const RasterVertex& b, const RasterVertex& c,
                              const DrawState& state) {
    if (scissor_.empty() || !Finite(a.clip) || !Finite(b.clip) || !Finite(c.clip)) return;
    RasterVertex buffers[2][kMaxPolygon];
    RasterVertex* in = buffers[0];
    RasterVertex* out = buffers[1];
    in[0] = a;
    in[1] = b;
    in[2] = c;
    int count = 3;
    for (int plane = 0; plane < 7 && count >= 3; ++plane) {
        int outCount = 0;
        for (int i = 0; i < count; ++i) {
            const RasterVertex& p = in[i];
            const RasterVertex& q = in[(i + 1) % count];
            const float dp = PlaneDistance(p.clip, plane), dq = PlaneDistance(q.clip, plane);
            if (dp >= 0.0f) out[outCount++] = p;
            if ((dp >= 0.0f) != (dq >= 0.0f) && outCount < kMaxPolygon) out[outCount++] = Lerp(p, q, dp / (dp - dq));
        }
        std::swap(in, out);
        count = outCount;
    }
    if (count >= 3) RasterizeClipped(in, count, state);
}

void Rasterizer::RasterizeClipped(const RasterVertex* polygon, int count, const DrawState& state) {
    ScreenVertex screen[kMaxPolygon];
    for (int i = 0; i < count; ++i) {
        const RasterVertex& v = polygon[i];
        const float invW = 1.0f / v.clip.w;
        ScreenVertex& s = screen[i];
        s.x = static_cast<double>(viewport_.x) + (static_cast<double>(v.clip.x * invW) * 0.5 + 0.5) * viewport_.width;
        s.y = static_cast<double>(viewport_.y) + (0.5 - static_cast<double>(v.clip.y * invW) * 0.5) * viewport_.height;
        s.z = v.clip.z * invW;
        s.invW = invW;
        s.uvOverW = v.uv * invW;
        s.colorOverW = v.color * invW;
    }
    for (int i = 1; i + 1 < count; ++i) Fill(screen[0], screen[i], screen[i + 1], state);
}

void Rasterizer::Fill(const ScreenVertex& a, const ScreenVertex& bIn, const ScreenVertex& cIn, const DrawState& state) {
    const ScreenVertex* b = &bIn;
    const ScreenVertex* c = &cIn;
    double area = (b->x - a.x) * (c->y - a.y) - (b->y - a.y) * (c->x - a.x);
    if (area < 0.0) {
        std::swap(b, c);
        area = -area;
    }
    if (!(area > 1e-12)) return;

    const int minX = std::max(scissor_.x0, static_cast<int>(std::floor(std::min({a.x, b->x, c->x}))));
    const int maxX = std::min(scissor_.x1 - 1, static_cast<int>(std::ceil(std::max({a.x, b->x, c->x}))));
    const int minY = std::max(scissor_.y0, static_cast<int>(std::floor(std::min({a.y, b->y, c->y}))));
    const int maxY = std::min(scissor_.y1 - 1, static_cast<int>(std::ceil(std::max({a.y, b->y, c->y}))));
    if (minX > maxX || minY > maxY) return;

    // Edge k is the one facing vertex k; its function is positive inside.
    const ScreenVertex* from[3] = {b, c, &a};
    const ScreenVertex* to[3] = {c, &a, b};
    double stepX[3], stepY[3], origin[3];
    bool topLeft[3];
    const double startX = minX + 0.5, startY = minY + 0.5;
    for (int k = 0; k < 3; ++k) {
        const double dx = to[k]->x - from[k]->x, dy = to[k]->y - from[k]->y;
        stepX[k] = -dy;
        stepY[k] = dx;
        origin[k] = dx * (startY - from[k]->y) - dy * (startX - from[k]->x);
        topLeft[k] = dy < 0.0 || (dy == 0.0 && dx > 0.0);
    }
    const double invArea = 1.0 / area;
    const ScreenVertex* corner[3] = {&a, b, c};

    const int width = target_.width();
    auto colours = target_.pixels();
    auto depths = target_.depth();
    const bool textured = !state.texture.empty();
    const bool opaque = state.blend == BlendMode::Opaque;

    for (int y = minY; y <= maxY; ++y) {
        const double dyRow = y - minY;
        double e[3];
        for (int k = 0; k < 3; ++k) e[k] = origin[k] + stepY[k] * dyRow;
        // Narrow the row to where every edge can be inside (a pixel of slack each way); the exact
        // test below still decides each pixel.
        double first = minX, last = maxX;
        for (int k = 0; k < 3; ++k) {
            if (stepX[k] > 0.0) {
                first = std::max(first, minX + std::ceil(-e[k] / stepX[k]) - 1.0);
            } else if (stepX[k] < 0.0) {
                last = std::min(last, minX + std::floor(-e[k] / stepX[k]) + 1.0);
            } else if (e[k] < 0.0) {
                last = first - 1.0;
            }
        }
        if (!(first <= last)) continue;
        const int x0 = static_cast<int>(first), x1 = static_cast<int>(last);
        for (int k = 0; k < 3; ++k) e[k] += stepX[k] * (x0 - minX);
        for (int x = x0; x <= x1; ++x, e[0] += stepX[0], e[1] += stepX[1], e[2] += stepX[2]) {
            bool inside = true;
            for (int k = 0; k < 3 && inside; ++k) inside = e[k] > 0.0 || (e[k] == 0.0 && topLeft[k]);
            if (!inside) continue;
            const float w0 = static_cast<float>(e[0] * invArea), w1 = static_cast<float>(e[1] * invArea),
                        w2 = static_cast<float>(e[2] * invArea);
            const std::size_t index = static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                                      static_cast<std::size_t>(x);
            const float z = w0 * corner[0]->z + w1 * corner[1]->z + w2 * corner[2]->z;
            if (state.depthTest && !(z < depths[index])) continue;
            const float invW = w0 * corner[0]->invW + w1 * corner[1]->invW + w2 * corner[2]->invW;
            const float perspective = 1.0f / invW;
            const Vector2 uv = (corner[0]->uvOverW * w0 + corner[1]->uvOverW * w1 + corner[2]->uvOverW * w2) * perspective;
            Color colour =
                (corner[0]->colorOverW * w0 + corner[1]->colorOverW * w1 + corner[2]->colorOverW * w2) * perspective;
            if (textured) colour = colour * state.texture.Sample(uv);
            if (state.roundDisc) {
                const float du = uv.x - 0.5f, dv = uv.y - 0.5f;
                if (du * du + dv * dv > 0.25f) continue;
            }
            Color32& pixel = colours[index];
            if (opaque) {
                pixel = Color32(ToByte(colour.r), ToByte(colour.g), ToByte(colour.b), 255);
                if (state.depthWrite) depths[index] = z;
                continue;
            }
            const float alpha = colour.a;
            if (!(alpha > 0.0f)) continue;
            const float keep = 1.0f - std::min(alpha, 1.0f);
            pixel.r = ToByte(colour.r * alpha + static_cast<float>(pixel.r) / 255.0f * keep);
            pixel.g = ToByte(colour.g * alpha + static_cast<float>(pixel.g) / 255.0f * keep);
            pixel.b = ToByte(colour.b * alpha + static_cast<float>(pixel.b) / 255.0f * keep);
            if (state.depthWrite) depths[index] = z;
        }
    }
}

void Rasterizer::BlendPixel(int x, int y, Color color, float coverage) {
    if (x < scissor_.x0 || x >= scissor_.x1 || y < scissor_.y0 || y >= scissor_.y1) return;
    const float alpha = std::min(color.a * coverage, 1.0f);
    if (!(alpha > 0.0f)) return;
    Color32& pixel = target_.pixels()[static_cast<std::size_t>(y) * static_cast<std::size_t>(target_.width()) +
                                      static_cast<std::size_t>(x)];
    const float keep = 1.0f - alpha;
    pixel.r = ToByte(color.r * alpha + static_cast<float>(pixel.r) / 255.0f * keep);
    pixel.g = ToByte(color.g * alpha + static_cast<float>(pixel.g) / 255.0f * keep);
    pixel.b = ToByte(color.b * alpha + static_cast<float>(pixel.b) / 255.0f * keep);
}

}  // namespace engine
