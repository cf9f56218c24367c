/*
 * Fills the mesh with a single quad over the transform's rectangle, tinted by the graphic's colour
 * and mapped to uvRect; without a RectTransform the mesh is left empty.
 */
#include "engine/ui/RawImage.h"

#include "engine/render/Texture.h"
#include "engine/types/FieldVisitor.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void RawImage::SetTexture(Texture* value) { texture_ = Ref<Texture>(value); }

void RawImage::PopulateMesh(UIMesh& mesh) const {
    mesh.Clear();
    if (const RectTransform* rect = rectTransform()) mesh.AddQuad(rect->rect(), color_, uvRect);
}

void RawImage::VisitFields(FieldVisitor& visitor) {
    Graphic::VisitFields(visitor);
    visitor.Field("texture", texture_);
    visitor.Field("uvRect", uvRect);
}

}  // namespace engine
