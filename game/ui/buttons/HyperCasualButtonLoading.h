#pragma once
// A standard button that waits behind a spinning loader until its owner says it is ready.
#include "game/ui/buttons/HyperCasualButton.h"

namespace lawn {

class HyperCasualButtonLoading : public HyperCasualButton {
public:
    static void DescribeType(engine::TypeBuilder<HyperCasualButtonLoading>& type);
    void VisitFields(engine::FieldVisitor& visitor) override;

    // Spinner on, label off, locked.
    void SetLoading();
    // Spinner off, label on, usable.
    void SetReady();

    engine::Ref<engine::RectTransform> loader;
    // Degrees per second of scaled time; negative turns clockwise.
    float loaderSpinSpeed = -300.0f;
    bool startLoading = true;

protected:
    void Awake() override;
    void LateUpdate() override;
};

}  // namespace lawn
