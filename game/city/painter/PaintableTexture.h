#pragma once
// A canvas: a render texture shown through a renderer's material, which brushes stamp. Paints
// nothing until Initialize has made the canvas.
#include <memory>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector2Int.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/types/TypeRegistry.h"

namespace lawn {

class PaintableTextureBrush;

class PaintableTexture : public engine::Component {
public:
    static void DescribeType(engine::TypeBuilder<PaintableTexture>& type);
    void VisitFields(engine::FieldVisitor& visitor) override;
    ~PaintableTexture() override;

    engine::Ref<engine::Renderer> canvasRenderer;
    engine::Vector2Int canvasTextureSize{512, 512};
    std::string canvasRendererTextureId = "_Mask";
    engine::Color canvasDefaultColor;

    engine::RenderTexture* CanvasRenderTexture() const { return canvasRenderTexture.get(); }

    void Initialize();
    void Paint(PaintableTextureBrush& brush);
    void Show();
    void Hide();

private:
    std::unique_ptr<engine::RenderTexture> canvasRenderTexture;
    // The canvas copy a stamp reads; the draws run in order, so one copy serves every stamp.
    std::unique_ptr<engine::RenderTexture> canvasCopy;
};

}  // namespace lawn
