#pragma once
// The on-screen ring and knob under the finger while the player drags on the city. It only shows
// the pointer; the joystick axis is worked out elsewhere.
#include "engine/math/Vector3.h"
#include "engine/object/Component.h"
#include "engine/tween/Sequence.h"
#include "engine/types/TypeRegistry.h"
#include "game/core/services/IInjectable.h"

namespace engine {
class RectTransform;
}

namespace lawn {

class ICameraManager;
class IInputController;
class IInputJoyStick;
class IUIFactory;

class JoystickUI : public engine::Component, public IInjectable {
public:
    static void DescribeType(engine::TypeBuilder<JoystickUI>& type);
    void VisitFields(engine::FieldVisitor& visitor) override;

    void Show();
    void Hide();
    void ResetPosition();
    void RemoveFirstClickOnScene();

    engine::RectTransform* outline = nullptr;
    engine::RectTransform* point = nullptr;
    // World units.
    float radius = 1.0f;
    bool alwaysVisible = false;
    float popupScale = 1.02f;
    float popupDuration = 0.3f;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    // The knob follows the finger once per frame, after every Update.
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void Construct(IInputJoyStick* inputJoyStick, IUIFactory* uiFactory, IInputController* inputController,
                   ICameraManager* cameraManager);
    // False when there is no UI canvas or UI camera to convert through.
    bool TryGetTouchWorldPosition(engine::Vector3& position) const;
    void Pop();

    IInputJoyStick* inputJoyStick = nullptr;
    IUIFactory* uiFactory = nullptr;
    IInputController* inputController = nullptr;
    ICameraManager* cameraManager = nullptr;
    engine::Sequence popTween;
    bool isFirstClickOnScene = false;
};

}  // namespace lawn
