/*
 * Holds the live progress record and moves it between the save store and the game as one JSON
 * value. Load and Clear both install a record through Replace and then run FixPlayerProgress, so
 * the six sub-records exist once either returns. Save writes the current record and dereferences
 * it unchecked, so Load or Clear must have run first.
 */
#include "game/core/save/PlayerProgressManager.h"

#include <exception>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/log/Log.h"
#include "game/core/save/PlayerProgress.h"
#include "game/core/save/PlayerProgressJson.h"
#include "game/core/save/SaveLoadManager.h"
#include "game/core/services/Injection.h"

namespace lawn {

PlayerProgressManager::PlayerProgressManager() = default;
PlayerProgressManager::~PlayerProgressManager() = default;

void PlayerProgressManager::DescribeType(engine::TypeBuilder<PlayerProgressManager>& type) {
    DescribeConstruct(type, &PlayerProgressManager::Construct);
}

void PlayerProgressManager::Construct(SaveLoadManager* saveLoadManager) { this->saveLoadManager = saveLoadManager; }

void PlayerProgressManager::Load() {
    auto progress = std::make_unique<lawn::PlayerProgress>(1);
    nlohmann::json stored;
    if (saveLoadManager->TryLoadJson(ProgressKey, stored)) {
        try {
            // FromJson throws before the assignment takes place, so on failure `progress` still
            // holds the default record built above.
            progress = std::make_unique<lawn::PlayerProgress>(FromJson(stored));
        } catch (const std::exception& e) {
            saveLoadManager->Quarantine(ProgressKey, e.what());
            engine::LogError(std::string("The saved progress could not be read (") + e.what() +
                             "); it has been set aside and the game starts from a new record.");
        }
    }
    Replace(std::move(progress));
    FixPlayerProgress();
}

void PlayerProgressManager::Save() { saveLoadManager->Save(ProgressKey, ToJson(*playerProgress)); }

void PlayerProgressManager::Clear() {
    Replace(std::make_unique<lawn::PlayerProgress>(1));
    FixPlayerProgress();
}

void PlayerProgressManager::Replace(std::unique_ptr<lawn::PlayerProgress> progress) {
    // Pointers handed out earlier stay valid but lead to the old record, and changes made through
    // them no longer reach Save. The first call has nothing to keep.
    if (playerProgress) replacedRecords.push_back(std::move(playerProgress));
    playerProgress = std::move(progress);
}

void PlayerProgressManager::FixPlayerProgress() {
    auto& progress = *playerProgress;
    // Only null sub-records are filled, so loaded data stays untouched and a second run changes
    // nothing.
    if (!progress.Currencies) progress.Currencies = std::make_unique<lawn::PlayerProgress::CurrenciesData>();
    if (!progress.Tutorials) progress.Tutorials = std::make_unique<lawn::PlayerProgress::TutorialsData>();
    if (!progress.GlobalUpgrades) progress.GlobalUpgrades = std::make_unique<GlobalUpgradesData>();
    if (!progress.Areas) progress.Areas = std::make_unique<lawn::PlayerProgress::AreasData>();
    if (!progress.Missions) progress.Missions = std::make_unique<lawn::PlayerProgress::MissionsData>();
    if (!progress.Boosters) progress.Boosters = std::make_unique<lawn::PlayerProgress::BoostersData>();
}

}  // namespace lawn
