#pragma once
// A brush that stamps its texture into a canvas at its own position, each frame once it has a
// canvas, while it is active.
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/types/TypeRegistry.h"

namespace lawn {

class PaintableTexture;

class PaintableTextureBrush : public engine::Component {
public:
    static void DescribeType(engine::TypeBuilder<PaintableTextureBrush>& type);
    void VisitFields(engine::FieldVisitor& visitor) override;

    engine::Vector2 BrushSize;
    engine::Ref<engine::Texture> BrushTexture;
    engine::Ref<engine::Material> Material;
    engine::Color Color{0.0f, 1.0f, 1.0f, 1.0f};
    bool IsActive = false;
    engine::Ref<PaintableTexture> CurrentPaintableTexture;

    // BrushSize scaled by the x of the object's world scale, on both axes.
    engine::Vector2 Size() const;

    void SetPaintableTexture(PaintableTexture* paintableTexture);
    void Activate() { IsActive = true; }
    void Deactivate() { IsActive = false; }
    void Initialize() {}
    void Paint(PaintableTexture& paintableTexture);

protected:
    void OnEnable() override { IsActive = true; }
    void OnDisable() override { IsActive = false; }
    void Update() override;
};

}  // namespace lawn
