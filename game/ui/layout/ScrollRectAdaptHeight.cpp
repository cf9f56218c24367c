/*
 * Start caches the scroll view's own rectangle and its parent's, and Update then reads the content
 * height, caps it and writes it back as a size delta.
 */
#include "game/ui/layout/ScrollRectAdaptHeight.h"

#include <algorithm>

#include "engine/object/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace lawn {

void ScrollRectAdaptHeight::DescribeType(engine::TypeBuilder<ScrollRectAdaptHeight>& type) {
    type.Base<engine::Component>().Factory();
}

void ScrollRectAdaptHeight::Start() {
    scrollRect = GetComponent<engine::ScrollRect>();
    rectTransform = engine::RectTransform::Of(sceneObject());
    engine::SceneObject* parent = sceneObject().parent();
    parentRectTransform = parent ? engine::RectTransform::Of(*parent) : nullptr;
}

void ScrollRectAdaptHeight::Update() {
    if (!scrollRect || !rectTransform || !parentRectTransform || !scrollRect->content()) return;
    float parentHeight = parentRectTransform->rect().height;
    float height = std::min(scrollRect->content()->rect().height, parentHeight);
    // On a stretched rect the size delta is added to the parent's height: parent 600 with content
    // 400 gives -200, content 900 gives 0.
    rectTransform->SetSizeDelta({rectTransform->sizeDelta().x, height - parentHeight});
}

}  // namespace lawn
