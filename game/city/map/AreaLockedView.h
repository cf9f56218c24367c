#pragma once
// An area's sign while it is not bought: the lock while the area is locked, the placeholder
// once it can be bought, with the area's name, and a button that opens the global upgrades
// popup, where areas are bought.
#include "engine/object/Ref.h"
#include "game/city/map/AreaPropHideable.h"
#include "game/core/services/IInjectable.h"

namespace engine {
class Label;
class SceneObject;
}  // namespace engine

namespace lawn {

class HyperCasualButton;
class IConfigsProvider;
class IUIFactory;

class AreaLockedView : public AreaPropHideable, public IInjectable {
public:
    static void DescribeType(engine::TypeBuilder<AreaLockedView>& type);
    void VisitFields(engine::FieldVisitor& visitor) override;

    void SetLocked() override;
    void SetUnlocked() override;
    void ShowGlobalUpgradesPopup();

    engine::Ref<engine::SceneObject> lockGroup;
    engine::Ref<engine::SceneObject> placeholderGroup;
    engine::Ref<engine::Label> areaNameText;
    engine::Ref<HyperCasualButton> unlockButton;

protected:
    // Names the area it stands in and starts listening to its button.
    void Start() override;
    void OnDestroy() override;

private:
    void Construct(IConfigsProvider* configsProvider, IUIFactory* uiFactory);
    void ShowGroups(bool locked);

    IConfigsProvider* configsProvider = nullptr;
    IUIFactory* uiFactory = nullptr;
};

}  // namespace lawn
