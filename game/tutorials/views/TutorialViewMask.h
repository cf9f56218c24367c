#pragma once
// A dark screen with a hole that follows a target, world object or UI element. Four blockers
// around the hole catch the taps that miss it. Besides its Update it follows again at the end of
// the UI pass, once the cameras, the tweens and the layout have moved the target this frame, so
// the hole never trails a camera move or a popup's pop-in.
#include <array>
#include <vector>

#include "engine/events/Event.h"
#include "engine/math/Vector2.h"
#include "engine/object/Ref.h"
#include "engine/types/TypeRegistry.h"
#include "game/tutorials/views/TutorialView.h"

namespace engine {
class Image;
class Transform;
}  // namespace engine

namespace lawn {

class IUIFactory;
class ICameraManager;

class TutorialViewMask : public TutorialView {
public:
    static void DescribeType(engine::TypeBuilder<TutorialViewMask>& type);
    void VisitFields(engine::FieldVisitor& visitor) override;

    static constexpr float BgOffset = 200.0f;
    static constexpr float MaskOffset = 25.0f;

    using CanvasGroupFader::Show;
    // Both forget a size set before.
    void Show(engine::Transform* target);
    void SetTarget(engine::Transform* target);
    void SetSize(engine::Vector2 size);
    void SetAlpha(float alpha);
    void ResetAlpha();

    engine::Transform* Target() const { return target.Get(); }
    bool IsSizeOverriden() const { return isSizeOverriden; }

    // Moves to the target.
    engine::RectTransform* main = nullptr;
    // The hole.
    engine::RectTransform* mask = nullptr;
    engine::Image* bg = nullptr;
    std::vector<engine::RectTransform*> blocks;
    bool useBlocks = true;

protected:
    void Initialize() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Construct(IUIFactory* uiFactory, ICameraManager* cameraManager);

    // The per-frame step: hole, background and blockers onto the target.
    void Follow();
    void SnapToTarget();
    void UpdateSize();
    void UpdateBg();
    void UpdateBlocks();
    // False without the UI canvas or the UI camera.
    bool TryGetCanvasPoint(engine::Vector2& point) const;

    engine::Ref<engine::Transform> target;
    IUIFactory* uiFactory = nullptr;
    ICameraManager* cameraManager = nullptr;
    bool isSizeOverriden = false;
    float bgInitialAlpha = 1.0f;
    engine::Subscription lateFollow;
};

}  // namespace lawn
