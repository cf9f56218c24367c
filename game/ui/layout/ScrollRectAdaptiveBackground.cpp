/*
 * Update turns the difference between the content's height and the scroll view's into a size delta
 * for the background, and LateUpdate copies that delta, width included, to the viewport. Copying
 * in the later step lets the viewport take the value of the same frame.
 */
#include "game/ui/layout/ScrollRectAdaptiveBackground.h"

#include "engine/object/SceneObject.h"
#include "engine/types/FieldVisitor.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace lawn {

void ScrollRectAdaptiveBackground::DescribeType(engine::TypeBuilder<ScrollRectAdaptiveBackground>& type) {
    type.Base<engine::Component>().Factory();
}

void ScrollRectAdaptiveBackground::VisitFields(engine::FieldVisitor& visitor) {
    visitor.Field("background", background);
    visitor.Field("heightOffset", heightOffset);
}

void ScrollRectAdaptiveBackground::Awake() {
    scrollRect = GetComponent<engine::ScrollRect>();
    scrollRectTransform = engine::RectTransform::Of(sceneObject());
}

void ScrollRectAdaptiveBackground::Update() {
    if (!background || !scrollRect || !scrollRectTransform || !scrollRect->content()) return;
    float overflow = scrollRect->content()->rect().height - scrollRectTransform->rect().height;
    // An overflowing content gets twice the offset, not the offset.
    if (overflow > 0.0f) overflow = heightOffset;
    // With heightOffset 20 and a view 300 high, content of 500 gives 20 + 20 = 40, while content
    // of 250 gives -50 + 20 = -30.
    background->SetSizeDelta({background->sizeDelta().x, overflow + heightOffset});
}

void ScrollRectAdaptiveBackground::LateUpdate() {
    if (!background || !scrollRect || !scrollRect->viewport()) return;
    scrollRect->viewport()->SetSizeDelta(background->sizeDelta());
}

}  // namespace lawn
