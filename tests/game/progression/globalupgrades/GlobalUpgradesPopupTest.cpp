/*
 * Tests the global upgrades popup from opening to purchase, with rows built from a template and a
 * fake manager deciding what is on offer. The fixture wires two sets of services: the currencies
 * and the UI factory come from the locator, while progress, configs, vibration and the upgrades
 * manager are its own fakes. A test first fills the config list through Offer, then calls Open,
 * which shows the popup and passes the fakes to the new rows. Purchases go through a row's price
 * button and are checked against the balance, the fakes' records and the popup's rows. The last
 * tests open the popup from the HUD button and from a locked area's sign.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/object/SceneObject.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/core/currencies/ICurrencyManager.h"
#include "game/core/services/ServicesLocator.h"
#include "game/core/states/GameStateMachine.h"
#include "game/city/map/AreaLockedView.h"
#include "game/progression/globalupgrades/GlobalUpgradesButtonClickHandler.h"
#include "game/progression/globalupgrades/GlobalUpgradesPopup.h"
#include "game/progression/globalupgrades/GlobalUpgradesPopupItem.h"
#include "game/ui/HUD.h"
#include "game/ui/UI.h"
#include "game/ui/buttons/HyperCasualButton.h"
#include "game/ui/buttons/HyperCasualButtonPrice.h"
#include "tests/game/city/buildings/BuildingTestSupport.h"
#include "tests/game/core/states/StateTestSupport.h"
#include "tests/game/progression/globalupgrades/GlobalUpgradesTestSupport.h"
#include "tests/game/progression/missions/MissionTestSupport.h"
#include "tests/game/ui/PanelTestSupport.h"

namespace lawn::test {
namespace {

using ::testing::ElementsAre;

// Offers exactly the upgrades it is told to and notes the purchases.
class OfferingUpgrades : public IGlobalUpgradesManager {
public:
    void ApplyNewUpgrade(GlobalUpgradeId id) override {
        // Noted before the callback runs, so a callback that looks at the list already finds this
        // purchase.
        applied.push_back(id);
        if (onApply) onApply();
    }
    void RestoreBoughtUpgrades() override {}
    void InitializeGlobalUpgradesData() override {}
    // Goes by the id alone and reads it through the pointer, so the config must not be null.
    bool IsUpgradeAvailable(const GlobalUpgradeConfig* config) const override { return available.count(config->Id) > 0; }
    bool IsUpgradeAvailable(GlobalUpgradeId id) const override { return available.count(id) > 0; }
    // ApplyNewUpgrade does not raise this event; a test that wants to react to a purchase sets
    // onApply instead.
    engine::Event<const GlobalUpgradeConfig*>& OnAnyUpgradeApplied() override { return applied_; }

    std::set<GlobalUpgradeId> available;
    std::vector<GlobalUpgradeId> applied;
    std::function<void()> onApply;

private:
    engine::Event<const GlobalUpgradeConfig*> applied_;
};

// Differs from the inactive colour in every channel but alpha, so a comparison can't confuse the
// two.
const engine::Color kInitialBg{0.2f, 0.4f, 0.6f, 1.0f};
const engine::Color kInactiveBg{0.5f, 0.5f, 0.5f, 1.0f};

class GlobalUpgradesPopupTest : public ::testing::Test {
protected:
    GlobalUpgradesPopupTest() {
        scene = &world.CreateActiveScene("Main");
        // The order matters from here on: the locator must be initialized before services are
        // taken from it, and the bare UI must exist before BuildPopup stores the popup in it.
        hierarchy = BuildHierarchyWithFakes(*scene, calls);
        hierarchy.locator->Initialize(hierarchy.machine);
        hierarchy.machine->Initialize();
        hierarchy.locator->GetService<IConfigsProvider>()->LoadConfigsNow();
        currencies = hierarchy.locator->GetService<ICurrencyManager>();
        currencies->Initialize();
        // Cast to the concrete fake because the fixture needs its ui field, which BuildPopup fills
        // in.
        uiFactory = dynamic_cast<FakeUIFactory*>(hierarchy.locator->GetService<IUIFactory>());
        BuildBareUI(*scene, *uiFactory);

        // Offer and the tests read through this pointer, so it has to be set before either runs.
        progress.record.GlobalUpgrades = std::make_unique<GlobalUpgradesData>();
        configs.Add(upgrades.list);
        BuildRowTemplate();
        BuildPopup();
    }

    void BuildRowTemplate() {
        rowTemplate = BuildUpgradeRowTemplate(*scene);
        // Set on the template before any row is made from it, so rows start out with this
        // background.
        rowTemplate->bg->SetColor(kInitialBg);
        rowTemplate->inactiveBgColor = kInactiveBg;
    }

    void BuildPopup() {
        // Kept inactive until the template, the container, the placeholder and the services are
        // set, so the popup doesn't wake up half wired.
        engine::SceneObject* root = scene->CreateRoot("Popup", false);
        engine::RectTransform::Ensure(*root);
        root->AddComponent<engine::CanvasGroup>();
        popup = root->AddComponent<GlobalUpgradesPopup>();
        popup->itemTemplate = rowTemplate;
        popup->itemsContainer = &engine::RectTransform::Ensure(*UIObject(*root, "Items"));
        placeholder = UIObject(*root, "Empty");
        popup->currentEmptyPlaceholderItem = placeholder;
        ConstructWith(*popup, {&configs, &vibration, &progress, &offering});
        root->SetActive(true);
        // The HUD button and the area sign are given only the UI factory, so this is where they
        // find the popup.
        uiFactory->ui->GlobalUpgradesPopup = popup;
    }

    // Adds an upgrade to the config list, and the order of calls becomes the order of the rows.
    // With `available` false the upgrade is configured and has a save entry, but the manager
    // doesn't offer it.
    GlobalUpgradeConfig& Offer(GlobalUpgradeId id, std::uint64_t bills, bool available = true) {
        auto& config = upgrades.Add(id);
        config.Price = Price{Currency(CurrencyId::Bills, bills)};
        progress.record.GlobalUpgrades->TryInitializeUpgradeData(id);
        if (available) offering.available.insert(id);
        return config;
    }

    // Opens the popup; the rows get this test's services in place of the locator's.
    void Open() {
        popup->Show();
        // Has to follow every Show, because each opening makes new rows and services passed to the
        // old ones are lost with them.
        for (GlobalUpgradesPopupItem* item : popup->Items()) ConstructWith(*item, {&vibration, &progress, &offering});
    }

    std::vector<GlobalUpgradeId> RowIds() const {
        std::vector<GlobalUpgradeId> ids;
        for (GlobalUpgradesPopupItem* item : popup->Items()) ids.push_back(item->Config()->Id);
        return ids;
    }

    // Sets the real currency rather than a fake, so an open row can follow the change.
    void SetBills(std::uint64_t amount) { currencies->GetCurrency(CurrencyId::Bills).Set(amount); }
    // Reads the colour the row's image has now, not the one configured for it.
    static engine::Color Bg(const GlobalUpgradesPopupItem& item) { return item.bg->color(); }

    TestWorld world;
    engine::LogCapture log;
    CallLog calls;
    ServicesHierarchy hierarchy;
    engine::Scene* scene = nullptr;
    ICurrencyManager* currencies = nullptr;
    FakeUIFactory* uiFactory = nullptr;
    FakeProgress progress;
    FakeConfigsProvider configs;
    FakeVibration vibration;
    OfferingUpgrades offering;
    OwnedUpgrades upgrades;
    GlobalUpgradesPopupItem* rowTemplate = nullptr;
    GlobalUpgradesPopup* popup = nullptr;
    engine::SceneObject* placeholder = nullptr;
};

TEST_F(GlobalUpgradesPopupTest, RowsFollowConfigOrderSkippingBoughtAndUnavailableUpgrades) {
    Offer(GlobalUpgradeId::MoveSpeedOffice1X1, 10);
    Offer(GlobalUpgradeId::BrushSizeOffice1X1, 10);
    Offer(GlobalUpgradeId::IncomeOffice1X2, 10, false);
    Offer(GlobalUpgradeId::UnlockOffice2, 10);
    // The fake manager still offers this upgrade, so its missing row shows that the popup checks
    // the bought flag as well.
    progress.record.GlobalUpgrades->GetUpgradeData(GlobalUpgradeId::BrushSizeOffice1X1)->IsBought = true;

    Open();
    // Of four configured upgrades one is bought and one is unavailable, which leaves the first and
    // the last.
    EXPECT_THAT(RowIds(), ElementsAre(GlobalUpgradeId::MoveSpeedOffice1X1, GlobalUpgradeId::UnlockOffice2));
    EXPECT_TRUE(popup->Items()[0]->sceneObject().activeInHierarchy());
    EXPECT_FALSE(placeholder->activeSelf());
    EXPECT_EQ(popup->GetItem(GlobalUpgradeId::UnlockOffice2), popup->Items()[1]);
    EXPECT_EQ(popup->GetItem(GlobalUpgradeId::IncomeOffice1X2), nullptr);
    EXPECT_EQ(popup->Items()[0]->title->text(), popup->Items()[0]->Config()->Title());
    EXPECT_THAT(vibration.presets, ElementsAre("LightImpact"));

    // Every opening rebuilds the rows from scratch.
    popup->Hide();
    // Becomes available last, yet its row must appear in the middle, where the config list has it.
    offering.available.insert(GlobalUpgradeId::IncomeOffice1X2);
    Open();
    EXPECT_THAT(RowIds(), ElementsAre(GlobalUpgradeId::MoveSpeedOffice1X1, GlobalUpgradeId::IncomeOffice1X2,
                                      GlobalUpgradeId::UnlockOffice2));
    // The old rows need a frame to leave the container. After it there are three children, not the
    // two old ones plus three new.
    world.Engine().RunFrames(1);
    EXPECT_EQ(popup->itemsContainer->ChildCount(), 3u);
}

TEST_F(GlobalUpgradesPopupTest, WithNothingOnOfferOnlyThePlaceholderShows) {
    Offer(GlobalUpgradeId::MoveSpeedOffice1X1, 10, false);
    Open();
    EXPECT_TRUE(popup->Items().empty());
    EXPECT_TRUE(placeholder->activeSelf());
}

TEST_F(GlobalUpgradesPopupTest, RowBackgroundFollowsWhetherTheBalanceCoversThePrice) {
    Offer(GlobalUpgradeId::MoveSpeedOffice1X1, 50);
    // One bill short of the price of 50. The second half of the test raises the balance to exactly
    // 50, which is enough to buy.
    SetBills(49);
    Open();
    GlobalUpgradesPopupItem& row = *popup->Items()[0];
    EXPECT_FALSE(row.priceButton->IsInteractive());
    EXPECT_EQ(Bg(row), kInactiveBg);
    // Changed while the popup is open, so the row has to update itself without being rebuilt.
    SetBills(50);
    EXPECT_TRUE(row.priceButton->IsInteractive());
    EXPECT_EQ(Bg(row), kInitialBg);
}

TEST_F(GlobalUpgradesPopupTest, BuyingTheOnlyRowChargesRecordsAndShowsThePlaceholderWhileThePopupStaysOpen) {
    Offer(GlobalUpgradeId::UnlockOffice2, 50);
    SetBills(80);
    Open();
    GlobalUpgradesPopupItem* row = popup->Items()[0];
    // Taken before the purchase, since the row must not be touched once it has been bought and
    // removed.
    engine::ParticleSystem* effect = row->clickEffect.Get();
    // Drops the light impact from opening the popup, so only the purchase's vibration is left to
    // check.
    vibration.presets.clear();

    row->priceButton->InvokeUpEvent();
    // 80 bills less the price of 50 leaves 30.
    EXPECT_EQ(currencies->GetCurrency(CurrencyId::Bills).Amount(), 30u);
    EXPECT_THAT(vibration.presets, ElementsAre("MediumImpact"));
    EXPECT_THAT(offering.applied, ElementsAre(GlobalUpgradeId::UnlockOffice2));
    // The list is empty as soon as the click returns; no frame has to run first.
    EXPECT_TRUE(popup->Items().empty());
    EXPECT_TRUE(placeholder->activeSelf());
    EXPECT_TRUE(popup->IsOpen());
    // The effect has left the row, so it plays on after the row is gone.
    EXPECT_EQ(effect->transform().parent(), popup->itemsContainer);
    EXPECT_TRUE(effect->isPlaying());
    world.Engine().RunFrames(1);
    // Still alive after the frame in which the bought row goes away, which it would not be as the
    // row's child.
    EXPECT_TRUE(effect->IsAlive());
}

// Notes what has happened of the purchase each time the row vibrates.
class NotingVibration : public FakeVibration {
public:
    explicit NotingVibration(std::function<void()> note) : note(std::move(note)) {}
    void TriggerMediumImpact() override {
        // The base class records the preset first, so the usual list stays complete when the note
        // is taken.
        FakeVibration::TriggerMediumImpact();
        note();
    }
    std::function<void()> note;
};

// Whoever hears of the applied upgrade (the income, the analytics' balance) finds the price
// already paid and the row gone.
TEST_F(GlobalUpgradesPopupTest, APurchaseChargesVibratesPlaysAndRemovesTheRowBeforeItApplies) {
    Offer(GlobalUpgradeId::UnlockOffice2, 50);
    SetBills(80);
    Open();
    GlobalUpgradesPopupItem* row = popup->Items()[0];
    engine::ParticleSystem* effect = row->clickEffect.Get();
    // Stopped beforehand, so that finding it playing can only come from the purchase.
    effect->Stop();
    std::vector<std::string> steps;
    // Writes down the balance, the effect and the row count at the moment of the call, so each
    // entry shows which steps were already done.
    auto note = [&](const std::string& step) {
        steps.push_back(step + ": " + std::to_string(currencies->GetCurrency(CurrencyId::Bills).Amount()) + " Bills, " +
                        (effect->isPlaying() ? "effect playing, " : "no effect, ") + std::to_string(popup->Items().size()) +
                        " rows");
    };
    NotingVibration noting([&] { note("vibrated"); });
    // Replaces the services that Open gave the row, so it must come after Open and before the
    // click.
    ConstructWith(*row, {&noting, &progress, &offering});
    auto charged = currencies->OnCurrencyChanged().Subscribe([&](CurrencyId, std::uint64_t) { note("charged"); });
    offering.onApply = [&] { note("applied"); };

    row->priceButton->InvokeUpEvent();
    // The balance is 30 in every entry, so the charge comes first. The effect starts and the row
    // goes between the vibration and the apply, as only the last entry shows both.
    EXPECT_THAT(steps, ElementsAre("charged: 30 Bills, no effect, 1 rows", "vibrated: 30 Bills, no effect, 1 rows",
                                   "applied: 30 Bills, effect playing, 0 rows"));
}

TEST_F(GlobalUpgradesPopupTest, HudButtonOpensThePopup) {
    engine::SceneObject* object = scene->CreateRoot("UpgradesButton", false);
    engine::RectTransform::Ensure(*object);
    object->AddComponent<engine::Image>();
    auto* button = object->AddComponent<HyperCasualButton>();
    auto* handler = object->AddComponent<GlobalUpgradesButtonClickHandler>();
    // The handler gets nothing but the UI factory, so it can only reach the popup through the UI
    // stored there.
    ConstructWith(*handler, {uiFactory});
    object->SetActive(true);

    EXPECT_FALSE(popup->IsOpen());
    button->InvokeUpEvent();
    EXPECT_TRUE(popup->IsOpen());
}

TEST_F(GlobalUpgradesPopupTest, ALockedAreasSignOpensThePopupFromItsButton) {
    engine::SceneObject* object = scene->CreateRoot("Sign", false);
    auto* sign = object->AddComponent<AreaLockedView>();
    engine::SceneObject* buttonObject = object->CreateChild("UnlockButton");
    engine::RectTransform::Ensure(*buttonObject);
    buttonObject->AddComponent<engine::Image>();
    sign->unlockButton = buttonObject->AddComponent<HyperCasualButton>();
    ConstructWith(*sign, {hierarchy.locator->GetService<IConfigsProvider>(), uiFactory});
    object->SetActive(true);
    // The sign gets a frame after its activation before its button is pressed.
    world.Engine().RunFrames(1);

    EXPECT_FALSE(popup->IsOpen());
    sign->unlockButton->InvokeUpEvent();
    EXPECT_TRUE(popup->IsOpen());
    // Saved before the sign is destroyed, because its field can't be read afterwards.
    HyperCasualButton* button = sign->unlockButton.Get();
    // Destroys only the sign component. The button sits on a child object and lives on, so the
    // test can check that the sign took its click handler away with it.
    engine::Destroy(sign);
    world.Engine().RunFrames(1);
    EXPECT_FALSE(button->OnClickUp.HasSubscribers());
}

}  // namespace
}  // namespace lawn::test
