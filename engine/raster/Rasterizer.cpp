/*
 * Takes clip-space triangles to frame pixels. A triangle is cut against seven planes, divided by
 * w, mapped into the viewport and split into a fan, whose pieces go either straight to the frame
 * or into the draw list when one was given. Single pixels and coverage bitmaps take the same fork
 * as CoverageBlend records. All of these paths honour the scissor, which is kept inside the frame;
 * viewport and scissor apply as they stand when a draw is called.
 */
#include "engine/raster/Rasterizer.h"

#include <algorithm>
#include <cmath>

#include "engine/raster/CoverageBlend.h"
#include "engine/raster/DrawList.h"
#include "engine/raster/FrameBuffer.h"
#include "engine/raster/RasterTriangle.h"

namespace engine {

namespace {

// 3 corners, one more per plane crossed.
constexpr int kMaxPolygon = 3 + 7;
constexpr float kMinW = 1e-6f;

// Signed distance, zero or more on the kept side. Planes 0 to 5 are the view volume; the last
// keeps w at kMinW or more, since the others still admit w = 0, which cannot be divided by.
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

// Interpolates before the divide by w, where position, uv and colour are all still linear along
// the edge.
RasterVertex Lerp(const RasterVertex& a, const RasterVertex& b, float t) {
    RasterVertex v;
    v.clip = a.clip + (b.clip - a.clip) * t;
    v.uv = a.uv + (b.uv - a.uv) * t;
    v.color = Color::LerpUnclamped(a.color, b.color, t);
    return v;
}

bool Finite(const Vector4& p) { return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z) && std::isfinite(p.w); }

}  // namespace

// Rectangles that don't overlap give an inverted result, which empty() reports: x ranges [0, 10)
// and [20, 30) give x0 = 20, x1 = 10.
PixelRect PixelRect::Intersect(const PixelRect& o) const {
    return PixelRect{std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
}

Rasterizer::Rasterizer(FrameBuffer& target) : target_(target) {
    viewport_ = Viewport{0.0f, 0.0f, static_cast<float>(target.width()), static_cast<float>(target.height())};
    ResetScissor();
}

Rasterizer::Rasterizer(FrameBuffer& target, DrawList& list) : Rasterizer(target) { list_ = &list; }

void Rasterizer::SetScissor(const PixelRect& rect) {
    scissor_ = rect.Intersect(PixelRect{0, 0, target_.width(), target_.height()});
}

void Rasterizer::ResetScissor() { scissor_ = PixelRect{0, 0, target_.width(), target_.height()}; }

bool Rasterizer::ToPixels(Vector4 clip, Vector3& pixel) const {
    // Written as a negated greater-than so that a NaN w is refused too.
    if (!(clip.w > kMinW) || !Finite(clip)) return false;
    const float invW = 1.0f / clip.w;
    // In an 800 x 600 viewport at the origin, x / w = 0 lands on 400, and y / w = 1 on row 0
    // because y is flipped.
    pixel.x = viewport_.x + (clip.x * invW * 0.5f + 0.5f) * viewport_.width;
    pixel.y = viewport_.y + (0.5f - clip.y * invW * 0.5f) * viewport_.height;
    pixel.z = clip.z * invW;
    return true;
}

void Rasterizer::DrawTriangles(std::span<const RasterVertex> vertices, std::span<const std::uint32_t> indices,
                               const DrawState& state) {
    // Comparing i + 2 avoids unsigned wrap on short lists and drops an incomplete tail: 7 indices
    // draw two triangles.
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const std::uint32_t a = indices[i], b = indices[i + 1], c = indices[i + 2];
        if (a >= vertices.size() || b >= vertices.size() || c >= vertices.size()) continue;
        DrawTriangle(vertices[a], vertices[b], vertices[c], state);
    }
}

void Rasterizer::DrawTriangle(const RasterVertex& a, const RasterVertex& b, const RasterVertex& c,
                              const DrawState& state) {
    // An infinite or NaN corner would spoil the distances and crossing points below, so the whole
    // triangle is dropped.
    if (scissor_.empty() || !Finite(a.clip) || !Finite(b.clip) || !Finite(c.clip)) return;
    RasterVertex buffers[2][kMaxPolygon];
    RasterVertex* in = buffers[0];
    RasterVertex* out = buffers[1];
    in[0] = a;
    in[1] = b;
    in[2] = c;
    int count = 3;
    // Each pass cuts the polygon by one plane, reading one buffer and writing the other. Fewer
    // than three corners left means nothing is visible.
    for (int plane = 0; plane < 7 && count >= 3; ++plane) {
        int outCount = 0;
        for (int i = 0; i < count; ++i) {
            const RasterVertex& p = in[i];
            const RasterVertex& q = in[(i + 1) % count];
            const float dp = PlaneDistance(p.clip, plane), dq = PlaneDistance(q.clip, plane);
            if (dp >= 0.0f) out[outCount++] = p;
            // The edge crosses the plane, so the crossing point becomes a corner. With dp = 3 and
            // dq = -1, t is 3 / 4, where the distance is 0. Opposite sides also mean dp - dq is
            // not zero.
            if ((dp >= 0.0f) != (dq >= 0.0f) && outCount < kMaxPolygon) out[outCount++] = Lerp(p, q, dp / (dp - dq));
        }
        std::swap(in, out);
        count = outCount;
    }
    if (count >= 3) RasterizeClipped(in, count, state);
}

// Relies on the clipping against kMinW for its division by w. Attributes are stored divided by w
// because only then do they vary linearly across the screen.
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
    RasterTriangle triangle;
    // Fans out from corner 0, which works because clipping keeps the polygon convex: five corners
    // give (0, 1, 2), (0, 2, 3) and (0, 3, 4).
    for (int i = 1; i + 1 < count; ++i)
        if (RasterTriangle::SetUp(screen[0], screen[i], screen[i + 1], scissor_, state, triangle)) Emit(triangle);
}

void Rasterizer::Emit(const RasterTriangle& triangle) {
    if (list_) return list_->Add(triangle);
    triangle.Fill(target_, scissor_.y0, scissor_.y1);
}

void Rasterizer::BlendPixel(int x, int y, Color color, float coverage) {
    if (x < scissor_.x0 || x >= scissor_.x1 || y < scissor_.y0 || y >= scissor_.y1) return;
    CoverageBlend blend;
    blend.box = PixelRect{x, y, x + 1, y + 1};
    blend.uniform = coverage;
    blend.color = color;
    if (list_) return list_->Add(blend);
    blend.Draw(target_, y, y + 1);
}

void Rasterizer::BlendCoverage(int left, int top, int width, int height, const std::uint8_t* coverage, Color color) {
    if (!coverage || width <= 0 || height <= 0) return;
    CoverageBlend blend;
    blend.box = PixelRect{left, top, left + width, top + height}.Intersect(scissor_);
    if (blend.box.empty()) return;
    blend.color = color;
    const int boxWidth = blend.box.x1 - blend.box.x0;
    // Address of the source byte for a frame pixel; valid only inside the uncut box. With left =
    // -2, frame column 0 reads source column 2.
    auto at = [&](int x, int y) {
        return coverage + static_cast<std::size_t>(y - top) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x - left);
    };
    if (!list_) {
        blend.coverage = at(blend.box.x0, blend.box.y0);
        blend.stride = width;
        return blend.Draw(target_, blend.box.y0, blend.box.y1);
    }
    // The source may be gone before the list is drawn: copy the part inside the scissor.
    std::vector<std::uint8_t> copy;
    copy.reserve(static_cast<std::size_t>(boxWidth) * static_cast<std::size_t>(blend.box.y1 - blend.box.y0));
    for (int y = blend.box.y0; y < blend.box.y1; ++y) copy.insert(copy.end(), at(blend.box.x0, y), at(blend.box.x0, y) + boxWidth);
    blend.coverage = list_->Keep(std::move(copy));
    // The copy is packed to the cut box, so its rows are boxWidth apart, not width as in the
    // source.
    blend.stride = boxWidth;
    list_->Add(blend);
}

const std::uint8_t* Rasterizer::Keep(std::vector<std::uint8_t> bitmap) {
    if (list_) return list_->Keep(std::move(bitmap));
    // Growing kept_ moves the inner vectors but not their heap bytes, so pointers handed out
    // earlier stay valid.
    kept_.push_back(std::move(bitmap));
    return kept_.back().data();
}

}  // namespace engine
