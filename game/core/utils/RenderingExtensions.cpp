/*
 * Changes the alpha of sprites and UI graphics, configures and starts particle systems, and draws
 * a texture through a material into a render target. The alpha helpers read the current colour,
 * replace only its alpha and write it back. The particle helpers treat all-zero ranges and a fully
 * clear colour pair as "keep the system's own setting", and the coloured variant sets its colour
 * before handing over to the plain one.
 */
#include "game/core/utils/RenderingExtensions.h"

#include <string_view>

#include "engine/math/Mathf.h"
#include "engine/object/Transform.h"
#include "engine/render/Gradient.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Graphic.h"

namespace lawn::RenderingExtensions {

namespace {

constexpr std::string_view kMainTexProperty = "_MainTex";

engine::Color WithAlpha(engine::Color color, float alpha) { return {color.r, color.g, color.b, alpha}; }

float StepAlpha(float current, float targetAlpha, float t) {
    // Moves a fraction of the remaining way: from 1 towards 0 with t = 0.25 gives 0.75, and a
    // second call 0.5625, so repeated calls ease out. Clamping t prevents overshooting the target.
    return current + engine::Mathf::Clamp01(t) * (targetAlpha - current);
}

// One non-zero end is enough, so a range from 0 to 5 is applied.
bool IsSet(FloatRange range) { return range.first != 0.0f || range.second != 0.0f; }

}  // namespace

void ChangeAlpha(engine::SpriteRenderer& spriteRenderer, float targetAlpha) {
    spriteRenderer.color = WithAlpha(spriteRenderer.color, targetAlpha);
}

void ChangeAlpha(engine::Graphic& image, float targetAlpha) { image.SetColor(WithAlpha(image.color(), targetAlpha)); }

void ChangeAlpha(engine::SpriteRenderer& spriteRenderer, float targetAlpha, float t) {
    engine::Color color = spriteRenderer.color;
    spriteRenderer.color = WithAlpha(color, StepAlpha(color.a, targetAlpha, t));
}

void ChangeAlpha(engine::Graphic& image, float targetAlpha, float t) {
    engine::Color color = image.color();
    image.SetColor(WithAlpha(color, StepAlpha(color.a, targetAlpha, t)));
}

void ParticleSystemSetupAndPlay(engine::ParticleSystem& particleSystem, engine::Vector3 position,
                                EmissionRange emission, FloatRange size, FloatRange speed) {
    particleSystem.transform().SetPosition(position);
    // Only the first burst is replaced; later ones keep their timing and counts.
    if (emission.first != 0 || emission.second != 0) {
        engine::ParticleBurst burst;
        burst.time = 0.0f;
        burst.minCount = emission.first;
        burst.maxCount = emission.second;
        // A system made without bursts gets this one as its first.
        if (particleSystem.bursts.empty())
            particleSystem.bursts.push_back(burst);
        else
            particleSystem.bursts.front() = burst;
    }
    if (IsSet(size)) particleSystem.startSize = engine::MinMaxCurve(size.first, size.second);
    if (IsSet(speed)) particleSystem.startSpeed = engine::MinMaxCurve(speed.first, speed.second);
    // Comes last so that the first particles already use the new position, burst, size and speed.
    particleSystem.Play();
}

void ParticleSystemSetupAndPlayWithColor(engine::ParticleSystem& particleSystem, engine::Vector3 position,
                                         ColorPair color, EmissionRange emission, FloatRange size, FloatRange speed) {
    // Both colours must be clear to keep the existing start colour; a pair with one clear colour
    // is applied.
    if (!(color.first == engine::Color::Clear() && color.second == engine::Color::Clear())) {
        // Fixed mode: the lower half of the gradient is the first colour, the upper half the
        // second, so a random point of it is one of the two, never a blend.
        engine::Gradient gradient;
        gradient.mode = engine::GradientMode::Fixed;
        // Colour and alpha keys share the same times, so each half carries its own colour's alpha.
        gradient.SetKeys({{color.first, 0.5f}, {color.second, 1.0f}},
                         {{color.first.a, 0.5f}, {color.second.a, 1.0f}});
        engine::MinMaxGradient startColor(gradient);
        startColor.mode = engine::ParticleSystemGradientMode::RandomColor;
        particleSystem.startColor = startColor;
    }
    // This call starts playback, so the start colour has to be in place before it.
    ParticleSystemSetupAndPlay(particleSystem, position, emission, size, speed);
}

void CustomGraphicsBlit(engine::RenderTexture* source, engine::RenderTexture& dest, engine::Material& fxMaterial,
                        int passNr) {
    // The target needs its texture storage before it is drawn into.
    dest.Create();
    // The shader reads the source under this name; nothing here unbinds it afterwards.
    fxMaterial.SetTexture(kMainTexProperty, source);
    engine::Graphics::BlitFullScreenQuad(dest, fxMaterial, passNr);
}

}  // namespace lawn::RenderingExtensions
