#pragma once
// One global upgrade: a one-off purchase that changes the city for the rest of the game. What it
// does is decided by the class of its config, never by its id. The upgrade assets are reached
// through GlobalUpgradesConfig and carry no "configs" label of their own: the configs provider
// keeps one asset per class, and several upgrades share a class.
#include <cstdint>
#include <string>

#include "engine/assets/ScriptableObject.h"
#include "engine/text/EnumNames.h"
#include "engine/types/AssetReference.h"
#include "engine/types/TypeRegistry.h"
#include "game/city/AreaId.h"
#include "game/core/configs/IConfig.h"
#include "game/core/currencies/Price.h"
#include "game/progression/GlobalUpgradeId.h"

namespace lawn {

class GlobalUpgradeConfig : public engine::ScriptableObject, public virtual IConfig {
public:
    // When the upgrade may be offered, tested against the saved state of UnlocksWithArea.
    enum class UnlockConditionType : std::int32_t {
        None = 0,
        AreaUnlocked = 1,
        AreaBought = 2,
    };
    ENGINE_ENUM_NAMES_IN_CLASS(UnlockConditionType, None, AreaUnlocked, AreaBought)

    static void DescribeType(engine::TypeBuilder<GlobalUpgradeConfig>& type);
    void VisitFields(engine::FieldVisitor& visitor) override;

    // The upgrades popup's texts, built afresh on every read since they name areas and offices
    // from the map config.
    virtual std::string Title() const = 0;
    virtual std::string Description() const = 0;

    GlobalUpgradeId Id = GlobalUpgradeId::None;
    UnlockConditionType UnlockCondition = UnlockConditionType::None;
    AreaId UnlocksWithArea = AreaId::None;
    // The popup row's sprite.
    engine::AssetReference Icon;
    lawn::Price Price;

protected:
    GlobalUpgradeConfig() = default;
};

}  // namespace lawn
