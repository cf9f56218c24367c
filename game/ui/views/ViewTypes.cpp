// The type table of the small UI views.
#include "game/ui/views/ViewTypes.h"

#include "engine/types/TypeRegistry.h"
#include "game/ui/Loader.h"
#include "game/ui/views/Dimmer.h"
#include "game/ui/views/InfoPopup.h"
#include "game/ui/views/InvertedMaskUI.h"
#include "game/ui/views/JoystickUI.h"
#include "game/ui/views/PrisonBarsAnimator.h"
#include "game/ui/views/ProgressBar.h"

namespace lawn {

// The strings are the names the types are registered under and do not follow a renamed class. A
// new view needs its own line here besides its DescribeType; Loader is listed too, although it
// lives outside the views folder.
void RegisterViewTypes() {
    auto& types = engine::TypeRegistry::Instance();
    types.Describe<ProgressBar>("ProgressBar");
    types.Describe<Loader>("Loader");
    types.Describe<InfoPopup>("InfoPopup");
    types.Describe<Dimmer>("Dimmer");
    types.Describe<JoystickUI>("JoystickUI");
    types.Describe<PrisonBarsAnimator>("PrisonBarsAnimator");
    types.Describe<InvertedMaskUI>("InvertedMaskUI");
}

}  // namespace lawn
