#pragma once
// Opens the HUD animated on its button's click, which closes the settings window.
#include "engine/object/Component.h"
#include "engine/types/TypeRegistry.h"
#include "game/core/services/IInjectable.h"

namespace lawn {

class HyperCasualButton;
class IUIFactory;

class SettingsCloseButtonClickHandler : public engine::Component, public IInjectable {
public:
    static void DescribeType(engine::TypeBuilder<SettingsCloseButtonClickHandler>& type);
    void VisitFields(engine::FieldVisitor& visitor) override;

    HyperCasualButton* button = nullptr;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Construct(IUIFactory* uiFactory);
    void OnClick();

    IUIFactory* uiFactory = nullptr;
};

}  // namespace lawn
