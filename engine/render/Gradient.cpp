/*
 * Gives a colour for a time from two independent key lists, one for colour and one for alpha.
 * Sample needs its keys sorted by time, so the setters and the reading branch of VisitFields pass
 * them through Normalize. Evaluate clamps the time to 0..1, samples both lists and joins the
 * results.
 */
#include "engine/render/Gradient.h"

#include <algorithm>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "engine/types/FieldVisitor.h"

namespace engine {
namespace {

template <class Key>
void Normalize(std::vector<Key>& keys, const char* what) {
    // Sorting comes before the cut, so the keys dropped are the latest in time. Stability keeps
    // keys of equal time in the order given.
    std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
    if (keys.size() > Gradient::kMaxKeys) {
        LogWarning(std::string("Gradient: ") + std::to_string(keys.size()) + " " + what + " keys, only the first " +
                   std::to_string(Gradient::kMaxKeys) + " are kept");
        keys.resize(Gradient::kMaxKeys);
    }
}

// The value at t of keys sorted by time; `get` reads a key's value, `lerp` blends two.
template <class Key, class Get, class Value>
Value Sample(const std::vector<Key>& keys, float t, GradientMode mode, Get get, Value fallback) {
    if (keys.empty()) return fallback;
    if (t <= keys.front().time) return get(keys.front());
    if (t >= keys.back().time) return get(keys.back());
    // The checks above leave t strictly between the first and last key, so the search ends on a
    // valid index and keys[next - 1] lies before t. The division below therefore cannot be by
    // zero.
    std::size_t next = 1;
    while (next < keys.size() && keys[next].time < t) ++next;
    const Key& b = keys[next];
    // Fixed mode takes the key that ends the interval: with keys at 0 and 1, t = 0.3 gives the one
    // at 1.
    if (mode == GradientMode::Fixed || b.time == t) return get(b);
    const Key& a = keys[next - 1];
    // Keys at 0.2 and 0.6 with t = 0.3 give k = 0.1 / 0.4 = 0.25.
    float k = (t - a.time) / (b.time - a.time);
    if constexpr (std::is_same_v<Value, float>) {
        return Mathf::LerpUnclamped(get(a), get(b), k);
    } else {
        return Color::LerpUnclamped(get(a), get(b), k);
    }
}

}  // namespace

void GradientColorKey::VisitFields(FieldVisitor& visitor) {
    visitor.Field("color", color);
    visitor.Field("time", time);
}

void GradientAlphaKey::VisitFields(FieldVisitor& visitor) {
    visitor.Field("alpha", alpha);
    visitor.Field("time", time);
}

Gradient::Gradient()
    : colorKeys_{{Color::White(), 0.0f}, {Color::White(), 1.0f}}, alphaKeys_{{1.0f, 0.0f}, {1.0f, 1.0f}} {}

void Gradient::SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys) {
    SetColorKeys(std::move(colorKeys));
    SetAlphaKeys(std::move(alphaKeys));
}

void Gradient::SetColorKeys(std::vector<GradientColorKey> colorKeys) {
    Normalize(colorKeys, "colour");
    colorKeys_ = std::move(colorKeys);
}

void Gradient::SetAlphaKeys(std::vector<GradientAlphaKey> alphaKeys) {
    Normalize(alphaKeys, "alpha");
    alphaKeys_ = std::move(alphaKeys);
}

Color Gradient::Evaluate(float time) const {
    float t = Mathf::Clamp01(time);
    Color c = Sample(colorKeys_, t, mode, [](const GradientColorKey& k) { return k.color; }, Color::White());
    // Replaces whatever alpha the colour keys carry.
    c.a = Sample(alphaKeys_, t, mode, [](const GradientAlphaKey& k) { return k.alpha; }, 1.0f);
    return c;
}

void Gradient::VisitFields(FieldVisitor& visitor) {
    visitor.Field("mode", mode);
    visitor.Field("colorKeys", colorKeys_);
    visitor.Field("alphaKeys", alphaKeys_);
    // Reading fills the lists directly, past the setters, so sorting and the key limit are applied
    // here.
    if (visitor.IsReading()) {
        Normalize(colorKeys_, "colour");
        Normalize(alphaKeys_, "alpha");
    }
}

}  // namespace engine
