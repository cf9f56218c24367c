/*
 * Stamps brushes into a render texture that a renderer's material displays. Initialize creates the
 * canvas and binds it to the material; after that, a brush passes itself to Paint, which copies
 * the canvas, loads the brush's settings into the brush's material and redraws the canvas with it.
 * The canvas keeps its content between stamps, so paint accumulates.
 */
#include "game/city/painter/PaintableTexture.h"

#include "engine/log/Log.h"
#include "engine/math/Vector4.h"
#include "engine/object/Transform.h"
#include "engine/render/Graphics.h"
#include "engine/types/FieldVisitor.h"
#include "game/city/grass/DrawExtensions.h"
#include "game/city/painter/CanvasTextures.h"
#include "game/city/painter/PaintableTextureBrush.h"

namespace lawn {

void PaintableTexture::DescribeType(engine::TypeBuilder<PaintableTexture>& type) {
    type.Base<engine::Component>().Factory();
}

void PaintableTexture::VisitFields(engine::FieldVisitor& visitor) {
    visitor.Field("canvasRenderer", canvasRenderer);
    visitor.Field("canvasTextureSize", canvasTextureSize);
    visitor.Field("canvasRendererTextureId", canvasRendererTextureId);
    visitor.Field("canvasDefaultColor", canvasDefaultColor);
}

PaintableTexture::~PaintableTexture() = default;

void PaintableTexture::Initialize() {
    canvasRenderTexture = CanvasTextures::Create(canvasTextureSize, "CanvasRenderTexture", canvasDefaultColor);
    // The shared material is changed, so other renderers using the same material show this canvas
    // too. Without one, the canvas still exists but isn't displayed.
    engine::Material* shown = canvasRenderer ? canvasRenderer->sharedMaterial() : nullptr;
    if (!shown) {
        engine::LogWarning("PaintableTexture on '" + sceneObject().name + "' has no renderer material to show its canvas");
        return;
    }
    shown->SetTexture(canvasRendererTextureId, canvasRenderTexture.get());
}

void PaintableTexture::Paint(PaintableTextureBrush& brush) {
    // Stamps that arrive before Initialize are dropped without a warning.
    if (!canvasRenderTexture) return;
    engine::Material* material = brush.Material.Get();
    if (!material || !canvasRenderer) {
        engine::LogWarning("A brush stamp on '" + sceneObject().name + "' needs a brush material and a canvas renderer");
        return;
    }
    // The copy must be queued before the stamp, which reads the earlier paint from `_CanvasTex`
    // while writing to the canvas.
    CanvasTextures::CopyForBrush(*canvasRenderTexture, canvasCopy);
    // The canvas renderer maps the brush's world position to canvas coordinates, which is why
    // Paint refuses to work without it.
    const engine::Vector2 uv = DrawExtensions::WorldToUV(brush.transform().position(), *canvasRenderer);
    const engine::Vector2 size = brush.Size();
    material->SetVector("_BrushUVPosition", engine::Vector4(uv.x, uv.y, 0.0f, 0.0f));
    material->SetColor("_BrushColor", brush.Color);
    material->SetVector("_BrushScale", engine::Vector4(size.x, size.y, 0.0f, 0.0f));
    material->SetTexture("_CanvasTex", canvasCopy.get());
    material->SetMainTexture(brush.BrushTexture.Get());
    // The quad covers the whole canvas; where the stamp lands depends on the position and scale
    // set above.
    engine::Graphics::BlitFullScreenQuad(*canvasRenderTexture, *material, 0);
}

void PaintableTexture::Show() {
    // Enabled state and object activity are separate switches, and Show turns on both, while Hide
    // turns off just the object.
    if (!enabled()) SetEnabled(true);
    sceneObject().SetActive(true);
}

void PaintableTexture::Hide() { sceneObject().SetActive(false); }

}  // namespace lawn
