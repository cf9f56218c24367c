/*
 * Gives the image a private copy of its material whose stencil test is turned to "not equal", and
 * keeps that copy until the source material changes.
 */
#include "game/ui/views/InvertedMaskUI.h"

#include "engine/render/Material.h"

namespace lawn {

namespace {
// The shader the canvas draws with when a graphic has no material of its own.
constexpr const char* DefaultShader = "UI/Default";
constexpr const char* StencilComparison = "_StencilComp";
}  // namespace

void InvertedMaskUI::DescribeType(engine::TypeBuilder<InvertedMaskUI>& type) { type.Base<engine::Image>().Factory(); }

InvertedMaskUI::~InvertedMaskUI() = default;

engine::Material* InvertedMaskUI::GetModifiedMaterial(engine::Material* baseMaterial) {
    engine::Material* base = engine::Image::GetModifiedMaterial(baseMaterial);
    std::uint64_t version = base ? base->version() : 0;
    // The pointer alone would miss a base material edited in place, so its version is compared as
    // well. A null base counts as version 0 and gets a material built from the default shader.
    if (!inverted || invertedFrom != base || invertedVersion != version) {
        inverted = base ? base->Clone() : std::make_unique<engine::Material>(DefaultShader);
        inverted->SetFloat(StencilComparison, NotEqual);
        invertedFrom = base;
        invertedVersion = version;
    }
    return inverted.get();
}

}  // namespace lawn
