#pragma once
// The layer over the key-value save file, and the one place that decides when the game saves:
// when the app loses focus, outside the initialization state. One focus-loss save is one save
// pass: OnSave, then every saveable service (the progress manager last), land on disk together
// or not at all.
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
    // True and `out` set when a readable object graph is stored under the key.
    bool TryLoadJson(std::string_view key, nlohmann::json& out);
    // Sets a stored value that could not be used aside (kept in the quarantine table, logged)
    // and removes it, so the next save cannot overwrite it.
    void Quarantine(std::string_view key, std::string_view reason);
    void Delete(std::string_view key);

    // The whole save file and every settings entry go, and the progress manager starts afresh.
    void ClearAllSaves();

    // Raised at the start of each save, inside its save pass.
    engine::Event<> OnSave;

    // The storage this manager works on; by default the one installed with engine::Storage.
    void UseStorage(engine::SaveFile& saveFile, engine::SettingsStore& settingsStore);

protected:
    void OnApplicationFocus(bool hasFocus) override;

private:
    void Construct(GameStateMachine* gameStateMachine, ServicesLocator* servicesLocator,
                   IPlayerProgressManager* playerProgressManager);
    void SaveAll();

    engine::SaveFile& File() const;
    engine::SettingsStore& Settings() const;

    ServicesLocator* servicesLocator = nullptr;
    IPlayerProgressManager* playerProgressManager = nullptr;
    GameStateMachine* gameStateMachine = nullptr;
    engine::SaveFile* saveFile = nullptr;
    engine::SettingsStore* settingsStore = nullptr;
};

}  // namespace lawn
