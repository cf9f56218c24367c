/*
 * Converts the player's record to JSON and back. ToJson writes the whole record, calling small
 * writers for nested entries and turning an empty sub-record into null. FromJson starts from a
 * default record and overwrites the members it finds; an absent scalar or list keeps its default,
 * while an absent or null sub-record ends up empty. The readers carry a path alongside the value,
 * so the first one of the wrong kind or range ends the load with an InvalidCastError naming its
 * place. Both directions spell the keys separately and must agree, because members the reader does
 * not look for are ignored.
 */
#include "game/core/save/PlayerProgressJson.h"

#include <cfloat>
#include <cmath>
#include <limits>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Errors.h"
#include "engine/text/EnumNames.h"
#include "game/core/save/PlayerProgress.h"

namespace lawn {

using nlohmann::json;

namespace {

using AreaData = PlayerProgress::AreasData::AreaData;
using MissionData = PlayerProgress::MissionsData::MissionData;
using BoosterData = PlayerProgress::BoostersData::BoosterData;
using WorkerData = CharactersFactoryData::WorkerData;

// ---- writing ----

json Float(float value) {
    // JSON has no notation for these values and the library would print them as null, so they are
    // stored as text.
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    return static_cast<double>(value);  // widening is exact, and so is the way back
}

// Stored by number: renaming a member leaves existing saves readable, renumbering it changes their
// meaning.
template <class E>
json Enum(E value) {
    return static_cast<std::int32_t>(value);
}

// The library turns a braced list of pairs that start with strings into an object, here one with
// the members Ticks and Kind; the other writers rely on the same rule.
json Date(const engine::DateTime& date) {
    return json{{"Ticks", date.Ticks()}, {"Kind", static_cast<std::int32_t>(date.Kind())}};
}

template <class T, class F>
json List(const std::vector<std::unique_ptr<T>>& entries, F write) {
    // Starting from an explicit array makes an empty list come out as [] and not as null, which
    // ReadList would refuse. Entries keep their order, and none may be null.
    json out = json::array();
    for (auto& entry : entries) out.push_back(write(*entry));
    return out;
}

// Positions and colours are stored as bare arrays, so component order is part of the format:
// ReadWorker takes x, y, z and r, g, b, a by index.
json Write(const WorkerData& worker) {
    return json{{"Id", worker.Id},
                {"IsUnboxed", worker.IsUnboxed},
                {"Position", json::array({Float(worker.Position.x), Float(worker.Position.y), Float(worker.Position.z)})},
                {"BrushColor", json::array({Float(worker.BrushColor.r), Float(worker.BrushColor.g), Float(worker.BrushColor.b),
                                            Float(worker.BrushColor.a)})},
                {"CurrentPaintedPixelsCountPerReward", worker.CurrentPaintedPixelsCountPerReward}};
}

json Write(const CharactersFactoryData& factory) {
    // The lambda is needed because Write is overloaded: its bare name would not tell List which
    // function to take.
    return json{{"Id", Enum(factory.Id)},
                {"UpgradeLevel", factory.UpgradeLevel},
                {"WorkersData", List(factory.WorkersData, [](const WorkerData& w) { return Write(w); })}};
}

json Write(const AreaData& area) {
    json blocks = json::array();
    for (std::int32_t id : area.RewardedBlocks) blocks.push_back(id);
    return json{{"Id", Enum(area.Id)},
                {"CurrentState", Enum(area.CurrentState)},
                {"CharactersFactoriesData", List(area.CharactersFactoriesData, [](const CharactersFactoryData& f) { return Write(f); })},
                {"RewardedBlocks", std::move(blocks)},
                {"ClearsCount", area.ClearsCount}};
}

json Write(const BoosterData& booster) {
    return json{{"Id", Enum(booster.Id)},
                {"IsUnlocked", booster.IsUnlocked.Value()},
                {"ActiveTime", Float(booster.ActiveTime.Value())},
                {"RecoveryTime", Float(booster.RecoveryTime.Value())},
                {"RecoveryStartTime", Date(booster.RecoveryStartTime)}};
}

template <class T, class F>
json Optional(const std::unique_ptr<T>& record, F write) {
    return record ? write(*record) : json(nullptr);
}

// ---- reading ----

[[noreturn]] void Fail(const std::string& path, const std::string& expected) {
    // Text in the Id of the third area gives: PlayerProgress: 'Areas.AreasDataList[2].Id' should
    // be an integer from -2147483648 to 2147483647. Being noreturn, this lets the readers end in a
    // call to it without returning a value.
    throw engine::InvalidCastError("PlayerProgress: '" + path + "' should be " + expected);
}

// The root has an empty path, so the key "Areas" gives "Areas" with no leading dot; adding
// "AreasDataList" and then index 2 gives "Areas.AreasDataList[2]".
std::string At(const std::string& path, const char* key) { return path.empty() ? key : path + "." + key; }
std::string At(const std::string& path, std::size_t index) { return path + "[" + std::to_string(index) + "]"; }

const json& Object(const json& value, const std::string& path) {
    if (!value.is_object()) Fail(path.empty() ? "the record" : path, "an object");
    return value;
}

const json& Array(const json& value, const std::string& path) {
    if (!value.is_array()) Fail(path, "an array");
    return value;
}

// The member, or nullptr when the object does not have it.
const json* Member(const json& object, const char* key) {
    auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

// `lo` must not be above 0 and `hi` not below it: the unsigned branch compares with `hi` alone,
// and casting a negative `hi` would give a huge limit. Numbers held as floating point, such as
// 3.0, are refused.
std::int64_t Integer(const json& value, const std::string& path, std::int64_t lo, std::int64_t hi) {
    // Tested first because is_number_integer is also true for unsigned values, and reading one
    // above the signed 64-bit maximum as signed would turn it negative. With `hi` 2147483647,
    // 3000000000 falls out of this branch to Fail.
    if (value.is_number_unsigned()) {
        const auto v = value.get<std::uint64_t>();
        if (v <= static_cast<std::uint64_t>(hi)) return static_cast<std::int64_t>(v);
    } else if (value.is_number_integer()) {
        const auto v = value.get<std::int64_t>();
        if (v >= lo && v <= hi) return v;
    }
    Fail(path, "an integer from " + std::to_string(lo) + " to " + std::to_string(hi));
}

std::int32_t Int32(const json& value, const std::string& path) {
    return static_cast<std::int32_t>(
        Integer(value, path, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

std::uint64_t UInt64(const json& value, const std::string& path) {
    // Integer returns a signed value and could not carry the upper half of this range, hence the
    // separate reader.
    if (value.is_number_unsigned()) return value.get<std::uint64_t>();
    // A non-negative number may still be held as signed, for instance in JSON built in memory from
    // an int.
    if (value.is_number_integer() && value.get<std::int64_t>() >= 0) return static_cast<std::uint64_t>(value.get<std::int64_t>());
    Fail(path, "a whole number from 0 to 18446744073709551615");
}

bool Bool(const json& value, const std::string& path) {
    if (!value.is_boolean()) Fail(path, "true or false");
    return value.get<bool>();
}

// Every float of the record is a position, a colour, a hue or a duration: a non-finite one (which
// the writer can store) would break whatever reads it, so it is refused like a value of the
// wrong kind.
float Float(const json& value, const std::string& path) {
    if (value.is_number()) {
        // The range is checked on the double, before the cast, because converting a double beyond
        // the float range is undefined. NaN fails the comparison too. Integers count as numbers
        // here, so 0 is read as 0.0.
        const double v = value.get<double>();
        if (std::fabs(v) <= static_cast<double>(FLT_MAX)) return static_cast<float>(v);
    }
    Fail(path, "a finite single-precision number");
}

// A number that is no member of the enumeration would leave its reader without a case.
template <class E>
E EnumOf(const json& value, const std::string& path) {
    // For AreaData::State, 2 reads as Bought, while 3 fits in 32 bits but is no member and is
    // refused.
    const auto member = static_cast<E>(Int32(value, path));
    if (!engine::IsDefined(member)) Fail(path, "one of the " + std::to_string(engine::EnumMembers<E>().size()) + " known values");
    return member;
}

// An empty object reads as 0 ticks of kind 0. Both numbers are limited before the date is built,
// so the constructor gets ticks from 0 to MaxTicks and a kind from 0 to 2.
engine::DateTime DateOf(const json& value, const std::string& path) {
    Object(value, path);
    std::int64_t ticks = 0;
    std::int32_t kind = 0;
    if (const json* v = Member(value, "Ticks")) ticks = Integer(*v, At(path, "Ticks"), 0, engine::DateTime::MaxTicks);
    if (const json* v = Member(value, "Kind")) kind = static_cast<std::int32_t>(Integer(*v, At(path, "Kind"), 0, 2));
    return engine::DateTime(ticks, static_cast<engine::DateTimeKind>(kind));
}

// Reads `key` of `object` through `read` when present; leaves `target` as it is otherwise.
template <class T, class F>
void Read(const json& object, const std::string& path, const char* key, T& target, F read) {
    // A present null is not the same as an absent member: it goes to `read`, and the scalar
    // readers refuse it. If `read` throws, `target` has not been assigned.
    if (const json* v = Member(object, key)) target = read(*v, At(path, key));
}

void ReadInt32(const json& o, const std::string& p, const char* k, std::int32_t& t) { Read(o, p, k, t, Int32); }
void ReadBool(const json& o, const std::string& p, const char* k, bool& t) { Read(o, p, k, t, Bool); }
void ReadUInt64(const json& o, const std::string& p, const char* k, std::uint64_t& t) { Read(o, p, k, t, UInt64); }
void ReadFloat(const json& o, const std::string& p, const char* k, float& t) {
    // The cast picks the reader, since Float also names the writer and the template could not
    // choose between them.
    Read(o, p, k, t, static_cast<float (*)(const json&, const std::string&)>(Float));
}

// Reads a list member into `entries`, replacing what they held, when the member is present.
template <class T, class F>
void ReadList(const json& object, const std::string& path, const char* key, std::vector<std::unique_ptr<T>>& entries, F read) {
    const json* list = Member(object, key);
    if (!list) return;
    const std::string listPath = At(path, key);
    Array(*list, listPath);
    // AreasData is built with Area1 already in it; without this a saved Area1 would come second,
    // hidden from look-ups that take the first match.
    entries.clear();
    for (std::size_t i = 0; i < list->size(); ++i) {
        const std::string entryPath = At(listPath, i);
        // Object refuses null elements, so the list ends up without null pointers, which FindById
        // and the writers depend on.
        entries.push_back(read(Object((*list)[i], entryPath), entryPath));
    }
}

std::vector<float> Floats(const json& value, const std::string& path, std::size_t count) {
    Array(value, path);
    // The exact count lets callers index the result without checking its size again.
    if (value.size() != count) Fail(path, "an array of " + std::to_string(count) + " numbers");
    std::vector<float> out;
    for (std::size_t i = 0; i < count; ++i) out.push_back(Float(value[i], At(path, i)));
    return out;
}

std::unique_ptr<WorkerData> ReadWorker(const json& o, const std::string& p) {
    auto worker = std::make_unique<WorkerData>();
    ReadInt32(o, p, "Id", worker->Id);
    ReadBool(o, p, "IsUnboxed", worker->IsUnboxed);
    if (const json* v = Member(o, "Position")) {
        auto f = Floats(*v, At(p, "Position"), 3);
        worker->Position = engine::Vector3(f[0], f[1], f[2]);
    }
    if (const json* v = Member(o, "BrushColor")) {
        auto f = Floats(*v, At(p, "BrushColor"), 4);
        worker->BrushColor = engine::Color(f[0], f[1], f[2], f[3]);
    }
    ReadInt32(o, p, "CurrentPaintedPixelsCountPerReward", worker->CurrentPaintedPixelsCountPerReward);
    return worker;
}

std::unique_ptr<CharactersFactoryData> ReadFactory(const json& o, const std::string& p) {
    // Read before the entry exists because the constructor takes the id; None remains when the
    // save has no Id.
    BuildingId id = BuildingId::None;
    Read(o, p, "Id", id, EnumOf<BuildingId>);
    auto factory = std::make_unique<CharactersFactoryData>(id);
    ReadInt32(o, p, "UpgradeLevel", factory->UpgradeLevel);
    ReadList(o, p, "WorkersData", factory->WorkersData, ReadWorker);
    return factory;
}

std::unique_ptr<AreaData> ReadArea(const json& o, const std::string& p) {
    AreaId id = AreaId::None;
    AreaData::State state = AreaData::State::Locked;
    Read(o, p, "Id", id, EnumOf<AreaId>);
    Read(o, p, "CurrentState", state, EnumOf<AreaData::State>);
    auto area = std::make_unique<AreaData>(id, state);
    ReadList(o, p, "CharactersFactoriesData", area->CharactersFactoriesData, ReadFactory);
    if (const json* blocks = Member(o, "RewardedBlocks")) {
        const std::string path = At(p, "RewardedBlocks");
        Array(*blocks, path);
        for (std::size_t i = 0; i < blocks->size(); ++i) area->RewardedBlocks.insert(Int32((*blocks)[i], At(path, i)));
    }
    ReadInt32(o, p, "ClearsCount", area->ClearsCount);
    return area;
}

std::unique_ptr<MissionData> ReadMission(const json& o, const std::string& p) {
    // Without an Id member the value stays at the enumeration's zero.
    MissionId id{};
    std::int32_t steps = 0;
    Read(o, p, "Id", id, EnumOf<MissionId>);
    ReadInt32(o, p, "CompletedSteps", steps);
    // The constructor takes the count directly, so loading raises no change event.
    return std::make_unique<MissionData>(id, steps);
}

std::unique_ptr<BoosterData> ReadBooster(const json& o, const std::string& p) {
    auto booster = std::make_unique<BoosterData>();
    Read(o, p, "Id", booster->Id, EnumOf<BoosterId>);
    // Plain locals are filled first because Read assigns through a reference, which the reactive
    // fields do not hand out. SetSilent then stores the values without raising OnChanged.
    bool unlocked = false;
    float active = 0.0f, recovery = 0.0f;
    ReadBool(o, p, "IsUnlocked", unlocked);
    ReadFloat(o, p, "ActiveTime", active);
    ReadFloat(o, p, "RecoveryTime", recovery);
    booster->IsUnlocked.SetSilent(unlocked);
    booster->ActiveTime.SetSilent(active);
    booster->RecoveryTime.SetSilent(recovery);
    Read(o, p, "RecoveryStartTime", booster->RecoveryStartTime, DateOf);
    return booster;
}

std::unique_ptr<PlayerProgress::CurrenciesData> ReadCurrencies(const json& o, const std::string& p) {
    auto currencies = std::make_unique<PlayerProgress::CurrenciesData>();
    ReadUInt64(o, p, "BillsAmount", currencies->BillsAmount);
    ReadUInt64(o, p, "IntelAmount", currencies->IntelAmount);
    ReadUInt64(o, p, "GemsAmount", currencies->GemsAmount);
    ReadUInt64(o, p, "ExperienceAmount", currencies->ExperienceAmount);
    return currencies;
}

std::unique_ptr<PlayerProgress::TutorialsData> ReadTutorials(const json& o, const std::string& p) {
    auto tutorials = std::make_unique<PlayerProgress::TutorialsData>();
    if (const json* list = Member(o, "CompletedTutorials")) {
        const std::string path = At(p, "CompletedTutorials");
        Array(*list, path);
        for (std::size_t i = 0; i < list->size(); ++i)
            tutorials->CompletedTutorials.push_back(EnumOf<TutorialId>((*list)[i], At(path, i)));
    }
    return tutorials;
}

std::unique_ptr<GlobalUpgradesData> ReadGlobalUpgrades(const json& o, const std::string& p) {
    auto upgrades = std::make_unique<GlobalUpgradesData>();
    ReadList(o, p, "UpgradesData", upgrades->UpgradesData, [](const json& e, const std::string& ep) {
        GlobalUpgradeId id = GlobalUpgradeId::None;
        Read(e, ep, "Id", id, EnumOf<GlobalUpgradeId>);
        auto entry = std::make_unique<GlobalUpgradesData::GlobalUpgradeData>(id);
        ReadBool(e, ep, "IsBought", entry->IsBought);
        return entry;
    });
    return upgrades;
}

std::unique_ptr<PlayerProgress::AreasData> ReadAreas(const json& o, const std::string& p) {
    auto areas = std::make_unique<PlayerProgress::AreasData>();
    // The new AreasData already holds Area1 as bought. An absent list keeps that entry, a stored
    // one replaces it, and a stored empty list leaves no areas at all.
    ReadList(o, p, "AreasDataList", areas->AreasDataList, ReadArea);
    ReadBool(o, p, "IsFirstAreaStarted", areas->IsFirstAreaStarted);
    return areas;
}

std::unique_ptr<PlayerProgress::MissionsData> ReadMissions(const json& o, const std::string& p) {
    // A load makes a new object with no subscribers on OnMissionDataChanged, so listeners of an
    // earlier record have to subscribe again.
    auto missions = std::make_unique<PlayerProgress::MissionsData>();
    ReadList(o, p, "MissionsDataList", missions->MissionsDataList, ReadMission);
    return missions;
}

std::unique_ptr<PlayerProgress::BoostersData> ReadBoosters(const json& o, const std::string& p) {
    auto boosters = std::make_unique<PlayerProgress::BoostersData>();
    ReadList(o, p, "Boosters", boosters->Boosters, ReadBooster);
    return boosters;
}

// A sub-record: empty when absent or null, else read from its object.
template <class T, class F>
void ReadRecord(const json& object, const char* key, std::unique_ptr<T>& target, F read) {
    const json* v = Member(object, key);
    if (!v || v->is_null()) {
        // The default record comes with five sub-records filled in. Resetting keeps "missing in
        // the save" distinct from a default, so users of the result must expect nullptr until the
        // progress manager completes it.
        target.reset();
        return;
    }
    // Sub-records sit at the top level, so the key alone is the path. The old object is replaced
    // only after reading has succeeded.
    target = read(Object(*v, key), key);
}

}  // namespace

json ToJson(const PlayerProgress& progress) {
    json out = json::object();
    out["CurrentLevelNumber"] = progress.CurrentLevelNumber;
    out["CurrentLevelIndex"] = progress.CurrentLevelIndex;
    out["IsVibroEnabled"] = progress.IsVibroEnabled;
    out["IsSoundEnabled"] = progress.IsSoundEnabled;
    out["IsIntroPlayed"] = progress.IsIntroPlayed;
    out["UniqueColorGeneratorHue"] = Float(progress.UniqueColorGeneratorHue);
    out["Currencies"] = Optional(progress.Currencies, [](const PlayerProgress::CurrenciesData& c) {
        return json{{"BillsAmount", c.BillsAmount},
                    {"IntelAmount", c.IntelAmount},
                    {"GemsAmount", c.GemsAmount},
                    {"ExperienceAmount", c.ExperienceAmount}};
    });
    out["Tutorials"] = Optional(progress.Tutorials, [](const PlayerProgress::TutorialsData& t) {
        json ids = json::array();
        for (TutorialId id : t.CompletedTutorials) ids.push_back(Enum(id));
        return json{{"CompletedTutorials", std::move(ids)}};
    });
    out["GlobalUpgrades"] = Optional(progress.GlobalUpgrades, [](const GlobalUpgradesData& g) {
        return json{{"UpgradesData", List(g.UpgradesData, [](const GlobalUpgradesData::GlobalUpgradeData& u) {
                         return json{{"Id", Enum(u.Id)}, {"IsBought", u.IsBought}};
                     })}};
    });
    out["Areas"] = Optional(progress.Areas, [](const PlayerProgress::AreasData& a) {
        return json{{"AreasDataList", List(a.AreasDataList, [](const AreaData& area) { return Write(area); })},
                    {"IsFirstAreaStarted", a.IsFirstAreaStarted}};
    });
    out["Missions"] = Optional(progress.Missions, [](const PlayerProgress::MissionsData& m) {
        return json{{"MissionsDataList", List(m.MissionsDataList, [](const MissionData& mission) {
                         return json{{"Id", Enum(mission.Id)}, {"CompletedSteps", mission.CompletedSteps.Value()}};
                     })}};
    });
    // Comes out as null for a record fresh from its constructor, which leaves Boosters empty.
    out["Boosters"] = Optional(progress.Boosters, [](const PlayerProgress::BoostersData& b) {
        return json{{"Boosters", List(b.Boosters, [](const BoosterData& booster) { return Write(booster); })}};
    });
    return out;
}

// Fills a local record: a bad member throws before anything is returned, so the caller gets a
// whole record or none.
PlayerProgress FromJson(const json& data) {
    const std::string root;
    Object(data, root);
    // Level number 1 is what remains when the save has no CurrentLevelNumber.
    PlayerProgress progress(1);
    ReadInt32(data, root, "CurrentLevelNumber", progress.CurrentLevelNumber);
    ReadInt32(data, root, "CurrentLevelIndex", progress.CurrentLevelIndex);
    ReadBool(data, root, "IsVibroEnabled", progress.IsVibroEnabled);
    ReadBool(data, root, "IsSoundEnabled", progress.IsSoundEnabled);
    ReadBool(data, root, "IsIntroPlayed", progress.IsIntroPlayed);
    ReadFloat(data, root, "UniqueColorGeneratorHue", progress.UniqueColorGeneratorHue);
    ReadRecord(data, "Currencies", progress.Currencies, ReadCurrencies);
    ReadRecord(data, "Tutorials", progress.Tutorials, ReadTutorials);
    ReadRecord(data, "GlobalUpgrades", progress.GlobalUpgrades, ReadGlobalUpgrades);
    ReadRecord(data, "Areas", progress.Areas, ReadAreas);
    ReadRecord(data, "Missions", progress.Missions, ReadMissions);
    ReadRecord(data, "Boosters", progress.Boosters, ReadBoosters);
    // The record can be moved but not copied because of its unique_ptrs; sub-records and entries
    // keep their addresses through a move.
    return progress;
}

}  // namespace lawn
