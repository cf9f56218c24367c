#include "game/ui/results/CollectableProgressBar.h"

#include <algorithm>

#include "engine/assets/Instantiate.h"
#include "engine/log/Log.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/types/FieldVisitor.h"
#include "game/ui/results/CollectableProgressBarItem.h"

namespace lawn {

void CollectableProgressBar::DescribeType(engine::TypeBuilder<CollectableProgressBar>& type) {
    type.Base<engine::Component>().Factory();
}

void CollectableProgressBar::VisitFields(engine::FieldVisitor& visitor) {
    visitor.Required("itemTemplate", itemTemplate);
    visitor.Field("maxItems", maxItems);
    visitor.Field("sprites", sprites);
}

void CollectableProgressBar::CreateItems() {
    Clear();
    engine::SceneObject* original = itemTemplate.Get();
    if (!original) {
        engine::LogError("The collectable bar '" + sceneObject().name + "' has no item template.");
        return;
    }
    for (int i = 0; i < maxItems; ++i) {
        auto* item = engine::Instantiate(*original, &transform())->GetComponent<CollectableProgressBarItem>();
        if (!item) {
            engine::LogError("The collectable item template '" + original->name + "' has no CollectableProgressBarItem.");
            return;
        }
        items.push_back(item);
        item->MakeEmpty();
    }
}

void CollectableProgressBar::Clear() {
    std::vector<engine::SceneObject*> children;
    // The children are copied to a list first, so destroying them does not disturb the walk. Every
    // child of this object goes, not just the items made here.
    for (const auto& child : sceneObject().Children()) children.push_back(child.get());
    for (engine::SceneObject* child : children) engine::Destroy(child);
    items.clear();
    collectedItems.clear();
}

void CollectableProgressBar::UpdateItems(int collectedItemsAmount) {
    // A negative amount counts as zero and empties every item.
    const int count = std::max(collectedItemsAmount, 0);
    // maxItems of 0 or less would divide by zero: nothing to show then.
    if (maxItems > 0) {
        for (int i = 0; i < count; ++i) {
            auto index = static_cast<std::size_t>(i % maxItems);
            // The list is shorter than maxItems when creation has not run or stopped early.
            if (index >= items.size()) continue;
            CollectableProgressBarItem* item = items[index];
            item->MakeCollected();
            if (!sprites.empty()) {
                // With maxItems 3 and an amount of 5, items 0 to 2 get sprite 0, then items 0 and
                // 1 get sprite 1. Past the last sprite, the last one is kept.
                auto tier = std::min(static_cast<std::size_t>(i / maxItems), sprites.size() - 1);
                item->SetSprite(sprites[tier]);
            }
            // A wrapped pass meets the same items again; the search keeps each in the list once.
            if (std::find(collectedItems.begin(), collectedItems.end(), item) == collectedItems.end())
                collectedItems.push_back(item);
        }
    }
    // Items beyond the amount are reset; an amount that reaches the item count leaves none.
    for (std::size_t i = static_cast<std::size_t>(count); i < items.size(); ++i) {
        items[i]->MakeEmpty();
        items[i]->SetColor(engine::Color::White());
    }
}

void CollectableProgressBar::PopupLastCollected() {
    if (!collectedItems.empty()) collectedItems.back()->Popup();
}

}  // namespace lawn
