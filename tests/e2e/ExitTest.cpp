// Closing the whole game while a reward flies to its counter: the exit save holds the reward, and
// tearing the run down with the particles still in the air touches nothing already destroyed (the
// sanitizer build reports any such use).
#include <gtest/gtest.h>

#include <cstdint>

#include <nlohmann/json.hpp>

#include "engine/math/Vector3.h"
#include "engine/storage/Database.h"
#include "engine/storage/SaveFile.h"
#include "game/core/currencies/Currency.h"
#include "game/core/currencies/ICurrencyManager.h"
#include "game/core/currencies/Price.h"
#include "game/core/save/PlayerProgressJson.h"
#include "game/core/services/ServicesLocator.h"
#include "game/ui/IUIFactory.h"
#include "game/ui/UI.h"
#include "game/ui/particles/AttractableParticlesSystemUI.h"
#include "game/ui/particles/CurrencyAttractableParticlesPlayer.h"
#include "tests/e2e/WholeGameFixture.h"

namespace lawn::app {
namespace {

class ExitTest : public WholeGameFixture {
protected:
    std::uint64_t SavedBills() {
        engine::Database database(data.Path());
        engine::SaveFile file(database);
        nlohmann::json stored;
        if (!file.TryGetJson("progress", stored)) return 0;
        return FromJson(stored).Currencies->BillsAmount;
    }
};

TEST_F(ExitTest, ARewardInTheAirIsInTheExitSaveAndTheTeardownIsClean) {
    ASSERT_NO_FATAL_FAILURE(BootToPlay(21, Tutorials::Done));
    auto* currencies = host->Locator()->GetService<ICurrencyManager>();
    auto* bills = host->Locator()->GetService<IUIFactory>()->UI()->CurrencyAttractableParticlesPlayer->GetAttractableParticlesSystem(
        CurrencyId::Bills);
    const std::uint64_t before = Bills();
    currencies->IncreaseBalance(Price{Currency(CurrencyId::Bills, 1234)}, engine::Vector3(0, 0, 0));
    host->RunFrames(10);
    ASSERT_FALSE(bills->ActiveParticles().empty()) << "the reward is not in the air";
    ASSERT_EQ(Bills(), before) << "the reward landed already";

    host->LoseFocus();
    host.reset();

    EXPECT_EQ(SavedBills(), before + 1234);
}

// Landing after the save pays nothing more: the reward counts once.
TEST_F(ExitTest, ARewardSavedInTheAirIsPaidOnceWhenItLands) {
    ASSERT_NO_FATAL_FAILURE(BootToPlay(22, Tutorials::Done));
    auto* currencies = host->Locator()->GetService<ICurrencyManager>();
    const std::uint64_t before = Bills();
    currencies->IncreaseBalance(Price{Currency(CurrencyId::Bills, 500)}, engine::Vector3(0, 0, 0));
    host->RunFrames(10);
    host->LoseFocus();
    host->GainFocus();
    EXPECT_EQ(Bills(), before + 500);
    host->RunFrames(2 * GameHost::FramesPerSecond);
    EXPECT_EQ(Bills(), before + 500);
}

}  // namespace
}  // namespace lawn::app
