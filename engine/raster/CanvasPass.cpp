/*
 * Turns each UI draw item into rasterizer calls, with the scissor set from the item's clip
 * rectangle first and lifted again afterwards. An item with glyph quads goes through DrawText,
 * which picks one of three ways per glyph: a text sprite, a coverage blit, or a textured quad when
 * the blit declines. Other items go down as plain triangles. The glyph code relies on four
 * vertices from firstVertex on, in the order bottom-left, top-left, top-right, bottom-right. UI
 * never writes depth here, so the order of the Draw calls decides which item covers which.
 */
#include "engine/raster/CanvasPass.h"

#include <algorithm>
#include <cmath>

#include "engine/raster/FrameBuffer.h"
#include "engine/raster/Font.h"
#include "engine/render/Sprite.h"
#include "engine/ui/TextMetrics.h"
#include "engine/ui/UIMesh.h"
#include "engine/ui/UIRenderList.h"

namespace engine {

namespace {

// Room around a glyph's box for ink that overhangs it, in ems.
constexpr float kGlyphPad = 0.25f;
// Far beyond any frame; keeps pixel positions convertible to int.
constexpr float kFarPixels = 1e6f;
// How far a blitted glyph's corners may stray from a screen-aligned box, in pixels.
constexpr float kAlignTolerance = 0.01f;

// NaN on either side compares false, so a glyph with broken corners counts as unaligned.
bool Near(float a, float b) { return std::fabs(a - b) <= kAlignTolerance; }

DrawState UiState(const TexelSource& texture, bool depthTest) {
    DrawState state;
    state.texture = texture;
    state.blend = BlendMode::Alpha;
    state.depthTest = depthTest;
    state.depthWrite = false;
    return state;
}

// The clamp comes before the cast because converting an out-of-range float to int is undefined.
// Infinities and NaN become 0.
int ToPixel(float f) {
    if (!std::isfinite(f)) return 0;
    return static_cast<int>(std::clamp(std::round(f), -kFarPixels, kFarPixels));
}

// The comparison is false for a NaN length as well as for zero, so both give the fallback and
// nothing is divided by zero.
Vector3 Unit(Vector3 v, Vector3 fallback) {
    const float length = v.Magnitude();
    return length > 0.0f ? v / length : fallback;
}

}  // namespace

// Scales screen units to frame pixels and turns y over, so YMax gives the top row and YMin the
// bottom one. With a 540-high screen on a 1080-high frame, y 100 to 200 becomes rows 680 to 880.
// The floor of 1 on the screen size keeps an empty screen from dividing by zero.
PixelRect CanvasPass::FramePixels(const Rect& screenRect) const {
    const FrameBuffer& frame = rasterizer_.target();
    const float sx = static_cast<float>(frame.width()) / std::max(screenWidth_, 1.0f);
    const float sy = static_cast<float>(frame.height()) / std::max(screenHeight_, 1.0f);
    const float h = static_cast<float>(frame.height());
    return PixelRect{ToPixel(screenRect.XMin() * sx), ToPixel(h - screenRect.YMax() * sy), ToPixel(screenRect.XMax() * sx),
                     ToPixel(h - screenRect.YMin() * sy)};
}

void CanvasPass::Draw(const UIDrawItem& item, const RenderView& view) {
    if (item.clipped) {
        rasterizer_.SetScissor(FramePixels(item.clipRect));
    } else {
        rasterizer_.ResetScissor();
    }
    const UIMesh& mesh = item.mesh;
    // A mesh with glyphs is drawn from its quads alone: its indices and the item's texture and
    // roundDisc play no part.
    if (!mesh.glyphs.empty()) {
        DrawText(mesh, view);
    } else {
        std::vector<RasterVertex> vertices;
        vertices.reserve(mesh.vertices.size());
        for (const UIVertex& v : mesh.vertices) vertices.push_back(RasterVertex{view.ToClip(v.position), v.uv, v.color});
        DrawState state = UiState(TexelSource::Of(item.texture), view.depthTest);
        state.roundDisc = item.roundDisc;
        rasterizer_.DrawTriangles(vertices, mesh.indices, state);
    }
    rasterizer_.ResetScissor();
}

void CanvasPass::DrawText(const UIMesh& mesh, const RenderView& view) {
    for (const UIGlyphQuad& quad : mesh.glyphs) {
        // The last of the four corners must exist, since the code below reads firstVertex + 3
        // without another check.
        if (quad.firstVertex + 3 >= mesh.vertices.size()) continue;
        const Color colour = mesh.vertices[quad.firstVertex].color;
        // Written as a negation so that a NaN alpha is skipped along with zero and negative ones.
        if (!(colour.a > 0.0f)) continue;
        if (quad.spriteIndex >= 0) {
            DrawTextSprite(quad, mesh, view, colour.a);
            continue;
        }
        // Checked after the sprite branch, so sprites in text still appear when there is no font.
        if (!font_) continue;
        Vector3 pixels[4];
        // One corner that cannot be placed drops the whole glyph, because the rest of the pixels
        // array is then left unset.
        bool placed = true;
        for (std::size_t i = 0; i < 4; ++i)
            placed = placed && rasterizer_.ToPixels(view.ToClip(mesh.vertices[quad.firstVertex + i].position), pixels[i]);
        if (!placed) continue;
        // The blit takes no depth state, so views that test depth must use the textured quad. A
        // true result means the glyph is dealt with, even when nothing was drawn.
        if (!view.depthTest && BlitGlyph(quad, pixels, colour)) continue;
        const float height = Vector2::Distance(Vector2(pixels[0]), Vector2(pixels[1]));
        DrawGlyphTextured(quad, mesh, view, colour, height / TextMetrics::kLineHeight);
    }
}

bool CanvasPass::BlitGlyph(const UIGlyphQuad& quad, const Vector3 (&pixels)[4], Color color) {
    const Vector3 &bottomLeft = pixels[0], &topLeft = pixels[1], &topRight = pixels[2], &bottomRight = pixels[3];
    if (!Near(bottomLeft.x, topLeft.x) || !Near(topRight.x, bottomRight.x) || !Near(topLeft.y, topRight.y) ||
        !Near(bottomLeft.y, bottomRight.y))
        return false;
    const float height = bottomLeft.y - topLeft.y, width = bottomRight.x - bottomLeft.x;
    // Pixel y runs downwards, so an upright glyph has a positive height. Upside-down and mirrored
    // ones are left to the textured quad.
    if (!(height > 0.0f) || width < 0.0f) return false;
    const float em = height / TextMetrics::kLineHeight;
    // The width the font gives at this size, against which stretching is judged. For an advance of
    // 20 pixels the quad may be off by 0.02 * 20 + 0.01 = 0.41 pixels. A zero advance skips the
    // test.
    const float advance = TextMetrics::Advance(quad.codepoint) * em;
    // Stretched text goes the textured way.
    if (advance > 0.0f && std::fabs(width - advance) > 0.02f * advance + kAlignTolerance) return false;
    // Render would clamp the size and the ink would come out too small, whereas the textured quad
    // can enlarge its bitmap.
    if (em > Font::kMaxEmPixels) return false;
    if (em < 0.5f) return true;  // too small to show anything
    const float penX = bottomLeft.x, baseline = bottomLeft.y - TextMetrics::kDescent * em;
    if (std::fabs(penX) > kFarPixels || std::fabs(baseline) > kFarPixels) return true;

    // Splits the pen into a whole pixel and a fraction from 0 to 1. It has to be floor, not a
    // cast: a pen at -0.25 gives pixel -1 and shift 0.75.
    const float fx = std::floor(penX), fy = std::floor(baseline);
    const Font::Glyph& glyph = font_->Render(quad.codepoint, em, penX - fx, baseline - fy);
    const int left = static_cast<int>(fx) + glyph.x0, top = static_cast<int>(fy) + glyph.y0;
    rasterizer_.BlendCoverage(left, top, glyph.width, glyph.height, glyph.coverage.data(), color);
    return true;
}

void CanvasPass::DrawGlyphTextured(const UIGlyphQuad& quad, const UIMesh& mesh, const RenderView& view, Color color,
                                   float emPixels) {
    if (!(emPixels >= 1.0f)) return;
    emPixels = std::min(emPixels, Font::kMaxEmPixels);
    const Vector3 bl = mesh.vertices[quad.firstVertex].position, tl = mesh.vertices[quad.firstVertex + 1].position,
                  tr = mesh.vertices[quad.firstVertex + 2].position, br = mesh.vertices[quad.firstVertex + 3].position;
    // World units per em, measured along the left edge. It places the quad, while emPixels only
    // sets the bitmap's resolution.
    const float em = (tl - bl).Magnitude() / TextMetrics::kLineHeight;
    if (!(em > 0.0f)) return;
    const Vector3 xDir = Unit(br - bl, Vector3::Right()), yDir = Unit(tl - bl, Vector3::Up());
    const float boxW = (br - bl).Magnitude() / em, boxH = TextMetrics::kLineHeight;  // in ems

    // A coverage bitmap of the padded box, top row first, at the glyph's size on screen.
    const float spanW = (boxW + 2.0f * kGlyphPad) * emPixels, spanH = (boxH + 2.0f * kGlyphPad) * emPixels;
    // Rounding up and adding one makes the bitmap larger than the span, which uMax and vMax make
    // up for: a span of 30.4 gets 32 columns and a uMax of 0.95.
    const int width = static_cast<int>(std::ceil(spanW)) + 1, height = static_cast<int>(std::ceil(spanH)) + 1;
    std::vector<std::uint8_t> bitmap(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0);
    const float penX = kGlyphPad * emPixels, baseline = (kGlyphPad + TextMetrics::kAscent) * emPixels;
    const float fx = std::floor(penX), fy = std::floor(baseline);
    const Font::Glyph& glyph = font_->Render(quad.codepoint, emPixels, penX - fx, baseline - fy);
    for (int j = 0; j < glyph.height; ++j)
        for (int i = 0; i < glyph.width; ++i) {
            const int x = static_cast<int>(fx) + glyph.x0 + i, y = static_cast<int>(fy) + glyph.y0 + j;
            // Ink reaching beyond the padding is cut off here; without the test it would be
            // written outside the bitmap.
            if (x < 0 || y < 0 || x >= width || y >= height) continue;
            bitmap[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)] =
                glyph.coverage[static_cast<std::size_t>(j) * static_cast<std::size_t>(glyph.width) +
                               static_cast<std::size_t>(i)];
        }

    const Vector3 padX = xDir * (kGlyphPad * em), padY = yDir * (kGlyphPad * em);
    const float uMax = spanW / static_cast<float>(width), vMax = spanH / static_cast<float>(height);
    auto corner = [&](Vector3 world, Vector2 uv) { return RasterVertex{view.ToClip(world), uv, color}; };
    // The bitmap's first row is its top, so the bottom corners take vMax and the top ones 0.
    const RasterVertex a = corner(bl - padX - padY, Vector2(0.0f, vMax));
    const RasterVertex b = corner(tl - padX + padY, Vector2(0.0f, 0.0f));
    const RasterVertex c = corner(tr + padX + padY, Vector2(uMax, 0.0f));
    const RasterVertex d = corner(br + padX - padY, Vector2(uMax, vMax));
    // The triangles are only recorded now and read the coverage when the list is drawn, so the
    // bitmap must outlive this call.
    const std::uint8_t* coverage = rasterizer_.Keep(std::move(bitmap));
    const DrawState state = UiState(TexelSource::OfCoverage(coverage, width, height, true), view.depthTest);
    rasterizer_.DrawTriangle(a, b, c, state);
    rasterizer_.DrawTriangle(c, d, a, state);
}

void CanvasPass::DrawTextSprite(const UIGlyphQuad& quad, const UIMesh& mesh, const RenderView& view, float alpha) {
    const auto index = static_cast<std::size_t>(quad.spriteIndex);
    // A tag may name a sprite that is not in the list; that, an empty slot and a dead sprite all
    // draw nothing.
    if (index >= textSprites_.size()) return;
    const Sprite* sprite = textSprites_[index];
    if (!sprite || !sprite->IsAlive()) return;
    const Vector3 bl = mesh.vertices[quad.firstVertex].position, tl = mesh.vertices[quad.firstVertex + 1].position,
                  br = mesh.vertices[quad.firstVertex + 3].position;
    const float em = (tl - bl).Magnitude() / TextMetrics::kLineHeight;
    const Vector3 xDir = Unit(br - bl, Vector3::Right()), yDir = Unit(tl - bl, Vector3::Up());
    // A square of one em on the middle of the line, the sprite fitted into it.
    float x0 = 0.0f, y0 = (TextMetrics::kLineHeight - 1.0f) * 0.5f, w = 1.0f, h = 1.0f;  // in ems
    const Rect& source = sprite->rect();
    // A source rectangle without area keeps the full square, which avoids a division by zero.
    if (source.width > 0.0f && source.height > 0.0f) {
        if (source.width > source.height) {
            // A 64 x 32 sprite gets h = 0.5 and moves up by 0.25 em, so it stays centred in the
            // square.
            h = source.height / source.width;
            y0 += (1.0f - h) * 0.5f;
        } else {
            w = source.width / source.height;
            x0 += (1.0f - w) * 0.5f;
        }
    }
    const Rect uv = sprite->textureRect01();
    const Color colour(1.0f, 1.0f, 1.0f, alpha);
    // x and y are in ems from the quad's bottom-left corner, along the text's own axes, so the
    // sprite turns and scales with its line.
    auto corner = [&](float x, float y, float u, float v) {
        return RasterVertex{view.ToClip(bl + xDir * (x * em) + yDir * (y * em)), Vector2(u, v), colour};
    };
    // Here v grows upwards with y, the opposite of the coverage bitmap in DrawGlyphTextured.
    const RasterVertex a = corner(x0, y0, uv.x, uv.y), b = corner(x0, y0 + h, uv.x, uv.y + uv.height),
                       c = corner(x0 + w, y0 + h, uv.x + uv.width, uv.y + uv.height),
                       d = corner(x0 + w, y0, uv.x + uv.width, uv.y);
    const DrawState state = UiState(TexelSource::Of(sprite->texture()), view.depthTest);
    rasterizer_.DrawTriangle(a, b, c, state);
    rasterizer_.DrawTriangle(c, d, a, state);
}

}  // namespace engine
