#pragma once
// One star of a CollectableProgressBar: its icon shows while collected.
#include "engine/math/Color.h"
#include "engine/object/Component.h"
#include "engine/types/TypeRegistry.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

namespace lawn {

class CollectableProgressBarItem : public engine::Component {
public:
    static void DescribeType(engine::TypeBuilder<CollectableProgressBarItem>& type);
    void VisitFields(engine::FieldVisitor& visitor) override;

    void MakeEmpty();
    void MakeCollected();
    void SetSprite(engine::Sprite* sprite);
    void SetColor(engine::Color color);
    // A short scale pop in scaled time.
    void Popup();

    engine::Image* icon = nullptr;

protected:
    void OnDestroy() override;
};

}  // namespace lawn
