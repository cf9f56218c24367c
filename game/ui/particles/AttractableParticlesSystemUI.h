#pragma once
// A pooled burst of icon particles on the UI canvas that springs out around one point and then
// flies into another, in unscaled time. Several flights may run at once; each calls back once,
// after its last frame. Positions are anchored positions in `container`, which spans the canvas.
#include <functional>
#include <memory>
#include <vector>

#include "engine/events/Event.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/types/TypeRegistry.h"
#include "game/core/services/IInjectable.h"

namespace engine {
class RectTransform;
class SceneObject;
class Sprite;
class Transform;
}  // namespace engine

namespace lawn {

class AttractableParticleUI;
class ICameraManager;
class IUIFactory;
class IVibrationController;

class AttractableParticlesSystemUI : public engine::Component, public IInjectable {
public:
    using Callback = std::function<void()>;

    static void DescribeType(engine::TypeBuilder<AttractableParticlesSystemUI>& type);
    void VisitFields(engine::FieldVisitor& visitor) override;

    // World points are converted to canvas points through the UI camera; without a destination
    // the flight ends at `attractor`, without an amount it takes splashParticlesDefaultAmount.
    void Play(engine::Vector3 fromWorldPoint, Callback onComplete);
    void Play(engine::Vector3 fromWorldPoint, int amount, Callback onComplete);
    void Play(engine::Vector3 fromWorldPoint, engine::Vector3 toWorldPoint, Callback onComplete);
    void Play(engine::Vector3 fromWorldPoint, engine::Vector3 toWorldPoint, int amount, Callback onComplete);

    // Canvas points; without a destination, the x and y of attractor's world position.
    void PlayUI(engine::Vector2 fromScreenPoint, Callback onComplete);
    void PlayUI(engine::Vector2 fromScreenPoint, int amount, Callback onComplete);
    void PlayUI(engine::Vector2 fromScreenPoint, engine::Vector2 toScreenPoint, Callback onComplete);
    void PlayUI(engine::Vector2 fromScreenPoint, engine::Vector2 toScreenPoint, int amount, Callback onComplete);

    // Every active particle goes back to the pool.
    void Stop();

    void SetIcons(std::vector<engine::Ref<engine::Sprite>> icons);
    void SetAttractor(engine::Transform* attractor);
    void SetVibrations(bool vibrate);

    // Destroys every child of `container` and creates poolSize fresh particles. Flights under
    // way keep going with whatever of their particles survive.
    void CreatePool();
    void CreateParticles(int amount);
    void ActivateParticle(AttractableParticleUI* particle);

    const std::vector<AttractableParticleUI*>& PooledParticles() const { return pooledParticles; }
    const std::vector<AttractableParticleUI*>& ActiveParticles() const { return activeParticles; }
    engine::Transform* Attractor() const { return attractor.Get(); }

    engine::Ref<engine::Transform> attractor;
    engine::Ref<engine::SceneObject> particleTemplate;
    engine::Ref<engine::RectTransform> container;
    std::vector<engine::Ref<engine::Sprite>> sprites;
    int poolSize = 64;
    int splashParticlesDefaultAmount = 20;
    float splashDuration = 1.0f;
    float splashRadius = 20.0f;
    bool useVibrations = false;

    // Raised after every flight, after its own callback.
    engine::Event<> OnCompleted;

protected:
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    struct Flight;

    void Construct(ICameraManager* cameraManager, IUIFactory* uiFactory, IVibrationController* vibrationController);
    void PlayUI(engine::Vector2 from, engine::Vector2 to, int amount, float duration, Callback onComplete);
    engine::Routine Fly(std::shared_ptr<Flight> flight);
    void TakeParticles(Flight& flight, int amount);
    void Finish(const std::shared_ptr<Flight>& flight);
    void FinishAllFlights();
    void ReturnToPool(AttractableParticleUI* particle);
    AttractableParticleUI* CreateParticle();
    engine::Vector2 ToCanvas(engine::Vector3 worldPoint) const;
    engine::Vector2 AttractorPoint() const;
    engine::Vector3 AttractorWorldPosition() const;

    std::vector<AttractableParticleUI*> pooledParticles;
    std::vector<AttractableParticleUI*> activeParticles;
    ICameraManager* cameraManager = nullptr;
    IUIFactory* uiFactory = nullptr;
    IVibrationController* vibrationController = nullptr;
    // Flights under way; cut off by a deactivation, they complete at once (not when the run shuts
    // down).
    std::vector<std::shared_ptr<Flight>> flights;
    bool poolCreated = false;
};

}  // namespace lawn
