#pragma once
// Pieces the core service tests share: a temporary directory, real storage in it, a record holder
// standing in for the progress manager, and a way to call a class's private Construct through
// its registered descriptor, as the injector does.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/storage/Database.h"
#include "engine/storage/SaveFile.h"
#include "engine/storage/SettingsStore.h"
#include "engine/storage/Storage.h"
#include "engine/types/TypeRegistry.h"
#include "game/GameTypes.h"
#include "game/core/save/IPlayerProgressManager.h"
#include "game/core/save/PlayerProgress.h"
#include "game/core/services/IInjectable.h"
#include "game/core/services/IService.h"
#include "tests/support/TempDir.h"

namespace lawn::testing {

using TempDir = lawntest::TempDir;

// A database in a fresh directory, installed as the run's storage while alive.
struct TestStorage {
    TempDir dir;
    engine::Database database{dir.Path()};
    engine::SaveFile file{database};
    engine::SettingsStore settings{database};
    engine::ScopedStorage installed{file, settings};
};

// The single number a counting query gives (-1 when it gives none).
inline int CountRows(engine::Database& database, const std::string& sql) {
    int count = -1;
    sqlite3_exec(
        database.Connection(), sql.c_str(),
        [](void* out, int, char** values, char**) {
            *static_cast<int*>(out) = std::stoi(values[0]);
            return 0;
        },
        &count, nullptr);
    return count;
}

// Holds one record, as the progress manager would after loading.
class FakeProgressManager : public IPlayerProgressManager {
public:
    lawn::PlayerProgress* PlayerProgress() const override { return record.get(); }
    void Clear() override { record = std::make_unique<lawn::PlayerProgress>(1); }
    void Load() override {}
    void Save() override {}

    std::unique_ptr<lawn::PlayerProgress> record = std::make_unique<lawn::PlayerProgress>(1);
};

// Calls T's own Construct with the given services, in parameter order.
template <class T>
void CallConstruct(T& object, std::initializer_list<IService*> services) {
    RegisterGameTypes();
    const auto& info = engine::TypeRegistry::Instance().Get(typeid(T));
    ASSERT_TRUE(info.HasConstruct());
    std::vector<void*> args;
    for (auto* service : services) args.push_back(static_cast<void*>(service));
    info.construct->invoke(static_cast<void*>(static_cast<IInjectable*>(&object)), args);
}

}  // namespace lawn::testing
