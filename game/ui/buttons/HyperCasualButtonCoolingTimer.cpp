/*
 * Switches a button between two locked looks and an available one. Each of the three state methods
 * sets the label, the timer background and the interactivity together, so they can be called in
 * any order. The timer text is separate: UpdateTimerText changes its content and leaves the state
 * alone.
 */
#include "game/ui/buttons/HyperCasualButtonCoolingTimer.h"

#include "engine/object/SceneObject.h"
#include "engine/render/Sprite.h"
#include "engine/types/FieldVisitor.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/core/utils/DateTimeExtensions.h"

namespace lawn {

void HyperCasualButtonCoolingTimer::DescribeType(engine::TypeBuilder<HyperCasualButtonCoolingTimer>& type) {
    type.Base<HyperCasualButton>().Factory();
}

void HyperCasualButtonCoolingTimer::VisitFields(engine::FieldVisitor& visitor) {
    HyperCasualButton::VisitFields(visitor);
    visitor.Required("activeText", activeText);
    visitor.Required("timerText", timerText);
    visitor.Required("timerBg", timerBg);
    visitor.Required("timerActiveBg", timerActiveBg);
    visitor.Required("timerInactiveBg", timerInactiveBg);
}

void HyperCasualButtonCoolingTimer::ActivateTimer() {
    // The label and the background are checked one by one, so the lock below is applied even when
    // either is absent.
    if (engine::Label* label = activeText.Get()) label->sceneObject().SetActive(true);
    ShowTimer(timerActiveBg.Get());
    Deactivate();
}

void HyperCasualButtonCoolingTimer::DeactivateTimer() {
    if (engine::Label* label = activeText.Get()) label->sceneObject().SetActive(false);
    ShowTimer(timerInactiveBg.Get());
    Deactivate();
}

void HyperCasualButtonCoolingTimer::MakeAvailable() {
    if (engine::Label* label = activeText.Get()) label->sceneObject().SetActive(false);
    // Hides the background's object but not the one timerText sits on, which no method here
    // switches.
    if (engine::Image* background = timerBg.Get()) background->sceneObject().SetActive(false);
    Activate();
}

void HyperCasualButtonCoolingTimer::UpdateTimerText(double seconds) {
    if (engine::Label* label = timerText.Get())
        label->SetText(DateTimeExtensions::SecondsToTimeString(static_cast<float>(seconds)));
}

void HyperCasualButtonCoolingTimer::ShowTimer(engine::Sprite* background) const {
    engine::Image* image = timerBg.Get();
    if (!image) return;
    // Needed on each call, since MakeAvailable may have switched the background off.
    image->sceneObject().SetActive(true);
    image->SetSprite(background);
}

}  // namespace lawn
