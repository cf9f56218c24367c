/*
 * Swaps the renderer's shared material by area state, remembering the original one before the
 * first swap so that buying the area can bring it back.
 */
#include "game/city/map/AreaPropRecolorable.h"

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/types/FieldVisitor.h"

namespace lawn {

void AreaPropRecolorable::DescribeType(engine::TypeBuilder<AreaPropRecolorable>& type) {
    type.Base<AreaProp>().Factory();
}

void AreaPropRecolorable::VisitFields(engine::FieldVisitor& visitor) {
    visitor.Required("meshRenderer", meshRenderer);
    visitor.Required("lockedMaterial", lockedMaterial);
}

void AreaPropRecolorable::TryInitialize() {
    if (isInitialized) return;
    // A flag rather than a null check on initialMaterial: a renderer that began without a material
    // would otherwise have the locked one recorded as its original.
    isInitialized = true;
    initialMaterial = engine::Ref<engine::Material>(meshRenderer->sharedMaterial());
}

void AreaPropRecolorable::SetLocked() {
    TryInitialize();
    meshRenderer->SetSharedMaterial(lockedMaterial.Get());
}

void AreaPropRecolorable::SetUnlocked() {
    TryInitialize();
    meshRenderer->SetSharedMaterial(lockedMaterial.Get());
}

void AreaPropRecolorable::SetBought() {
    TryInitialize();
    meshRenderer->SetSharedMaterial(initialMaterial.Get());
}

}  // namespace lawn
