#pragma once
// A colour gradient over time 0..1: colour keys and alpha keys, each kept sorted by time and at
// most kMaxKeys long (extra keys, the latest ones, are dropped with a warning). Blend mode
// interpolates linearly between the keys around t; Fixed mode takes the first key at or after t.
// Before the first key and after the last one the end keys hold. With no colour keys the colour
// is white, with no alpha keys alpha is 1.
//
// A plain value: renderers hand out copies and take changes back by assignment.
#include <cstddef>
#include <vector>

#include "engine/math/Color.h"

namespace engine {

class FieldVisitor;

struct GradientColorKey {
    Color color;
    float time = 0.0f;

    GradientColorKey() = default;
    GradientColorKey(Color color_, float time_) : color(color_), time(time_) {}
    void VisitFields(FieldVisitor& visitor);
    friend bool operator==(const GradientColorKey& a, const GradientColorKey& b) {
        return a.color.Equals(b.color) && a.time == b.time;
    }
};

struct GradientAlphaKey {
    float alpha = 1.0f;
    float time = 0.0f;

    GradientAlphaKey() = default;
    GradientAlphaKey(float alpha_, float time_) : alpha(alpha_), time(time_) {}
    void VisitFields(FieldVisitor& visitor);
    friend bool operator==(const GradientAlphaKey&, const GradientAlphaKey&) = default;
};

enum class GradientMode { Blend = 0, Fixed = 1 };

class Gradient {
public:
    static constexpr std::size_t kMaxKeys = 8;

    // White and opaque, with keys at 0 and 1.
    Gradient();

    GradientMode mode = GradientMode::Blend;

    const std::vector<GradientColorKey>& colorKeys() const { return colorKeys_; }
    const std::vector<GradientAlphaKey>& alphaKeys() const { return alphaKeys_; }
    void SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys);
    void SetColorKeys(std::vector<GradientColorKey> colorKeys);
    void SetAlphaKeys(std::vector<GradientAlphaKey> alphaKeys);

    // t is clamped to 0..1 (NaN reads as 0).
    Color Evaluate(float time) const;

    void VisitFields(FieldVisitor& visitor);

    friend bool operator==(const Gradient& a, const Gradient& b) {
        return a.mode == b.mode && a.colorKeys_ == b.colorKeys_ && a.alphaKeys_ == b.alphaKeys_;
    }

private:
    std::vector<GradientColorKey> colorKeys_;
    std::vector<GradientAlphaKey> alphaKeys_;
};

}  // namespace engine
