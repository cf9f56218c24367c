#pragma once
// Base of the tutorial overlays on the UI canvas: a canvas-group fader that plays a looping
// pointer animation while it is enabled and, when asked to, hides itself on the first release of
// the pointer anywhere on the screen.
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/types/TypeRegistry.h"
#include "game/core/services/IInjectable.h"
#include "game/ui/showhide/CanvasGroupFader.h"

namespace engine {
class RectTransform;
}

namespace lawn {

class ICameraManager;
class IInputController;
class IUIFactory;

class TutorialView : public CanvasGroupFader, public IInjectable {
public:
    static void DescribeType(engine::TypeBuilder<TutorialView>& type);
    void VisitFields(engine::FieldVisitor& visitor) override;

    virtual void Play();
    virtual void Stop();
    bool IsPlaying() const { return isPlaying; }

    // The animated finger graphic.
    engine::RectTransform* finger = nullptr;
    // One leg of the animation, in seconds.
    float duration = 1.0f;
    bool autoPlay = true;
    // Hide on the first pointer release while shown.
    bool autoClose = false;

protected:
    // Where a world point shows on the UI canvas, through the UI camera; false until the UI root
    // and that camera exist.
    static bool TryGetCanvasPoint(const IUIFactory* uiFactory, const ICameraManager* cameraManager,
                                  engine::Vector3 world, engine::Vector2& point);

    void OnDestroy() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

    IInputController* inputController = nullptr;
    bool isPlaying = false;

private:
    void Construct(IInputController* inputController);
};

}  // namespace lawn
