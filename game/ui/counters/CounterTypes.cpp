#include "game/ui/counters/CounterTypes.h"

#include "engine/assets/ScriptableObject.h"
#include "engine/types/TypeRegistry.h"
#include "engine/ui/UITypes.h"
#include "game/core/currencies/CurrenciesConfig.h"
#include "game/core/currencies/ExperienceConfig.h"
#include "game/ui/counters/CurrencyView.h"
#include "game/ui/counters/CurrencyViewMono.h"

namespace lawn {

void RegisterCounterTypes() {
    // The counters' templates carry labels and images.
    engine::RegisterUITypes();
    auto& types = engine::TypeRegistry::Instance();
    types.Describe<CurrencyView>("CurrencyView");
    types.Describe<CurrencyViewMono>("CurrencyViewMono");
    // The counters read the currency icons and the experience levels from these configs.
    if (!types.Find<CurrenciesConfig>())
        types.Register<CurrenciesConfig>("CurrenciesConfig").Base<engine::ScriptableObject>().Factory();
    if (!types.Find<ExperienceConfig>())
        types.Register<ExperienceConfig>("ExperienceConfig").Base<engine::ScriptableObject>().Factory();
}

}  // namespace lawn
