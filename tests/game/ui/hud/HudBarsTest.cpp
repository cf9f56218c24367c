// The HUD's experience bar, grass progress bar and the red marker of the global upgrades.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/object/SceneObject.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/GameTypes.h"
#include "game/core/currencies/Currency.h"
#include "game/core/currencies/CurrencyManager.h"
#include "game/core/factory/IGameFactory.h"
#include "game/core/states/GameStateMachine.h"
#include "game/core/states/IntroState.h"
#include "game/core/states/LevelLoopState.h"
#include "game/ui/hud/ExperienceProgressBar.h"
#include "game/ui/hud/GrassProgressBarHandler.h"
#include "game/ui/hud/RedIndicatorGlobalUpgradesUpdater.h"
#include "game/ui/views/ProgressBar.h"
#include "tests/game/city/map/MapTestSupport.h"
#include "tests/game/core/currencies/MockCurrencyManager.h"
#include "tests/game/core/save/SaveTestSupport.h"
#include "tests/game/progression/globalupgrades/GlobalUpgradesTestSupport.h"
#include "tests/game/ui/counters/CounterTestSupport.h"

namespace lawn {
namespace {

// Changes the data behind three HUD views and checks the labels, fill values and active flags that
// result. Each view is assembled on an inactive object, given its references and services, and
// only then activated, because activation is when it begins to listen. The experience bar follows
// a Currency served by a mocked manager, the grass bar follows state changes and clearing events
// on a small map, and the marker follows a real CurrencyManager. Each view is also disabled to
// show that it ignores changes meanwhile, and then enabled again.
class ExperienceProgressBarTest : public ::testing::Test {
protected:
    ExperienceProgressBarTest() {
        RegisterGameTypes();
        scene = &engine.sceneManager().LoadScene("Hud");
        configs.experience.afterAddValue = 20000.0f;
        // Returns a reference to the fixture's own Currency, so a Set or Add in a test reaches the
        // view through the same object it reads and listens to.
        ON_CALL(currencies, GetCurrency(CurrencyId::Experience)).WillByDefault(::testing::ReturnRef(experience));
    }

    // Builds a fresh view and points bar, counter, level and icon at its parts, so these fields
    // always refer to the latest one made. The view is handed no reference to the ProgressBar,
    // which sits on the same object.
    ExperienceProgressBar* MakeBar() {
        auto* object = scene->CreateRoot("Experience", false);
        bar = object->AddComponent<ProgressBar>();
        bar->type = ProgressBar::Type::Filled;
        bar->fill = engine::Ref<engine::Image>(object->CreateChild("Fill")->AddComponent<engine::Image>());
        auto* view = object->AddComponent<ExperienceProgressBar>();
        counter = object->CreateChild("Counter")->AddComponent<engine::Label>();
        level = object->CreateChild("Level")->AddComponent<engine::Label>();
        icon = object->CreateChild("Icon")->AddComponent<engine::Image>();
        view->textField = engine::Ref<engine::Label>(counter);
        view->levelText = engine::Ref<engine::Label>(level);
        view->icon = engine::Ref<engine::Image>(icon);
        // The services must be in place before the object is activated, since the first drawing
        // already needs the icon and the amount.
        test::ConstructWith(*view, {&configs, &currencies});
        object->SetActive(true);
        return view;
    }

    engine::Engine engine;
    engine::Scene* scene = nullptr;
    test::CounterConfigs configs;
    ::testing::NiceMock<test::MockCurrencyManager> currencies;
    Currency experience{CurrencyId::Experience, 0};
    ProgressBar* bar = nullptr;
    engine::Label* counter = nullptr;
    engine::Label* level = nullptr;
    engine::Image* icon = nullptr;
};

// Levels start at 200, 1700 and 11700 experience, then every 20000.
TEST_F(ExperienceProgressBarTest, ShowsTheLevelTheAmountOfTheNextLevelAndTheShareOfTheWayThere) {
    struct Case {
        std::uint64_t amount;
        const char* level;
        const char* counter;
        // The share covered between the start of the current level and the start of the next, not
        // the share of the total shown in the counter.
        float value;
    };
    // For 950 the level runs from 200 to 1700, so the bar shows (950 - 200) / 1500 = 0.5 while the
    // counter keeps the full amounts. Past the last listed level the next one is 11700 + 20000 =
    // 31700, and 21700 lies half-way there. Amounts such as 1700 are written out, while 11700 is
    // shortened to 11.7K.
    const Case cases[] = {
        {0, "0", "0/200", 0.0f},
        {150, "0", "150/200", 0.75f},
        {200, "1", "200/1700", 0.0f},  // exactly on the boundary: the new level, an empty bar
        {950, "1", "950/1700", 0.5f},
        {11700, "3", "11.7K/31.7K", 0.0f},
        {21700, "3", "21.7K/31.7K", 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.amount);
        // The amount is set before the view exists, so what is checked comes from the drawing on
        // activation and not from a change event.
        experience.Set(c.amount);
        ExperienceProgressBar* view = MakeBar();
        EXPECT_EQ(icon->sprite(), configs.Icon(CurrencyId::Experience));
        EXPECT_EQ(level->text(), c.level);
        EXPECT_EQ(counter->text(), c.counter);
        EXPECT_FLOAT_EQ(bar->NormalizedValue(), c.value);
        // Destroyed at once, so that the next row's Set cannot reach a view left over from this
        // one.
        engine::DestroyImmediate(&view->sceneObject());
    }
}

TEST_F(ExperienceProgressBarTest, EveryChangeRedrawsWhileEnabled) {
    experience.Set(100);
    ExperienceProgressBar* view = MakeBar();
    // 100 + 1600 = 1700, exactly the start of level 2, so the bar must be empty and the next goal
    // is 11700.
    experience.Add(1600);
    EXPECT_EQ(level->text(), "2");
    EXPECT_EQ(counter->text(), "1700/11.7K");
    // Two seconds of frames let the drawn fill settle before it is read; NormalizedValue, by
    // contrast, is checked without running frames.
    engine.RunFrames(40, 0.05);
    EXPECT_NEAR(bar->fill->fillAmount(), 0.0f, 1e-4f);

    view->sceneObject().SetActive(false);
    experience.Add(5000);
    EXPECT_EQ(level->text(), "2");
    // Enabling redraws from the current amount, with no new change needed: 1700 + 5000 = 6700, and
    // (6700 - 1700) / 10000 = 0.5.
    view->sceneObject().SetActive(true);
    EXPECT_EQ(counter->text(), "6700/11.7K");
    EXPECT_FLOAT_EQ(bar->NormalizedValue(), 0.5f);
}

// Supplies the map and nothing else: there is no camera target, loading and saving do nothing, and
// the asynchronous Initialize is already complete. The map is borrowed, not owned, and is null
// until the fixture sets it.
class FakeGameFactory : public IGameFactory {
public:
    void Initialize(std::function<void()>) override {}
    // The return type needs its namespace because the method's own name hides the Map type inside
    // this class.
    lawn::Map* Map() const override { return map; }
    CameraTargetMover* CameraTarget() const override { return nullptr; }
    engine::Task<void> Initialize() override { return engine::Task<void>::CompletedTask(); }
    void Load() override {}
    void Save() override {}
    lawn::Map* map = nullptr;
};

// One area of three blocks, which is where the total in "CLEARED (0/3)" comes from. The first
// block is kept because a test clears it.
class GrassProgressBarTest : public test::MapFixture {
protected:
    void SetUp() override {
        Area& area = AddArea(AreaId::Area1, 0.0f);
        first = &AddSquare(area, 1, 0.0f, 0.0f, 2.0f);
        AddSquare(area, 2, 2.0f, 2.0f, 2.0f);
        AddSquare(area, 3, 0.0f, 2.0f, 2.0f);
        StartCity();
        factory.map = map;

        // The machine is never initialized and enters no state here; the tests raise its
        // OnStateChanged event by hand with states of their own.
        machine = scene->CreateRoot("Machine")->AddComponent<GameStateMachine>();
        auto* object = scene->CreateRoot("Grass", false);
        bar = object->AddComponent<ProgressBar>();
        bar->text = object->CreateChild("Text")->AddComponent<engine::Label>();
        name = object->CreateChild("Name")->AddComponent<engine::Label>();
        handler = object->AddComponent<GrassProgressBarHandler>();
        handler->progressBar = engine::Ref<ProgressBar>(bar);
        handler->areaNameTextField = engine::Ref<engine::Label>(name);
        test::ConstructWith(*handler, {&progress, &factory, machine});
        // A marker text: as long as it can be read back, the handler has not written to the bar.
        bar->SetText("template");
        object->SetActive(true);
    }

    FakeGameFactory factory;
    GameStateMachine* machine = nullptr;
    Block* first = nullptr;
    ProgressBar* bar = nullptr;
    engine::Label* name = nullptr;
    GrassProgressBarHandler* handler = nullptr;
};

TEST_F(GrassProgressBarTest, FillsWhenThePlayStateIsEnteredAndOnEveryClearing) {
    IntroState intro;
    // A state other than the play state must leave the bar untouched.
    machine->OnStateChanged().Invoke(&intro);
    EXPECT_EQ(bar->Text(), "template");

    LevelLoopState loop;
    machine->OnStateChanged().Invoke(&loop);
    EXPECT_EQ(bar->Text(), "CLEARED (0/3)");
    EXPECT_EQ(name->text(), "Area Area1");
    EXPECT_FLOAT_EQ(bar->NormalizedValue(), 0.0f);

    // One of three blocks is painted by a real mower, so the clearing event comes from the map
    // itself and the bar moves to 1/3.
    first->AddLawnMower(Mower(0));
    PaintBlock(*first);
    Frames(10);
    EXPECT_EQ(bar->Text(), "CLEARED (1/3)");
    EXPECT_FLOAT_EQ(bar->NormalizedValue(), 1.0f / 3.0f);

    // Disabled, it hears nothing.
    handler->sceneObject().SetActive(false);
    bar->SetText("hidden");
    Area::OnGrassCleared().Invoke(nullptr);
    machine->OnStateChanged().Invoke(&loop);
    EXPECT_EQ(bar->Text(), "hidden");
    handler->sceneObject().SetActive(true);
    // The event carries no area, yet the count is right: the handler works it out from the map
    // instead of relying on the argument.
    Area::OnGrassCleared().Invoke(nullptr);
    EXPECT_EQ(bar->Text(), "CLEARED (1/3)");
}

TEST_F(GrassProgressBarTest, WithoutABoughtAreaTheBarStaysAsItIs) {
    // The only area is now unlocked but not bought, so there is none to report on. UpdateProgress
    // is called directly and must leave both texts as they were.
    DataOf(AreaId::Area1).CurrentState = PlayerProgress::AreasData::AreaData::State::Unlocked;
    handler->UpdateProgress();
    EXPECT_EQ(bar->Text(), "template");
    EXPECT_EQ(name->text(), "");
}

// Walks the balance across a price of 100: 60 hides the marker, 60 + 40 = 100 shows it because an
// exact match is enough, and 99 hides it again.
TEST(RedIndicatorGlobalUpgradesUpdaterTest, TheMarkerShowsExactlyWhileAnUpgradeIsAffordable) {
    RegisterGameTypes();
    engine::Engine engine;
    engine::Scene& scene = engine.sceneManager().LoadScene("Hud");

    testing::FakeProgressManager progressManager;
    test::FakeConfigsProvider configs;
    test::OwnedUpgrades upgrades;
    configs.Add(upgrades.list);
    CurrencyManager manager;
    testing::CallConstruct(manager, {&progressManager, nullptr, &configs, nullptr});
    auto& config = upgrades.Add(GlobalUpgradeId::MoveSpeedOffice1X1);
    config.UnlockCondition = GlobalUpgradeConfig::UnlockConditionType::AreaBought;
    config.UnlocksWithArea = AreaId::Area1;
    config.Price = Price{Currency(CurrencyId::Bills, 100)};
    progressManager.record->GlobalUpgrades->TryInitializeUpgradeData(config.Id);
    // The balance is written to the record before the manager is initialized, so the manager
    // starts out with 60 bills.
    progressManager.record->Currencies->BillsAmount = 60;
    manager.Initialize();

    auto* object = scene.CreateRoot("Button", false);
    auto* marker = object->CreateChild("Marker")->ReplaceTransform<engine::RectTransform>();
    auto* updater = object->AddComponent<RedIndicatorGlobalUpgradesUpdater>();
    updater->icon = engine::Ref<engine::RectTransform>(static_cast<engine::RectTransform*>(marker));
    test::ConstructWith(*updater, {&manager, &configs, &progressManager});
    object->SetActive(true);
    EXPECT_FALSE(marker->sceneObject().activeSelf());

    manager.IncreaseBalance(CurrencyId::Bills, 40);
    EXPECT_TRUE(marker->sceneObject().activeSelf());
    manager.ReduceBalance(Currency(CurrencyId::Bills, 1));
    EXPECT_FALSE(marker->sceneObject().activeSelf());

    // While disabled, the updater misses the step from 99 back to 100 and the marker stays hidden.
    // Enabling it evaluates the balance afresh and shows the marker without another change.
    object->SetActive(false);
    manager.IncreaseBalance(CurrencyId::Bills, 1);
    EXPECT_FALSE(marker->sceneObject().activeSelf());
    object->SetActive(true);
    EXPECT_TRUE(marker->sceneObject().activeSelf());
}

}  // namespace
}  // namespace lawn
