// The scripted player in the whole game: a new game, headless, played only through the touches
// the player makes. It gets through the intro, lets the first worker out of its box, follows the
// tutorial's hand to the first office upgrade and then upgrades the office by itself.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "app/runner/AutoPlayer.h"
#include "engine/input/Input.h"
#include "game/city/Map.h"
#include "game/city/buildings/CharacterBoxTransformer.h"
#include "game/city/buildings/CharactersFactory.h"
#include "game/city/mowers/LawnMower.h"
#include "game/core/factory/IGameFactory.h"
#include "game/core/services/ServicesLocator.h"
#include "tests/e2e/WholeGameFixture.h"

namespace lawn::app {
namespace {

constexpr int kSecond = GameHost::FramesPerSecond;

class AutoplayTest : public WholeGameFixture {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(Boot(5));
        engine::Input::SetDevice(player);
    }

    bool Did(const std::string& what) const {
        const auto& actions = player->Actions();
        return std::any_of(actions.begin(), actions.end(),
                           [&](const std::string& line) { return line.find(what) != std::string::npos; });
    }

    CharactersFactory* FirstOffice() {
        Map* city = host->Locator()->GetService<IGameFactory>()->Map();
        return city ? dynamic_cast<CharactersFactory*>(city->GetBuilding(BuildingId::LawnMowersOffice1)) : nullptr;
    }

    bool FirstWorkerIsOut() {
        CharactersFactory* office = FirstOffice();
        if (!office || office->Characters().empty()) return false;
        auto* mower = dynamic_cast<LawnMower*>(office->Characters()[0].Get());
        return mower && mower->BoxTransformer && mower->BoxTransformer->IsUnpacked();
    }

    std::shared_ptr<AutoPlayer> player = std::make_shared<AutoPlayer>();
};

TEST_F(AutoplayTest, PlaysANewGameThroughTheIntroUnpacksItsWorkerAndUpgradesTheOffice) {
    ASSERT_GT(RunUntil([&] { return InPlayState(); }, 60 * kSecond), 0) << host->Status();
    EXPECT_TRUE(Did("tap intro button"));

    ASSERT_GT(RunUntil([&] { return FirstWorkerIsOut(); }, 30 * kSecond), 0);
    EXPECT_TRUE(Did("tap delivery box"));

    // The first upgrade is the tutorial's: it points at the office, then at the popup's button.
    auto level = [&] { return FirstOffice()->UpgradeableBuildingData()->UpgradeLevel; };
    ASSERT_GT(RunUntil([&] { return level() > 1; }, 5 * 60 * kSecond), 0)
        << "the office was never upgraded; Bills " << Bills();
    EXPECT_TRUE(Did("tap where the hand points"));
    EXPECT_TRUE(Did("tap the button the hand points at"));
    // The next ones the player finds by the office's red mark.
    ASSERT_GT(RunUntil([&] { return level() > 2; }, 5 * 60 * kSecond), 0)
        << "the office was upgraded only once; Bills " << Bills();
    EXPECT_TRUE(Did("tap building at"));
    EXPECT_TRUE(Did("tap building upgrade button"));
    EXPECT_EQ(host->StartupError(), "");
}

}  // namespace
}  // namespace lawn::app
