#pragma once
// The first-run intro overlay: a tap on its button plays the fade-out clip, whose events raise
// OnFadedOut and, at the end, have the factory destroy the overlay.
#include "engine/events/Event.h"
#include "engine/object/Component.h"
#include "engine/types/TypeRegistry.h"
#include "game/core/services/IInjectable.h"

namespace engine {
class Animator;
}

namespace lawn {

class HyperCasualButton;
class IUIFactory;

class IntroSceneUI : public engine::Component, public IInjectable {
public:
    static void DescribeType(engine::TypeBuilder<IntroSceneUI>& type);
    void VisitFields(engine::FieldVisitor& visitor) override;

    // The animator's id of the "FadeOut" trigger.
    static const int FadeOut;

    engine::Event<>& OnFadedOut() { return onFadedOut; }

    // Called by the fade-out clip's events.
    void InvokeOnFadedOut();
    void InvokeOnFadeOutFinished();

    engine::Animator* animator = nullptr;
    HyperCasualButton* button = nullptr;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Construct(IUIFactory* uiFactory);
    void PlayFadeOut();

    IUIFactory* uiFactory = nullptr;
    engine::Event<> onFadedOut;
};

}  // namespace lawn
