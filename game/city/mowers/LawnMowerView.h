#pragma once
// The panel over a mower: its progress towards the next payment, its tier badge and the double
// income label.
#include "engine/object/Ref.h"
#include "engine/types/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/ui/showhide/CanvasGroupFader.h"
#include "game/ui/views/ProgressBar.h"

namespace lawn {

class LawnMowerView : public CanvasGroupFader {
public:
    static void DescribeType(engine::TypeBuilder<LawnMowerView>& type);
    void VisitFields(engine::FieldVisitor& visitor) override;

    engine::Ref<lawn::ProgressBar> ProgressBar;
    engine::Ref<engine::Image> TierIcon;
    engine::Ref<engine::Label> IncomeText;
};

}  // namespace lawn
