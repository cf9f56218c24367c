#pragma once
// The layer over the key-value save file, and the one place that decides when the game saves:
// when the app loses focus, and every AutosaveIntervalSeconds of play (unscaled time) since the
// last save, never in the initialization state. One save is one save pass: OnSave, then every
// saveable service (the progress manager last), land on disk together or not at all. The pass is
// written on the storage's writer thread, so a save costs the frame only the gathering.
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include <nlohmann/json_fwd.hpp>

#include "engine/events/Event.h"
#include "engine/object/Component.h"
#include "engine/storage/SaveFile.h"
#include "engine/types/TypeRegistry.h"
#include "game/core/services/IService.h"

namespace engine {
class SettingsStore;
}

namespace lawn {

class GameStateMachine;
class ServicesLocator;
class IPlayerProgressManager;

class SaveLoadManager : public engine::Component, public IService {
public:
    // A crash, a kill or a power cut costs at most this much play.
    static constexpr float AutosaveIntervalSeconds = 30.0f;

    static void DescribeType(engine::TypeBuilder<SaveLoadManager>& type);

    // Numbers, bools, texts, dates and JSON object graphs, by their C++ type.
    template <class T>
    void Save(std::string_view key, const T& value) {
        File().Save(key, value);
    }
    // The stored value, or defaultValue when the key is absent (or unreadable: see SaveFile).
    template <class T>
    T Load(std::string_view key, T defaultValue) {
        if constexpr (std::is_same_v<T, engine::DateTime>) {
            return File().GetDateTime(key, defaultValue);
        } else {
            return File().Load(key, std::move(defaultValue));
        }
    }
    void Save(std::string_view key, const engine::DateTime& value) { File().SetDateTime(key, value); }
    bool Has(std::string_view key);
    // True and `out` set when a readable object graph is stored under the key.
    bool TryLoadJson(std::string_view key, nlohmann::json& out);
    // Sets a stored value that could not be used aside (kept in the quarantine table, logged)
    // and removes it, so the next save cannot overwrite it.
    void Quarantine(std::string_view key, std::string_view reason);
    // The same for an entry of the settings store; nothing happens when there is none.
    void QuarantineSetting(std::string_view key, std::string_view reason);
    void Delete(std::string_view key);
    // Runs `work` inside one save pass, written when it returns: its writes, and the values it
    // sets aside, land together or not at all. Its reads see the state before the pass.
    template <class Work>
    void InOnePass(Work&& work) {
        engine::SavePass pass(File());
        work();
        pass.Commit();  // a failure is logged by the storage
    }

    // The whole save file and every settings entry go, and the progress manager starts afresh.
    // Nothing is saved again in this run: the city on screen still holds the old game, and the
    // next save would write it back into the wiped file.
    void ClearAllSaves();

    // Raised at the start of each save, inside its save pass.
    engine::Event<> OnSave;

    // The storage this manager works on; by default the one installed with engine::Storage.
    void UseStorage(engine::SaveFile& saveFile, engine::SettingsStore& settingsStore);

protected:
    void OnApplicationFocus(bool hasFocus) override;
    void Update() override;

private:
    void Construct(GameStateMachine* gameStateMachine, ServicesLocator* servicesLocator,
                   IPlayerProgressManager* playerProgressManager);
    void SaveOutsideInitialization();
    void SaveAll();

    engine::SaveFile& File() const;
    engine::SettingsStore& Settings() const;

    ServicesLocator* servicesLocator = nullptr;
    IPlayerProgressManager* playerProgressManager = nullptr;
    GameStateMachine* gameStateMachine = nullptr;
    engine::SaveFile* saveFile = nullptr;
    engine::SettingsStore* settingsStore = nullptr;
    float secondsSinceSave = 0.0f;
    bool savesCleared = false;
};

}  // namespace lawn
