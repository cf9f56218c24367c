#pragma once
// An image drawn only where a mask's stencil is not set: a hole cut out of an overlay.
#include <memory>

#include "engine/types/TypeRegistry.h"
#include "engine/ui/Image.h"

namespace engine {
class Material;
}

namespace lawn {

class InvertedMaskUI : public engine::Image {
public:
    // The stencil comparison "not equal".
    static constexpr float NotEqual = 6.0f;

    static void DescribeType(engine::TypeBuilder<InvertedMaskUI>& type);
    ~InvertedMaskUI() override;

    engine::Material* GetModifiedMaterial(engine::Material* baseMaterial) override;

private:
    // Made again only when the base material changes.
    std::unique_ptr<engine::Material> inverted;
    engine::Material* invertedFrom = nullptr;
    std::uint64_t invertedVersion = 0;
};

}  // namespace lawn
