#pragma once
// A row of collectable stars: maxItems slots filled in order; amounts past maxItems wrap around
// and show the next tier's sprite.
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/types/TypeRegistry.h"

namespace engine {
class SceneObject;
class Sprite;
}  // namespace engine

namespace lawn {

class CollectableProgressBarItem;

class CollectableProgressBar : public engine::Component {
public:
    static void DescribeType(engine::TypeBuilder<CollectableProgressBar>& type);
    void VisitFields(engine::FieldVisitor& visitor) override;

    // Clears, then spawns maxItems empty items under this object.
    void CreateItems();
    // Destroys every child object, not only the items.
    void Clear();
    void UpdateItems(int collectedItemsAmount);
    void PopupLastCollected();

    const std::vector<CollectableProgressBarItem*>& Items() const { return items; }
    const std::vector<CollectableProgressBarItem*>& CollectedItems() const { return collectedItems; }

    // A template whose root holds a CollectableProgressBarItem.
    engine::Ref<engine::SceneObject> itemTemplate;
    int maxItems = 5;
    // By tier: the sprite of the collected items of each round of maxItems.
    std::vector<engine::Sprite*> sprites;

private:
    std::vector<CollectableProgressBarItem*> items;
    std::vector<CollectableProgressBarItem*> collectedItems;
};

}  // namespace lawn
