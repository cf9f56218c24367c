/*
 * Simulates particles on the CPU and fires new ones from a rate and from bursts. Update passes the
 * frame's delta to Simulate, which first ages and moves living particles, then walks the emission
 * clock through one or more cycles and calls EmitOverStep for each piece. That turns rate and
 * bursts into counts for Emit, and EmitOne builds each particle. The two flags playing_ and
 * emitting_ are separate, so a non-looping system can stop emitting while its last particles still
 * fly. Settings are read afresh at each use, so changes take effect while playing.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "engine/math/Mathf.h"
#include "engine/object/Transform.h"
#include "engine/scene/Engine.h"
#include "engine/types/FieldVisitor.h"

namespace engine {
namespace {

constexpr float kGravity = 9.81f;
// Shorter cycles would make a looping system spin through cycles within one frame.
constexpr float kMinDuration = 0.05f;
// A safety net against pathological steps (huge delta, tiny duration).
constexpr int kMaxCyclesPerStep = 1000;

}  // namespace

float MinMaxCurve::Evaluate(float random01) const {
    // Callers draw random01 whatever the mode, so switching to a constant does not shift the later
    // numbers of the stream.
    if (mode == ParticleSystemCurveMode::TwoConstants) return Mathf::Lerp(constantMin, constantMax, random01);
    return constantMax;
}

void MinMaxCurve::VisitFields(FieldVisitor& visitor) {
    visitor.Field("mode", mode);
    visitor.Field("constantMin", constantMin);
    visitor.Field("constantMax", constantMax);
}

Color MinMaxGradient::Evaluate(float t, float random01) const {
    switch (mode) {
        case ParticleSystemGradientMode::TwoColors: return Color::Lerp(colorMin, colorMax, random01);
        case ParticleSystemGradientMode::Gradient: return gradientMax.Evaluate(t);
        case ParticleSystemGradientMode::TwoGradients:
            return Color::Lerp(gradientMin.Evaluate(t), gradientMax.Evaluate(t), random01);
        case ParticleSystemGradientMode::RandomColor: return gradientMax.Evaluate(random01);
        case ParticleSystemGradientMode::Color: break;
    }
    return colorMax;
}

void MinMaxGradient::VisitFields(FieldVisitor& visitor) {
    visitor.Field("mode", mode);
    visitor.Field("colorMin", colorMin);
    visitor.Field("colorMax", colorMax);
    visitor.Field("gradientMin", gradientMin);
    visitor.Field("gradientMax", gradientMax);
}

void ParticleBurst::VisitFields(FieldVisitor& visitor) {
    visitor.Field("time", time);
    // Read through 32 bits so that an oversized count is caught before narrowing; 40000 would
    // otherwise wrap to -25536.
    std::int32_t low = minCount, high = maxCount;
    visitor.Field("minCount", low);
    visitor.Field("maxCount", high);
    if (visitor.IsReading()) {
        for (std::int32_t count : {low, high})
            if (count < INT16_MIN || count > INT16_MAX) visitor.Fail("burst count " + std::to_string(count) + " is out of range");
        minCount = static_cast<std::int16_t>(low);
        maxCount = static_cast<std::int16_t>(high);
    }
    visitor.Field("cycleCount", cycleCount);
    visitor.Field("repeatInterval", repeatInterval);
}

// The multiplier is odd and the arithmetic wraps at 32 bits, so ids that differ in their low 32
// bits get different seeds.
ParticleSystem::ParticleSystem() : random_(static_cast<std::uint32_t>(InstanceId()) * 0x9E3779B9u + 1u) {}

template <class F>
void ParticleSystem::ForEachSystem(bool withChildren, F&& f) {
    if (!withChildren) {
        f(*this);
        return;
    }
    for (ParticleSystem* system : sceneObject().GetComponentsInChildren<ParticleSystem>(true)) f(*system);
}

// Living particles are kept, and with useAutoRandomSeed the random stream runs on instead of
// starting over.
void ParticleSystem::Restart() {
    playing_ = true;
    emitting_ = true;
    time_ = 0.0f;
    emitDebt_ = 0.0;
    burstsFired_.assign(bursts.size(), 0);
    if (!useAutoRandomSeed) random_.InitState(randomSeed);
}

void ParticleSystem::Play(bool withChildren) {
    ForEachSystem(withChildren, [](ParticleSystem& s) {
        // A system still emitting is left alone; one that has finished emitting but still has
        // particles in flight starts a new cycle.
        if (!(s.playing_ && s.emitting_)) s.Restart();
    });
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
    ForEachSystem(withChildren, [behavior](ParticleSystem& s) {
        // Simulate still moves particles when playing_ is false, so those not cleared here live
        // out their time.
        s.playing_ = false;
        s.emitting_ = false;
        if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) s.particles_.clear();
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForEachSystem(withChildren, [](ParticleSystem& s) { s.particles_.clear(); });
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) EmitOne();
}

void ParticleSystem::EmitOne() {
    // The order of random draws from here on decides what a seeded system looks like; moving,
    // adding or skipping one changes its replays.
    if (static_cast<int>(particles_.size()) >= maxParticles) return;
    float lifetime = startLifetime.Evaluate(random_.value());
    // Written as a negated test so that a NaN lifetime is refused as well as zero and negative
    // ones.
    if (!(lifetime > 0.0f)) return;

    Vector3 position, direction;
    if (shapeType == ParticleSystemShapeType::Sphere) {
        float z = random_.Range(-1.0f, 1.0f), phi = random_.Range(0.0f, 2.0f * Mathf::PI);
        float ring = Mathf::Sqrt(Mathf::Max(0.0f, 1.0f - z * z));
        direction = Vector3(ring * Mathf::Cos(phi), ring * Mathf::Sin(phi), z);
        // The cube root spreads particles evenly through the volume: a draw of 0.125 lands at half
        // the radius. The velocity points straight out from the centre.
        position = direction * (shapeRadius * std::cbrt(random_.value()));
    } else {
        // The square root spreads particles evenly over the disc: a draw of 0.25 lands at half the
        // radius.
        float rr = shapeRadius * Mathf::Sqrt(random_.value()), phi = random_.Range(0.0f, 2.0f * Mathf::PI);
        position = Vector3(rr * Mathf::Cos(phi), rr * Mathf::Sin(phi), 0.0f);
        float cosMax = Mathf::Cos(Mathf::Clamp(shapeAngle, 0.0f, 90.0f) * Mathf::Deg2Rad);
        // Drawing the cosine evenly, not the angle, avoids crowding around the axis. With
        // shapeAngle 60 it runs from 1 to 0.5.
        float cosTheta = Mathf::Lerp(1.0f, cosMax, random_.value());
        float sinTheta = Mathf::Sqrt(Mathf::Max(0.0f, 1.0f - cosTheta * cosTheta));
        float psi = random_.Range(0.0f, 2.0f * Mathf::PI);
        direction = Vector3(sinTheta * Mathf::Cos(psi), sinTheta * Mathf::Sin(psi), cosTheta);
    }
    Vector3 velocity = direction * startSpeed.Evaluate(random_.value());
    // World particles are converted once at birth, so later movement of the object does not drag
    // them along.
    if (simulationSpace == ParticleSystemSimulationSpace::World) {
        position = transform().TransformPoint(position);
        velocity = transform().TransformDirection(velocity);
    }
    Particle p;
    p.position = position;
    p.velocity = velocity;
    p.startLifetime = lifetime;
    p.remainingLifetime = lifetime;
    p.startSize = startSize.Evaluate(random_.value());
    float cycle = Mathf::Max(duration, kMinDuration);
    // During a step time_ still holds the start of the current piece, so particles emitted
    // together share one gradient position.
    p.startColor = Color32(startColor.Evaluate(time_ / cycle, random_.value()));
    particles_.push_back(p);
}

void ParticleSystem::EmitOverStep(float to, float deltaTime) {
    if (!emissionEnabled) return;
    // Fractions carry over between steps: at rate 10 and 0.016 s each step adds 0.16, so the
    // seventh reaches 1.12, emits one particle and keeps 0.12.
    emitDebt_ += static_cast<double>(rateOverTime.Evaluate(random_.value())) * static_cast<double>(deltaTime);
    if (emitDebt_ >= 1.0) {
        double whole = std::floor(emitDebt_);
        emitDebt_ -= whole;
        // Bounded before the cast because a huge double does not fit an int; EmitOne would refuse
        // the surplus anyway.
        Emit(static_cast<int>(std::min(whole, static_cast<double>(maxParticles))));
    }
    // The burst list may have changed since the last step; added entries start with nothing fired.
    burstsFired_.resize(bursts.size(), 0);
    for (std::size_t i = 0; i < bursts.size(); ++i) {
        const ParticleBurst& burst = bursts[i];
        // The floor keeps the firing time advancing, so a burst without a cycle limit still gets
        // past `to` and the loop ends.
        float interval = Mathf::Max(burst.repeatInterval, 0.0001f);
        // With time 1, interval 0.5, no limit and `to` 2.2, it fires for 1, 1.5 and 2. The
        // comparison is strict, so a burst due exactly at `to` waits for the next step, and one
        // due at the cycle's end does not fire.
        while ((burst.cycleCount <= 0 || burstsFired_[i] < burst.cycleCount) &&
               burst.time + static_cast<float>(burstsFired_[i]) * interval < to) {
            ++burstsFired_[i];
            float count = Mathf::Lerp(static_cast<float>(burst.minCount), static_cast<float>(burst.maxCount), random_.value());
            Emit(Mathf::RoundToInt(count));
        }
    }
}

void ParticleSystem::Simulate(float deltaTime) {
    if (!(deltaTime > 0.0f) || !std::isfinite(deltaTime)) return;
    float fall = kGravity * gravityModifier * deltaTime;
    // Living particles move before emission, so new ones start at their spawn point with their
    // full lifetime.
    for (Particle& p : particles_) {
        p.remainingLifetime -= deltaTime;
        p.velocity.y -= fall;
        p.position += p.velocity * deltaTime;
    }
    std::erase_if(particles_, [](const Particle& p) { return !(p.remainingLifetime > 0.0f); });

    if (playing_ && emitting_) {
        float cycle = Mathf::Max(duration, kMinDuration);
        float from = time_, to = time_ + deltaTime;
        // Splits the step at cycle ends: with duration 5, time 4.9 and delta 0.3 the first pass
        // emits for 0.1 s up to 5, the second for 0.2 s of the next cycle. Time left over after
        // the pass limit is dropped.
        for (int cycles = 0; cycles < kMaxCyclesPerStep; ++cycles) {
            float end = Mathf::Min(to, cycle);
            EmitOverStep(end, end - from);
            if (to < cycle) {
                time_ = to;
                break;
            }
            if (!loop) {
                time_ = cycle;
                emitting_ = false;
                break;
            }
            to -= cycle;
            from = 0.0f;
            time_ = 0.0f;
            // Burst counts are per cycle, so bursts fire again after each wrap.
            burstsFired_.assign(bursts.size(), 0);
        }
    }
    if (playing_ && !emitting_ && particles_.empty()) playing_ = false;
}

Vector3 ParticleSystem::WorldPosition(const Particle& particle) const {
    if (simulationSpace == ParticleSystemSimulationSpace::World) return particle.position;
    return transform().TransformPoint(particle.position);
}

void ParticleSystem::OnEnable() {
    // Children are left out, as each system's own playOnAwake decides whether it starts.
    if (playOnAwake) Play(false);
}

void ParticleSystem::Update() {
    const Engine* engine = Engine::TryCurrent();
    if (!engine) return;
    Simulate(useUnscaledTime ? engine->time().unscaledDeltaTime() : engine->time().deltaTime());
}

void ParticleSystem::VisitFields(FieldVisitor& visitor) {
    visitor.Field("duration", duration);
    visitor.Field("loop", loop);
    visitor.Field("playOnAwake", playOnAwake);
    visitor.Field("startLifetime", startLifetime);
    visitor.Field("startSpeed", startSpeed);
    visitor.Field("startSize", startSize);
    visitor.Field("startColor", startColor);
    visitor.Field("gravityModifier", gravityModifier);
    visitor.Field("maxParticles", maxParticles);
    visitor.Field("simulationSpace", simulationSpace);
    visitor.Field("useUnscaledTime", useUnscaledTime);
    visitor.Field("emissionEnabled", emissionEnabled);
    visitor.Field("rateOverTime", rateOverTime);
    visitor.Field("bursts", bursts);
    visitor.Field("shapeType", shapeType);
    visitor.Field("shapeAngle", shapeAngle);
    visitor.Field("shapeRadius", shapeRadius);
    visitor.Field("useAutoRandomSeed", useAutoRandomSeed);
    visitor.Field("randomSeed", randomSeed);
}

}  // namespace engine
