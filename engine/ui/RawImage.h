#pragma once
// A texture drawn over the rectangle, showing the part of it given by uvRect (fractions).
#include "engine/object/Ref.h"
#include "engine/ui/Graphic.h"

namespace engine {

class RawImage : public Graphic {
public:
    Texture* texture() const { return texture_.Get(); }
    void SetTexture(Texture* value);
    Rect uvRect{0.0f, 0.0f, 1.0f, 1.0f};

    Texture* mainTexture() const override { return texture_.Get(); }
    void PopulateMesh(UIMesh& mesh) const override;
    void VisitFields(FieldVisitor& visitor) override;

private:
    Ref<Texture> texture_;
};

}  // namespace engine
