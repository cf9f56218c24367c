#pragma once
// The current level of every player upgrade. Levels start at 1; the "bought" sums count only the
// levels above that start.
#include <memory>
#include <vector>

#include "engine/events/Event.h"
#include "game/core/reactive/ReactiveInt.h"
#include "game/progression/UpgradeId.h"

namespace lawn {

class PlayerUpgradesData {
public:
    class UpgradeData {
    public:
        explicit UpgradeData(UpgradeId id);
        // Shares the given level with whoever else holds it.
        UpgradeData(UpgradeId id, std::shared_ptr<ReactiveInt> level);

        UpgradeId Id;
        std::shared_ptr<ReactiveInt> Level;
    };

    // One entry per upgrade id, in id order, each at level 1.
    PlayerUpgradesData();

    // Null when no entry has the id.
    ReactiveInt* GetUpgradeLevel(UpgradeId id) const;
    // Raises the level's change event, then OnAnyUpgradeLevelUp; an id without an entry is ignored.
    void LevelUp(UpgradeId id);

    int GetAllUpgradesLevel() const;
    float GetAllUpgradesAverageLevel() const;
    int GetAllBoughtUpgradesLevel() const;
    float GetAllBoughtUpgradesAverageLevel() const;

    std::vector<UpgradeData> UpgradesData;
    engine::Event<> OnAnyUpgradeLevelUp;
};

}  // namespace lawn
