#pragma once
// Changes the colour gradient of trail and line renderers at once or over time, and builds or
// blends gradients. The animations run as routines on a caller's component; one registry keeps
// each renderer's running animation so that a new one replaces it. Negative times do nothing.
// The three-point operations need exactly three alpha keys (first and last held at 0) and leave
// other gradients alone.
#include "engine/math/Color.h"
#include "engine/render/Gradient.h"

namespace engine {
class Component;
class LineRenderer;
class TrailRenderer;
}  // namespace engine

namespace lawn {

class GradientTools {
public:
    static void SetAlphaForAllKeys(engine::TrailRenderer& renderer, engine::Component& runner, float alpha, float time);
    static void SetAlpha(engine::TrailRenderer& renderer, engine::Component& runner, float alpha, float time);
    static void SetColor(engine::TrailRenderer& renderer, engine::Component& runner, engine::Color color, float time);
    static void SetColorAndAlpha(engine::TrailRenderer& renderer, engine::Component& runner, engine::Color color,
                                 float alpha, float time);
    static void StopAllColorAlphaRoutines(engine::TrailRenderer& renderer, engine::Component& runner);
    // The instant three-point change.
    static void SetAlpha(engine::TrailRenderer& renderer, float alpha);

    static void SetAlphaForAllKeys(engine::LineRenderer& renderer, engine::Component& runner, float alpha, float time);
    static void SetAlpha(engine::LineRenderer& renderer, engine::Component& runner, float alpha, float time);
    static void SetColor(engine::LineRenderer& renderer, engine::Component& runner, engine::Color color, float time);
    static void SetColorAndAlpha(engine::LineRenderer& renderer, engine::Component& runner, engine::Color color,
                                 float alpha, float time);
    static void StopAllColorAlphaRoutines(engine::LineRenderer& renderer, engine::Component& runner);

    // Whether an animation of the renderer is on record.
    static bool IsAnimating(const engine::Component& renderer);

    // Two colour keys of `color` at 0 and 1; alpha 0 at both ends and 1 at extremeAlphaPos01.
    static void Make3PointSolidColorStartEndFade(engine::Gradient& g, engine::Color color, float extremeAlphaPos01);

    // One colour and one alpha key per distinct key time of a and b (colour-key times first),
    // each the blend by t (clamped to 0..1) of a and b evaluated there. noAlpha / noColor leave
    // the alpha-key / colour-key times out of the collection.
    static engine::Gradient Lerp(const engine::Gradient& a, const engine::Gradient& b, float t, bool noAlpha,
                                 bool noColor);
    static engine::Gradient Lerp(const engine::Gradient& a, const engine::Gradient& b, float t);
    static engine::Gradient LerpNoAlpha(const engine::Gradient& a, const engine::Gradient& b, float t);
    static engine::Gradient LerpNoColor(const engine::Gradient& a, const engine::Gradient& b, float t);
};

}  // namespace lawn
