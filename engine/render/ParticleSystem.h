#pragma once
// A simple particle simulation: particles are emitted from a cone or sphere shape at a rate and
// in bursts, fly straight with optional gravity, and die after their lifetime. It steps in
// Update by the frame's scaled delta (unscaled with useUnscaledTime). A ParticleSystemRenderer
// on the same object draws them.
//
// States: Play starts a cycle (emitting); Stop ends emission, and with StopEmittingAndClear
// removes the living particles too. isPlaying is true from Play until Stop, or until a
// non-looping system has finished its duration and its last particle has died; IsAlive is
// also true while stopped particles are still flying. Play, Stop and Clear reach the particle
// systems of the object's descendants too unless withChildren is false.
//
// Each system draws from its own random stream, so effects never disturb the game's numbers.
#include <cstdint>
#include <vector>

#include "engine/object/Component.h"
#include "engine/random/Random.h"
#include "engine/render/ParticleSystemTypes.h"

namespace engine {

class ParticleSystem : public Component {
public:
    ParticleSystem();

    // Main settings.
    float duration = 5.0f;
    bool loop = true;
    bool playOnAwake = true;
    MinMaxCurve startLifetime{5.0f};
    MinMaxCurve startSpeed{5.0f};
    MinMaxCurve startSize{1.0f};
    MinMaxGradient startColor;
    float gravityModifier = 0.0f;  // times 9.81 down the simulation space's y axis
    int maxParticles = 1000;
    ParticleSystemSimulationSpace simulationSpace = ParticleSystemSimulationSpace::Local;
    bool useUnscaledTime = false;

    // Emission.
    bool emissionEnabled = true;
    MinMaxCurve rateOverTime{10.0f};
    std::vector<ParticleBurst> bursts;

    // Shape: a cone opening along the object's z axis from a disc of `radius`, or a sphere.
    ParticleSystemShapeType shapeType = ParticleSystemShapeType::Cone;
    float shapeAngle = 25.0f;
    float shapeRadius = 1.0f;

    // With useAutoRandomSeed each system gets its own seed; without, every Play restarts the
    // stream from randomSeed, so plays repeat exactly.
    bool useAutoRandomSeed = true;
    std::uint32_t randomSeed = 0;

    void Play(bool withChildren = true);
    void Stop(bool withChildren = true,
              ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
    void Clear(bool withChildren = true);
    // Emits at once, playing or not.
    void Emit(int count);
    // Advances by `deltaTime` seconds (the frame loop calls it).
    void Simulate(float deltaTime);

    bool isPlaying() const { return playing_; }
    bool isEmitting() const { return playing_ && emitting_; }
    bool isStopped() const { return !playing_ && particles_.empty(); }
    bool IsAlive() const { return playing_ || !particles_.empty(); }
    // Seconds into the current cycle.
    float time() const { return time_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& particles() const { return particles_; }
    // A particle's position in the world, whatever the simulation space.
    Vector3 WorldPosition(const Particle& particle) const;

    void VisitFields(FieldVisitor& visitor) override;

protected:
    void OnEnable() override;
    void Update() override;

private:
    template <class F>
    void ForEachSystem(bool withChildren, F&& f);
    void Restart();
    void EmitOne();
    // Emission of the cycle time up to `to`, deltaTime seconds after the last step.
    void EmitOverStep(float to, float deltaTime);

    RandomGenerator random_;
    std::vector<Particle> particles_;
    std::vector<int> burstsFired_;
    float time_ = 0.0f;
    double emitDebt_ = 0.0;
    bool playing_ = false;
    bool emitting_ = false;
};

}  // namespace engine
