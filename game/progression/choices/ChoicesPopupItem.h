#pragma once
// One answer row of the choices popup; its button picks the answer.
#include "engine/object/Component.h"
#include "engine/types/TypeRegistry.h"

namespace engine {
class Label;
}

namespace lawn {

struct Choice;
class ChoicesPopup;
class HyperCasualButton;

class ChoicesPopupItem : public engine::Component {
public:
    static void DescribeType(engine::TypeBuilder<ChoicesPopupItem>& type);
    void VisitFields(engine::FieldVisitor& visitor) override;

    void Initialize(ChoicesPopup* popup, lawn::Choice* choice);
    lawn::Choice* GetChoice() const { return choice; }

    engine::Label* description = nullptr;
    HyperCasualButton* button = nullptr;
    // Set on the rewarded-video row template; not read.
    bool isRV = false;

protected:
    void OnDestroy() override;

private:
    void OnButtonClickUp();

    lawn::Choice* choice = nullptr;
    ChoicesPopup* popup = nullptr;
};

}  // namespace lawn
