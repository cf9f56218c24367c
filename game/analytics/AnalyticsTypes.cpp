/*
 * Registers the analytics config, the wrapper base, the three service wrappers and the test SDK
 * manager in the shared type registry.
 */
#include "game/analytics/AnalyticsTypes.h"

#include "engine/types/TypeRegistry.h"
#include "game/analytics/AnalyticsConfig.h"
#include "game/analytics/AnalyticsManager.h"
#include "game/analytics/ByteBrewAnalyticsManager.h"
#include "game/analytics/GameAnalyticsManager.h"
#include "game/analytics/TestSDKManager.h"
#include "game/analytics/ZelkorAnalyticsManager.h"

namespace lawn {

void RegisterAnalyticsTypes() {
    auto& types = engine::TypeRegistry::Instance();
    types.Describe<AnalyticsConfig>("AnalyticsConfig");
    // Registered in its own right because wrappers name it as their base and its description
    // carries the Construct that injects their services.
    types.Describe<AnalyticsManager>("AnalyticsManager");
    types.Describe<ZelkorAnalyticsManager>("ZelkorAnalyticsManager");
    types.Describe<ByteBrewAnalyticsManager>("ByteBrewAnalyticsManager");
    types.Describe<GameAnalyticsManager>("GameAnalyticsManager");
    types.Describe<TestSDKManager>("TestSDKManager");
}

}  // namespace lawn
