#pragma once
// A button that swaps sprites instead of tinting: a pressed sprite while held, an inactive one
// while locked. Its scale tweens run in scaled game time, so they wait while the game is paused.
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "game/ui/buttons/BaseButton.h"

namespace engine {
class Image;
class Label;
class RectTransform;
class Sprite;
}  // namespace engine

namespace lawn {

class HyperCasualButtonImage : public BaseButton {
public:
    static void DescribeType(engine::TypeBuilder<HyperCasualButtonImage>& type);
    void VisitFields(engine::FieldVisitor& visitor) override;

    void ToInteractive() override;
    void ToNonInteractive() override;

    // Back to the initial scale in unscaled time.
    void ScaleReset();
    void Activate() { ToInteractive(); }
    void Deactivate() { ToNonInteractive(); }

    engine::Ref<engine::RectTransform> baseRect;
    // Absolute uniform scales: x while pressed, y the release overshoot.
    engine::Vector2 scale{0.85f, 1.15f};
    engine::Ref<engine::Image> baseImage;
    engine::Ref<engine::Sprite> pressedImage;
    engine::Ref<engine::Sprite> inactiveImage;
    engine::Label* Text = nullptr;
    bool animateTextColor = true;

protected:
    void OnDestroy() override;
    void OnInitialize() override;

    void Down() override;
    void Up() override;
    void FailedUp() override;

private:
    void KillTweens() const;
    void ShowSprite(engine::Sprite* sprite) const;

    engine::Vector3 initialScale = engine::Vector3::One();
    engine::Ref<engine::Sprite> initialImage;
};

}  // namespace lawn
