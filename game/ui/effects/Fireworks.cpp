/*
 * Replays one particle system at changing positions, in two independent modes. StartFireworks runs
 * a coroutine that places bursts at viewport points and needs a camera; StartFireworksWorld loops
 * a tween sequence around the position saved in Awake. Both read count and delay and move this
 * same object, and starting one does not stop the other. StopFireworks ends both.
 */
#include "game/ui/effects/Fireworks.h"

#include "engine/log/Log.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/random/Random.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/types/FieldVisitor.h"

namespace lawn {

namespace {

// Uniform in the unit ball, drawn from the engine's shared stream.
engine::Vector3 RandomInsideUnitSphere() {
    // Draws from the enclosing cube and rejects points outside the ball: (0.9, 0.9, 0) has a
    // squared length of 1.62 and is drawn again. The number of draws taken from the shared stream
    // therefore varies.
    for (;;) {
        engine::Vector3 p(engine::Random::Range(-1.0f, 1.0f), engine::Random::Range(-1.0f, 1.0f),
                          engine::Random::Range(-1.0f, 1.0f));
        if (p.x * p.x + p.y * p.y + p.z * p.z <= 1.0f) return p;
    }
}

}  // namespace

void Vector2Random::VisitFields(engine::FieldVisitor& visitor) {
    visitor.Field("xMin", xMin);
    visitor.Field("xMax", xMax);
    visitor.Field("yMin", yMin);
    visitor.Field("yMax", yMax);
}

void Fireworks::DescribeType(engine::TypeBuilder<Fireworks>& type) { type.Base<engine::Component>().Factory(); }

void Fireworks::VisitFields(engine::FieldVisitor& visitor) {
    visitor.Field("delay", delay);
    visitor.Field("camera", camera);
    visitor.Field("distanceFromCamera", distanceFromCamera);
    visitor.Field("optinalRules", optinalRules);
    visitor.Field("count", count);
    visitor.Field("viewportScale", viewportScale);
    visitor.Field("viewportOffset", viewportOffset);
    visitor.Field("worldRadius", worldRadius);
}

void Fireworks::Awake() {
    initialPosition = transform().position();
    fireworksPS = engine::Ref<engine::ParticleSystem>(GetComponent<engine::ParticleSystem>());
}

void Fireworks::OnDestroy() { KillWorldBursts(); }

void Fireworks::Initialize(engine::Camera* camera) { this->camera = engine::Ref<engine::Camera>(camera); }

void Fireworks::StartFireworks() {
    StopCoroutine(fireworksCor);
    fireworksCor = StartCoroutine(Bursts(count));
}

engine::Routine Fireworks::Bursts(int burstCount) {
    for (int k = 0;; ++k) {
        // A count of 0 never ends. With a count of 5 and two rules, bursts 0 and 1 follow the
        // rules and bursts 2 to 4 are random.
        if (burstCount != 0 && k >= burstCount) co_return;
        if (static_cast<std::size_t>(k) < optinalRules.size())
            PlayAtViewportPosition(optinalRules[static_cast<std::size_t>(k)]);
        else
            PlayRandom();
        // Waits in real time, so these bursts go on while the game is paused.
        co_await engine::WaitForSecondsRealtime{delay};
    }
}

// The burst sequences are keyed by the particle system, so a restart replaces them.
void Fireworks::KillWorldBursts() {
    auto* system = fireworksPS.Get();
    // The fallback id has to match the one set in StartFireworksWorld, or the sequence would not
    // be found.
    engine::Tweens::Kill(system ? system->InstanceId() : InstanceId());
}

void Fireworks::StartFireworksWorld() {
    KillWorldBursts();
    auto* system = fireworksPS.Get();
    engine::Tweens::NewSequence()
        .AppendCallback([this] {
            // Offset from the saved position and not from the last burst, so repeated bursts do
            // not drift away.
            transform().SetPosition(initialPosition + RandomInsideUnitSphere() * worldRadius);
            if (auto* ps = fireworksPS.Get()) ps->Play();
        })
        .AppendInterval(delay)
        .SetLoops(count == 0 ? -1 : count)
        .SetId(system ? system->InstanceId() : InstanceId())
        .SetTarget(this);
    // Raised once per start, not per burst; StartFireworks does not raise it.
    onPlay.Invoke();
}

void Fireworks::StopFireworks() {
    // Ends further bursts only; particles already in the air live out their time.
    StopCoroutine(fireworksCor);
    KillWorldBursts();
}

void Fireworks::StopFireworksNow() {
    // The bursts end before the clear, so none is left to play the system again.
    StopFireworks();
    if (auto* system = fireworksPS.Get()) system->Stop(true, engine::ParticleSystemStopBehavior::StopEmittingAndClear);
}

void Fireworks::PlayAtViewportPosition(const Vector2Random& rule) {
    PlayAtViewportPoint(engine::Random::Range(rule.xMin, rule.xMax), engine::Random::Range(rule.yMin, rule.yMax));
}

void Fireworks::PlayRandom() {
    float u = engine::Random::value(), v = engine::Random::value();
    // An offset of 0.1 with a scale of 0.8 keeps the coordinate between 0.1 and 0.9.
    PlayAtViewportPoint(viewportOffset.x + u * viewportScale.x, viewportOffset.y + v * viewportScale.y);
}

void Fireworks::PlayAtViewportPoint(float x, float y) {
    auto* view = camera.Get();
    // Only this burst is skipped; the coroutine goes on and tries again after the delay.
    if (!view) {
        engine::LogError("The fireworks '" + sceneObject().name + "' have no camera for their screen bursts.");
        return;
    }
    transform().SetPosition(view->ViewportToWorldPoint(engine::Vector3(x, y, distanceFromCamera)));
    if (auto* system = fireworksPS.Get()) system->Play();
}

}  // namespace lawn
