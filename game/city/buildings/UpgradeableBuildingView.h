#pragma once
// The world-space view above a building: it holds the building's popup and red mark, and scales
// with the player camera's height so that it keeps a readable size at every zoom.
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/types/TypeRegistry.h"
#include "game/core/services/IInjectable.h"

namespace lawn {

class ICameraManager;
class UpgradeableBuildingPopup;

class UpgradeableBuildingView : public engine::Component, public IInjectable {
public:
    static void DescribeType(engine::TypeBuilder<UpgradeableBuildingView>& type);
    void VisitFields(engine::FieldVisitor& visitor) override;

    UpgradeableBuildingPopup* Popup() const { return popup.Get(); }
    void SetPopup(UpgradeableBuildingPopup* value) { popup = value; }

    // Scale = the Player camera's follow-offset height x 0.01; KeyNotFoundError without that
    // camera.
    void UpdateScale();

protected:
    void Update() override;

private:
    void Construct(ICameraManager* cameraManager);

    engine::Ref<UpgradeableBuildingPopup> popup;
    ICameraManager* cameraManager = nullptr;
};

}  // namespace lawn
