#pragma once
// The HUD's speed-up button: running (locked, "active" label, active timer background),
// recovering (locked, inactive background) or available. Its handler moves it between them.
#include "game/ui/buttons/HyperCasualButton.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

namespace lawn {

class HyperCasualButtonCoolingTimer : public HyperCasualButton {
public:
    static void DescribeType(engine::TypeBuilder<HyperCasualButtonCoolingTimer>& type);
    void VisitFields(engine::FieldVisitor& visitor) override;

    void ActivateTimer();
    void DeactivateTimer();
    void MakeAvailable();
    // The clock text of the seconds.
    void UpdateTimerText(double seconds);

    engine::Ref<engine::Label> activeText;
    engine::Ref<engine::Label> timerText;
    engine::Ref<engine::Image> timerBg;
    engine::Ref<engine::Sprite> timerActiveBg;
    engine::Ref<engine::Sprite> timerInactiveBg;

private:
    void ShowTimer(engine::Sprite* background) const;
};

}  // namespace lawn
