#pragma once
// A finger shuttling between two world objects on the canvas. It steers itself every frame
// instead of tweening, so it keeps up with targets that move.
#include "engine/object/Ref.h"
#include "engine/types/TypeRegistry.h"
#include "game/tutorials/views/TutorialView.h"

namespace engine {
class Transform;
}

namespace lawn {

class IUIFactory;
class ICameraManager;

class TutorialViewMerge : public TutorialView {
public:
    static void DescribeType(engine::TypeBuilder<TutorialViewMerge>& type);
    void VisitFields(engine::FieldVisitor& visitor) override;

    void SetTargets(engine::Transform* from, engine::Transform* to);
    bool IsMovingForward() const { return isMovingForward; }

    void Play() override;
    void Stop() override;

    float speed = 10.0f;
    float changeDirectionMinDistance = 25.0f;
    float pauseMinDistance = 1.0f;

protected:
    void Update() override;

private:
    void Construct(IUIFactory* uiFactory, ICameraManager* cameraManager);
    bool TryGetCanvasPoint(engine::Vector3 worldPosition, engine::Vector2& point) const;

    engine::Ref<engine::Transform> from;
    engine::Ref<engine::Transform> to;
    IUIFactory* uiFactory = nullptr;
    ICameraManager* cameraManager = nullptr;
    bool isMovingForward = true;
};

}  // namespace lawn
