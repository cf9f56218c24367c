#pragma once
// The standard button: a press shrinks and tints it, a release pops it back, an idle shake keeps
// it lively and an optional hold repeats the click. Everything runs in unscaled time, so buttons
// still answer while game time is paused.
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/routine/Routine.h"
#include "game/ui/buttons/BaseButton.h"

namespace engine {
class Graphic;
class Label;
class RectTransform;
}  // namespace engine

namespace lawn {

class HyperCasualButton : public BaseButton {
public:
    static void DescribeType(engine::TypeBuilder<HyperCasualButton>& type);
    void VisitFields(engine::FieldVisitor& visitor) override;

    // The initial colour of the first image (white without images).
    engine::Color Color() const;
    engine::RectTransform* BaseRect() const { return baseRect.Get(); }

    void Activate() { ToInteractive(); }
    void Deactivate() { ToNonInteractive(); }

    void ToInteractive() override;
    void ToNonInteractive() override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

    // The rectangle that is scaled and shaken.
    engine::Ref<engine::RectTransform> baseRect;
    // x: press scale, y: release overshoot, both relative to the initial scale.
    engine::Vector2 scale{0.85f, 1.15f};
    std::vector<engine::Ref<engine::Graphic>> images;
    engine::Color pressedColor = engine::Color::White();
    engine::Color inactiveColor{0.5f, 0.5f, 0.5f, 1.0f};
    // For callers that write on the button.
    engine::Label* Text = nullptr;
    bool IsShakeEnabled = false;
    bool IsHoldToClickEnabled = false;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnInitialize() override;

    void Down() override;
    void Up() override;
    void FailedUp() override;

    // A kind that cannot be afforded right now refuses to start the auto-repeat.
    virtual bool CanHoldToClick() const { return true; }

    void StartShake();
    void StopShake(bool scaleBack);
    // Kills the shake and puts scale and rotation back at once.
    void StopShakeNow();
    void StartHoldToClick();
    void StopHoldToClick();
    // Kills the press, release and interactivity tweens without completing them.
    void KillTweens() const;
    // Scale back to the initial scale and tint to the colour (the initial colours when null).
    void TweenBack(const engine::Color* tint, float duration) const;
    void SetTints(const engine::Color* tint) const;

    engine::Vector3 initialScale = engine::Vector3::One();
    engine::Quaternion initialRotation = engine::Quaternion::Identity();
    std::vector<engine::Color> initialColorsImages;
    engine::RoutineHandle holdToClick;
    int tweenId = 0;
    std::string shakeTweenId;

private:
    engine::Routine HoldToClick();
};

}  // namespace lawn
