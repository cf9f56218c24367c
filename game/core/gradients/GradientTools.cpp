/*
 * Turns a requested gradient operation into a Change and passes it to one pair of templates. Set
 * checks the request, writes the result at once for a zero time, and otherwise starts an Animate
 * routine on the caller's component and files it in the registry. Animate recomputes the gradient
 * frame by frame from a frozen start copy through ApplyAt, and at its end removes its own record
 * through Forget. The registry is one static map without a lock, so calls must not come from
 * several threads at once.
 */
#include "game/core/gradients/GradientTools.h"

#include <algorithm>
#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/math/Mathf.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Engine.h"

namespace lawn {
namespace {

using engine::Color;
using engine::Gradient;
using engine::GradientAlphaKey;
using engine::GradientColorKey;

// What one operation changes, and towards which values.
struct Change {
    // Moves the alpha of all alpha keys, however many there are; threePointAlpha moves only the
    // middle one of three and forces both ends to 0.
    bool allAlpha = false;
    bool threePointAlpha = false;
    bool color = false;
    Color targetColor;
    float targetAlpha = 0.0f;
};

// The id tells a routine whether the record is still its own when it ends; the handle to the
// renderer tells a live renderer from a later one at the same address.
struct Record {
    engine::RoutineHandle handle;
    std::uint64_t id = 0;
    engine::Ref<const engine::Component> renderer;
};

// A routine ends without a word when its runner is deactivated or destroyed, and a renderer may
// go with it: such records are dropped before the registry is read.
std::unordered_map<const engine::Component*, Record>& Registry() {
    static std::unordered_map<const engine::Component*, Record> registry;
    std::erase_if(registry, [](const auto& entry) {
        return !entry.second.handle.IsRunning() || !entry.second.renderer;
    });
    return registry;
}

std::uint64_t NextId() {
    // The first id handed out is 1, so the 0 of a default Record matches no routine.
    static std::uint64_t next = 0;
    return ++next;
}

// Erases only on a matching id: if routine 7 ends after routine 8 has been filed for the same
// renderer, the record of 8 stays.
void Forget(const engine::Component* renderer, std::uint64_t id) {
    auto& registry = Registry();
    auto found = registry.find(renderer);
    if (found != registry.end() && found->second.id == id) registry.erase(found);
}

// k = 1 lands on the target itself, not on a rounding of it.
float Step(float start, float target, float k) { return k >= 1.0f ? target : start + k * (target - start); }

Color Step(Color start, Color target, float k) {
    return {Step(start.r, target.r, k), Step(start.g, target.g, k), Step(start.b, target.b, k),
            Step(start.a, target.a, k)};
}

// Sets into `gradient` the keys of `start` moved by k towards the change's targets.
void ApplyAt(Gradient& gradient, const Change& change, const Gradient& start, float k) {
    // Both key lists are copied before `gradient` is written, so one object may serve as
    // `gradient` and `start`, as the instant changes do.
    std::vector<GradientAlphaKey> alphaKeys = start.alphaKeys();
    std::vector<GradientColorKey> colorKeys = start.colorKeys();
    if (change.allAlpha)
        for (auto& key : alphaKeys) key.alpha = Step(key.alpha, change.targetAlpha, k);
    if (change.threePointAlpha) {
        // Indexes the keys without a check; callers must have made sure that there are three. With
        // a middle alpha of 0.2, a target of 1 and k = 0.5, the keys become 0, 0.6 and 0.
        alphaKeys[0].alpha = 0.0f;
        alphaKeys[1].alpha = Step(alphaKeys[1].alpha, change.targetAlpha, k);
        alphaKeys[2].alpha = 0.0f;
    }
    if (change.color)
        for (auto& key : colorKeys) key.color = Step(key.color, change.targetColor, k);
    gradient.SetKeys(std::move(colorKeys), std::move(alphaKeys));
}

template <class R>
engine::Routine Animate(engine::Ref<R> renderer, Change change, float time, std::uint64_t id) {
    // The address is kept because the handle may be empty by the time the record has to go. It
    // serves only as a map key and is not dereferenced.
    const engine::Component* key = renderer.Get();
    if (!key) co_return;
    // Each frame is computed from this copy, not from the previous frame, so the steps do not
    // compound and rounding does not build up.
    const Gradient start = renderer->colorGradient;
    Gradient working = start;
    float elapsed = 0.0f;
    while (true) {
        // Looked up again after each wait, since the renderer may have been destroyed between
        // frames.
        R* target = renderer.Get();
        if (elapsed > time || !target) {
            Forget(key, id);
            co_return;
        }
        // Time is added before the step, so the first write already moves. With time 1 and frames
        // of 0.25, k runs 0.25, 0.5, 0.75, 1; elapsed is then equal to time, not above it, so one
        // more pass writes the target again before the routine ends.
        elapsed += engine::Engine::Current().time().deltaTime();
        ApplyAt(working, change, start, engine::Mathf::Clamp01(elapsed / time));
        target->colorGradient = working;
        co_await engine::NextFrame{};
    }
}

template <class R>
void Set(R& renderer, engine::Component& runner, const Change& change, float time) {
    // Refuses the whole request, so SetColorAndAlpha leaves the colour alone too when there are
    // not three alpha keys. A running animation is not stopped either.
    if (change.threePointAlpha && renderer.colorGradient.alphaKeys().size() != 3) return;
    // Handled apart because Animate divides by the time; no routine or record is needed here.
    if (time == 0.0f) {
        Gradient gradient = renderer.colorGradient;
        ApplyAt(gradient, change, gradient, 1.0f);
        renderer.colorGradient = gradient;
        return;
    }
    // Written as a negated comparison so that NaN is turned away along with negative times.
    if (!(time > 0.0f)) return;
    auto& registry = Registry();
    auto found = registry.find(&renderer);
    // Stopped before the new routine takes its start copy, so the new one continues from the
    // gradient reached so far: an alpha halted at 0.6 moves on from 0.6.
    if (found != registry.end()) runner.StopCoroutine(found->second.handle);
    // The same id goes into the routine and into its record, which is what lets Forget tell them
    // apart from a successor.
    const std::uint64_t id = NextId();
    engine::RoutineHandle handle = runner.StartCoroutine(Animate(engine::Ref<R>(&renderer), change, time, id));
    // An inactive runner refuses the routine: then nothing animates the renderer any more.
    if (handle.IsRunning())
        registry[&renderer] = Record{std::move(handle), id, engine::Ref<const engine::Component>(&renderer)};
    else
        registry.erase(&renderer);
}

void Stop(const engine::Component& renderer, engine::Component& runner) {
    auto& registry = Registry();
    auto found = registry.find(&renderer);
    if (found == registry.end()) return;
    // The renderer keeps the gradient last written; it neither returns to the start nor jumps to
    // the target. The record is erased here because a stopped routine does not reach its own
    // Forget.
    runner.StopCoroutine(found->second.handle);
    registry.erase(found);
}

Change MakeChange(bool allAlpha, bool threePointAlpha, bool color, Color targetColor, float targetAlpha) {
    Change change;
    change.allAlpha = allAlpha;
    change.threePointAlpha = threePointAlpha;
    change.color = color;
    change.targetColor = targetColor;
    change.targetAlpha = targetAlpha;
    return change;
}
Change AllAlpha(float alpha) { return MakeChange(true, false, false, Color(), alpha); }
Change ThreePointAlpha(float alpha) { return MakeChange(false, true, false, Color(), alpha); }
// The alpha of 0 is a filler: with both alpha flags off, ApplyAt does not read it.
Change ColorOnly(Color color) { return MakeChange(false, false, true, color, 0.0f); }
Change ColorAndAlpha(Color color, float alpha) { return MakeChange(false, true, true, color, alpha); }

void AddTime(std::vector<float>& times, float time) {
    // Compares times exactly, so nearly equal ones remain separate keys. New times go to the end,
    // which keeps the order of first appearance.
    if (std::find(times.begin(), times.end(), time) == times.end()) times.push_back(time);
}

}  // namespace

// The trail and line overloads run the same logic; they differ only in the renderer type for which
// Set and Animate are instantiated.
void GradientTools::SetAlphaForAllKeys(engine::TrailRenderer& renderer, engine::Component& runner, float alpha,
                                       float time) {
    Set(renderer, runner, AllAlpha(alpha), time);
}
void GradientTools::SetAlpha(engine::TrailRenderer& renderer, engine::Component& runner, float alpha, float time) {
    Set(renderer, runner, ThreePointAlpha(alpha), time);
}
void GradientTools::SetColor(engine::TrailRenderer& renderer, engine::Component& runner, engine::Color color,
                             float time) {
    Set(renderer, runner, ColorOnly(color), time);
}
void GradientTools::SetColorAndAlpha(engine::TrailRenderer& renderer, engine::Component& runner, engine::Color color,
                                     float alpha, float time) {
    Set(renderer, runner, ColorAndAlpha(color, alpha), time);
}
void GradientTools::StopAllColorAlphaRoutines(engine::TrailRenderer& renderer, engine::Component& runner) {
    Stop(renderer, runner);
}
void GradientTools::SetAlpha(engine::TrailRenderer& renderer, float alpha) {
    // Tested here because this overload bypasses Set and its check, and ApplyAt indexes the three
    // keys directly.
    if (renderer.colorGradient.alphaKeys().size() != 3) return;
    Gradient gradient = renderer.colorGradient;
    ApplyAt(gradient, ThreePointAlpha(alpha), gradient, 1.0f);
    renderer.colorGradient = gradient;
}

void GradientTools::SetAlphaForAllKeys(engine::LineRenderer& renderer, engine::Component& runner, float alpha,
                                       float time) {
    Set(renderer, runner, AllAlpha(alpha), time);
}
void GradientTools::SetAlpha(engine::LineRenderer& renderer, engine::Component& runner, float alpha, float time) {
    Set(renderer, runner, ThreePointAlpha(alpha), time);
}
void GradientTools::SetColor(engine::LineRenderer& renderer, engine::Component& runner, engine::Color color,
                             float time) {
    Set(renderer, runner, ColorOnly(color), time);
}
void GradientTools::SetColorAndAlpha(engine::LineRenderer& renderer, engine::Component& runner, engine::Color color,
                                     float alpha, float time) {
    Set(renderer, runner, ColorAndAlpha(color, alpha), time);
}
void GradientTools::StopAllColorAlphaRoutines(engine::LineRenderer& renderer, engine::Component& runner) {
    Stop(renderer, runner);
}

// Registry drops ended routines before the lookup, so one cut off with its runner does not count
// as animating.
bool GradientTools::IsAnimating(const engine::Component& renderer) { return Registry().contains(&renderer); }

void GradientTools::Make3PointSolidColorStartEndFade(Gradient& g, Color color, float extremeAlphaPos01) {
    // An extremeAlphaPos01 of 0.3 gives alpha 0 at time 0, 1 at 0.3 and 0 at 1. These three alpha
    // keys are the shape that the three-point operations require.
    g.SetKeys({GradientColorKey(color, 0.0f), GradientColorKey(color, 1.0f)},
              {GradientAlphaKey(0.0f, 0.0f), GradientAlphaKey(1.0f, extremeAlphaPos01), GradientAlphaKey(0.0f, 1.0f)});
}

Gradient GradientTools::Lerp(const Gradient& a, const Gradient& b, float t, bool noAlpha, bool noColor) {
    std::vector<float> times;
    if (!noColor) {
        // Colour keys at 0 and 1 in a, and at 0, 0.5 and 1 in b, collect as 0, 1, 0.5: the list is
        // not sorted.
        for (const auto& key : a.colorKeys()) AddTime(times, key.time);
        for (const auto& key : b.colorKeys()) AddTime(times, key.time);
    }
    if (!noAlpha) {
        for (const auto& key : a.alphaKeys()) AddTime(times, key.time);
        for (const auto& key : b.alphaKeys()) AddTime(times, key.time);
    }
    t = engine::Mathf::Clamp01(t);
    std::vector<GradientColorKey> colorKeys;
    std::vector<GradientAlphaKey> alphaKeys;
    for (float time : times) {
        // t was clamped before the loop, so the unclamped blend is enough. One evaluation supplies
        // both keys: alphas of 0.2 and 1 at t = 0.25 give 0.4.
        const Color blended = Color::LerpUnclamped(a.Evaluate(time), b.Evaluate(time), t);
        colorKeys.emplace_back(blended, time);
        alphaKeys.emplace_back(blended.a, time);
    }
    Gradient result;
    result.SetKeys(std::move(colorKeys), std::move(alphaKeys));
    return result;
}

Gradient GradientTools::Lerp(const Gradient& a, const Gradient& b, float t) { return Lerp(a, b, t, false, false); }
Gradient GradientTools::LerpNoAlpha(const Gradient& a, const Gradient& b, float t) { return Lerp(a, b, t, true, false); }
Gradient GradientTools::LerpNoColor(const Gradient& a, const Gradient& b, float t) { return Lerp(a, b, t, false, true); }

}  // namespace lawn
