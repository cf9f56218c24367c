#pragma once
// A character that offers a choice. After an answer is confirmed it is replaced by a countdown
// display until its timer finishes; each swap is covered by a puff of smoke.
#include <cstdint>

#include "engine/events/Event.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/SceneObject.h"
#include "engine/types/TypeRegistry.h"
#include "game/core/services/IInjectable.h"

namespace engine {
class Label;
}  // namespace engine

namespace lawn {

class Character;
class IEffectsFactory;
class TimerRealtime;

class ChoiceGiverSpawner : public engine::Component, public IInjectable {
public:
    static void DescribeType(engine::TypeBuilder<ChoiceGiverSpawner>& type);
    void VisitFields(engine::FieldVisitor& visitor) override;

    void StartCountdown();
    // The timer's id.
    std::int32_t Id() const;
    bool IsTimerActive() const;

    engine::Event<> OnCountdownStarted;
    engine::Event<> OnReady;

    // Checked handles: the scene may tear these down before the giver.
    engine::Ref<TimerRealtime> timer;
    engine::Ref<Character> character;
    engine::Ref<engine::SceneObject> timeGroup;
    // Written by the timer's views, not by the giver.
    engine::Label* timeText = nullptr;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Construct(IEffectsFactory* effectsFactory);
    void ShowTimeDisplay();
    void ShowCharacter();
    void PlaySmoke();
    void OnTimerFinished();

    IEffectsFactory* effectsFactory = nullptr;
};

}  // namespace lawn
