// The choices popup of the shipped UI, shown with a shipped choice: a row per answer, the picked
// answer's outcome with a row per currency change, and OK applying them.
#include <gtest/gtest.h>

#include <optional>

#include "app/runner/ScreenLook.h"
#include "game/core/configs/IConfigsProvider.h"
#include "game/core/currencies/ICurrencyManager.h"
#include "game/core/services/ServicesLocator.h"
#include "game/progression/choices/ChoiceId.h"
#include "game/progression/choices/ChoicesConfig.h"
#include "game/progression/choices/ChoicesOutcomeGroup.h"
#include "game/progression/choices/ChoicesPopup.h"
#include "game/progression/choices/ChoicesPopupItem.h"
#include "game/ui/IUIFactory.h"
#include "game/ui/UI.h"
#include "game/ui/buttons/HyperCasualButton.h"
#include "tests/e2e/WholeGameFixture.h"

namespace lawn::app {
namespace {

// Boots a whole game with the tutorials done, hands the popup one choice from the loaded config
// and drives it with taps at points that Pressable reports. The order matters: the Bills are
// granted first, the intro overlay has to be gone, and Initialize binds the choice before Show.
// Balances are read just before OK and compared as differences, so the starting amounts do not
// matter.
class ChoicesPopupTest : public WholeGameFixture {};

TEST_F(ChoicesPopupTest, TheShippedPopupOffersAChoicesAnswersAndAppliesThePickedOne) {
    ASSERT_NO_FATAL_FAILURE(BootToPlay(9, Tutorials::Done));
    ChoicesPopup* popup = host->Locator()->GetService<IUIFactory>()->UI()->ChoicesPopup;
    ASSERT_NE(popup, nullptr);
    auto* configs = host->Locator()->GetService<IConfigsProvider>()->GetConfig<ChoicesConfig>();
    ChoiceConfig& choice = configs->GetConfig(ChoiceId::BribeSenator);
    auto* currencies = host->Locator()->GetService<ICurrencyManager>();
    // The first answer costs 50 Bills, so the balance is raised well above that before the popup
    // opens.
    currencies->IncreaseBalance(CurrencyId::Bills, 1000);

    ASSERT_GT(RunUntil([&] { return host->Locator()->GetService<IUIFactory>()->IntroSceneUI() == nullptr; },
                       5 * GameHost::FramesPerSecond), 0) << "the intro overlay stayed";
    popup->Initialize(&choice, nullptr);
    popup->Show();
    host->RunFrames(30);
    ASSERT_EQ(popup->Items().size(), choice.Choices.size());
    std::optional<engine::Vector2> first;
    // The condition stores the point while testing it, so the tap uses the position from the check
    // that ended the wait.
    ASSERT_GT(RunUntil([&] { return (first = Pressable(*popup->Items()[0]->button)).has_value(); }, 60), 0)
        << "the first answer cannot be pressed";

    Tap(*first);
    ChoicesOutcomeGroup* outcome = popup->OutcomeGroup();
    ASSERT_TRUE(outcome->sceneObject().activeSelf());
    // Compares addresses: the outcome has to point at the config's own first entry, not at an
    // equal copy.
    EXPECT_EQ(outcome->Choice, &choice.Choices[0]);
    std::optional<engine::Vector2> ok;
    ASSERT_GT(RunUntil([&] { return (ok = Pressable(*outcome->OkButton())).has_value(); }, 60), 0);
    const std::uint64_t bills = Bills();
    const std::uint64_t gems = Progress().Currencies->GemsAmount;
    Tap(*ok);
    host->RunFrames(90);  // the fly-ins land
    EXPECT_FALSE(popup->IsOpen());
    EXPECT_EQ(Bills(), bills - 50);  // the shipped answer pays 50 Bills and earns 2 Gems
    EXPECT_EQ(Progress().Currencies->GemsAmount, gems + 2);
}

}  // namespace
}  // namespace lawn::app
