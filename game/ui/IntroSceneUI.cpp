/*
 * Listens to the button while enabled and starts the fade-out on a click. From there the animation
 * clip drives the sequence by calling the two Invoke methods, so no timer or progress flag is kept
 * here.
 */
#include "game/ui/IntroSceneUI.h"

#include "engine/anim/Animator.h"
#include "engine/types/FieldVisitor.h"
#include "game/core/services/Injection.h"
#include "game/ui/IUIFactory.h"
#include "game/ui/buttons/HyperCasualButton.h"

namespace lawn {

const int IntroSceneUI::FadeOut = engine::Animator::StringToHash("FadeOut");

void IntroSceneUI::DescribeType(engine::TypeBuilder<IntroSceneUI>& type) {
    type.Base<engine::Component>().Factory();
    DescribeConstruct(type, &IntroSceneUI::Construct);
}

void IntroSceneUI::VisitFields(engine::FieldVisitor& visitor) {
    visitor.Required("animator", animator);
    visitor.Required("button", button);
}

void IntroSceneUI::Construct(IUIFactory* uiFactory) { this->uiFactory = uiFactory; }

// Paired with OnDisable, so enabling the overlay again doesn't add a second subscription.
void IntroSceneUI::OnEnable() {
    if (button) button->OnClickUp.Add(this, &IntroSceneUI::PlayFadeOut);
}

void IntroSceneUI::OnDisable() {
    if (button) button->OnClickUp.Remove(this, &IntroSceneUI::PlayFadeOut);
}

void IntroSceneUI::PlayFadeOut() {
    animator->SetTrigger(FadeOut);
    button->Deactivate();
}

void IntroSceneUI::InvokeOnFadedOut() { onFadedOut.Invoke(); }

// Goes through the factory because it also releases the template and clears its reference to the
// overlay.
void IntroSceneUI::InvokeOnFadeOutFinished() { uiFactory->DestroyIntroSceneUI(); }

}  // namespace lawn
