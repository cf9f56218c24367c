// The type table of the buttons.
#include "game/ui/buttons/ButtonTypes.h"

#include "engine/types/TypeRegistry.h"
#include "game/ui/buttons/BaseButton.h"
#include "game/ui/buttons/HyperCasualButton.h"
#include "game/ui/buttons/HyperCasualButtonCoolingTimer.h"
#include "game/ui/buttons/HyperCasualButtonCurrency.h"
#include "game/ui/buttons/HyperCasualButtonImage.h"
#include "game/ui/buttons/HyperCasualButtonLoading.h"
#include "game/ui/buttons/HyperCasualButtonPrice.h"
#include "game/ui/buttons/HyperCasualButtonScrollRectDetector.h"
#include "game/ui/buttons/HyperCasualButtonTimer.h"
#include "game/ui/buttons/LockedButtonInfoShower.h"
#include "game/ui/buttons/SettingsCasualButton.h"
#include "game/ui/buttons/Toggle.h"

namespace lawn {

// Ties each button class to the name under which it can be created, so a new kind needs its own
// line here, and changing a string breaks whatever still uses the old name.
void RegisterButtonTypes() {
    auto& types = engine::TypeRegistry::Instance();
    // BaseButton and then HyperCasualButton come before the kinds that name them as base in
    // DescribeType. Keep a new kind below its base, so that no description refers to a type not
    // yet described.
    types.Describe<BaseButton>("BaseButton");
    types.Describe<HyperCasualButton>("HyperCasualButton");
    types.Describe<Toggle>("Toggle");
    types.Describe<SettingsCasualButton>("SettingsCasualButton");
    types.Describe<HyperCasualButtonScrollRectDetector>("HyperCasualButtonScrollRectDetector");
    types.Describe<LockedButtonInfoShower>("LockedButtonInfoShower");
    types.Describe<HyperCasualButtonPrice>("HyperCasualButtonPrice");
    types.Describe<HyperCasualButtonCurrency>("HyperCasualButtonCurrency");
    // This one extends BaseButton directly, so it has none of the shake, tint or hold behaviour of
    // the kinds around it.
    types.Describe<HyperCasualButtonImage>("HyperCasualButtonImage");
    types.Describe<HyperCasualButtonLoading>("HyperCasualButtonLoading");
    types.Describe<HyperCasualButtonCoolingTimer>("HyperCasualButtonCoolingTimer");
    types.Describe<HyperCasualButtonTimer>("HyperCasualButtonTimer");
}

}  // namespace lawn
