#pragma once
// The window that shows a mission's target; the missions wait for its Next button.
#include "engine/types/TypeRegistry.h"
#include "game/ui/UIWindow.h"

namespace lawn {

class HyperCasualButton;

class QuestTargetWindow : public UIWindow {
public:
    static void DescribeType(engine::TypeBuilder<QuestTargetWindow>& type);
    void VisitFields(engine::FieldVisitor& visitor) override;

    HyperCasualButton* NextButton = nullptr;
};

}  // namespace lawn
