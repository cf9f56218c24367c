#include "game/ui/popups/TextBubblePopup.h"

#include "engine/math/Color.h"
#include "engine/tween/Tweens.h"
#include "engine/types/FieldVisitor.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/ui/buttons/HyperCasualButton.h"

namespace lawn {

namespace {
constexpr float kDimmerAlpha = 0.92f;
}

void TextBubblePopup::DescribeType(engine::TypeBuilder<TextBubblePopup>& type) { type.Base<UIPopup>().Factory(); }

void TextBubblePopup::VisitFields(engine::FieldVisitor& visitor) {
    UIPopup::VisitFields(visitor);
    visitor.Required("dimmer", dimmer);
    visitor.Field("speakerIcon", speakerIcon);
    visitor.Required("speakerText", speakerText);
}

void TextBubblePopup::OnDestroy() {
    // The delayed call carries no tweenId, so the base class does not cancel it by id; it captures
    // this and must end here.
    closeButtonTween.Kill();
    UIPopup::OnDestroy();
}

// A show without a close button leaves a pending delayed appearance running.
void TextBubblePopup::Show(const std::string& text, bool showDimmer, bool showCloseButton, float closeButtonShowDelay) {
    if (speakerText) speakerText->SetText(text);
    // The dimmer is not switched off, only made fully transparent.
    if (dimmer) dimmer->SetColor({0.0f, 0.0f, 0.0f, showDimmer ? kDimmerAlpha : 0.0f});
    UIPopup::Show();
    if (!showCloseButton) {
        closeButton->sceneObject().SetActive(false);
        HideCloseButton();
        return;
    }
    // Written as a negation so that a NaN delay also shows the button at once.
    if (!(closeButtonShowDelay > 0.0f)) {
        ShowCloseButton();
        return;
    }
    HideCloseButton();
    closeButtonTween.Kill();
    closeButtonTween = engine::Tweens::DelayedCall(closeButtonShowDelay, [this] { ShowCloseButton(); })
                           .SetTarget(this)
                           .SetUpdate(true);
}

}  // namespace lawn
