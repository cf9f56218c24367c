/*
 * Paints with one component that owns both canvas and brush settings. Awake creates the canvas and
 * makes it the main texture of the renderer's material; Update then calls Paint while `_update` is
 * set. Paint copies the canvas, hands copy and brush values to the blit material and draws the
 * result back, so earlier stamps remain.
 */
#include "game/city/painter/Painter.h"

#include "engine/log/Log.h"
#include "engine/math/Vector4.h"
#include "engine/render/Graphics.h"
#include "engine/types/FieldVisitor.h"
#include "game/city/grass/DrawExtensions.h"
#include "game/city/painter/CanvasTextures.h"

namespace lawn {

void Painter::DescribeType(engine::TypeBuilder<Painter>& type) { type.Base<engine::Component>().Factory(); }

void Painter::VisitFields(engine::FieldVisitor& visitor) {
    visitor.Field("_update", _update);
    visitor.Field("_blitMaterial", _blitMaterial);
    visitor.Field("_canvasRenderer", _canvasRenderer);
    visitor.Field("_canvasTexSize", _canvasTexSize);
    visitor.Field("_canvasDefaultColor", _canvasDefaultColor);
    visitor.Field("_brushTransform", _brushTransform);
    visitor.Field("_brushTexture", _brushTexture);
    visitor.Field("_brushScale", _brushScale);
    visitor.Field("_brushColor", _brushColor);
}

Painter::~Painter() = default;

void Painter::Awake() {
    // Both sides of `_canvasTexSize` must be within the range Create accepts, or it throws here.
    _canvasRenderTexture = CanvasTextures::Create(_canvasTexSize, "PaintableTexture", _canvasDefaultColor);
    engine::Material* shown = _canvasRenderer ? _canvasRenderer->sharedMaterial() : nullptr;
    if (!shown) {
        engine::LogWarning("Painter on '" + sceneObject().name + "' has no renderer material to show its canvas");
        return;
    }
    // Set on the shared material, so it shows on other renderers with that material as well.
    shown->SetMainTexture(_canvasRenderTexture.get());
}

void Painter::Update() {
    if (_update) Paint();
}

void Painter::Paint() {
    engine::Material* material = _blitMaterial.Get();
    // Any missing piece skips the frame silently; the canvas keeps its content.
    if (!_canvasRenderTexture || !material || !_canvasRenderer || !_brushTransform) return;
    CanvasTextures::CopyForBrush(*_canvasRenderTexture, canvasCopy);
    const engine::Vector2 uv = DrawExtensions::WorldToUV(_brushTransform->position(), *_canvasRenderer);
    material->SetColor("_BrushColor", _brushColor);
    // One factor serves both axes: 0.2 becomes (0.2, 0.2, 0, 0).
    material->SetVector("_BrushScale", engine::Vector4(_brushScale, _brushScale, 0.0f, 0.0f));
    material->SetVector("_BrushOffset", engine::Vector4(uv.x, uv.y, 0.0f, 0.0f));
    // The shader reads old paint from the copy, because the canvas itself is the target of the
    // draw.
    material->SetTexture("_CanvasTex", canvasCopy.get());
    material->SetMainTexture(_brushTexture.Get());
    engine::Graphics::BlitFullScreenQuad(*_canvasRenderTexture, *material, 0);
}

}  // namespace lawn
