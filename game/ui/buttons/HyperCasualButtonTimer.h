#pragma once
// A standard button with a progress fill and a lock icon: locked while its timer runs.
#include <optional>

#include "game/ui/buttons/HyperCasualButton.h"

namespace engine {
class Image;
}  // namespace engine

namespace lawn {

class HyperCasualButtonTimer : public HyperCasualButton {
public:
    static void DescribeType(engine::TypeBuilder<HyperCasualButtonTimer>& type);
    void VisitFields(engine::FieldVisitor& visitor) override;

    // A progress of exactly 0 releases the timer display; anything else shows the fill and the
    // clock text of currentTime.
    void UpdateFill(float progress01, float currentTime);
    void TryActivateFill();
    void TryDeactivateFill();
    void ActivateFill();
    void DeactivateFill();
    void Show();
    void Hide();
    void ShowLockIcon();
    void HideLockIcon();

    engine::Ref<engine::Image> lockIcon;
    engine::Ref<engine::Image> fill;

    // Unset until the first activation or release.
    const std::optional<bool>& IsFillActive() const { return isFillActive; }

private:
    std::optional<bool> isFillActive;
};

}  // namespace lawn
