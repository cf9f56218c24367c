// The upgrades popup in the whole game: its rows scroll in a clipped list that a drag moves, and
// the scripted player scrolls to an affordable upgrade it cannot see.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>

#include "app/runner/AutoPlayer.h"
#include "app/runner/ScreenLook.h"
#include "engine/input/Input.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UIRenderList.h"
#include "game/core/currencies/Currency.h"
#include "game/core/currencies/ICurrencyManager.h"
#include "game/core/configs/IConfigsProvider.h"
#include "game/core/save/PlayerProgress.h"
#include "game/core/services/ServicesLocator.h"
#include "game/progression/globalupgrades/GlobalUpgradesConfig.h"
#include "game/core/currencies/Price.h"
#include "game/progression/globalupgrades/GlobalUpgradeConfig.h"
#include "game/progression/globalupgrades/GlobalUpgradesPopup.h"
#include "game/progression/globalupgrades/GlobalUpgradesPopupItem.h"
#include "game/ui/HUD.h"
#include "game/ui/IUIFactory.h"
#include "game/ui/UI.h"
#include "game/ui/buttons/HyperCasualButtonPrice.h"
#include "tests/e2e/WholeGameFixture.h"

namespace lawn::app {
namespace {

class UpgradesPopupTest : public WholeGameFixture {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(BootToPlay(5, Tutorials::Done));
        UI* ui = host->Locator()->GetService<IUIFactory>()->UI();
        popup = ui->GlobalUpgradesPopup;
        // Broke: every row is locked until a test pays for one.
        Bills().Set(0);
        host->RunFrames(2);
        std::optional<engine::Vector2> button;
        ASSERT_GT(RunUntil([&] { return (button = Pressable(*ui->HUD->PlayerUpgradesButton)).has_value(); }, 120), 0);
        Tap(*button);
        ASSERT_GT(RunUntil([&] { return popup->IsOpen() && !popup->Items().empty(); }, 60), 0);
        host->RunFrames(30);
        scroll = popup->sceneObject().GetComponentInChildren<engine::ScrollRect>();
        ASSERT_NE(scroll, nullptr);
        view = *ScreenRectOf(*scroll->viewRect());
    }

    Currency& Bills() { return host->Locator()->GetService<ICurrencyManager>()->GetCurrency(CurrencyId::Bills); }
    engine::Rect RowOnScreen(const GlobalUpgradesPopupItem& row) {
        return *ScreenRectOf(*engine::RectTransform::Of(row.sceneObject()));
    }
    bool Visible(const GlobalUpgradesPopupItem& row) {
        const engine::Rect shown = RowOnScreen(row);
        return shown.YMin() >= view.YMin() - 0.5f && shown.YMax() <= view.YMax() + 0.5f;
    }

    GlobalUpgradesPopup* popup = nullptr;
    engine::ScrollRect* scroll = nullptr;
    engine::Rect view;
};

TEST_F(UpgradesPopupTest, MoreRowsThanFitScrollInAClippedListThatADragMoves) {
    const auto& rows = popup->Items();
    ASSERT_GT(rows.size(), 5u);
    GlobalUpgradesPopupItem& last = *rows.back();
    EXPECT_TRUE(Visible(*rows.front()));
    ASSERT_FALSE(Visible(last));
    // Just below the list's bottom edge a row goes on, still on the screen: there it takes no
    // tap, and every row draws clipped to the list.
    const engine::Vector2 below(view.Center().x, view.YMin() - 30.0f);
    const GlobalUpgradesPopupItem* cut = nullptr;
    for (const GlobalUpgradesPopupItem* row : rows)
        if (RowOnScreen(*row).Contains(below)) cut = row;
    ASSERT_NE(cut, nullptr);
    for (const auto& hit : engine::EventSystem::current()->RaycastAll(below))
        EXPECT_NE(hit.gameObject->GetComponentInParent<GlobalUpgradesPopupItem>(), cut);
    int drawn = 0;
    for (const engine::UIDrawItem& item : engine::CollectUIDrawItems()) {
        if (!item.graphic || !item.graphic->sceneObject().GetComponentInParent<GlobalUpgradesPopupItem>()) continue;
        ++drawn;
        EXPECT_TRUE(item.clipped && std::abs(item.clipRect.YMin() - view.YMin()) < 1.0f &&
                    std::abs(item.clipRect.YMax() - view.YMax()) < 1.0f)
            << item.graphic->sceneObject().name;
    }
    EXPECT_GT(drawn, 0);

    // A drag that starts on a row's price button moves the list too, and buys nothing.
    const float before = RowOnScreen(*rows[1]).YMin();
    const engine::Vector2 button = *ScreenPointOf(*rows[1]->PriceButton());
    host->RunFrames(touches->Drag(0, 0, button, button + engine::Vector2(0.0f, view.height * 0.3f), 10) + 1);
    EXPECT_GT(RowOnScreen(*rows[1]).YMin(), before + view.height * 0.2f);
    EXPECT_EQ(popup->Items().size(), rows.size());

    // Drags up the list, as far as it goes.
    for (int i = 0; i < 4; ++i) {
        const engine::Vector2 from = view.Center() - engine::Vector2(0.0f, view.height * 0.35f);
        host->RunFrames(touches->Drag(0, 0, from, from + engine::Vector2(0.0f, view.height * 0.7f), 10) + 1);
    }
    host->RunFrames(90);
    EXPECT_TRUE(Visible(last));
    EXPECT_FALSE(Visible(*rows.front()));
}

TEST_F(UpgradesPopupTest, TheScriptedPlayerScrollsToAnAffordableRowItCannotSee) {
    // Scrolled to the end, then only the first (cheapest) row can be paid.
    for (int i = 0; i < 4; ++i) {
        const engine::Vector2 from = view.Center() - engine::Vector2(0.0f, view.height * 0.35f);
        host->RunFrames(touches->Drag(0, 0, from, from + engine::Vector2(0.0f, view.height * 0.7f), 10) + 1);
    }
    host->RunFrames(90);
    GlobalUpgradesPopupItem& first = *popup->Items().front();
    ASSERT_FALSE(Visible(first));
    Bills().Set(first.Config()->Price.Currencies().front()->Amount());
    host->RunFrames(2);
    ASSERT_TRUE(first.PriceButton()->IsInteractive());

    auto player = std::make_shared<AutoPlayer>();
    engine::Input::SetDevice(player);
    ASSERT_GT(RunUntil([&] { return Pressable(*first.PriceButton()).has_value(); }, 20 * GameHost::FramesPerSecond), 0);
    ASSERT_FALSE(player->Actions().empty());
    EXPECT_NE(player->Actions().front().find("scroll the upgrades list"), std::string::npos) << player->Actions().front();
}

TEST_F(UpgradesPopupTest, ABuyBurstsOverTheListAndAnEmptyListShowsItsPlaceholder) {
    GlobalUpgradesPopupItem& first = *popup->Items().front();
    const GlobalUpgradeId bought = first.Config()->Id;
    engine::ParticleSystem* burst = first.clickEffect.Get();
    ASSERT_NE(burst, nullptr);
    Bills().Set(first.Config()->Price.Currencies().front()->Amount());
    host->RunFrames(2);
    // Locked rows and affordable ones differ, and the locked colour is the template's own.
    EXPECT_FALSE(popup->Items()[1]->bg->color().Equals(first.bg->color()));
    EXPECT_FALSE(popup->Items()[1]->bg->color().Equals(engine::Color(0.6f, 0.6f, 0.6f, 1.0f)));
    const auto point = Pressable(*first.PriceButton());
    ASSERT_TRUE(point.has_value());
    Tap(*point);
    ASSERT_TRUE(Progress().GlobalUpgrades->GetUpgradeData(bought)->IsBought);
    // The burst outlives its row, and draws over the popup with the list.
    ASSERT_TRUE(burst->IsAlive());
    EXPECT_GT(burst->particleCount(), 0);
    int discs = 0;
    for (const engine::UIDrawItem& item : engine::CollectUIDrawItems()) discs += item.roundDisc ? 1 : 0;
    EXPECT_EQ(discs, 1);
    EXPECT_FALSE(popup->currentEmptyPlaceholderItem->activeSelf());

    // With everything bought, the popup opens on its placeholder.
    popup->Hide();
    host->RunFrames(30);
    for (const GlobalUpgradeConfig* config : host->Locator()->GetService<IConfigsProvider>()->GetConfig<GlobalUpgradesConfig>()->Configs)
        Progress().GlobalUpgrades->GetUpgradeData(config->Id)->IsBought = true;
    popup->Show();
    host->RunFrames(30);
    EXPECT_TRUE(popup->Items().empty());
    EXPECT_TRUE(popup->currentEmptyPlaceholderItem->activeInHierarchy());
}

}  // namespace
}  // namespace lawn::app
