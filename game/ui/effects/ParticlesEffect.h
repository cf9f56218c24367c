#pragma once
// The handle gameplay code plays an effect through: it moves the effect's object to a point of
// the world and plays the particle system on that object.
#include <deque>
#include <optional>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/render/ParticleSystem.h"
#include "engine/types/TypeRegistry.h"

namespace lawn {

class ParticlesEffect : public engine::Component {
public:
    static void DescribeType(engine::TypeBuilder<ParticlesEffect>& type);

    // Activates the object if needed and plays the particle system where the object is.
    void Play();
    void Play(engine::Vector3 target);
    // Moves there at once and queues the point; while the object is active one queued point is
    // played per frame.
    void PlaySequence(engine::Vector3 target);
    // After `delay` seconds of scaled time.
    void Play(engine::Vector3 target, float delay);
    void Play(engine::Vector3 target, engine::Color color, float delay);
    // The start colour ranges from `color` to `color` at alpha 0.25; the mode and the gradients
    // stay as they are.
    void SetColor(engine::Color color);
    // Ends emission; living particles finish their flight.
    void Stop();
    // Ends emission and clears every particle, children included.
    void StopNow();
    bool IsPlaying() const;

    engine::ParticleSystem* ParticleSystem() const { return particleSystem.Get(); }
    // The points still waiting to be played by PlaySequence.
    std::size_t QueuedCount() const { return sequence ? sequence->size() : 0; }

protected:
    void Awake() override { TryInitialize(); }
    void Update() override;
    void OnDestroy() override;

private:
    void TryInitialize();

    engine::Ref<engine::ParticleSystem> particleSystem;
    std::optional<std::deque<engine::Vector3>> sequence;
    bool isInitialized = false;
};

}  // namespace lawn
