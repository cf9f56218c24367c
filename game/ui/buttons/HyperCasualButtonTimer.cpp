/*
 * Turns a countdown's progress into the look and lock of the button. UpdateFill is meant to be
 * called repeatedly: it goes through the Try methods, which compare isFillActive and switch the
 * button, fill and label only when the state changes. The lock icon and Show/Hide work apart from
 * that state.
 */
#include "game/ui/buttons/HyperCasualButtonTimer.h"

#include "engine/object/SceneObject.h"
#include "engine/types/FieldVisitor.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/core/utils/DateTimeExtensions.h"

namespace lawn {

void HyperCasualButtonTimer::DescribeType(engine::TypeBuilder<HyperCasualButtonTimer>& type) {
    type.Base<HyperCasualButton>().Factory();
}

void HyperCasualButtonTimer::VisitFields(engine::FieldVisitor& visitor) {
    HyperCasualButton::VisitFields(visitor);
    visitor.Field("lockIcon", lockIcon);
    visitor.Field("fill", fill);
}

void HyperCasualButtonTimer::UpdateFill(float progress01, float currentTime) {
    // A remainder of 0.001 still counts as running, so the last call of a countdown has to pass 0
    // or the button stays locked.
    if (progress01 == 0.0f) {
        TryDeactivateFill();
        return;
    }
    TryActivateFill();
    if (Text) Text->SetText(DateTimeExtensions::SecondsToTimeString(currentTime));
    if (engine::Image* image = fill.Get()) image->SetFillAmount(progress01);
}

void HyperCasualButtonTimer::TryActivateFill() {
    // An unset flag equals neither true nor false, so the first call in either direction goes
    // through and repeats do nothing.
    if (isFillActive != true) ActivateFill();
}

void HyperCasualButtonTimer::TryDeactivateFill() {
    if (isFillActive != false) DeactivateFill();
}

void HyperCasualButtonTimer::ActivateFill() {
    isFillActive = true;
    Deactivate();
    if (engine::Image* image = fill.Get()) image->sceneObject().SetActive(true);
    if (Text) Text->sceneObject().SetActive(true);
}

void HyperCasualButtonTimer::DeactivateFill() {
    isFillActive = false;
    Activate();
    if (engine::Image* image = fill.Get()) image->sceneObject().SetActive(false);
    if (Text) Text->sceneObject().SetActive(false);
}

void HyperCasualButtonTimer::Show() { sceneObject().SetActive(true); }

void HyperCasualButtonTimer::Hide() { sceneObject().SetActive(false); }

void HyperCasualButtonTimer::ShowLockIcon() {
    if (engine::Image* image = lockIcon.Get()) image->sceneObject().SetActive(true);
}

void HyperCasualButtonTimer::HideLockIcon() {
    if (engine::Image* image = lockIcon.Get()) image->sceneObject().SetActive(false);
}

}  // namespace lawn
