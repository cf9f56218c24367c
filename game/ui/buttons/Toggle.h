#pragma once
// The ON/OFF switch: a handle that slides across and a fill that grows behind it. A click never
// flips it; its owner decides and calls one of the operations. Animates in scaled game time.
#include <string>

#include "game/ui/buttons/HyperCasualButton.h"

namespace engine {
class Image;
}  // namespace engine

namespace lawn {

class Toggle : public HyperCasualButton {
public:
    static void DescribeType(engine::TypeBuilder<Toggle>& type);
    void VisitFields(engine::FieldVisitor& visitor) override;

    bool IsOn() const { return isOn; }

    void ToggleOn();
    void ToggleOff();
    void ToggleOnNow();
    void ToggleOffNow();
    void ToggleOpposite();

    engine::Ref<engine::Image> fill;
    engine::Ref<engine::RectTransform> handle;
    engine::Ref<engine::Label> handleText;

protected:
    void OnInitialize() override;

private:
    std::string ToggleTweenId() const;
    void SetHandleText(const char* text) const;
    void SetHandleX(float x) const;
    void PlaySwitch(float handleX, float fillScale, bool deactivateFillAtEnd);

    // The handle's anchored x in the OFF position; ON is its mirror.
    float handleOffPosition = 0.0f;
    bool isOn = false;
};

}  // namespace lawn
