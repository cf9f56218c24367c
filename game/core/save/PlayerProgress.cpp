/*
 * Finds, creates and updates entries in the player's saved record. Look-ups by id go through
 * FindById and hand out non-owning pointers, nullptr when nothing matches. The methods that create
 * an entry on demand run that look-up first, so a repeated call keeps the existing entry. Mission
 * progress announces itself: a change raises the entry's own event if the entry already existed,
 * then the list-wide one. List order carries meaning for areas, because the next and the last
 * bought area are found by position.
 */
#include "game/core/save/PlayerProgress.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/math/Numeric.h"

namespace lawn {

namespace {

// The list is const but the entries are not, so callers may change what they get back. The pointer
// outlives growth of the vector, which moves the unique_ptrs and not the entries. No element may
// be null, as each one is dereferenced on the way to the match.
template <class T, class Id>
T* FindById(const std::vector<std::unique_ptr<T>>& entries, Id id) {
    for (auto& entry : entries)
        if (entry->Id == id) return entry.get();
    return nullptr;
}

// Steps past the 32-bit range stay at its edge: a wrapped count would turn a nearly finished
// mission into one that can never complete.
std::int32_t AddSteps(std::int32_t steps, std::int32_t more) {
    // Widening one operand makes the addition 64-bit, so it cannot overflow: 2147483647 + 1 gives
    // 2147483648, which the clamp brings back to 2147483647.
    const std::int64_t sum = static_cast<std::int64_t>(steps) + more;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

CharactersFactoryData::WorkerData* CharactersFactoryData::GetWorkerData(std::int32_t id) const {
    return FindById(WorkersData, id);
}

// There is no look-up first: adding an id twice leaves two entries, and GetWorkerData keeps
// returning the earlier one.
CharactersFactoryData::WorkerData& CharactersFactoryData::AddWorkerData(std::int32_t id, engine::Vector3 position,
                                                                        engine::Color brushColor, bool isUnboxed) {
    auto worker = std::make_unique<WorkerData>();
    worker->Id = id;
    worker->Position = position;
    worker->BrushColor = brushColor;
    worker->IsUnboxed = isUnboxed;
    WorkersData.push_back(std::move(worker));
    return *WorkersData.back();
}

GlobalUpgradesData::GlobalUpgradeData* GlobalUpgradesData::GetUpgradeData(GlobalUpgradeId upgradeId) const {
    return FindById(UpgradesData, upgradeId);
}

void GlobalUpgradesData::TryInitializeUpgradeData(GlobalUpgradeId upgradeId) {
    if (!ContainsUpgradeData(upgradeId)) UpgradesData.push_back(std::make_unique<GlobalUpgradeData>(upgradeId));
}

bool PlayerProgress::TutorialsData::IsTutorialCompleted(TutorialId id) const {
    return std::find(CompletedTutorials.begin(), CompletedTutorials.end(), id) != CompletedTutorials.end();
}

bool PlayerProgress::TutorialsData::AreTutorialsCompleted(std::span<const TutorialId> ids) const {
    for (TutorialId id : ids)
        if (!IsTutorialCompleted(id)) return false;
    return true;
}

CharactersFactoryData& PlayerProgress::AreasData::AreaData::GetFactoryData(BuildingId buildingId) {
    // Asking for a building without an entry adds one, so even a read through this method can
    // change what is saved.
    if (CharactersFactoryData* existing = FindById(CharactersFactoriesData, buildingId)) return *existing;
    CharactersFactoriesData.push_back(std::make_unique<CharactersFactoryData>(buildingId));
    return *CharactersFactoriesData.back();
}

void PlayerProgress::AreasData::AreaData::RegisterClearing() { ClearsCount = engine::WrapAdd(ClearsCount, std::int32_t{1}); }

PlayerProgress::AreasData::AreasData() {
    AreasDataList.push_back(std::make_unique<AreaData>(AreaId::Area1, AreaData::State::Bought));
}

// The order of these calls fixes the list order, which GetNextAreaData and GetLastBoughtAreaData
// rely on.
void PlayerProgress::AreasData::TryInitializeAreaData(AreaId areaId) {
    if (!ContainsAreaData(areaId)) AreasDataList.push_back(std::make_unique<AreaData>(areaId, AreaData::State::Locked));
}

PlayerProgress::AreasData::AreaData* PlayerProgress::AreasData::GetAreaData(AreaId areaId) const {
    return FindById(AreasDataList, areaId);
}

PlayerProgress::AreasData::AreaData* PlayerProgress::AreasData::GetLastBoughtAreaData() const {
    // Searched from the back: for Bought, Bought, Locked it returns the second entry. Unlocked
    // does not count as bought.
    for (auto it = AreasDataList.rbegin(); it != AreasDataList.rend(); ++it)
        if ((*it)->CurrentState == AreaData::State::Bought) return it->get();
    return nullptr;
}

PlayerProgress::AreasData::AreaData* PlayerProgress::AreasData::GetNextAreaData(AreaId areaId) const {
    for (std::size_t i = 0; i < AreasDataList.size(); ++i) {
        if (AreasDataList[i]->Id != areaId) continue;
        // With three entries, index 1 yields index 2, while index 2 has no successor and yields
        // nullptr.
        return i + 1 < AreasDataList.size() ? AreasDataList[i + 1].get() : nullptr;
    }
    return nullptr;
}

PlayerProgress::MissionsData::MissionData* PlayerProgress::MissionsData::GetMissionData(MissionId id) const {
    return FindById(MissionsDataList, id);
}

bool PlayerProgress::MissionsData::TryGetMissionData(MissionId id, MissionData*& missionData) const {
    missionData = GetMissionData(id);
    return missionData != nullptr;
}

void PlayerProgress::MissionsData::IncrementMissionCompletedSteps(MissionId missionId, std::int32_t steps) {
    if (MissionData* existing = GetMissionData(missionId)) {
        // Handlers of CompletedSteps run before those of OnMissionDataChanged, and both are raised
        // after the new total is stored.
        existing->CompletedSteps.SetValue(AddSteps(existing->CompletedSteps.Value(), steps));
        OnMissionDataChanged.Invoke(*existing);
        return;
    }
    // A new entry has no subscribers of its own yet, so only the list-wide event reports it.
    MissionsDataList.push_back(std::make_unique<MissionData>(missionId, steps));
    OnMissionDataChanged.Invoke(*MissionsDataList.back());
}

void PlayerProgress::MissionsData::SetMissionCompletedSteps(MissionId missionId, std::int32_t steps) {
    if (MissionData* existing = GetMissionData(missionId)) {
        // SetValue announces the assignment even when `steps` equals the held count.
        existing->CompletedSteps.SetValue(steps);
        OnMissionDataChanged.Invoke(*existing);
        return;
    }
    MissionsDataList.push_back(std::make_unique<MissionData>(missionId, steps));
    OnMissionDataChanged.Invoke(*MissionsDataList.back());
}

PlayerProgress::BoostersData::BoosterData* PlayerProgress::BoostersData::GetBoosterData(BoosterId id) const {
    return FindById(Boosters, id);
}

PlayerProgress::BoostersData::BoosterData& PlayerProgress::BoostersData::TryAddBoosterData(BoosterId id) {
    if (BoosterData* existing = GetBoosterData(id)) return *existing;
    auto booster = std::make_unique<BoosterData>();
    booster->Id = id;
    Boosters.push_back(std::move(booster));
    return *Boosters.back();
}

bool PlayerProgress::BoostersData::IsBoosterUnlocked(BoosterId id) const {
    const BoosterData* booster = GetBoosterData(id);
    // A booster without an entry counts as locked.
    return booster != nullptr && booster->IsUnlocked.Value();
}

PlayerProgress::PlayerProgress(std::int32_t lastOpenedLevel)
    : CurrentLevelNumber(lastOpenedLevel),
      Currencies(std::make_unique<CurrenciesData>()),
      Tutorials(std::make_unique<TutorialsData>()),
      GlobalUpgrades(std::make_unique<GlobalUpgradesData>()),
      Areas(std::make_unique<AreasData>()),
      Missions(std::make_unique<MissionsData>()) {}

}  // namespace lawn
