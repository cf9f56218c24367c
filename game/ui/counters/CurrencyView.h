#pragma once
// A label-plus-icon counter of an amount. Animated changes count up (or down) to the new amount
// over AnimationTime in unscaled time, so the count runs on while the game is paused; the icon
// can pop when a reward lands.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Sequence.h"
#include "engine/types/TypeRegistry.h"

namespace engine {
class Image;
class Label;
class ParticleSystem;
class Sprite;
class Transform;
}  // namespace engine

namespace lawn {

class CurrencyView : public engine::Component {
public:
    static void DescribeType(engine::TypeBuilder<CurrencyView>& type);
    void VisitFields(engine::FieldVisitor& visitor) override;

    void SetIcon(engine::Sprite* icon);
    void ShowIcon();
    void HideIcon();

    // The text as given; the amount and a running count-up are left alone.
    void SetText(const std::string& text);
    // Shows the abbreviated amount at once; a running count-up goes on.
    void SetText(std::uint64_t amount);
    void SetTextAnimated(std::uint64_t amount);
    // Counts from the previous target (not from what the label shows) to `value`; a negative
    // duration means AnimationTime. A count-up it replaces never calls its onComplete.
    void SetText(std::uint64_t value, float duration, std::function<void()> onComplete);

    // Only while the object is active in the hierarchy; restarts a running pop.
    void PlayPopupAnimation();

    engine::Image* Icon() const;
    // The icon's transform, where fly-to-counter particles land; nullptr without an icon.
    engine::Transform* IconTransform() const;
    float AnimationTime() const { return animationTime; }
    // The amount last shown or counted to.
    std::uint64_t CurrentAmount() const { return currentAmount; }
    bool IsCounting() const { return textAnimation.IsRunning(); }

    engine::Ref<engine::Label> textField;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::ParticleSystem> effect;

protected:
    void OnDestroy() override;

    // Whether the label is there, active and enabled.
    bool IsLabelLive() const;

private:
    engine::Routine CountTo(std::uint64_t value, float duration, std::function<void()> onComplete);
    void ShowAbbreviated(std::uint64_t amount);

    float animationTime = 0.5f;
    engine::RoutineHandle textAnimation;
    std::uint64_t currentAmount = 0;
    engine::Sequence popupAnimation;
};

}  // namespace lawn
