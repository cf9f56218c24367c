/*
 * Holds the link to the tier icon's renderer and lets its sprite be replaced; when no icon is
 * linked, Initialize does nothing.
 */
#include "game/city/map/BlockView.h"

#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/types/FieldVisitor.h"

namespace lawn {

void BlockView::DescribeType(engine::TypeBuilder<BlockView>& type) { type.Base<engine::Component>().Factory(); }

void BlockView::VisitFields(engine::FieldVisitor& visitor) { visitor.Field("tierIcon", tierIcon); }

void BlockView::Initialize(engine::Sprite* sprite) {
    if (auto* icon = tierIcon.Get()) icon->SetSprite(sprite);
}

}  // namespace lawn
