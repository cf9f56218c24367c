/*
 * Routes keyed access to the save file and settings store, and times the saves of the whole game.
 * Focus loss and the frame timer both go through SaveOutsideInitialization, which may refuse, and
 * then to SaveAll, which gathers everything in one pass.
 */
#include "game/core/save/SaveLoadManager.h"

#include <nlohmann/json.hpp>

#include "engine/log/Log.h"
#include "engine/scene/Engine.h"
#include "engine/storage/SettingsStore.h"
#include "engine/storage/Storage.h"
#include "game/core/save/IPlayerProgressManager.h"
#include "game/core/services/Injection.h"
#include "game/core/services/ServicesLocator.h"
#include "game/core/states/GameStateMachine.h"
#include "game/core/states/InitializationState.h"

namespace lawn {

void SaveLoadManager::DescribeType(engine::TypeBuilder<SaveLoadManager>& type) {
    type.Base<engine::Component>().Factory();
    DescribeConstruct(type, &SaveLoadManager::Construct);
}

void SaveLoadManager::Construct(GameStateMachine* gameStateMachine, ServicesLocator* servicesLocator,
                                IPlayerProgressManager* playerProgressManager) {
    this->gameStateMachine = gameStateMachine;
    this->servicesLocator = servicesLocator;
    this->playerProgressManager = playerProgressManager;
}

void SaveLoadManager::UseStorage(engine::SaveFile& saveFile, engine::SettingsStore& settingsStore) {
    this->saveFile = &saveFile;
    this->settingsStore = &settingsStore;
}

// A file given through UseStorage wins; otherwise the installed one is looked up on each call.
engine::SaveFile& SaveLoadManager::File() const { return saveFile ? *saveFile : engine::Storage::RequireFile(); }

engine::SettingsStore& SaveLoadManager::Settings() const {
    return settingsStore ? *settingsStore : engine::Storage::RequireSettings();
}

bool SaveLoadManager::Has(std::string_view key) { return File().Has(key); }

bool SaveLoadManager::TryLoadJson(std::string_view key, nlohmann::json& out) { return File().TryGetJson(key, out); }

void SaveLoadManager::Quarantine(std::string_view key, std::string_view reason) { File().QuarantineValue(key, reason); }

void SaveLoadManager::QuarantineSetting(std::string_view key, std::string_view reason) {
    Settings().QuarantineKey(key, reason);
}

void SaveLoadManager::Delete(std::string_view key) { File().Delete(key); }

void SaveLoadManager::ClearAllSaves() {
    {
        // Both stores are wiped in one pass, and the block closes it before the live record is
        // replaced. If the commit fails, the early return leaves that record and savesCleared
        // untouched, so autosaving goes on.
        engine::SavePass pass(File());
        File().DeleteAll();
        Settings().DeleteAll();
        if (!pass.Commit()) {
            engine::LogError("The saves could not be deleted; the stored data is unchanged.");
            return;
        }
    }
    savesCleared = true;
    playerProgressManager->Clear();
    engine::LogError("Saves are deleted!");
    engine::LogWarning("Nothing more is saved until the game starts again.");
}

void SaveLoadManager::OnApplicationFocus(bool hasFocus) {
    if (hasFocus) return;
    SaveOutsideInitialization();
}

void SaveLoadManager::Update() {
    // Unscaled time keeps counting while game time is slowed or stopped.
    secondsSinceSave += engine::Engine::Current().time().unscaledDeltaTime();
    if (secondsSinceSave >= AutosaveIntervalSeconds) SaveOutsideInitialization();
}

void SaveLoadManager::SaveOutsideInitialization() {
    // The reset precedes the checks, so a refused save waits a full interval instead of trying
    // again every frame. A focus loss 20 seconds after a save likewise moves the next autosave to
    // 50 seconds after it.
    secondsSinceSave = 0.0f;
    if (savesCleared) return;
    // With no current state the cast gives null and the save goes ahead.
    if (dynamic_cast<InitializationState*>(gameStateMachine->CurrentState())) return;
    SaveAll();
}

// The pass is gathered here, between two frames, and written on the storage's writer thread: the
// frame waits neither for the encoding nor for the disk. A failed write is logged there and the
// previous save is kept.
void SaveLoadManager::SaveAll() {
    // The pass must open before the event and the services run, so that their writes join it.
    engine::SavePass pass(File());
    OnSave.Invoke();
    servicesLocator->SaveAllServicesData();
    pass.CommitInBackground();
}

}  // namespace lawn
