#pragma once
// The one record of everything the player keeps between runs. Gameplay objects read and change
// their parts in place and may hold on to a sub-record or an entry for the whole run, so every
// list of entries keeps its entries at stable addresses (unique_ptr). An empty sub-record
// reference is nullptr; the progress manager completes the six top-level ones after loading.
// Look-ups are linear scans in list order; the first match wins.
#include <cstdint>
#include <memory>
#include <set>
#include <span>
#include <vector>

#include "engine/events/Event.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/text/EnumNames.h"
#include "engine/time/DateTime.h"
#include "game/city/AreaId.h"
#include "game/city/BuildingId.h"
#include "game/core/reactive/ReactiveBool.h"
#include "game/core/reactive/ReactiveFloat.h"
#include "game/core/reactive/ReactiveInt.h"
#include "game/progression/BoosterId.h"
#include "game/progression/GlobalUpgradeId.h"
#include "game/progression/MissionId.h"
#include "game/tutorials/TutorialId.h"

namespace lawn {

// The save entry of one upgradeable building.
class UpgradeableBuildingData {
public:
    virtual ~UpgradeableBuildingData() = default;

    BuildingId Id;
    std::int32_t UpgradeLevel = 1;

protected:
    explicit UpgradeableBuildingData(BuildingId id) : Id(id) {}
};

// The save entry of one office, with its workers in creation order.
class CharactersFactoryData : public UpgradeableBuildingData {
public:
    class WorkerData {
    public:
        std::int32_t Id = 0;
        bool IsUnboxed = false;
        engine::Vector3 Position;
        engine::Color BrushColor;
        std::int32_t CurrentPaintedPixelsCountPerReward = 0;
    };

    explicit CharactersFactoryData(BuildingId id) : UpgradeableBuildingData(id) {}

    // The first worker entry with this id, or nullptr.
    WorkerData* GetWorkerData(std::int32_t id) const;
    // Appends a worker entry (pixel count 0) and returns it.
    WorkerData& AddWorkerData(std::int32_t id, engine::Vector3 position, engine::Color brushColor, bool isUnboxed);

    std::vector<std::unique_ptr<WorkerData>> WorkersData;
};

// The bought state of the global upgrades; at most one entry per id.
class GlobalUpgradesData {
public:
    class GlobalUpgradeData {
    public:
        explicit GlobalUpgradeData(GlobalUpgradeId id) : Id(id) {}

        GlobalUpgradeId Id;
        bool IsBought = false;
    };

    // nullptr when absent; never adds an entry.
    GlobalUpgradeData* GetUpgradeData(GlobalUpgradeId upgradeId) const;
    bool ContainsUpgradeData(GlobalUpgradeId upgradeId) const { return GetUpgradeData(upgradeId) != nullptr; }
    // Appends a not-bought entry when the id has none.
    void TryInitializeUpgradeData(GlobalUpgradeId upgradeId);

    std::vector<std::unique_ptr<GlobalUpgradeData>> UpgradesData;
};

class PlayerProgress {
public:
    class CurrenciesData {
    public:
        std::uint64_t BillsAmount = 0;
        // Kept in the record for compatibility; nothing reads or writes it.
        std::uint64_t IntelAmount = 0;
        std::uint64_t GemsAmount = 0;
        std::uint64_t ExperienceAmount = 0;
    };

    class TutorialsData {
    public:
        bool IsTutorialCompleted(TutorialId id) const;
        // Every id completed, tested in order; true for no ids.
        bool AreTutorialsCompleted(std::span<const TutorialId> ids) const;

        // In completion order, each at most once.
        std::vector<TutorialId> CompletedTutorials;
    };

    class AreasData {
    public:
        class AreaData {
        public:
            enum class State : std::int32_t {
                Locked = 0,
                Unlocked = 1,
                Bought = 2,
            };
            ENGINE_ENUM_NAMES_IN_CLASS(State, Locked, Unlocked, Bought)

            explicit AreaData(AreaId id, State currentState = State::Locked) : Id(id), CurrentState(currentState) {}

            // The office's entry; the first request creates it at upgrade level 1.
            CharactersFactoryData& GetFactoryData(BuildingId buildingId);
            bool IsBlockRewardReceived(std::int32_t blockId) const { return RewardedBlocks.count(blockId) != 0; }
            void RegisterClearing();
            bool WasCleared() const { return ClearsCount > 0; }

            AreaId Id;
            State CurrentState;
            std::vector<std::unique_ptr<CharactersFactoryData>> CharactersFactoriesData;
            std::set<std::int32_t> RewardedBlocks;
            std::int32_t ClearsCount = 0;
        };

        // Starts with Area1 bought.
        AreasData();

        void TryInitializeAreaData(AreaId areaId);
        bool ContainsAreaData(AreaId areaId) const { return GetAreaData(areaId) != nullptr; }
        AreaData* GetAreaData(AreaId areaId) const;
        // The bought entry nearest the end of the list, or nullptr.
        AreaData* GetLastBoughtAreaData() const;
        // The entry after this id's in list order; nullptr when it is the last or absent.
        AreaData* GetNextAreaData(AreaId areaId) const;

        // In the order the areas were added.
        std::vector<std::unique_ptr<AreaData>> AreasDataList;
        bool IsFirstAreaStarted = false;
    };

    class MissionsData {
    public:
        class MissionData {
        public:
            // Holds completedSteps without raising its change event.
            MissionData(MissionId id, std::int32_t completedSteps) : Id(id), CompletedSteps(completedSteps) {}

            MissionId Id;
            ReactiveInt CompletedSteps;
        };

        MissionData* GetMissionData(MissionId id) const;
        bool TryGetMissionData(MissionId id, MissionData*& missionData) const;
        // Adds through the reactive value (raising its event), or creates the entry holding
        // `steps`; then raises OnMissionDataChanged with the entry.
        void IncrementMissionCompletedSteps(MissionId missionId, std::int32_t steps);
        void IncrementMissionCompletedStep(MissionId missionId) { IncrementMissionCompletedSteps(missionId, 1); }
        // As IncrementMissionCompletedSteps, assigning `steps` instead of adding.
        void SetMissionCompletedSteps(MissionId missionId, std::int32_t steps);

        std::vector<std::unique_ptr<MissionData>> MissionsDataList;
        engine::Event<MissionData&> OnMissionDataChanged;
    };

    class BoostersData {
    public:
        class BoosterData {
        public:
            bool IsActive() const { return IsUnlocked.Value() && ActiveTime.Value() > 0.0f; }

            BoosterId Id = BoosterId::None;
            ReactiveBool IsUnlocked;
            ReactiveFloat ActiveTime;
            ReactiveFloat RecoveryTime;
            // Local clock; the zero date until a recovery starts.
            engine::DateTime RecoveryStartTime;
        };

        BoosterData* GetBoosterData(BoosterId id) const;
        // The existing entry, or a new one with this id appended.
        BoosterData& TryAddBoosterData(BoosterId id);
        bool IsBoosterUnlocked(BoosterId id) const;

        std::vector<std::unique_ptr<BoosterData>> Boosters;
    };

    // Boosters is left empty here; the progress manager's fix-up creates it.
    explicit PlayerProgress(std::int32_t lastOpenedLevel);

    std::int32_t CurrentLevelNumber;
    std::int32_t CurrentLevelIndex = 0;
    bool IsVibroEnabled = true;
    bool IsSoundEnabled = true;
    bool IsIntroPlayed = false;
    float UniqueColorGeneratorHue = 0.0f;
    std::unique_ptr<CurrenciesData> Currencies;
    std::unique_ptr<TutorialsData> Tutorials;
    std::unique_ptr<GlobalUpgradesData> GlobalUpgrades;
    std::unique_ptr<AreasData> Areas;
    std::unique_ptr<MissionsData> Missions;
    std::unique_ptr<BoostersData> Boosters;
};

}  // namespace lawn
