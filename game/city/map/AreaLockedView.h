#pragma once
// An area's sign while it is not bought: the lock while the area is locked, the placeholder
// once it can be bought, with the area's name.
#include "engine/object/Ref.h"
#include "game/city/map/AreaPropHideable.h"
#include "game/core/services/IInjectable.h"

namespace engine {
class Label;
class SceneObject;
}  // namespace engine

namespace lawn {

class IConfigsProvider;
class IUIFactory;

class AreaLockedView : public AreaPropHideable, public IInjectable {
public:
    static void DescribeType(engine::TypeBuilder<AreaLockedView>& type);
    void VisitFields(engine::FieldVisitor& visitor) override;

    void SetLocked() override;
    void SetUnlocked() override;

    engine::Ref<engine::SceneObject> lockGroup;
    engine::Ref<engine::SceneObject> placeholderGroup;
    engine::Ref<engine::Label> areaNameText;

protected:
    // Names the area it stands in.
    void Start() override;

private:
    void Construct(IConfigsProvider* configsProvider, IUIFactory* uiFactory);
    void ShowGroups(bool locked);

    IConfigsProvider* configsProvider = nullptr;
    IUIFactory* uiFactory = nullptr;
};

}  // namespace lawn
