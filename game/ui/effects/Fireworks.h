#pragma once
// A celebration burst player: plays its particle system again and again, at points of the
// camera's view (screen bursts) or around its own starting point (world bursts).
#include <vector>

#include "engine/events/Event.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/routine/Routine.h"
#include "engine/types/TypeRegistry.h"

namespace lawn {

// A viewport rectangle (0..1 on both axes covers the view) that a burst lands in.
struct Vector2Random {
    float xMin = 0.0f;
    float xMax = 1.0f;
    float yMin = 0.0f;
    float yMax = 1.0f;

    void VisitFields(engine::FieldVisitor& visitor);
};

class Fireworks : public engine::Component {
public:
    static void DescribeType(engine::TypeBuilder<Fireworks>& type);
    void VisitFields(engine::FieldVisitor& visitor) override;

    void Initialize(engine::Camera* camera);
    // Screen bursts, `delay` seconds of real time apart: the first ones in `optinalRules`, one
    // rule each, then random points of the view; `count` bursts, or endless when it is 0.
    void StartFireworks();
    // World bursts around the starting point, `delay` seconds of scaled time apart; raises OnPlay.
    void StartFireworksWorld();
    void StopFireworks();
    // Also clears the particles in flight.
    void StopFireworksNow();
    void PlayAtViewportPosition(const Vector2Random& rule);
    void PlayRandom();

    engine::Event<>& OnPlay() { return onPlay; }

    float delay = 0.5f;
    engine::Ref<engine::Camera> camera;
    float distanceFromCamera = 10.0f;
    std::vector<Vector2Random> optinalRules;
    int count = 0;
    engine::Vector2 viewportScale{1.0f, 1.0f};
    engine::Vector2 viewportOffset{0.0f, 0.0f};
    float worldRadius = 2.0f;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Routine Bursts(int burstCount);
    void PlayAtViewportPoint(float x, float y);
    void KillWorldBursts();

    engine::RoutineHandle fireworksCor;
    engine::Ref<engine::ParticleSystem> fireworksPS;
    engine::Vector3 initialPosition;
    engine::Event<> onPlay;
};

}  // namespace lawn
