/*
 * Declares a grouped window with one method per group, plus the map and the two next buttons it
 * exposes.
 */
#pragma once
// Announces a newly opened area. Groups: 0 = empty, 1 = map, 2 = gate.
#include "engine/types/TypeRegistry.h"
#include "game/ui/windows/UIWindowGroups.h"

namespace lawn {

class AreasMap;
class HyperCasualButton;

class AreaOpenedWindow : public UIWindowGroups {
public:
    static void DescribeType(engine::TypeBuilder<AreaOpenedWindow>& type);
    void VisitFields(engine::FieldVisitor& visitor) override;

    void ShowEmptyGroup();
    void ShowMapGroup();
    void ShowGateGroup();

    // The type is qualified because the member has the same name and hides it inside the class.
    lawn::AreasMap* AreasMap = nullptr;
    HyperCasualButton* MapNextButton = nullptr;
    HyperCasualButton* GateNextButton = nullptr;
};

}  // namespace lawn
