#pragma once
// An area's grass mesh: the paintable mowing mask the mowers paint (white is uncut), the reader
// that keeps a CPU copy of it, the grass material's colours, and the saving of the mask in the
// settings store.
#include <string_view>

#include "engine/math/Color.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/types/TypeRegistry.h"

namespace engine {
class MeshRenderer;
class PaintableTexture;
class RenderTexture;
}  // namespace engine

namespace lawn {

class RenderTextureDataProvider;

class Grass : public engine::Component {
public:
    static constexpr std::string_view ColorTint = "_Color";
    static constexpr std::string_view GroundColor = "_GroundColor";
    static constexpr std::string_view SelfShadowColor = "_SelfShadowColor";
    static constexpr std::string_view ProjectedShadowColor = "_ProjectedShadowColor";

    static void DescribeType(engine::TypeBuilder<Grass>& type);
    void VisitFields(engine::FieldVisitor& visitor) override;

    engine::PaintableTexture* PaintableTexture() const { return paintableTexture.Get(); }
    engine::MeshRenderer* MeshRenderer() const { return meshRenderer.Get(); }
    lawn::RenderTextureDataProvider* RenderTextureDataProvider() const { return renderTextureDataProvider.Get(); }
    // The mowing mask.
    engine::RenderTexture* Texture() const;

    // Remembers the material's colours, then starts the reader on the mask.
    void Initialize();
    // All four colours of the renderer's own material.
    void SetColor(engine::Color color);
    void ResetColor();
    bool Save(std::string_view id);
    // A saved mask that cannot be used leaves the grass all uncut (logged); false then and when
    // nothing is saved under the id.
    bool Load(std::string_view id);
    // All uncut again, on the GPU and in the reader's copy.
    void RestoreGrass();

    void SetParts(engine::PaintableTexture* paintable, engine::MeshRenderer* renderer,
                  lawn::RenderTextureDataProvider* reader);

private:
    engine::Ref<engine::PaintableTexture> paintableTexture;
    engine::Ref<engine::MeshRenderer> meshRenderer;
    engine::Ref<lawn::RenderTextureDataProvider> renderTextureDataProvider;

    engine::Color initialColorTint;
    engine::Color initialGroundColorTint;
    engine::Color initialShadowColor;
    engine::Color initialProjectedShadowColor;
};

}  // namespace lawn
