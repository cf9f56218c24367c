#pragma once
// The mask's dark background: its rectangle with the hole left out, drawn as up to four strips so
// that the target shows through undimmed. It takes no pointer hits of its own; the mask's
// blockers catch the taps outside the hole.
#include "engine/types/TypeRegistry.h"
#include "engine/ui/Image.h"

namespace lawn {

class TutorialMaskBackground : public engine::Image {
public:
    static void DescribeType(engine::TypeBuilder<TutorialMaskBackground>& type);
    void VisitFields(engine::FieldVisitor& visitor) override;

    void PopulateMesh(engine::UIMesh& mesh) const override;

    // Left undrawn; without it the whole rectangle is drawn.
    engine::RectTransform* hole = nullptr;
};

}  // namespace lawn
