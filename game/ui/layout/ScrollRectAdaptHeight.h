#pragma once
// Makes a scroll view stretched over its parent as tall as its content, at most as tall as the
// parent, every frame.
#include "engine/object/Component.h"
#include "engine/types/TypeRegistry.h"

namespace engine {
class RectTransform;
class ScrollRect;
}  // namespace engine

namespace lawn {

class ScrollRectAdaptHeight : public engine::Component {
public:
    static void DescribeType(engine::TypeBuilder<ScrollRectAdaptHeight>& type);

protected:
    void Start() override;
    void Update() override;

private:
    engine::ScrollRect* scrollRect = nullptr;
    engine::RectTransform* rectTransform = nullptr;
    engine::RectTransform* parentRectTransform = nullptr;
};

}  // namespace lawn
