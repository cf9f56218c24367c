#pragma once
// A prop drawn in a locked material until its area is bought.
#include "engine/object/Ref.h"
#include "game/city/map/AreaProp.h"

namespace engine {
class Material;
class MeshRenderer;
}  // namespace engine

namespace lawn {

class AreaPropRecolorable : public AreaProp {
public:
    static void DescribeType(engine::TypeBuilder<AreaPropRecolorable>& type);
    void VisitFields(engine::FieldVisitor& visitor) override;

    void SetLocked() override;
    void SetUnlocked() override;
    void SetBought() override;

    engine::Ref<engine::MeshRenderer> meshRenderer;
    engine::Ref<engine::Material> lockedMaterial;

private:
    // The renderer's own material, taken at the first call of any state.
    void TryInitialize();

    engine::Ref<engine::Material> initialMaterial;
    bool isInitialized = false;
};

}  // namespace lawn
