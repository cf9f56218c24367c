/*
 * Builds a popup and its row template in code and checks the rows the popup creates from the
 * config, their lookup and highlighting, and the vibration on opening. The fixture sets up the
 * services first, then the config entries, the template and the popup, and activates the popup
 * last. Tests read the rows back from the items container, so leftovers would show up as well. The
 * config stub and the vibration log are owned by the fixture, and the popup receives pointers to
 * them.
 */
#include "game/progression/playerupgrades/PlayerUpgradesPopup.h"

#include <gtest/gtest.h>

#include <string>
#include <typeindex>
#include <vector>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/object/SceneObject.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/log/Log.h"
#include "game/core/configs/IConfigsProvider.h"
#include "game/core/services/ServicesLocator.h"
#include "game/core/states/GameStateMachine.h"
#include "game/core/vibration/IVibrationController.h"
#include "game/progression/playerupgrades/PlayerUpgradesConfig.h"
#include "game/progression/playerupgrades/PlayerUpgradesPopupItem.h"
#include "game/ui/buttons/HyperCasualButtonPrice.h"
#include "tests/game/core/services/ServicesTestSupport.h"
#include "tests/game/core/states/StateTestSupport.h"

namespace lawn {
namespace {

// Serves one config object that the fixture fills before the popup is activated; other types
// throw. The loading methods do nothing, since the data is already in place.
class UpgradesConfigStub : public IConfigsProvider {
public:
    void LoadConfigs(std::function<void()>) override {}
    IConfig* GetConfig(std::type_index configType) const override {
        if (configType != typeid(PlayerUpgradesConfig)) throw engine::KeyNotFoundError("no such config in the stub");
        return const_cast<PlayerUpgradesConfig*>(&upgrades);
    }
    engine::Task<void> LoadConfigs() override { return engine::Task<void>::CompletedTask(); }
    void LoadConfigsNow() override {}

    PlayerUpgradesConfig upgrades;
};

// Records light and medium impacts by name in call order, so a test can compare the whole list and
// notice an extra or repeated one. The remaining triggers leave no trace.
class VibrationLog : public IVibrationController {
public:
    bool IsVibroEnabled() const override { return true; }
    void ToggleVibro() override {}
    void TriggerFailure() override {}
    void TriggerHeavyImpact() override {}
    void TriggerLightImpact() override { presets.push_back("LightImpact"); }
    void TriggerMediumImpact() override { presets.push_back("MediumImpact"); }
    void TriggerSelection() override {}
    void TriggerSuccess() override {}
    void TriggerWarning() override {}
    std::vector<std::string> presets;
};

// The rows are injected through the services locator, so the popup lives beside a services
// hierarchy with stand-in services.
class PlayerUpgradesPopupTest : public ::testing::Test {
protected:
    PlayerUpgradesPopupTest() {
        scene = &world.CreateActiveScene("Main");
        hierarchy = test::BuildHierarchyWithFakes(*scene, calls);
        // Done before the template and popup are built, because the rows take their services from
        // this locator.
        hierarchy.locator->Initialize(hierarchy.machine);
        // The order of this list is the order in which the rows are expected, Health and then Bag.
        for (auto [id, title] : {std::pair{UpgradeId::MaxHealth, "Health"}, std::pair{UpgradeId::BackpackSize, "Bag"}}) {
            PlayerUpgradesConfig::UpgradeConfig config;
            config.Id = id;
            config.Title = title;
            configs.upgrades.Configs.Add(id, config);
        }
        BuildRowTemplate();
        BuildPopup();
    }

    void BuildRowTemplate() {
        // The template's root is created inactive and stays so; it serves as the source for rows
        // and is not one itself.
        engine::RectTransform* root = Root("RowTemplate");
        rowTemplate = root->sceneObject().AddComponent<PlayerUpgradesPopupItem>();
        rowTemplate->title = Child(*root, "Title")->sceneObject().AddComponent<engine::Label>();
        rowTemplate->highlight = Child(*root, "Highlight")->sceneObject().AddComponent<engine::Image>();
        engine::RectTransform* button = Child(*root, "Price");
        button->sceneObject().AddComponent<engine::Image>();
        rowTemplate->priceButton = button->sceneObject().AddComponent<HyperCasualButtonPrice>();
    }

    void BuildPopup() {
        engine::RectTransform* root = Root("Popup");
        root->sceneObject().AddComponent<engine::CanvasGroup>();
        popup = root->sceneObject().AddComponent<PlayerUpgradesPopup>();
        popup->itemTemplate = rowTemplate;
        popup->itemsContainer = Child(*root, "Items");
        // A row left over in the container from the template is cleared away.
        Child(*popup->itemsContainer, "Stale");
        // The services are passed in while the popup is still inactive.
        test::ConstructWith(*popup, {&configs, &vibration});
        // Activation comes last, so the popup wakes with its template, container and services
        // already set.
        root->sceneObject().SetActive(true);
    }

    engine::RectTransform* Root(const std::string& name) {
        // Ensure gives the object a rectangle if it has none, and inactive creation leaves time to
        // wire components before they wake.
        return &engine::RectTransform::Ensure(*scene->CreateRoot(name, false));
    }
    static engine::RectTransform* Child(engine::RectTransform& parent, const std::string& name) {
        return &engine::RectTransform::Ensure(*parent.sceneObject().CreateChild(name));
    }

    std::vector<std::string> RowTitles() const {
        std::vector<std::string> titles;
        for (std::size_t i = 0; i < popup->itemsContainer->ChildCount(); ++i) {
            auto* item = popup->itemsContainer->GetChild(i)->sceneObject().GetComponent<PlayerUpgradesPopupItem>();
            // A child without the row component gets a marker title, so the leftover "Stale"
            // object would fail the comparison rather than be skipped.
            titles.push_back(item ? item->title->text() : "not a row");
        }
        return titles;
    }

    // The world is declared first and so destroyed last, after the log, stubs and hierarchy that
    // the tests use with it.
    test::TestWorld world;
    engine::LogCapture log;
    test::CallLog calls;
    test::ServicesHierarchy hierarchy;
    engine::Scene* scene = nullptr;
    UpgradesConfigStub configs;
    VibrationLog vibration;
    PlayerUpgradesPopupItem* rowTemplate = nullptr;
    PlayerUpgradesPopup* popup = nullptr;
};

TEST_F(PlayerUpgradesPopupTest, CreationBuildsOneRowPerConfigInConfigOrder) {
    // One frame is stepped before the container's children are counted, so the list must be exact
    // by then, with the stale child gone.
    world.Engine().Frame(1.0 / 60.0);
    EXPECT_EQ(RowTitles(), (std::vector<std::string>{"Health", "Bag"}));
    ASSERT_EQ(popup->Items().size(), 2u);
    // Items() and the container follow the same order, so the second config entry is found at
    // index 1.
    EXPECT_EQ(popup->GetItem(UpgradeId::BackpackSize), popup->Items()[1]);
    // MovementSpeed has no config entry in this fixture, hence no row; the lookup answers null
    // instead of throwing.
    EXPECT_EQ(popup->GetItem(UpgradeId::MovementSpeed), nullptr);

    popup->HighlightAllItems();
    for (auto* item : popup->Items()) EXPECT_TRUE(item->highlight->sceneObject().activeSelf());
    popup->DehighlightAllItems();
    for (auto* item : popup->Items()) EXPECT_FALSE(item->highlight->sceneObject().activeSelf());
}

TEST_F(PlayerUpgradesPopupTest, OpeningGivesALightImpact) {
    popup->Show();
    // Comparing the full list also proves that building the popup in the fixture gave no recorded
    // impact of its own.
    EXPECT_EQ(vibration.presets, (std::vector<std::string>{"LightImpact"}));
}

}  // namespace
}  // namespace lawn
