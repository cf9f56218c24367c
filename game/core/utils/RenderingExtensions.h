#pragma once
// Alpha changes of sprites and UI graphics, one-call particle set-ups, and a full-screen material
// pass into a render texture.
#include <cstdint>
#include <utility>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace engine {
class Graphic;
class Material;
class ParticleSystem;
class RenderTexture;
class SpriteRenderer;
}  // namespace engine

namespace lawn::RenderingExtensions {

// Pairs of (minimum, maximum); (0, 0) leaves the setting as it is.
using EmissionRange = std::pair<std::int16_t, std::int16_t>;
using FloatRange = std::pair<float, float>;
// Two colours to pick from; both transparent black leaves the start colour as it is.
using ColorPair = std::pair<engine::Color, engine::Color>;

// The colour's alpha becomes targetAlpha; r, g and b stay.
void ChangeAlpha(engine::SpriteRenderer& spriteRenderer, float targetAlpha);
void ChangeAlpha(engine::Graphic& image, float targetAlpha);
// Moves the alpha the fraction t (clamped to 0..1) of the way to targetAlpha.
void ChangeAlpha(engine::SpriteRenderer& spriteRenderer, float targetAlpha, float t);
void ChangeAlpha(engine::Graphic& image, float targetAlpha, float t);

// Moves the system to `position`; a non-zero emission makes the first burst one burst at time 0
// of between emission.first and emission.second particles; a non-zero size or speed makes the
// start size or speed random between its two values per particle; then plays the system.
void ParticleSystemSetupAndPlay(engine::ParticleSystem& particleSystem, engine::Vector3 position,
                                EmissionRange emission, FloatRange size, FloatRange speed);
// As above, after making each particle start in one of the two colours (at random), unless both
// are transparent black.
void ParticleSystemSetupAndPlayWithColor(engine::ParticleSystem& particleSystem, engine::Vector3 position,
                                         ColorPair color, EmissionRange emission, FloatRange size, FloatRange speed);

// Draws pass `passNr` of `fxMaterial` over the whole of `dest` (created again if it was
// released), with `source` bound as the material's "_MainTex". The draw is queued GPU work (see
// engine::Graphics::BlitFullScreenQuad); KeyNotFoundError when the pass is not registered, with
// `dest` left undrawn.
void CustomGraphicsBlit(engine::RenderTexture* source, engine::RenderTexture& dest, engine::Material& fxMaterial,
                        int passNr);

}  // namespace lawn::RenderingExtensions
