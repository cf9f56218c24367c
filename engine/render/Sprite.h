#pragma once
// A rectangle of a texture shown as a flat image: `rect` in texture pixels, `pivot` as a fraction
// of the rect (0.5, 0.5 is its centre), `pixelsPerUnit` texture pixels per world unit. A config
// asset ({"type": "Sprite", "data": {"texture": {"$asset": "sprites/icon.png"}, ...}}) or made
// with Create. A loaded sprite without a rect covers its whole texture.
#include <memory>
#include <string>

#include "engine/assets/ScriptableObject.h"
#include "engine/math/Bounds.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/object/Ref.h"

namespace engine {

class Texture;

class Sprite : public ScriptableObject {
public:
    // ArgumentOutOfRangeError for a pixelsPerUnit that is not positive and finite.
    static std::unique_ptr<Sprite> Create(Texture* texture, Rect rect, Vector2 pivot = {0.5f, 0.5f},
                                          float pixelsPerUnit = 100.0f);

    Texture* texture() const { return texture_.Get(); }
    const Rect& rect() const { return rect_; }
    const Vector2& pivot() const { return pivot_; }
    float pixelsPerUnit() const { return pixelsPerUnit_; }

    // In the sprite's local units, the pivot at the origin, on the x/y plane.
    Bounds bounds() const;
    // The rect as fractions of the texture (0..1); the whole unit square without a texture.
    Rect textureRect01() const;

    void VisitFields(FieldVisitor& visitor) override;
    void OnAfterDeserialize() override;

private:
    Ref<Texture> texture_;
    Rect rect_;
    Vector2 pivot_{0.5f, 0.5f};
    float pixelsPerUnit_ = 100.0f;
};

}  // namespace engine
