// The type table of the layout and sizing widgets.
#include "game/ui/layout/LayoutTypes.h"

#include "engine/types/TypeRegistry.h"
#include "game/ui/layout/AdaptivePriceView.h"
#include "game/ui/layout/AdaptivePriceViewItem.h"
#include "game/ui/layout/ContentSizeFitterUpdater.h"
#include "game/ui/layout/FitToChildrenSize.h"
#include "game/ui/layout/FitToTextSize.h"
#include "game/ui/layout/FlowHorizontalLayoutGroup.h"
#include "game/ui/layout/FlowLayoutGroup.h"
#include "game/ui/layout/FlowVerticalLayoutGroup.h"
#include "game/ui/layout/HorizontalLayoutGroupHandler.h"
#include "game/ui/layout/KeepOnScreen.h"
#include "game/ui/layout/ScrollRectAdaptHeight.h"
#include "game/ui/layout/ScrollRectAdaptiveBackground.h"
#include "game/ui/layout/StaticHorizontalLayoutGroup.h"
#include "game/ui/layout/VerticalLayoutGroupHandler.h"

namespace lawn {

// Each string is written out by hand and is separate from the C++ name, so renaming a class leaves
// its registered name as it was until the string is changed too. A new widget needs both its
// header above, since the template argument must be declared, and a line here.
void RegisterLayoutTypes() {
    // The registry is one shared instance, bound by reference so that the entries go into it and
    // not into a copy. This function has no guard against a second call; a repeat runs the same
    // descriptions again under the same names.
    auto& types = engine::TypeRegistry::Instance();
    types.Describe<AdaptivePriceView>("AdaptivePriceView");
    types.Describe<AdaptivePriceViewItem>("AdaptivePriceViewItem");
    types.Describe<FitToTextSize>("FitToTextSize");
    types.Describe<FitToChildrenSize>("FitToChildrenSize");
    types.Describe<FlowLayoutGroup>("FlowLayoutGroup");
    types.Describe<FlowHorizontalLayoutGroup>("FlowHorizontalLayoutGroup");
    types.Describe<FlowVerticalLayoutGroup>("FlowVerticalLayoutGroup");
    types.Describe<StaticHorizontalLayoutGroup>("StaticHorizontalLayoutGroup");
    types.Describe<ContentSizeFitterUpdater>("ContentSizeFitterUpdater");
    types.Describe<HorizontalLayoutGroupHandler>("HorizontalLayoutGroupHandler");
    types.Describe<VerticalLayoutGroupHandler>("VerticalLayoutGroupHandler");
    types.Describe<ScrollRectAdaptHeight>("ScrollRectAdaptHeight");
    types.Describe<ScrollRectAdaptiveBackground>("ScrollRectAdaptiveBackground");
    types.Describe<KeepOnScreen>("KeepOnScreen");
}

}  // namespace lawn
