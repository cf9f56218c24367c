/*
 * Adds a text and a countdown to the canvas group fade. Both the timed and the immediate show end
 * by starting the countdown, which runs in unscaled time and ends in Hide(). A show with a text
 * reaches it through the timed show. A press, polled in Update, can start the hide as well.
 */
#include "game/ui/views/InfoPopup.h"

#include "engine/tween/Tweens.h"
#include "engine/types/FieldVisitor.h"
#include "engine/ui/Label.h"
#include "game/city/IInputController.h"
#include "game/core/services/Injection.h"

namespace lawn {

void InfoPopup::DescribeType(engine::TypeBuilder<InfoPopup>& type) {
    type.Base<CanvasGroupFader>().Factory();
    DescribeConstruct(type, &InfoPopup::Construct);
}

void InfoPopup::VisitFields(engine::FieldVisitor& visitor) {
    CanvasGroupFader::VisitFields(visitor);
    visitor.Required("text", text);
    visitor.Field("hideWithClick", hideWithClick);
    visitor.Field("autoHideDelay", autoHideDelay);
}

void InfoPopup::Construct(IInputController* inputController) { this->inputController = inputController; }

void InfoPopup::SetText(const std::string& value) {
    if (text) text->SetText(value);
}

void InfoPopup::Show(const std::string& value) {
    SetText(value);
    // Goes through Show(float), which starts the countdown.
    Show();
}

void InfoPopup::Show(float duration) {
    CanvasGroupFader::Show(duration);
    StartAutoHide();
}

void InfoPopup::ShowNow() {
    CanvasGroupFader::ShowNow();
    StartAutoHide();
}

void InfoPopup::StartAutoHide() {
    if (autoHideDelay <= 0.0f) return;
    // Showing again restarts the wait: with a delay of 2, shows at 0 and 1.5 seconds lead to a
    // hide at 3.5, not at 2.
    autoHideTween.Kill();
    autoHideTween = engine::Tweens::DelayedCall(autoHideDelay, [this] { Hide(); }).SetTarget(this).SetUpdate(true);
}

void InfoPopup::Update() {
    if (hideWithClick && inputController && inputController->GetPointerDown()) Hide();
}

void InfoPopup::OnDestroy() {
    // The delayed call captures this, so it must not outlive the component.
    autoHideTween.Kill();
    CanvasGroupFader::OnDestroy();
}

}  // namespace lawn
