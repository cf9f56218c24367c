/*
 * Takes a snapshot of the game through the service locator and compares it with what earlier
 * snapshots left behind, turning the differences into milestones, income and waiting times.
 * ReadFacts builds the snapshot from the save record, the configs and the live city, or gives
 * nothing while a needed service or record is absent. Sample then works out what was spent since
 * the previous look, adds it to the change in balance to get the income, and stores the new
 * standing last, because the comparisons before that point need the old one. Summary formats the
 * accumulated figures and reads nothing from the game.
 */
#include "app/runner/Timeline.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

#include "engine/text/EnumNames.h"
#include "game/city/Map.h"
#include "game/city/MapConfig.h"
#include "game/city/buildings/UpgradeableBuilding.h"
#include "game/core/currencies/CurrencyId.h"
#include "game/city/map/Area.h"
#include "game/core/configs/IConfigsProvider.h"
#include "game/core/currencies/ICurrencyManager.h"
#include "game/core/factory/IGameFactory.h"
#include "game/core/save/IPlayerProgressManager.h"
#include "game/core/services/ServicesLocator.h"
#include "game/progression/IMissionsManager.h"
#include "game/progression/globalupgrades/GlobalUpgradeAreaUnlockConfig.h"
#include "game/progression/globalupgrades/GlobalUpgradeBuildingUnlockConfig.h"
#include "game/progression/globalupgrades/GlobalUpgradesConfig.h"
#include "game/progression/missions/MissionConfig.h"
#include "game/progression/missions/MissionsConfig.h"
#include "game/tutorials/TutorialsConfig.h"

namespace lawn::app {

namespace {

using AreaState = PlayerProgress::AreasData::AreaData::State;

// What the game holds now, in the detail the milestones need.
struct Facts {
    // The counts that outlive the snapshot: Sample copies them into `last`, while the maps below
    // serve a single look.
    Timeline::Standing standing;
    // Bought upgrade ids with their configs' titles.
    std::map<int, std::string> bought;
    // The maps are keyed by the enum ids cast to int, the same keys the Timeline's own sets and
    // maps use between looks.
    std::map<int, AreaState> areaStates;
    std::map<int, std::string> areaNames;
    std::map<int, int> clearings;
    // Offices at their top level, with their names and that level.
    std::map<int, std::pair<std::string, int>> officesAtTop;
    std::map<int, std::string> missionsDone;
    // Office levels with the offices' configs, for what a level cost.
    std::map<int, std::pair<int, const CharactersFactoryConfig*>> officeLevels;
    // Borrowed from the configs provider and set by ReadUpgrades; ReadAreas and Sample dereference
    // it without a check.
    const GlobalUpgradesConfig* upgrades = nullptr;
};

// Borrowed pointers, looked up afresh for each snapshot. When Find returns a value, none of them
// is null.
struct Services {
    IPlayerProgressManager* progress = nullptr;
    IConfigsProvider* configs = nullptr;
    ICurrencyManager* currencies = nullptr;
    IMissionsManager* missions = nullptr;
    Map* map = nullptr;
};

// All or nothing: one absent service, map or progress record gives nullopt, so the readers that
// follow need no null checks on the services.
std::optional<Services> Find() {
    ServicesLocator* locator = ServicesLocator::Instance();
    if (!locator) return std::nullopt;
    Services s{locator->GetService<IPlayerProgressManager>(), locator->GetService<IConfigsProvider>(),
               locator->GetService<ICurrencyManager>(), locator->GetService<IMissionsManager>(), nullptr};
    auto* factory = locator->GetService<IGameFactory>();
    s.map = factory ? factory->Map() : nullptr;
    // The order matters: `progress` is tested first, since the last test calls through it.
    if (!s.progress || !s.configs || !s.currencies || !s.missions || !s.map || !s.progress->PlayerProgress())
        return std::nullopt;
    return s;
}

// A price without a Bills entry counts as 0, so costs in other currencies stay out of the Bills
// totals.
std::uint64_t BillsOf(const Price& price) {
    const Currency* bills = price.Find(CurrencyId::Bills);
    return bills ? bills->Amount() : 0;
}

// Null when the area's record has no entry for the office; ReadAreas then takes the office to be
// at level 1. The result points into the save record and is not owned by the caller.
const CharactersFactoryData* SavedOffice(const PlayerProgress::AreasData::AreaData& area, BuildingId id) {
    for (const auto& office : area.CharactersFactoriesData)
        if (office->Id == id) return office.get();
    return nullptr;
}

// Counts the configured upgrades and splits them into bought ones, kept with their titles, and the
// rest, whose price goes into billsToSpend. An upgrade with no saved data is treated as not
// bought.
void ReadUpgrades(const Services& s, const PlayerProgress& progress, Facts& facts) {
    facts.upgrades = s.configs->GetConfig<GlobalUpgradesConfig>();
    for (const GlobalUpgradeConfig* config : facts.upgrades->Configs) {
        if (!config) continue;
        ++facts.standing.upgrades;
        const auto* saved = progress.GlobalUpgrades->GetUpgradeData(config->Id);
        if (!saved || !saved->IsBought) {
            facts.standing.billsToSpend += BillsOf(config->Price);
            continue;
        }
        ++facts.standing.upgradesBought;
        facts.bought[static_cast<int>(config->Id)] = config->Title();
    }
}

// An area counts when the player owns it or an upgrade can buy it.
bool Buyable(const GlobalUpgradesConfig& upgrades, AreaId id) {
    // A null entry or another kind of upgrade makes the cast give null and is passed over.
    for (const GlobalUpgradeConfig* config : upgrades.Configs)
        if (const auto* unlock = dynamic_cast<const GlobalUpgradeAreaUnlockConfig*>(config); unlock && unlock->AreaId == id)
            return true;
    return false;
}

// Needs ReadUpgrades to have run, because Buyable goes through facts.upgrades. Areas without a
// save record are left out entirely, their offices included.
void ReadAreas(const Services& s, const PlayerProgress& progress, Facts& facts) {
    const auto* mapConfig = s.configs->GetConfig<MapConfig>();
    for (const AreaConfig& config : mapConfig->Configs) {
        const auto* area = progress.Areas->GetAreaData(config.Id);
        if (!area) continue;
        const int id = static_cast<int>(config.Id);
        facts.areaStates[id] = area->CurrentState;
        facts.areaNames[id] = config.Name;
        facts.clearings[id] = area->ClearsCount;
        facts.standing.clearings += area->ClearsCount;
        // An area that is neither owned nor sold by an upgrade stays out of the total; otherwise
        // Complete could wait for an area that cannot be had. Its state and clearings are still
        // recorded above.
        if (area->CurrentState == AreaState::Bought || Buyable(*facts.upgrades, config.Id)) {
            ++facts.standing.areas;
            if (area->CurrentState == AreaState::Bought) ++facts.standing.areasBought;
            if (area->CurrentState == AreaState::Bought && area->ClearsCount > 0) ++facts.standing.areasDone;
        }
        for (const CharactersFactoryConfig& office : config.CharactersFactoriesConfigs) {
            const CharactersFactoryData* saved = SavedOffice(*area, office.BuildingId);
            const int level = saved ? saved->UpgradeLevel : 1;
            ++facts.standing.offices;
            facts.standing.officeLevels += level;
            facts.officeLevels[static_cast<int>(office.BuildingId)] = {level, &office};
            // Evaluate(n) is taken as the price of going from level n to n + 1. An office at level
            // 3 with a maximum of 5 adds Evaluate(3) and Evaluate(4); one at its maximum adds
            // nothing.
            for (int next = level; next < office.GetMaxLevel(); ++next)
                facts.standing.billsToSpend += BillsOf(office.Price.Evaluate(next));
            if (level >= office.GetMaxLevel()) {
                ++facts.standing.officesAtTop;
                facts.officesAtTop[static_cast<int>(office.BuildingId)] = {office.BuildingName, level};
            }
        }
    }
}

// Missions are judged by the missions manager and tutorials by the save record, each against its
// configured list. Null mission entries are not counted, so they cannot keep the total out of
// reach.
void ReadGoals(const Services& s, const PlayerProgress& progress, Facts& facts) {
    for (const MissionConfig* config : s.missions->GetMissionsConfig()->Configs) {
        if (!config) continue;
        ++facts.standing.missions;
        if (s.missions->IsMissionCompleted(config->Id)) {
            ++facts.standing.missionsDone;
            facts.missionsDone[static_cast<int>(config->Id)] = config->Description;
        }
    }
    for (const auto& [id, config] : s.configs->GetConfig<TutorialsConfig>()->Configs) {
        ++facts.standing.tutorials;
        if (progress.Tutorials->IsTutorialCompleted(id)) ++facts.standing.tutorialsDone;
    }
}

// Looks at the live buildings rather than the save record, since whether an office can be upgraded
// is answered by the building itself. The cheaper-to-ask upgrade question comes first and ends the
// search on a yes.
bool AnythingAffordable(const Services& s) {
    if (s.currencies->CanBuyAnyGlobalUpgrade()) return true;
    for (const auto& area : s.map->Areas)
        if (area)
            for (const auto& building : area->Buildings())
                if (auto* office = dynamic_cast<UpgradeableBuilding*>(building.Get()); office && !office->IsLocked &&
                                                                                     office->CanUpgrade())
                    return true;
    return false;
}

// Checks the parts of the save record that the readers dereference before any of them runs, so a
// half-built record gives no snapshot instead of a partial one.
std::optional<Facts> ReadFacts() {
    const std::optional<Services> services = Find();
    if (!services) return std::nullopt;
    const PlayerProgress& progress = *services->progress->PlayerProgress();
    if (!progress.GlobalUpgrades || !progress.Areas || !progress.Tutorials || !progress.Currencies) return std::nullopt;
    Facts facts;
    // This goes before ReadAreas, which relies on the upgrades config stored here.
    ReadUpgrades(*services, progress, facts);
    ReadAreas(*services, progress, facts);
    ReadGoals(*services, progress, facts);
    facts.standing.affordable = AnythingAffordable(*services);
    facts.standing.bills = progress.Currencies->BillsAmount;
    return facts;
}

}  // namespace

// Compares counts pairwise, so a category with no entries counts as finished. Areas are measured
// by areasDone: owning an area is not enough, it must have been cleared too.
bool Timeline::Standing::Complete() const {
    return upgradesBought == upgrades && officesAtTop == offices && areasDone == areas && missionsDone == missions &&
           tutorialsDone == tutorials;
}

// Sums office levels rather than offices at the top, so a single level already moves the figure.
// Sample compares two of these sums to see a purchase that left nothing affordable on either side
// of it.
long Timeline::Standing::Progress() const {
    return static_cast<long>(upgradesBought) + officeLevels + clearings + missionsDone + tutorialsDone;
}

std::optional<Timeline::Standing> Timeline::Read() {
    std::optional<Facts> facts = ReadFacts();
    if (!facts) return std::nullopt;
    return facts->standing;
}

// `what` is moved into `fresh` first, and the kept copy is made from there; after the move the
// parameter no longer holds the text.
void Timeline::Note(double seconds, std::string what, std::vector<Milestone>& fresh) {
    fresh.push_back({seconds, std::move(what)});
    milestones.push_back(fresh.back());
}

// Meant to be called with `seconds` rising from call to call, as waits and windows are computed
// from it. A look without a snapshot returns empty and changes no state, so the next one compares
// with the last good standing.
std::vector<Timeline::Milestone> Timeline::Sample(double seconds) {
    std::vector<Milestone> fresh;
    std::optional<Facts> facts = ReadFacts();
    if (!facts) return fresh;
    const Standing& now = facts->standing;

    if (now.affordable && !affordableSeen) Note(seconds, "first purchase affordable", fresh);
    affordableSeen = affordableSeen || now.affordable;
    // Bills that left the balance since the previous look, rebuilt from the purchases found, so
    // that spending does not hide income.
    std::uint64_t spent = 0;
    for (const auto& [id, office] : facts->officeLevels) {
        const auto known = officeLevels.find(id);
        // Sums the steps taken since the last look: from level 2 to 4 it adds Evaluate(2) and
        // Evaluate(3). An office seen for the first time starts at its present level and adds
        // nothing.
        for (int level = known == officeLevels.end() ? office.first : known->second; level < office.first; ++level)
            spent += BillsOf(office.second->Price.Evaluate(level));
        officeLevels[id] = office.first;
    }
    for (const auto& [id, title] : facts->bought) {
        // The insert doubles as the test for news: it fails for an upgrade already known, which is
        // then skipped.
        if (!bought.insert(id).second) continue;
        const GlobalUpgradeConfig* config = facts->upgrades->GetConfig(static_cast<GlobalUpgradeId>(id));
        // On the first look there is no earlier balance to compare with, so upgrades already owned
        // are not counted as spending.
        if (config && last) spent += BillsOf(config->Price);
        const bool unlock = dynamic_cast<const GlobalUpgradeBuildingUnlockConfig*>(config) ||
                            dynamic_cast<const GlobalUpgradeAreaUnlockConfig*>(config);
        const int count = static_cast<int>(bought.size());
        // Unlocks are noted whatever their number; the others at the first, each tenth and the
        // last. With 25 upgrades and no unlocks that is 1, 10, 20 and 25.
        if (unlock || count == 1 || count % 10 == 0 || count == now.upgrades)
            Note(seconds, "global upgrade " + std::to_string(count) + "/" + std::to_string(now.upgrades) + " " +
                              std::string(engine::GetName(static_cast<GlobalUpgradeId>(id))) + ": " + title,
                 fresh);
    }
    if (last) {
        // Income is the new balance plus spending minus the old balance. With 100 before, 40 now
        // and 90 spent, that is 130 - 100 = 30. The min stops the unsigned subtraction from
        // wrapping when the balance fell by more than the known purchases; the income is then 0.
        earned += now.bills + spent - std::min(last->bills, now.bills + spent);
        // Despite its name this is the index of the income window: 299 seconds falls in window 0
        // and 300 in window 1.
        const int minute = static_cast<int>(seconds / kIncomeWindow);
        // Windows in which nothing was sampled are filled with 0, so the position in the list
        // still tells the time.
        if (static_cast<int>(incomeByWindow.size()) <= minute) incomeByWindow.resize(minute + 1, 0);
        incomeByWindow[minute] += now.bills + spent - std::min(last->bills, now.bills + spent);
    }
    for (const auto& [id, state] : facts->areaStates) {
        const auto known = areaStates.find(id);
        // The state at the first look is the starting point and makes no milestone; later changes
        // do.
        if (known != areaStates.end() && known->second != static_cast<int>(state))
            Note(seconds, facts->areaNames[id] + " " + std::string(engine::GetName(state)), fresh);
        areaStates[id] = static_cast<int>(state);
        if (facts->clearings[id] > 0 && clearedAreas.insert(id).second)
            Note(seconds, facts->areaNames[id] + " cleared for the first time", fresh);
    }
    for (const auto& [id, office] : facts->officesAtTop)
        if (officesAtTop.insert(id).second)
            Note(seconds, office.first + " at its top level, " + std::to_string(office.second), fresh);
    for (const auto& [id, description] : facts->missionsDone)
        if (missionsDone.insert(id).second) Note(seconds, "mission done: " + description, fresh);
    if (now.tutorialsDone == now.tutorials && !tutorialsDoneSeen) Note(seconds, "every tutorial done", fresh);
    tutorialsDoneSeen = tutorialsDoneSeen || now.tutorialsDone == now.tutorials;

    // Peak, surplus and waiting are frozen once the content has run out. The look that finds the
    // end still passes through here, so its balance counts towards the peak.
    if (!endOfContent) {
        if (now.Complete()) {
            endOfContent = seconds;
            Note(seconds, "end of the content: nothing left to buy", fresh);
        }
        if (now.bills > peakBills) {
            peakBills = now.bills;
            peakBillsAt = seconds;
        }
        // The comparison guards the unsigned subtraction. Holding 500 with 300 left to spend gives
        // a surplus of 200.
        if (now.bills > now.billsToSpend) surplus = std::max(surplus, now.bills - now.billsToSpend);
        // A wait ends with anything to buy, and with any purchase (the player may spend a
        // balance as it arrives between two looks).
        const bool moved = last && now.Progress() > last->Progress();
        // The end of the content also closes a wait, as having nothing to buy is then expected.
        if (now.affordable || moved || endOfContent) {
            waitingSince.reset();
        } else if (!waitingSince) {
            waitingSince = seconds;
        } else if (seconds - *waitingSince > longestWait) {
            // A wait is measured from the first look that found nothing to buy: looks at 10, 11
            // and 12 seconds make it 2 seconds long, starting at 10. It is updated while still
            // running, so a wait that never ends is reported too.
            longestWait = seconds - *waitingSince;
            longestWaitStart = *waitingSince;
        }
    }
    // Must stay after the comparisons above, which read the previous standing from `last`.
    last = now;
    return fresh;
}

// The standing line is left out if no look ever succeeded; the other lines are then printed with
// their starting values.
std::vector<std::string> Timeline::Summary() const {
    std::vector<std::string> lines;
    if (last) {
        const Standing& s = *last;
        lines.push_back("standing: upgrades " + std::to_string(s.upgradesBought) + "/" + std::to_string(s.upgrades) +
                        ", offices at top " + std::to_string(s.officesAtTop) + "/" + std::to_string(s.offices) +
                        ", areas bought and cleared " + std::to_string(s.areasDone) + "/" + std::to_string(s.areas) +
                        ", missions " + std::to_string(s.missionsDone) + "/" + std::to_string(s.missions) +
                        ", tutorials " + std::to_string(s.tutorialsDone) + "/" + std::to_string(s.tutorials) +
                        ", clearings " + std::to_string(s.clearings));
    }
    lines.push_back("end of the content: " + (endOfContent ? ClockText(*endOfContent) : std::string("not reached")));
    lines.push_back("longest wait with nothing to buy: " + ClockText(longestWait) + " from " + ClockText(longestWaitStart));
    lines.push_back("most Bills held before the end: " + std::to_string(peakBills) + " at " + ClockText(peakBillsAt));
    lines.push_back("Bills held beyond all that was left to buy, at most: " + std::to_string(surplus));
    std::string income = "Bills earned per " + std::to_string(static_cast<int>(kIncomeWindow / 60)) + " minutes:";
    for (std::uint64_t amount : incomeByWindow) income += " " + std::to_string(amount);
    lines.push_back(income);
    return lines;
}

std::string ClockText(double seconds) {
    // Rounding comes before the split into units, so 59.6 seconds reads 1:00 and not 0:60.
    // Negative times are shown as 0:00.
    const long whole = std::lround(std::max(0.0, seconds));
    char text[32];
    if (whole >= 3600)
        std::snprintf(text, sizeof text, "%ld:%02ld:%02ld", whole / 3600, whole / 60 % 60, whole % 60);
    else
        std::snprintf(text, sizeof text, "%ld:%02ld", whole / 60, whole % 60);
    return text;
}

}  // namespace lawn::app
