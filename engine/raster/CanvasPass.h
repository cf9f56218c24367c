#pragma once
// Draws the UI's draw items (engine/ui/UIRenderList.h: world-space meshes with their final
// colours, in render order) through a view: each item's triangles with its texture, clipped to
// its mask rectangle.
//
// Labels draw each glyph of the UI font at the size the layout gave it: straight into the frame
// when the glyph faces the screen unturned (crisp, at its sub-pixel position), else as a textured
// quad. `<sprite=N>` draws text sprite N (from the list handed in) on the glyph's square of one em
// in the middle of the line, keeping the sprite's colours and taking the text's alpha.
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/raster/Rasterizer.h"
#include "engine/raster/RenderView.h"

namespace engine {

class Font;
class Sprite;
struct UIDrawItem;
struct UIGlyphQuad;
struct UIMesh;

class CanvasPass {
public:
    // `font` may be null (text is then not drawn). Screen pixels of clip rectangles are mapped to
    // the frame as screenWidth x screenHeight over the whole frame.
    CanvasPass(Rasterizer& rasterizer, Font* font, const std::vector<Sprite*>& textSprites, float screenWidth,
               float screenHeight)
        : rasterizer_(rasterizer),
          font_(font),
          textSprites_(textSprites),
          screenWidth_(screenWidth),
          screenHeight_(screenHeight) {}

    void Draw(const UIDrawItem& item, const RenderView& view);

private:
    void DrawText(const UIMesh& mesh, const RenderView& view);
    void DrawTextSprite(const UIGlyphQuad& quad, const UIMesh& mesh, const RenderView& view, float alpha);
    bool BlitGlyph(const UIGlyphQuad& quad, const Vector3 (&pixels)[4], Color color);
    void DrawGlyphTextured(const UIGlyphQuad& quad, const UIMesh& mesh, const RenderView& view, Color color,
                           float emPixels);
    PixelRect FramePixels(const Rect& screenRect) const;

    Rasterizer& rasterizer_;
    Font* font_;
    const std::vector<Sprite*>& textSprites_;
    float screenWidth_;
    float screenHeight_;
};

}  // namespace engine
