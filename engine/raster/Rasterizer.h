#pragma once
// Draws triangles given in clip space (GL convention: visible where -w <= x, y, z <= w) into a
// frame. Triangles are clipped to the view volume, mapped into the viewport, and filled by pixel
// centres with the top-left rule, so triangles that share an edge never both draw a pixel of it.
// Texture coordinates and colours are interpolated perspective-correctly; depth is the clip z / w.
// The depth test lets a pixel through unless it lies more than kCoplanarDepth behind what is
// stored: coplanar surfaces from different meshes interpolate depths a few float steps apart, so
// they count as equal and the one drawn later shows, wherever the eye is, instead of flickering.
//
// A rasterizer draws straight into its frame, or records into a DrawList that draws it later
// (in bands, on several threads) with exactly the same result.
#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "engine/raster/TexelSource.h"

namespace engine {

class DrawList;
class FrameBuffer;
struct RasterTriangle;

// 16 float steps of depth just below 1, where the world lies. With the default clip planes
// (0.3, 1000) that is a gap along the line of sight of about 1.6e-6 d^2 at distance d: a
// thousandth of a unit at 25 units, a hundredth at 80. Surfaces closer than that draw in order.
inline constexpr float kCoplanarDepth = 0x1p-20f;

struct RasterVertex {
    Vector4 clip;
    Vector2 uv;
    // Multiplies the texel (or is the colour without a texture).
    Color color = Color::White();
};

enum class BlendMode { Opaque, Alpha };

struct DrawState {
    TexelSource texture;  // empty: colour only
    BlendMode blend = BlendMode::Opaque;
    bool depthTest = true;
    bool depthWrite = true;
    // Keeps only the disc inscribed in the uv square (untextured particles).
    bool roundDisc = false;
    // The colour tints the texture only where the texel is white or nearly (fading out as its
    // lowest channel drops to 0.6): grass keeps its tint where uncut and shows paint in its own
    // colour.
    bool tintWhitesOnly = false;
};

// Pixels [x0, x1) x [y0, y1), rows counted from the top.
struct PixelRect {
    int x0 = 0;
    int y0 = 0;
    int x1 = 0;
    int y1 = 0;
    bool empty() const { return x1 <= x0 || y1 <= y0; }
    PixelRect Intersect(const PixelRect& o) const;
};

// Where normalized device coordinates land, in frame pixels (y down from the top).
struct Viewport {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
};

class Rasterizer {
public:
    // The viewport and scissor start as the whole frame. Draws at once.
    explicit Rasterizer(FrameBuffer& target);
    // Records into `list` instead; the list draws onto `target` (or a frame of its size).
    Rasterizer(FrameBuffer& target, DrawList& list);

    FrameBuffer& target() const { return target_; }
    const Viewport& viewport() const { return viewport_; }
    void SetViewport(const Viewport& viewport) { viewport_ = viewport; }
    const PixelRect& scissor() const { return scissor_; }
    // Clipped to the frame.
    void SetScissor(const PixelRect& rect);
    void ResetScissor();

    // Three indices per triangle; indices past the vertices are skipped.
    void DrawTriangles(std::span<const RasterVertex> vertices, std::span<const std::uint32_t> indices,
                       const DrawState& state);
    void DrawTriangle(const RasterVertex& a, const RasterVertex& b, const RasterVertex& c, const DrawState& state);

    // A clip-space point in frame pixels (z: depth); false when it is not in front of the eye.
    bool ToPixels(Vector4 clip, Vector3& pixel) const;

    // Blends `color` (its alpha times coverage) over one pixel; outside the scissor nothing.
    void BlendPixel(int x, int y, Color color, float coverage);
    // Blends `color` over the width x height box at (left, top), each pixel weighted by its byte
    // of `coverage` (rows top first) / 255; what lies outside the scissor is left out.
    void BlendCoverage(int left, int top, int width, int height, const std::uint8_t* coverage, Color color);

    // Keeps a bitmap made for drawing until what is drawn from it is on the frame (the list's
    // reset, or this rasterizer's end); its bytes stay where they are.
    const std::uint8_t* Keep(std::vector<std::uint8_t> bitmap);

private:
    void RasterizeClipped(const RasterVertex* polygon, int count, const DrawState& state);
    void Emit(const RasterTriangle& triangle);

    FrameBuffer& target_;
    DrawList* list_ = nullptr;
    Viewport viewport_;
    PixelRect scissor_;
    std::vector<std::vector<std::uint8_t>> kept_;
};

}  // namespace engine
