#include "game/ui/results/AreaOpenedWindow.h"

#include "engine/types/FieldVisitor.h"
#include "game/ui/buttons/HyperCasualButton.h"
#include "game/ui/results/AreasMap.h"

namespace lawn {

namespace {
// Group indexes as the header lists them; they must match the order of the window's groups.
constexpr int kEmptyGroup = 0;
constexpr int kMapGroup = 1;
constexpr int kGateGroup = 2;
constexpr float kGroupFadeTime = 0.2f;
}  // namespace

void AreaOpenedWindow::DescribeType(engine::TypeBuilder<AreaOpenedWindow>& type) {
    type.Base<UIWindowGroups>().Factory();
}

void AreaOpenedWindow::VisitFields(engine::FieldVisitor& visitor) {
    UIWindowGroups::VisitFields(visitor);
    visitor.Required("AreasMap", AreasMap);
    visitor.Required("MapNextButton", MapNextButton);
    visitor.Required("GateNextButton", GateNextButton);
}

// Passes no fade time, unlike the map and gate groups, which fade over 0.2 s.
void AreaOpenedWindow::ShowEmptyGroup() { ShowGroup(kEmptyGroup); }
void AreaOpenedWindow::ShowMapGroup() { ShowGroup(kMapGroup, kGroupFadeTime); }
void AreaOpenedWindow::ShowGateGroup() { ShowGroup(kGateGroup, kGroupFadeTime); }

}  // namespace lawn
