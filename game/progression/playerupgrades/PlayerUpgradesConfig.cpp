/*
 * Lists the fields of an upgrade entry for the engine's visitor and describes the containing asset
 * as creatable.
 */
#include "game/progression/playerupgrades/PlayerUpgradesConfig.h"

namespace lawn {

void PlayerUpgradesConfigEntry::VisitFields(engine::FieldVisitor& visitor) {
    visitor.Field("Id", Id);
    visitor.Field("Icon", Icon);
    visitor.Field("Title", Title);
    visitor.Field("Description", Description);
    visitor.Field("Price", Price);
    visitor.Field("Value", Value);
    // The switch and its multiplier are visited independently: the number is kept even while the
    // switch is off.
    visitor.Field("UseFakeVisualValueMultiplier", UseFakeVisualValueMultiplier);
    visitor.Field("FakeVisualValueMultiplier", FakeVisualValueMultiplier);
}

void PlayerUpgradesConfig::DescribeType(engine::TypeBuilder<PlayerUpgradesConfig>& type) {
    type.Base<engine::ScriptableObject>().Factory();
}

}  // namespace lawn
