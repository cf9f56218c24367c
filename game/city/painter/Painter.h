#pragma once
// A canvas and its brush in one: makes its canvas when created and, while `_update` is set,
// stamps the brush texture at the brush transform's place every frame.
#include <memory>

#include "engine/math/Color.h"
#include "engine/math/Vector2Int.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/types/TypeRegistry.h"

namespace lawn {

class Painter : public engine::Component {
public:
    static void DescribeType(engine::TypeBuilder<Painter>& type);
    void VisitFields(engine::FieldVisitor& visitor) override;
    ~Painter() override;

    bool _update = false;
    engine::Ref<engine::Material> _blitMaterial;
    engine::Ref<engine::Renderer> _canvasRenderer;
    engine::Vector2Int _canvasTexSize;
    engine::Color _canvasDefaultColor;
    engine::Ref<engine::Transform> _brushTransform;
    engine::Ref<engine::Texture> _brushTexture;
    float _brushScale = 0.2f;
    engine::Color _brushColor{0.0f, 1.0f, 1.0f, 1.0f};

    engine::RenderTexture* CanvasRenderTexture() const { return _canvasRenderTexture.get(); }

protected:
    void Awake() override;
    void Update() override;

private:
    void Paint();

    std::unique_ptr<engine::RenderTexture> _canvasRenderTexture;
    std::unique_ptr<engine::RenderTexture> canvasCopy;
};

}  // namespace lawn
