/*
 * Makes sprites from a texture rect and works out their local bounds and texture fractions afresh
 * on each call. The fields are filled by Create or by a reading visitor, and both ways check that
 * pixelsPerUnit is positive and finite, because bounds divides by it. OnAfterDeserialize needs the
 * texture and rect to have been read already.
 */
#include "engine/render/Sprite.h"

#include <cmath>
#include <string>

#include "engine/core/Errors.h"
#include "engine/render/Texture.h"
#include "engine/types/FieldVisitor.h"

namespace engine {
namespace {

bool ValidPixelsPerUnit(float value) { return std::isfinite(value) && value > 0.0f; }

}  // namespace

std::unique_ptr<Sprite> Sprite::Create(Texture* texture, Rect rect, Vector2 pivot, float pixelsPerUnit) {
    if (!ValidPixelsPerUnit(pixelsPerUnit)) throw ArgumentOutOfRangeError("pixelsPerUnit", std::to_string(pixelsPerUnit));
    auto sprite = std::make_unique<Sprite>();
    sprite->texture_ = Ref<Texture>(texture);
    sprite->rect_ = rect;
    sprite->pivot_ = pivot;
    sprite->pixelsPerUnit_ = pixelsPerUnit;
    if (texture) sprite->name = texture->name;
    return sprite;
}

Bounds Sprite::bounds() const {
    Vector3 size(rect_.width / pixelsPerUnit_, rect_.height / pixelsPerUnit_, 0.0f);
    // Offset from the pivot to the rect's middle: 200 x 100 pixels at 100 per unit with pivot (0,
    // 0) give size (2, 1) and centre (1, 0.5).
    Vector3 center((0.5f - pivot_.x) * size.x, (0.5f - pivot_.y) * size.y, 0.0f);
    return Bounds(center, size);
}

Rect Sprite::textureRect01() const {
    const Texture* t = texture_.Get();
    if (!t) return Rect(0.0f, 0.0f, 1.0f, 1.0f);
    auto w = static_cast<float>(t->width()), h = static_cast<float>(t->height());
    return Rect(rect_.x / w, rect_.y / h, rect_.width / w, rect_.height / h);
}

void Sprite::VisitFields(FieldVisitor& visitor) {
    visitor.Field("texture", texture_);
    visitor.Field("rect", rect_);
    visitor.Field("pivot", pivot_);
    visitor.Field("pixelsPerUnit", pixelsPerUnit_);
    if (visitor.IsReading() && !ValidPixelsPerUnit(pixelsPerUnit_))
        visitor.Fail("pixelsPerUnit must be positive, found " + std::to_string(pixelsPerUnit_));
}

void Sprite::OnAfterDeserialize() {
    const Texture* t = texture_.Get();
    // Both sides must be zero to count as missing; a rect with one zero side is kept.
    if (t && rect_.width == 0.0f && rect_.height == 0.0f)
        rect_ = Rect(0.0f, 0.0f, static_cast<float>(t->width()), static_cast<float>(t->height()));
}

}  // namespace engine
