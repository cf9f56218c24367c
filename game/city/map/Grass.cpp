/*
 * Passes calls through to three linked parts: a paintable mask, a renderer and a reader of the
 * mask's pixels. Initialize must run before ResetColor, because it stores the colours that
 * ResetColor writes back. SetColor and ResetColor touch only the material, while Save, Load and
 * RestoreGrass work on the mask.
 */
#include "game/city/map/Grass.h"

#include "engine/paint/PaintableTexture.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/types/FieldVisitor.h"
#include "game/city/grass/RenderTextureDataProvider.h"

namespace lawn {

void Grass::DescribeType(engine::TypeBuilder<Grass>& type) { type.Base<engine::Component>().Factory(); }

void Grass::VisitFields(engine::FieldVisitor& visitor) {
    visitor.Required("PaintableTexture", paintableTexture);
    visitor.Required("MeshRenderer", meshRenderer);
    visitor.Required("RenderTextureDataProvider", renderTextureDataProvider);
}

// Fills the same three references that VisitFields exposes, for a Grass put together in code. Call
// it before Initialize, which dereferences all three.
void Grass::SetParts(engine::PaintableTexture* paintable, engine::MeshRenderer* renderer,
                     lawn::RenderTextureDataProvider* reader) {
    paintableTexture = engine::Ref<engine::PaintableTexture>(paintable);
    meshRenderer = engine::Ref<engine::MeshRenderer>(renderer);
    renderTextureDataProvider = engine::Ref<lawn::RenderTextureDataProvider>(reader);
}

engine::RenderTexture* Grass::Texture() const { return paintableTexture->texture(); }

void Grass::Initialize() {
    // The starting colours come from the shared material when there is one, while SetColor writes
    // to material(), so a tint applied earlier is not picked up as the original.
    engine::Material* shared = meshRenderer->sharedMaterial();
    const engine::Material& material = shared ? *shared : *meshRenderer->material();
    initialColorTint = material.GetColor(ColorTint);
    initialGroundColorTint = material.GetColor(GroundColor);
    initialShadowColor = material.GetColor(SelfShadowColor);
    initialProjectedShadowColor = material.GetColor(ProjectedShadowColor);
    renderTextureDataProvider->Initialize(Texture());
}

void Grass::SetColor(engine::Color color) {
    engine::Material& material = *meshRenderer->material();
    material.SetColor(ColorTint, color);
    material.SetColor(GroundColor, color);
    material.SetColor(SelfShadowColor, color);
    material.SetColor(ProjectedShadowColor, color);
}

void Grass::ResetColor() {
    engine::Material& material = *meshRenderer->material();
    material.SetColor(ColorTint, initialColorTint);
    material.SetColor(GroundColor, initialGroundColorTint);
    material.SetColor(SelfShadowColor, initialShadowColor);
    material.SetColor(ProjectedShadowColor, initialProjectedShadowColor);
}

bool Grass::Save(std::string_view id) { return paintableTexture->Save(id); }

bool Grass::Load(std::string_view id) { return paintableTexture->Load(id); }

// Both copies are cleared together; if only the mask were, the reader would go on reporting cut
// pixels.
void Grass::RestoreGrass() {
    paintableTexture->Clear();
    renderTextureDataProvider->Clear();
}

}  // namespace lawn
