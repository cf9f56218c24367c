#pragma once
// Owns the save record: loads it once at start-up (or builds a default one), completes missing
// sub-records, and writes it whole under "progress".
#include <memory>
#include <vector>

#include "engine/types/TypeRegistry.h"
#include "game/core/save/IPlayerProgressManager.h"

namespace lawn {

class SaveLoadManager;

class PlayerProgressManager : public IPlayerProgressManager {
public:
    static constexpr const char* ProgressKey = "progress";

    PlayerProgressManager();
    ~PlayerProgressManager() override;
    static void DescribeType(engine::TypeBuilder<PlayerProgressManager>& type);

    lawn::PlayerProgress* PlayerProgress() const override { return playerProgress.get(); }
    // A stored record that cannot be read is set aside (never overwritten), the error logged, and
    // the game goes on with a default record.
    void Load() override;
    void Save() override;
    void Clear() override;

private:
    void Construct(SaveLoadManager* saveLoadManager);
    // Gives each of the six sub-records that is missing a new one; nothing deeper.
    void FixPlayerProgress();
    void Replace(std::unique_ptr<lawn::PlayerProgress> progress);

    std::unique_ptr<lawn::PlayerProgress> playerProgress;
    // Records replaced during the run stay alive: objects may still hold entries of them.
    std::vector<std::unique_ptr<lawn::PlayerProgress>> replacedRecords;
    SaveLoadManager* saveLoadManager = nullptr;
};

}  // namespace lawn
