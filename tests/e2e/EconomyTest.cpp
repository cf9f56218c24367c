// The economy of a new game in the whole game, headless, with a plain player: whenever the Bills
// allow, it levels up the cheapest office it can or buys the cheapest global upgrade on offer,
// whichever costs less, and it taps every worker's box at once. The test prints the timeline
// and holds it to loose bounds, so a change of prices, incomes, speeds or layout that makes the
// early game drag (or a step that can no longer be reached) shows here.
//
// The start-up gate does not open in this build (the UI root is still missing), so the play
// state, which would let an unlocked office produce its first worker and the player tap its box,
// is not reached: the player makes those two calls itself, and the steps the initialization
// state takes once the map has started are taken by hand.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/text/EnumNames.h"
#include "game/city/LawnMowersDataProvider.h"
#include "game/city/Map.h"
#include "game/city/buildings/CharacterBoxTransformer.h"
#include "game/city/buildings/CharactersFactory.h"
#include "game/city/map/Area.h"
#include "game/city/map/Block.h"
#include "game/city/mowers/LawnMower.h"
#include "game/core/configs/IConfigsProvider.h"
#include "game/core/currencies/ICurrencyManager.h"
#include "game/core/services/ServicesLocator.h"
#include "game/progression/IGlobalUpgradesManager.h"
#include "game/progression/globalupgrades/GlobalUpgradesConfig.h"
#include "tests/e2e/WholeGameFixture.h"

namespace lawn::app {
namespace {

using State = PlayerProgress::AreasData::AreaData::State;

constexpr int kFramesPerSecond = GameHost::FramesPerSecond;
constexpr double kMinute = 60.0;
// The player looks at the city every tenth of a second.
constexpr long kPlayerStep = kFramesPerSecond / 10;

class EconomyTest : public WholeGameFixture {
protected:
    struct Event {
        double seconds;
        std::string what;
    };

    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(BootToPlay(3));
        auto* locator = host->Locator();
        upgradesManager = locator->GetService<IGlobalUpgradesManager>();
        currencies = locator->GetService<ICurrencyManager>();
        upgrades = locator->GetService<IConfigsProvider>()->GetConfig<GlobalUpgradesConfig>();
        ASSERT_NE(upgrades, nullptr);
    }

    std::set<CharactersFactory*> noted;

    double Now() const { return static_cast<double>(frame) / kFramesPerSecond; }
    void Note(const std::string& what) { timeline.push_back({Now(), what}); }

    std::vector<CharactersFactory*> Offices() const {
        std::vector<CharactersFactory*> offices;
        for (auto& area : map->Areas)
            for (auto& building : area->Buildings())
                if (auto* office = dynamic_cast<CharactersFactory*>(building.Get())) offices.push_back(office);
        return offices;
    }

    // What the player's taps would do: every box opened as soon as it lands (the offices bring
    // their first workers themselves once unlocked).
    void TendWorkers() {
        for (CharactersFactory* office : Offices()) {
            if (office->IsLocked) continue;
            if (!office->Characters().empty() && noted.insert(office).second)
                Note("first worker of " + engine::ToString(office->Id));
            for (auto& character : office->Characters()) {
                auto* mower = dynamic_cast<LawnMower*>(character.Get());
                if (mower && mower->BoxTransformer && !mower->BoxTransformer->IsUnpacked())
                    mower->BoxTransformer->Unpack();
            }
        }
    }

    static std::uint64_t BillsOf(const Price& price) {
        const Currency* bills = price.Find(CurrencyId::Bills);
        return bills ? bills->Amount() : 0;
    }

    bool IsOffered(const GlobalUpgradeConfig& config) {
        return upgradesManager->IsUpgradeAvailable(&config) &&
               !Progress().GlobalUpgrades->GetUpgradeData(config.Id)->IsBought;
    }

    // One purchase, the cheapest the Bills allow among the office levels and the upgrades on
    // offer; false when nothing is affordable.
    bool BuyCheapest() {
        std::optional<std::uint64_t> best;
        CharactersFactory* office = nullptr;
        const GlobalUpgradeConfig* upgrade = nullptr;
        for (CharactersFactory* each : Offices()) {
            if (each->IsLocked || !each->CanUpgrade()) continue;
            const std::uint64_t price = BillsOf(each->GetCurrentUpgradePrice());
            if (!best || price < *best) {
                best = price;
                office = each;
            }
        }
        for (const GlobalUpgradeConfig* config : upgrades->Configs) {
            if (!IsOffered(*config) || !currencies->CanBuy(config->Price)) continue;
            const std::uint64_t price = BillsOf(config->Price);
            if (!best || price < *best) {
                best = price;
                office = nullptr;
                upgrade = config;
            }
        }
        if (!best) return false;
        if (upgrade) {
            currencies->ReduceBalance(upgrade->Price);
            upgradesManager->ApplyNewUpgrade(upgrade->Id);
            Note("bought " + engine::ToString(upgrade->Id) + " for " + std::to_string(*best));
            upgradeTimes.push_back(Now());
        } else {
            const int from = office->UpgradeableBuildingData()->UpgradeLevel;
            office->LevelUp();
            if (office->UpgradeableBuildingData()->UpgradeLevel != from + 1) return false;
            ++levelUps;
        }
        return true;
    }

    bool AnyUpgradeAffordable() {
        for (const GlobalUpgradeConfig* config : upgrades->Configs)
            if (IsOffered(*config) && currencies->CanBuy(config->Price)) return true;
        return false;
    }

    void Print() const {
        std::printf("economy timeline (simulated seconds):\n");
        for (const Event& event : timeline) std::printf("  %7.1f  %s\n", event.seconds, event.what.c_str());
        std::printf("  office level-ups: %d\n", levelUps);
        for (CharactersFactory* office : Offices())
            std::printf("  %s: level %d, %zu workers%s\n", engine::ToString(office->Id).c_str(),
                        office->UpgradeableBuildingData()->UpgradeLevel, office->Characters().size(),
                        office->IsLocked ? ", locked" : "");
    }

    IGlobalUpgradesManager* upgradesManager = nullptr;
    ICurrencyManager* currencies = nullptr;
    GlobalUpgradesConfig* upgrades = nullptr;
    long frame = 0;
    int levelUps = 0;
    std::vector<Event> timeline;
    std::vector<double> upgradeTimes;
};

TEST_F(EconomyTest, ANewGameClearsItsFirstBlockAndAreaAndBuysTheSecondAreaInGoodTime) {
    std::optional<double> firstAffordable, firstBlock, firstArea, secondArea;
    auto blocks = Block::OnBlockGrassCleared().Subscribe([&](Block*) {
        if (firstBlock) return;
        firstBlock = Now();
        Note("first block cleared");
    });
    auto areas = Area::OnGrassCleared().Subscribe([&](Area* area) {
        Note(engine::ToString(area->Id) + " cleared");
        if (!firstArea && area->Id == AreaId::Area1) firstArea = Now();
    });

    const long lastFrame = static_cast<long>(16 * kMinute) * kFramesPerSecond;
    std::optional<long> stopAt;
    for (; frame < lastFrame && (!stopAt || frame < *stopAt); ++frame) {
        host->Frame();
        if (frame % kPlayerStep != 0) continue;
        TendWorkers();
        if (!firstAffordable && AnyUpgradeAffordable()) {
            firstAffordable = Now();
            Note("first upgrade affordable");
        }
        while (BuyCheapest()) {
        }
        if (!secondArea && Progress().Areas->GetAreaData(AreaId::Area2)->CurrentState == State::Bought) {
            secondArea = Now();
            Note("Area2 bought");
            stopAt = frame + static_cast<long>(kMinute) * kFramesPerSecond;  // its office sets to work
        }
    }
    Note("end, " + std::to_string(Bills()) + " Bills");
    Print();

    ASSERT_TRUE(firstAffordable && firstBlock && firstArea && secondArea);
    EXPECT_LT(*firstBlock, 90.0);
    EXPECT_LT(*firstAffordable, 2 * kMinute);
    EXPECT_LT(*firstArea, 8 * kMinute);
    EXPECT_LT(*secondArea, 15 * kMinute);
    EXPECT_GT(*secondArea, *firstArea);
    // Early on an upgrade comes within reach every minute or so: no long wait between the
    // purchases that lead to the second area.
    double previous = 0.0;
    for (double bought : upgradeTimes) {
        if (bought > *secondArea) break;
        EXPECT_LT(bought - previous, 3 * kMinute) << "a wait ending at " << bought << " s";
        previous = bought;
    }
    // Buying the second area opened its office, whose worker mows there.
    auto* office = dynamic_cast<CharactersFactory*>(map->GetBuilding(BuildingId::LawnMowersOffice4));
    ASSERT_NE(office, nullptr);
    EXPECT_EQ(office->Area()->Id, AreaId::Area2);
    ASSERT_FALSE(office->Characters().empty());
    auto* mower = dynamic_cast<LawnMower*>(office->Characters()[0].Get());
    ASSERT_NE(mower, nullptr);
    EXPECT_NE(mower->CurrentBlock(), nullptr);
}

}  // namespace
}  // namespace lawn::app
