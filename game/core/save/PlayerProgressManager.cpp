/*
 * Keeps one live progress record and swaps it whole: loading and clearing both build a new record,
 * pass it to Replace, then let FixPlayerProgress fill in missing sub-records. Loading reads the
 * stored value, and sets aside what it cannot use, inside one save pass; the swap follows once
 * that pass has ended. Saving turns the live record into JSON, so a Load or Clear must have come
 * first.
 */
#include "game/core/save/PlayerProgressManager.h"

#include <exception>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/log/Log.h"
#include "engine/text/EnumNames.h"
#include "game/city/AreaId.h"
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

namespace {

// The areas keep their painted grass in the settings store under their AreaId names.
std::vector<std::string> GrassTextureKeys() {
    std::vector<std::string> keys;
    // None stands for no area, so it yields no key.
    for (AreaId id : engine::EnumValues<AreaId>())
        if (id != AreaId::None) keys.push_back(engine::ToString(id));
    return keys;
}

}  // namespace

// A record that cannot be read is set aside in one pass with the grass that belongs to it: a
// fresh record on the old grass would pay for every stroke already mowed a second time.
void PlayerProgressManager::Load() {
    // The fallback comes first: an absent key, undecodable bytes and a failed parse all leave this
    // record in place.
    auto progress = std::make_unique<lawn::PlayerProgress>(1);
    std::string problem;
    saveLoadManager->InOnePass([&] {
        if (!saveLoadManager->Has(ProgressKey)) return;
        nlohmann::json stored;
        // Undecodable bytes are set aside by the storage itself, which logs why.
        if (!saveLoadManager->TryLoadJson(ProgressKey, stored)) {
            problem = "its bytes do not decode";
        } else {
            try {
                // FromJson throws before the assignment, so on an error progress still holds the
                // fallback.
                progress = std::make_unique<lawn::PlayerProgress>(FromJson(stored));
            } catch (const std::exception& e) {
                problem = e.what();
                saveLoadManager->Quarantine(ProgressKey, problem);
            }
        }
        // An empty problem here means the record was read; a missing key has already returned
        // above, so a new game sets no grass aside.
        if (problem.empty()) return;
        for (const std::string& key : GrassTextureKeys())
            saveLoadManager->QuarantineSetting(key, "the grass of a saved progress that could not be read");
    });
    if (!problem.empty())
        engine::LogError("The saved progress could not be read (" + problem +
                         "); it has been set aside with its grass and the game starts from a new record.");
    Replace(std::move(progress));
    FixPlayerProgress();
}

void PlayerProgressManager::Save() { saveLoadManager->Save(ProgressKey, ToJson(*playerProgress)); }

void PlayerProgressManager::Clear() {
    Replace(std::make_unique<lawn::PlayerProgress>(1));
    FixPlayerProgress();
}

void PlayerProgressManager::Replace(std::unique_ptr<lawn::PlayerProgress> progress) {
    // The very first call has no record to retire. Later ones keep the old record alive, so
    // pointers handed out by PlayerProgress() stay valid, though they no longer see the live data.
    if (playerProgress) replacedRecords.push_back(std::move(playerProgress));
    playerProgress = std::move(progress);
}

void PlayerProgressManager::FixPlayerProgress() {
    // Only null sub-records are filled, so loaded ones keep their contents and a second run
    // changes nothing.
    auto& progress = *playerProgress;
    if (!progress.Currencies) progress.Currencies = std::make_unique<lawn::PlayerProgress::CurrenciesData>();
    if (!progress.Tutorials) progress.Tutorials = std::make_unique<lawn::PlayerProgress::TutorialsData>();
    if (!progress.GlobalUpgrades) progress.GlobalUpgrades = std::make_unique<GlobalUpgradesData>();
    if (!progress.Areas) progress.Areas = std::make_unique<lawn::PlayerProgress::AreasData>();
    if (!progress.Missions) progress.Missions = std::make_unique<lawn::PlayerProgress::MissionsData>();
    if (!progress.Boosters) progress.Boosters = std::make_unique<lawn::PlayerProgress::BoostersData>();
}

}  // namespace lawn
