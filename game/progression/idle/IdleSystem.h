#pragma once
// A set of levelled idle upgrades whose levels live in the save file under "IdleSystem", as a map
// from upgrade id to level. The levels are read when the component is created; Save writes them.
#include <cstdint>
#include <vector>

#include "engine/events/Event.h"
#include "engine/object/Component.h"
#include "engine/types/TypeRegistry.h"

namespace lawn {

class IdleAdapter;
class IdleData;

class IdleSystem : public engine::Component {
public:
    class Upgrade {
    public:
        class SaveData {
        public:
            SaveData(int id, int currentLevel) : id(id), currentLevel(currentLevel) {}
            int id;
            int currentLevel;
        };

        void VisitFields(engine::FieldVisitor& visitor);

        // InvalidOperationError while Data is unset.
        float Value() const;
        std::uint64_t Price() const;
        bool IsLastLevel() const;

        void Initialize(int currentLevel) { CurrentLevel = currentLevel; }
        void Initialize() { CurrentLevel = 1; }
        void SetCurrentLevel(int level) { CurrentLevel = level; }
        void Reset() { CurrentLevel = 1; }
        // The data decides the next level; OnLevelUp follows even when the level stays.
        void LevelUp();
        SaveData GetSaveData() const { return SaveData(Id, CurrentLevel); }

        int Id = 0;
        IdleData* Data = nullptr;
        int CurrentLevel = 1;
        engine::Event<> OnLevelUp;

    private:
        const IdleData& RequireData() const;
    };

    static constexpr const char* SaveKey = "IdleSystem";

    static void DescribeType(engine::TypeBuilder<IdleSystem>& type);
    void VisitFields(engine::FieldVisitor& visitor) override;

    void Initialize();
    void Load();
    void Save();
    // The first upgrade with the id, or null.
    Upgrade* GetUpgradeById(int id);

    IdleAdapter* adapter = nullptr;
    std::vector<Upgrade> upgrades;

protected:
    void Awake() override;
};

}  // namespace lawn
