#pragma once
// The speed-up booster's delivery box: pops up with "Show", and on a tap plays "Unpack", whose
// clip calls OnUnpackedAnimationEvent (confetti, then OnUnpacked) and OnVanishedAnimationEvent.
// The box stays where it is after unpacking; the next start spawns none.
#include "engine/events/Event.h"
#include "engine/object/Ref.h"
#include "engine/types/TypeRegistry.h"
#include "game/core/services/IInjectable.h"
#include "game/progression/boosters/Booster.h"

namespace engine {
class Animator;
}

namespace lawn {

class IEffectsFactory;
class IBoostersManager;

class SpeedUpBooster : public Booster, public IInjectable {
public:
    static void DescribeType(engine::TypeBuilder<SpeedUpBooster>& type);
    void VisitFields(engine::FieldVisitor& visitor) override;

    void Unpack();
    void OnUnpackedAnimationEvent();
    void OnVanishedAnimationEvent();

    engine::Ref<engine::Animator> animator;
    bool IsUnpacked = false;
    engine::Event<> OnUnpacked;
    engine::Event<> OnVanished;

protected:
    void OnEnable() override;

private:
    void Construct(IEffectsFactory* effectsFactory, IBoostersManager* boostersManager);
    // Both triggers are reset first, so a pending one cannot fire after the requested one.
    void PlayAnimation(int triggerId) const;

    IEffectsFactory* effectsFactory = nullptr;
    IBoostersManager* boostersManager = nullptr;
};

}  // namespace lawn
