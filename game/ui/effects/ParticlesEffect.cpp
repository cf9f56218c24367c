/*
 * Moves an effect's object to a world point and plays the particle system found on it: at once,
 * after a delay, or from a queue at one point per frame. The plays that take a target end in the
 * plain Play, which activates the object first. PlaySequence fills the queue that Update drains
 * from the front, while delayed plays wait as tweens tagged with the component.
 */
#include "game/ui/effects/ParticlesEffect.h"

#include <string>

#include "engine/log/Log.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"

namespace lawn {

void ParticlesEffect::DescribeType(engine::TypeBuilder<ParticlesEffect>& type) {
    type.Base<engine::Component>().Factory();
}

void ParticlesEffect::TryInitialize() {
    if (isInitialized) return;
    // Set before the lookup, so a missing system is logged once and not searched for again.
    isInitialized = true;
    particleSystem = engine::Ref<engine::ParticleSystem>(GetComponent<engine::ParticleSystem>());
    if (!particleSystem.Get())
        engine::LogError("The effect '" + sceneObject().name + "' has no ParticleSystem: it plays nothing.");
}

void ParticlesEffect::Play() {
    // Covers a call that comes before Awake; later calls return at once.
    TryInitialize();
    if (!sceneObject().activeSelf()) sceneObject().SetActive(true);
    if (auto* system = particleSystem.Get()) system->Play();
}

void ParticlesEffect::Play(engine::Vector3 target) {
    transform().SetPosition(target);
    Play();
}

void ParticlesEffect::PlaySequence(engine::Vector3 target) {
    // The queue is created on first use, so an effect that is never played this way holds none.
    if (!sequence) sequence.emplace();
    transform().SetPosition(target);
    sequence->push_back(target);
}

void ParticlesEffect::Update() {
    if (!sequence || sequence->empty()) return;
    // Play moves the object again: after A and B are queued in one frame it stands at B, then
    // plays at A in one update and at B in the next.
    engine::Vector3 next = sequence->front();
    sequence->pop_front();
    Play(next);
}

// The target as well as the id: a delayed play never reaches a destroyed effect.
void ParticlesEffect::Play(engine::Vector3 target, float delay) {
    engine::Tweens::NewSequence()
        .AppendInterval(delay)
        .AppendCallback([this, target] { Play(target); })
        .SetId(this)
        .SetTarget(this);
}

void ParticlesEffect::Play(engine::Vector3 target, engine::Color color, float delay) {
    engine::Tweens::NewSequence()
        .AppendInterval(delay)
        .AppendCallback([this, target, color] {
            SetColor(color);
            Play(target);
        })
        .SetId(this)
        .SetTarget(this);
}

void ParticlesEffect::SetColor(engine::Color color) {
    TryInitialize();
    auto* system = particleSystem.Get();
    if (!system) return;
    system->startColor.colorMin = color;
    // The 0.25 replaces the given alpha instead of scaling it, so a colour with alpha 0.5 still
    // ranges to 0.25.
    system->startColor.colorMax = engine::Color(color.r, color.g, color.b, 0.25f);
}

void ParticlesEffect::Stop() {
    TryInitialize();
    if (auto* system = particleSystem.Get()) system->Stop(true, engine::ParticleSystemStopBehavior::StopEmitting);
    if (sequence) sequence->clear();
}

void ParticlesEffect::StopNow() {
    TryInitialize();
    if (auto* system = particleSystem.Get())
        system->Stop(true, engine::ParticleSystemStopBehavior::StopEmittingAndClear);
    if (sequence) sequence->clear();
}

bool ParticlesEffect::IsPlaying() const {
    auto* system = particleSystem.Get();
    return system && system->isPlaying();
}

void ParticlesEffect::OnDestroy() { engine::Tweens::Kill(this); }

}  // namespace lawn
