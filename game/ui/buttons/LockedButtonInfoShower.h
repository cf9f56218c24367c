#pragma once
// Explains a locked button: a tap on it shows an info popup while this is active.
#include "engine/events/Event.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/types/TypeRegistry.h"

namespace lawn {

class HyperCasualButton;
class InfoPopup;

class LockedButtonInfoShower : public engine::Component {
public:
    static void DescribeType(engine::TypeBuilder<LockedButtonInfoShower>& type);
    void VisitFields(engine::FieldVisitor& visitor) override;

    void Activate() { IsActive = true; }
    void Deactivate() { IsActive = false; }

    engine::Ref<InfoPopup> infoPopup;
    engine::Ref<HyperCasualButton> button;
    bool IsActive = true;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void ShowInfo();

    engine::Subscription inactiveClick;
};

}  // namespace lawn
