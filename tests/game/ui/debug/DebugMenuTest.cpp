// The debug menu on the real state machine and save services, with the UI factory a fake: its
// opening gesture and chord read through the input system, its level jumps, its save wipe and
// its frame-rate counter.
#include "game/ui/debug/DebugMenu.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/input/ScriptedInputDevice.h"
#include "engine/object/SceneObject.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/storage/SaveFile.h"
#include "engine/storage/SettingsStore.h"
#include "engine/storage/Storage.h"
#include "engine/types/AssetReference.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/core/levels/Level.h"
#include "game/core/levels/LevelsGeneratorAssets.h"
#include "game/core/save/IPlayerProgressManager.h"
#include "game/core/save/PlayerProgress.h"
#include "game/core/services/ServicesLocator.h"
#include "game/core/states/GameStateMachine.h"
#include "game/core/states/LevelCompletedState.h"
#include "game/core/states/LevelFailedState.h"
#include "game/core/states/LevelLoopState.h"
#include "game/ui/CompletedWindow.h"
#include "game/ui/GameOverWindow.h"
#include "game/ui/UI.h"
#include "game/ui/buttons/HyperCasualButton.h"
#include "game/ui/debug/DebugButtonAddPrice.h"
#include "tests/game/core/currencies/MockCurrencyManager.h"
#include "tests/game/core/states/StateTestSupport.h"

namespace lawn {
namespace {

using engine::KeyCode;
using engine::Vector2;

// Runs the menu against a hierarchy of fake-backed services and a live state machine, all rebuilt
// for each test. SetUp wires the menu's buttons and counter while its root is inactive, then
// activates it and runs a frame so that it starts with everything in place. Tests drive it in
// three ways: scripted touches and keys followed by frames, button events raised directly, or
// calls to the menu's own methods. Results are read from the objects' active flags, the machine's
// current state, the save file, the settings and the progress record.
class DebugMenuTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Scene& scene = world.CreateActiveScene("Test");
        // The order matters: the locator is initialized with the machine before the machine
        // itself, and configs are loaded before the UI is built. The cast further down holds
        // because this hierarchy is made with fakes, and BuildUI must run before a test reads the
        // windows through uiFactory->ui.
        hierarchy = test::BuildHierarchyWithFakes(scene, log);
        hierarchy.locator->Initialize(hierarchy.machine);
        hierarchy.machine->Initialize();
        hierarchy.locator->GetService<IConfigsProvider>()->LoadConfigsNow();
        uiFactory = dynamic_cast<test::FakeUIFactory*>(hierarchy.locator->GetService<IUIFactory>());
        uiFactory->BuildUI();
        machine = hierarchy.machine;

        touches = std::make_shared<engine::ScriptedInputDevice>();
        // With no mouse present, the scripted touches are the only pointers a test produces, so
        // the number of fingers is exactly what its row lists.
        touches->SetMousePresent(false);
        engine::Input::SetDevice(touches);

        // The root is created inactive so that the menu does not come alive with unset references;
        // it is activated only after the last field is assigned.
        engine::SceneObject* root = scene.CreateRoot("DebugMenu", false);
        menu = root->AddComponent<DebugMenu>();
        menu->content = root->CreateChild("Content");
        menu->closeButton = Stock(menu->content.Get(), "Close");
        menu->clearSavesButton = Family(menu->content.Get(), "ClearSaves");
        menu->clearSavesDoneButton = Family(menu->content.Get(), "SavesCleared");
        menu->showFPSButton = Family(menu->content.Get(), "ShowFPS");
        menu->hideFPSButton = Family(menu->content.Get(), "HideFPS");
        menu->FPSCounter = root->CreateChild("FPS");
        root->SetActive(true);
        Frames(1);  // Start takes the services from the locator
    }
    // The input device is static state that outlives the fixture, so it is detached here.
    // Otherwise the next test would begin with this one's scripted touches and keys.
    void TearDown() override { engine::Input::SetDevice(nullptr); }

    static engine::Button* Stock(engine::SceneObject* parent, const std::string& name) {
        engine::SceneObject* object = parent->CreateChild(name);
        engine::RectTransform::Ensure(*object);
        return object->AddComponent<engine::Button>();
    }
    // Makes a HyperCasualButton, which the tests press through OnClickUp; the engine::Button from
    // Stock is pressed through OnClick.
    static HyperCasualButton* Family(engine::SceneObject* parent, const std::string& name) {
        engine::SceneObject* object = parent->CreateChild(name);
        engine::RectTransform::Ensure(*object);
        return object->AddComponent<HyperCasualButton>();
    }
    // Reads the button's own flag, not whether its parents are active, so a button's state can be
    // checked even while the menu's content is hidden.
    static bool Shown(const HyperCasualButton* button) { return button->sceneObject().activeSelf(); }
    template <class T>
    bool IsCurrent() const {
        // Compares by identity: the current state must be the very instance the machine hands out
        // for T.
        return machine->CurrentState() == machine->GetState<T>();
    }
    void Frames(int count) { world.Engine().RunFrames(count); }
    // Goes through the manager on each call, so a test sees the record held at that moment, even
    // after the saves were cleared.
    PlayerProgress& Progress() { return *hierarchy.locator->GetService<IPlayerProgressManager>()->PlayerProgress(); }

    test::TestWorld world;
    test::CallLog log;
    test::ServicesHierarchy hierarchy;
    test::FakeUIFactory* uiFactory = nullptr;
    GameStateMachine* machine = nullptr;
    std::shared_ptr<engine::ScriptedInputDevice> touches;
    DebugMenu* menu = nullptr;
};

TEST_F(DebugMenuTest, OpensOnThreeCornersOrTheWholeChordAndNothingLess) {
    const float w = static_cast<float>(engine::Screen::width());
    const float h = static_cast<float>(engine::Screen::height());
    // Screen y grows upwards, so the top corners lie at h - 10. Each point is 10 pixels inside its
    // corner.
    const Vector2 topLeft{10, h - 10}, topRight{w - 10, h - 10}, bottomLeft{10, 10}, bottomRight{w - 10, 10};
    const Vector2 middle{w / 2, h / 2};
    struct Case {
        std::string name;
        std::vector<Vector2> fingers;
        std::vector<KeyCode> keys;
        bool opens;
    };
    const std::vector<KeyCode> chord{KeyCode::D, KeyCode::E, KeyCode::V};
    // The number of fingers chooses the check. Exactly three touches are judged by their regions
    // alone, so the chord held along with topLeft, topRight and middle opens nothing. Four touches
    // are not that gesture and fall through to the keys, so the same chord then opens the menu.
    for (const Case& c : std::vector<Case>{
             {"three touches in the three regions", {topLeft, topRight, bottomLeft}, {}, true},
             {"two in one region, none in the third", {topLeft, topLeft + Vector2{30, -30}, topRight}, {}, false},
             {"the fourth corner is not a region", {topLeft, topRight, bottomRight}, {}, false},
             {"four touches, one per corner", {topLeft, topRight, bottomLeft, bottomRight}, {}, false},
             {"four touches leave the chord to open it", {topLeft, topRight, bottomLeft, bottomRight}, chord, true},
             {"three touches off the regions do not test the keys", {topLeft, topRight, middle}, chord, false},
             {"two of the three keys", {}, {KeyCode::D, KeyCode::V}, false},
             {"the whole chord", {}, chord, true},
         }) {
        SCOPED_TRACE(c.name);
        ASSERT_FALSE(menu->IsOpen());
        for (std::size_t i = 0; i < c.fingers.size(); ++i) touches->TouchDown(0, static_cast<int>(i), c.fingers[i]);
        for (KeyCode key : c.keys) touches->KeyDown(0, key);
        Frames(1);
        EXPECT_EQ(menu->IsOpen(), c.opens);
        EXPECT_EQ(menu->content->activeSelf(), c.opens);
        // Fingers and keys are released and two frames run before the menu is closed, so that no
        // held gesture carries over into the next row, which asserts a closed menu first.
        for (std::size_t i = 0; i < c.fingers.size(); ++i) touches->TouchUp(0, static_cast<int>(i), c.fingers[i]);
        for (KeyCode key : c.keys) touches->KeyUp(0, key);
        Frames(2);
        menu->Close();
    }
}

TEST_F(DebugMenuTest, TheRegionsAreTheCornerSharesOfTheScreenHalfOpen) {
    // Each region takes 15% of the width and of the height: on 1000 by 2000 that is 150 by 300.
    // The lower edge belongs to the region and the upper one does not, so BottomLeft holds x from
    // 0 up to but excluding 150, and TopRight starts at exactly 850 and 1700 but excludes x =
    // 1000.
    EXPECT_TRUE(DebugMenu::InRegion(ScreenCorner::BottomLeft, {0, 0}, 1000, 2000));
    EXPECT_TRUE(DebugMenu::InRegion(ScreenCorner::BottomLeft, {149.9f, 299.9f}, 1000, 2000));
    EXPECT_FALSE(DebugMenu::InRegion(ScreenCorner::BottomLeft, {150, 10}, 1000, 2000));
    EXPECT_FALSE(DebugMenu::InRegion(ScreenCorner::BottomLeft, {10, 300}, 1000, 2000));
    EXPECT_TRUE(DebugMenu::InRegion(ScreenCorner::TopRight, {850, 1700}, 1000, 2000));
    EXPECT_FALSE(DebugMenu::InRegion(ScreenCorner::TopRight, {849.9f, 1900}, 1000, 2000));
    EXPECT_FALSE(DebugMenu::InRegion(ScreenCorner::TopRight, {1000, 1900}, 1000, 2000));
    EXPECT_TRUE(DebugMenu::InRegion(ScreenCorner::TopLeft, {0, 1999}, 1000, 2000));
    // InRegion answers for the fourth corner as well; it is the opening gesture that leaves this
    // corner out.
    EXPECT_TRUE(DebugMenu::InRegion(ScreenCorner::BottomRight, {999, 0}, 1000, 2000));
}

TEST_F(DebugMenuTest, StartsClosedAndItsCloseButtonClosesIt) {
    EXPECT_FALSE(menu->content->activeSelf());
    EXPECT_FALSE(Shown(menu->clearSavesDoneButton.Get()));
    EXPECT_FALSE(menu->FPSCounter->activeSelf());
    menu->Open();
    // A second Open on an open menu changes nothing, and the single close below is enough to undo
    // both.
    menu->Open();
    EXPECT_TRUE(menu->IsOpen());
    menu->closeButton->OnClick.Invoke();
    EXPECT_FALSE(menu->IsOpen());
    EXPECT_FALSE(menu->content->activeSelf());
}

TEST_F(DebugMenuTest, TheLevelActionsEnterTheirStates) {
    machine->Enter<LevelLoopState>();
    menu->CompleteLevel();
    EXPECT_TRUE(IsCurrent<LevelCompletedState>());
    EXPECT_TRUE(uiFactory->ui->CompletedWindow->IsOpen());
    // Called from the completed state, not from the loop: the jump does not require a level in
    // play.
    menu->LoseLevel();
    EXPECT_TRUE(IsCurrent<LevelFailedState>());
    EXPECT_TRUE(uiFactory->ui->GameOverWindow->IsOpen());
    menu->RestartLevel();
    EXPECT_TRUE(IsCurrent<LevelLoopState>());

    // The next level comes through the generator, from the content's level templates.
    auto* generator = dynamic_cast<LevelsGeneratorAssets*>(hierarchy.locator->GetService<ILevelsGenerator>());
    ASSERT_NE(generator, nullptr);
    // Two templates make the step visible: ChooseNextLevel brings CurrentLevelIndex to 1, and
    // entry 1 of this queue is Level2.
    generator->StartingLevelTemplatesQueue.levelTemplates = {engine::AssetReference("templates/levels/Level1"),
                                                             engine::AssetReference("templates/levels/Level2")};
    generator->Load();
    // Leaves the loop state first, so that finding it current after ChooseNextLevel proves it was
    // entered again.
    menu->LoseLevel();
    menu->ChooseNextLevel();
    EXPECT_TRUE(IsCurrent<LevelLoopState>());
    // The state is current at once, but the level is given a few frames to spawn before the
    // generator is asked for it.
    Frames(5);
    ASSERT_TRUE(generator->IsLevelSpawned());
    EXPECT_EQ(generator->CurrentLevelReference().id, "templates/levels/Level2");
    ASSERT_NE(generator->CurrentLevel()->SpawnPoint(), nullptr);
    EXPECT_EQ(Progress().CurrentLevelIndex, 1);
}

TEST_F(DebugMenuTest, ClearSavesWipesTheStoresAndTheRecordAndKeepsItsDoneButton) {
    // Puts data in all three places the wipe must reach: the record in memory, the save file and
    // the settings. The ASSERT on the file makes sure that its later absence means something.
    Progress().Currencies->BillsAmount = 900;
    hierarchy.locator->GetService<IPlayerProgressManager>()->Save();
    engine::Storage::RequireSettings().SetString("Area1", "texture");
    ASSERT_TRUE(world.SaveFile().Has("progress"));

    menu->Open();
    menu->clearSavesButton->OnClickUp.Invoke();
    EXPECT_FALSE(world.SaveFile().Has("progress"));
    EXPECT_FALSE(engine::Storage::RequireSettings().HasKey("Area1"));
    // The record in memory must be reset too, since a leftover 900 would return to the file with
    // the next Save.
    EXPECT_EQ(Progress().Currencies->BillsAmount, 0u);
    EXPECT_FALSE(Shown(menu->clearSavesButton.Get()));
    EXPECT_TRUE(Shown(menu->clearSavesDoneButton.Get()));

    // Closing and reopening must not bring the clear button back; the done button stays in its
    // place.
    menu->Close();
    Frames(3);
    menu->Open();
    EXPECT_FALSE(Shown(menu->clearSavesButton.Get()));
    EXPECT_TRUE(Shown(menu->clearSavesDoneButton.Get()));
}

TEST_F(DebugMenuTest, TheCounterButtonsSwapAndSwitchTheCounter) {
    menu->Open();
    EXPECT_TRUE(Shown(menu->showFPSButton.Get()));
    EXPECT_FALSE(Shown(menu->hideFPSButton.Get()));
    menu->showFPSButton->OnClickUp.Invoke();
    EXPECT_TRUE(menu->FPSCounter->activeSelf());
    EXPECT_FALSE(Shown(menu->showFPSButton.Get()));
    EXPECT_TRUE(Shown(menu->hideFPSButton.Get()));
    menu->Close();
    EXPECT_TRUE(menu->FPSCounter->activeSelf());  // the counter stays on screen
    // The menu is closed at this point, yet its button still works: the subscription does not
    // depend on the content being shown.
    menu->hideFPSButton->OnClickUp.Invoke();
    EXPECT_FALSE(menu->FPSCounter->activeSelf());
    EXPECT_TRUE(Shown(menu->showFPSButton.Get()));
}

TEST_F(DebugMenuTest, TheRewardButtonCreditsItsRewardFromWhereItStands) {
    // A strict mock fails on any call that was not expected, which is what gives the second click
    // at the end its meaning.
    testing::StrictMock<test::MockCurrencyManager> currencies;
    engine::SceneObject* object = menu->content->CreateChild("Reward", false);
    object->transform().SetPosition({3.0f, 4.0f, 5.0f});
    auto* reward = object->AddComponent<DebugButtonAddPrice>();
    reward->button = object->AddComponent<HyperCasualButton>();
    reward->debugReward = Price{Currency(CurrencyId::Bills, 10000), Currency(CurrencyId::Experience, 300)};
    test::ConstructWith(*reward, {&currencies});
    object->SetActive(true);
    // The reward is a child of the content, which is inactive until the menu opens, so its click
    // is tested only after this.
    menu->Open();
    // Expected exactly once, with the whole price and the object's world position set above.
    EXPECT_CALL(currencies, IncreaseBalance(reward->debugReward, engine::Vector3(3.0f, 4.0f, 5.0f)));
    reward->button->OnClickUp.Invoke();
    object->SetActive(false);
    reward->button->OnClickUp.Invoke();  // no longer listening
}

}  // namespace
}  // namespace lawn
