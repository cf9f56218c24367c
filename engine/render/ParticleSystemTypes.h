#pragma once
// The value types of particle system settings: a number that is constant or random between two
// constants, a colour from one of several sources, and an emission burst.
#include <cstdint>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/Gradient.h"

namespace engine {

class FieldVisitor;

enum class ParticleSystemCurveMode { Constant = 0, TwoConstants = 3 };

struct MinMaxCurve {
    ParticleSystemCurveMode mode = ParticleSystemCurveMode::Constant;
    float constantMin = 0.0f;
    float constantMax = 0.0f;

    MinMaxCurve() = default;
    MinMaxCurve(float constant) : constantMin(constant), constantMax(constant) {}
    MinMaxCurve(float min, float max) : mode(ParticleSystemCurveMode::TwoConstants), constantMin(min), constantMax(max) {}

    float constant() const { return constantMax; }
    // random01 picks between the two constants.
    float Evaluate(float random01) const;
    void VisitFields(FieldVisitor& visitor);
};

enum class ParticleSystemGradientMode { Color = 0, Gradient = 1, TwoColors = 2, TwoGradients = 3, RandomColor = 4 };

struct MinMaxGradient {
    ParticleSystemGradientMode mode = ParticleSystemGradientMode::Color;
    Color colorMin = Color::White();
    Color colorMax = Color::White();
    Gradient gradientMin;
    Gradient gradientMax;

    MinMaxGradient() = default;
    MinMaxGradient(Color color) : colorMin(color), colorMax(color) {}
    MinMaxGradient(Color min, Color max) : mode(ParticleSystemGradientMode::TwoColors), colorMin(min), colorMax(max) {}
    MinMaxGradient(Gradient gradient) : mode(ParticleSystemGradientMode::Gradient), gradientMax(gradient) {}

    Color color() const { return colorMax; }
    // t: how far the system is through its duration (0..1); random01 picks between the two
    // sources, or the point of the gradient for RandomColor.
    Color Evaluate(float t, float random01) const;
    void VisitFields(FieldVisitor& visitor);
};

struct ParticleBurst {
    float time = 0.0f;
    std::int16_t minCount = 30;
    std::int16_t maxCount = 30;
    int cycleCount = 1;  // 0: every repeatInterval for the rest of the cycle
    float repeatInterval = 0.01f;

    void VisitFields(FieldVisitor& visitor);
};

enum class ParticleSystemSimulationSpace { Local = 0, World = 1 };
enum class ParticleSystemStopBehavior { StopEmittingAndClear = 0, StopEmitting = 1 };
enum class ParticleSystemShapeType { Sphere = 0, Cone = 4 };

struct Particle {
    Vector3 position;  // in the system's simulation space
    Vector3 velocity;
    float startLifetime = 0.0f;
    float remainingLifetime = 0.0f;
    float startSize = 1.0f;
    Color32 startColor;
};

}  // namespace engine
