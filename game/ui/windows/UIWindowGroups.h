#pragma once
// A window whose content is split into canvas groups of which one is shown at a time, switched
// at once or by a cross-fade in scaled game time.
#include <vector>

#include "engine/tween/Sequence.h"
#include "engine/types/TypeRegistry.h"
#include "game/ui/UIWindow.h"

namespace engine {
class CanvasGroup;
}

namespace lawn {

class UIWindowGroups : public UIWindow {
public:
    static void DescribeType(engine::TypeBuilder<UIWindowGroups>& type);
    void VisitFields(engine::FieldVisitor& visitor) override;

    void ShowGroup(int index);
    void ShowGroup(int index, float time);

    std::vector<engine::CanvasGroup*> groups;

protected:
    void OnDestroy() override;

    engine::Sequence sequence;

private:
    void KillSequence();
};

}  // namespace lawn
