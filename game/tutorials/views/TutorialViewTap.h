#pragma once
// A tapping hand that follows a target, world object or UI element. Its loop runs in unscaled
// time, so it keeps tapping while the game is paused.
#include "engine/object/Ref.h"
#include "engine/types/TypeRegistry.h"
#include "game/tutorials/views/TutorialView.h"

namespace engine {
class Transform;
}

namespace lawn {

class IUIFactory;
class ICameraManager;

class TutorialViewTap : public TutorialView {
public:
    static void DescribeType(engine::TypeBuilder<TutorialViewTap>& type);
    void VisitFields(engine::FieldVisitor& visitor) override;

    using CanvasGroupFader::Show;
    void Show(engine::Transform* target);
    void SetTarget(engine::Transform* target);
    engine::Transform* Target() const { return target.Get(); }

    void Play() override;
    void Stop() override;

    engine::RectTransform* clickSplash = nullptr;
    float fingerScaleMultiplier = 0.8f;
    float circleScaleMultiplier = 1.0f;

protected:
    void Initialize() override;
    void Update() override;

private:
    void Construct(IUIFactory* uiFactory, ICameraManager* cameraManager);

    engine::Ref<engine::Transform> target;
    engine::RectTransform* rectTransform = nullptr;
    IUIFactory* uiFactory = nullptr;
    ICameraManager* cameraManager = nullptr;
    int tapTweenId = 0;
};

}  // namespace lawn
