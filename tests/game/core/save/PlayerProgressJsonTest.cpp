/*
 * Checks the conversion between a PlayerProgress and its JSON form in both directions. One group
 * of tests fills a record with boundary values, sends it through JSON text and compares each part
 * with what went in. Another feeds hand-written JSON to FromJson to pin down what missing, null or
 * replaced parts become. The last gives it wrong shapes and values and expects an InvalidCastError
 * that names the path of the offending member. No storage or engine scene is involved, so a
 * failure here points at the conversion itself.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Errors.h"
#include "game/core/save/PlayerProgress.h"
#include "game/core/save/PlayerProgressJson.h"

namespace lawn {
namespace {

using nlohmann::json;
using AreaData = PlayerProgress::AreasData::AreaData;

// 18446744073709551615 lies above the signed 64-bit range and has no exact double, so it survives
// only if amounts stay unsigned integers all the way.
constexpr std::uint64_t kMax = std::numeric_limits<std::uint64_t>::max();
const float kMaxFloat = std::numeric_limits<float>::max();

// Round trip through text, as the save file stores it.
PlayerProgress RoundTrip(const PlayerProgress& progress) { return FromJson(json::parse(ToJson(progress).dump())); }

// Compares bits because == would accept 0.0 for -0.0 and so miss a lost sign. NaN is handled
// apart, since it never equals itself and its payload bits do not matter here.
bool SameFloat(float a, float b) { return std::isnan(a) ? std::isnan(b) : std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b); }

// Builds the record shared by the round-trip and number tests. Most values sit at the edge of
// their type or differ from the constructor's, so a member that is dropped or narrowed on the way
// shows up as a changed value.
PlayerProgress Extreme() {
    PlayerProgress p(-5);
    p.CurrentLevelIndex = std::numeric_limits<std::int32_t>::min();
    p.IsVibroEnabled = false;
    p.IsIntroPlayed = true;
    p.UniqueColorGeneratorHue = -0.0f;
    p.Currencies->BillsAmount = kMax;
    // 9007199254740993 would come back as 9007199254740992 if it passed through a double.
    p.Currencies->GemsAmount = (1ull << 53) + 1;  // not a double
    p.Currencies->ExperienceAmount = 7;
    p.Tutorials->CompletedTutorials = {TutorialId::Zoom, TutorialId::CharacterUnboxing1};
    p.GlobalUpgrades->TryInitializeUpgradeData(GlobalUpgradeId::UnlockOffice2);
    p.GlobalUpgrades->UpgradesData[0]->IsBought = true;
    // The constructor has already put Area1 in the list, so Area3 lands at index 1, where the
    // tests look for it.
    p.Areas->TryInitializeAreaData(AreaId::Area3);
    p.Areas->IsFirstAreaStarted = true;
    AreaData& area = *p.Areas->GetAreaData(AreaId::Area3);
    area.CurrentState = AreaData::State::Unlocked;
    area.ClearsCount = 9;
    // Covers a negative value, zero and the largest int32 in one set.
    area.RewardedBlocks = {-3, 0, 2147483647};
    auto& office = area.GetFactoryData(BuildingId::LawnMowersOffice5);
    office.UpgradeLevel = 12;
    // Mixes the largest finite floats, the smallest subnormal and a negative zero. The colour
    // components lie outside 0 to 1 on purpose: the conversion must carry them through without
    // clamping.
    office.AddWorkerData(2, engine::Vector3(kMaxFloat, -kMaxFloat, 1e-45f), engine::Color(-1e-45f, -0.0f, 0.1f, 3.4028235e38f),
                         true);
    office.WorkersData[0]->CurrentPaintedPixelsCountPerReward = 777;
    p.Missions->SetMissionCompletedSteps(MissionId::ReachLevel4, -1);
    p.Boosters = std::make_unique<PlayerProgress::BoostersData>();
    auto& booster = p.Boosters->TryAddBoosterData(BoosterId::SpeedUp);
    booster.IsUnlocked.SetSilent(true);
    booster.ActiveTime.SetSilent(1e-45f);
    booster.RecoveryTime.SetSilent(0.1f);
    // Pairs the highest tick count with a kind of Local, so that both parts of the date must be
    // stored. The second booster covers the other end, zero ticks.
    booster.RecoveryStartTime = engine::DateTime(engine::DateTime::MaxTicks, engine::DateTimeKind::Local);
    p.Boosters->TryAddBoosterData(BoosterId::None);  // zero date
    return p;
}

TEST(PlayerProgressJson, ExtremeValuesRoundTripExactly) {
    const PlayerProgress in = Extreme();
    const PlayerProgress out = RoundTrip(in);
    EXPECT_EQ(out.CurrentLevelNumber, -5);
    EXPECT_EQ(out.CurrentLevelIndex, std::numeric_limits<std::int32_t>::min());
    EXPECT_FALSE(out.IsVibroEnabled);
    // Extreme leaves this member alone, so it shows that an untouched default survives beside the
    // two changed flags around it.
    EXPECT_TRUE(out.IsSoundEnabled);
    EXPECT_TRUE(out.IsIntroPlayed);
    EXPECT_TRUE(SameFloat(out.UniqueColorGeneratorHue, -0.0f));
    EXPECT_EQ(out.Currencies->BillsAmount, kMax);
    EXPECT_EQ(out.Currencies->IntelAmount, 0u);
    EXPECT_EQ(out.Currencies->GemsAmount, (1ull << 53) + 1);
    EXPECT_EQ(out.Currencies->ExperienceAmount, 7u);
    EXPECT_EQ(out.Tutorials->CompletedTutorials, in.Tutorials->CompletedTutorials);
    ASSERT_EQ(out.GlobalUpgrades->UpgradesData.size(), 1u);
    EXPECT_EQ(out.GlobalUpgrades->UpgradesData[0]->Id, GlobalUpgradeId::UnlockOffice2);
    EXPECT_TRUE(out.GlobalUpgrades->UpgradesData[0]->IsBought);

    // Two entries, not three: the stored list already contains Area1, and loading must not add the
    // constructor's own Area1 to it.
    ASSERT_EQ(out.Areas->AreasDataList.size(), 2u);
    EXPECT_TRUE(out.Areas->IsFirstAreaStarted);
    EXPECT_EQ(out.Areas->AreasDataList[0]->Id, AreaId::Area1);
    const AreaData& area = *out.Areas->AreasDataList[1];
    EXPECT_EQ(area.Id, AreaId::Area3);
    EXPECT_EQ(area.CurrentState, AreaData::State::Unlocked);
    EXPECT_EQ(area.ClearsCount, 9);
    EXPECT_EQ(area.RewardedBlocks, (std::set<std::int32_t>{-3, 0, 2147483647}));
    ASSERT_EQ(area.CharactersFactoriesData.size(), 1u);
    const auto& office = *area.CharactersFactoriesData[0];
    EXPECT_EQ(office.Id, BuildingId::LawnMowersOffice5);
    EXPECT_EQ(office.UpgradeLevel, 12);
    ASSERT_EQ(office.WorkersData.size(), 1u);
    const auto& worker = *office.WorkersData[0];
    EXPECT_EQ(worker.Id, 2);
    EXPECT_TRUE(worker.IsUnboxed);
    EXPECT_EQ(worker.CurrentPaintedPixelsCountPerReward, 777);
    const auto& w = in.Areas->AreasDataList[1]->CharactersFactoriesData[0]->WorkersData[0];
    // Streams the index so that a failure tells which coordinate differs.
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(SameFloat(worker.Position[i], w->Position[i])) << i;
    EXPECT_TRUE(SameFloat(worker.BrushColor.r, -1e-45f));
    EXPECT_TRUE(SameFloat(worker.BrushColor.g, -0.0f));
    EXPECT_TRUE(SameFloat(worker.BrushColor.b, 0.1f));
    EXPECT_TRUE(SameFloat(worker.BrushColor.a, 3.4028235e38f));

    ASSERT_EQ(out.Missions->MissionsDataList.size(), 1u);
    EXPECT_EQ(out.Missions->MissionsDataList[0]->Id, MissionId::ReachLevel4);
    // A negative step count is kept as it is; loading does not raise it to zero.
    EXPECT_EQ(out.Missions->MissionsDataList[0]->CompletedSteps.Value(), -1);

    ASSERT_TRUE(out.Boosters);
    ASSERT_EQ(out.Boosters->Boosters.size(), 2u);
    const auto& booster = *out.Boosters->Boosters[0];
    EXPECT_EQ(booster.Id, BoosterId::SpeedUp);
    EXPECT_TRUE(booster.IsUnlocked.Value());
    EXPECT_TRUE(SameFloat(booster.ActiveTime.Value(), 1e-45f));
    EXPECT_TRUE(SameFloat(booster.RecoveryTime.Value(), 0.1f));
    EXPECT_EQ(booster.RecoveryStartTime.Ticks(), engine::DateTime::MaxTicks);
    EXPECT_EQ(booster.RecoveryStartTime.Kind(), engine::DateTimeKind::Local);
    EXPECT_EQ(out.Boosters->Boosters[1]->Id, BoosterId::None);
    EXPECT_EQ(out.Boosters->Boosters[1]->RecoveryStartTime.Ticks(), 0);

    // Writing the loaded record again gives the same text.
    EXPECT_EQ(ToJson(out).dump(), ToJson(in).dump());
}

// Looks at the JSON itself, because a round trip alone would also pass if both directions shared
// the same odd encoding.
TEST(PlayerProgressJson, AmountsAreStoredAsExactNumbers) {
    const json data = ToJson(Extreme());
    EXPECT_TRUE(data["Currencies"]["BillsAmount"].is_number_unsigned());
    EXPECT_EQ(data["Currencies"]["BillsAmount"].dump(), "18446744073709551615");
    EXPECT_EQ(data["Areas"]["AreasDataList"][1]["CurrentState"], 1);  // enums by number
    // Widening a float to double is exact, so the stored number must equal the widened value
    // precisely, even for the smallest subnormal.
    EXPECT_EQ(data["Boosters"]["Boosters"][0]["ActiveTime"].get<double>(), static_cast<double>(1e-45f));
}

// A sub-record that is missing and one that is null both load as a null pointer. FromJson does not
// fill such gaps; PlayerProgressManager completes them after loading, so callers that use FromJson
// directly must expect null.
TEST(PlayerProgressJson, AbsentOrNullSubRecordsLoadEmpty) {
    json data = ToJson(PlayerProgress(1));
    data.erase("Currencies");
    data.erase("Areas");
    data["Tutorials"] = nullptr;
    data.erase("Boosters");
    const PlayerProgress out = FromJson(data);
    EXPECT_EQ(out.Currencies, nullptr);
    EXPECT_EQ(out.Areas, nullptr);
    EXPECT_EQ(out.Tutorials, nullptr);
    EXPECT_EQ(out.Boosters, nullptr);
    // These two were left in the JSON, so the nulls above come from the missing members and not
    // from the load as a whole.
    EXPECT_NE(out.GlobalUpgrades, nullptr);
    EXPECT_NE(out.Missions, nullptr);
    // An empty record keeps the constructor's plain members.
    const PlayerProgress blank = FromJson(json::object());
    EXPECT_EQ(blank.CurrentLevelNumber, 1);
    EXPECT_TRUE(blank.IsSoundEnabled);
    // Plain members fall back to the constructor's values, but sub-records do not: an empty object
    // yields a null Missions.
    EXPECT_EQ(blank.Missions, nullptr);
}

// Stores Area2 before Area1 to show that the stored order is kept. Had the list been appended to
// the constructor's, there would be three entries with Area1 first.
TEST(PlayerProgressJson, AStoredAreaListReplacesTheDefaultEntry) {
    const json stored = json::parse(R"({"Areas": {"AreasDataList": [
        {"Id": 2, "CurrentState": 0}, {"Id": 1, "CurrentState": 1}]}})");
    const PlayerProgress out = FromJson(stored);
    ASSERT_EQ(out.Areas->AreasDataList.size(), 2u);
    EXPECT_EQ(out.Areas->AreasDataList[0]->Id, AreaId::Area2);
    EXPECT_EQ(out.Areas->AreasDataList[1]->Id, AreaId::Area1);
    EXPECT_EQ(out.Areas->AreasDataList[1]->CurrentState, AreaData::State::Unlocked);
    // An empty stored list still counts as stored, so it removes the default entry, unlike a
    // missing list.
    EXPECT_TRUE(FromJson(json::parse(R"({"Areas": {"AreasDataList": []}})")).Areas->AreasDataList.empty());
    // Without a stored list the constructor's entry stays.
    EXPECT_EQ(FromJson(json::parse(R"({"Areas": {}})")).Areas->AreasDataList.size(), 1u);
}

// Loading puts the value in place without leaving a subscriber behind on the restored object.
TEST(PlayerProgressJson, RestoringReactiveValuesRaisesNothing) {
    PlayerProgress in(1);
    in.Missions->SetMissionCompletedSteps(MissionId::FirstEscort, 4);
    const PlayerProgress out = RoundTrip(in);
    EXPECT_FALSE(out.Missions->MissionsDataList[0]->CompletedSteps.OnChanged.HasSubscribers());
    EXPECT_EQ(out.Missions->MissionsDataList[0]->CompletedSteps.Value(), 4);
}

TEST(PlayerProgressJson, StructurallyWrongRecordsAreRejectedWithThePath) {
    // Each pair holds the JSON and the text its error must contain. The quotes belong to the
    // expected text: 'Currencies' with its closing quote cannot match an error about
    // 'Currencies.BillsAmount'. Several inputs sit just past a limit: 2147483648 is one above the
    // largest int32, and 1e300 fits a double but not a float. In lists, the index must point at
    // the bad element, so for [0, 11] the path ends in [1], which also shows that 0 was accepted.
    const std::pair<const char*, const char*> cases[] = {
        {R"([])", "the record"},
        {R"({"CurrentLevelNumber": "one"})", "'CurrentLevelNumber'"},
        {R"({"CurrentLevelNumber": 2147483648})", "'CurrentLevelNumber'"},
        {R"({"IsSoundEnabled": 1})", "'IsSoundEnabled'"},
        {R"({"Currencies": {"BillsAmount": -1}})", "'Currencies.BillsAmount'"},
        {R"({"Currencies": {"GemsAmount": 1.5}})", "'Currencies.GemsAmount'"},
        {R"({"Currencies": 3})", "'Currencies'"},
        {R"({"UniqueColorGeneratorHue": 1e300})", "'UniqueColorGeneratorHue'"},
        {R"({"UniqueColorGeneratorHue": "nan"})", "'UniqueColorGeneratorHue'"},
        {R"({"Areas": {"AreasDataList": [null]}})", "'Areas.AreasDataList[0]'"},
        {R"({"Areas": {"AreasDataList": [{"RewardedBlocks": [1, "2"]}]}})", "'Areas.AreasDataList[0].RewardedBlocks[1]'"},
        {R"({"Boosters": {"Boosters": [{"RecoveryStartTime": {"Ticks": -1}}]}})",
         "'Boosters.Boosters[0].RecoveryStartTime.Ticks'"},
        // Values that have the right kind but that nothing could work with.
        {R"({"Areas": {"AreasDataList": [{"Id": 1, "CurrentState": 77}]}})", "'Areas.AreasDataList[0].CurrentState'"},
        {R"({"Areas": {"AreasDataList": [{"Id": 1, "CurrentState": -1}]}})", "'Areas.AreasDataList[0].CurrentState'"},
        {R"({"Areas": {"AreasDataList": [{"Id": 9}]}})", "'Areas.AreasDataList[0].Id'"},
        {R"({"Tutorials": {"CompletedTutorials": [0, 11]}})", "'Tutorials.CompletedTutorials[1]'"},
        {R"({"Boosters": {"Boosters": [{"Id": 42}]}})", "'Boosters.Boosters[0].Id'"},
        {R"({"Boosters": {"Boosters": [{"ActiveTime": "Infinity"}]}})", "'Boosters.Boosters[0].ActiveTime'"},
        {R"({"UniqueColorGeneratorHue": "NaN"})", "'UniqueColorGeneratorHue'"},
        {R"({"Areas": {"AreasDataList": [{"CharactersFactoriesData": [{"Id": 1, "WorkersData": [{"Position": ["NaN", 0, 0]}]}]}]}})",
         "'Areas.AreasDataList[0].CharactersFactoriesData[0].WorkersData[0].Position[0]'"},
        {R"({"Areas": {"AreasDataList": [{"CharactersFactoriesData": [{"Id": 1, "WorkersData": [{"BrushColor": [1, 1, "-Infinity", 1]}]}]}]}})",
         "'Areas.AreasDataList[0].CharactersFactoriesData[0].WorkersData[0].BrushColor[2]'"},
    };
    for (auto [text, path] : cases) {
        try {
            FromJson(json::parse(text));
            // Reached only when FromJson returned normally. The failure is not fatal, so the
            // remaining cases still run.
            ADD_FAILURE() << "accepted " << text;
        } catch (const engine::InvalidCastError& e) {
            // Searches for the path within the message, leaving the rest of the wording free to
            // change.
            EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << e.what();
        }
    }
}

}  // namespace
}  // namespace lawn
