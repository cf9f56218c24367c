/*
 * Binds the analytics config to its data keys and derives the name under which each event is sent.
 */
#include "game/analytics/AnalyticsConfig.h"

#include "game/core/utils/TextExtensions.h"

namespace lawn {

void AnalyticsEventConfig::EventAdditionalDataBlock::VisitFields(engine::FieldVisitor& visitor) {
    visitor.Field("Category", Category);
    visitor.Field("CurrentLevel", CurrentLevel);
    visitor.Field("LastUnlockedLevel", LastUnlockedLevel);
    visitor.Field("CurrencyIds", CurrencyIds);
}

// GlobalUpgradeBought gives "global_upgrade_bought", so renaming an enum member also renames the
// event at every service that uses this name.
std::string AnalyticsEventConfig::EventName() const { return TextExtensions::ToSnakeCase(engine::ToString(Id)); }

void AnalyticsEventConfig::VisitFields(engine::FieldVisitor& visitor) {
    visitor.Field("Id", Id);
    visitor.Field("Name", Name);
    visitor.Field("AdditionalData", AdditionalData);
}

void AnalyticsConfig::DescribeType(engine::TypeBuilder<AnalyticsConfig>& type) {
    type.Base<engine::ScriptableObject>().Factory();
}

}  // namespace lawn
