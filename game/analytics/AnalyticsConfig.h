#pragma once
// Which extra data each analytics event carries, by event id. Every event that is sent needs an
// entry. In data:
//   "Configs": {"keyData": [1, ...], "valueData": [{"Id": 1, "Name": "...", "AdditionalData": [
//       {"Category": 0, "CurrentLevel": true, "LastUnlockedLevel": false, "CurrencyIds": []}, ...]}, ...]}
#include <string>
#include <vector>

#include "engine/types/FieldVisitor.h"
#include "engine/types/TypeRegistry.h"
#include "game/analytics/AnalyticsEventId.h"
#include "game/analytics/AnalyticsEventTypes.h"
#include "game/core/configs/ConfigsContainerDictionary.h"
#include "game/core/currencies/CurrencyId.h"

namespace lawn {

struct AnalyticsEventConfig {
    // One piece of extra data, appended after the event's own parameters.
    struct EventAdditionalDataBlock {
        EventAdditionalDataBlockCategory Category = EventAdditionalDataBlockCategory::Progression;
        // With Progression: append the current level.
        bool CurrentLevel = false;
        bool LastUnlockedLevel = false;
        // With Currency: the balances to append, in this order.
        std::vector<CurrencyId> CurrencyIds;

        void VisitFields(engine::FieldVisitor& visitor);
    };

    AnalyticsEventId Id = AnalyticsEventId::None;
    // A note for the editor; the event's name always comes from Id.
    std::string Name;
    std::vector<EventAdditionalDataBlock> AdditionalData;

    // Id's member name in snake case: "level_progression".
    std::string EventName() const;

    void VisitFields(engine::FieldVisitor& visitor);
};

class AnalyticsConfig : public ConfigsContainerDictionary<AnalyticsEventConfig, AnalyticsEventId> {
public:
    using AnalyticsEventConfig = lawn::AnalyticsEventConfig;

    static void DescribeType(engine::TypeBuilder<AnalyticsConfig>& type);
};

}  // namespace lawn
