#pragma once
// An idle button with a bar of the progress towards the upgrade's last level.
#include "game/progression/idle/IdleButton.h"

namespace lawn {

class ProgressBar;

class IdleButtonProgress : public IdleButton {
public:
    static void DescribeType(engine::TypeBuilder<IdleButtonProgress>& type);
    void VisitFields(engine::FieldVisitor& visitor) override;

    // "current / max" and a fill of current (clamped to 0..max) over max, set at once. A max of
    // 0 or less has no progress to show: the bar stays empty.
    void SetProgress(int current, int max);

    ProgressBar* progressBar = nullptr;
};

}  // namespace lawn
