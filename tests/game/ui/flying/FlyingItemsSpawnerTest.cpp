/*
 * Asks a FlyingItemsSpawner for items by id and checks what comes back, where it is placed and how
 * the live count rises and falls. The spawner takes its templates and its cap from a config that
 * the tests edit directly, and it learns that an item has gone through the shared
 * FlyingItem::OnDestroyedGlobal event. A refused spawn returns null and leaves no object behind,
 * while a bad config entry throws. Items meant for the canvas also need the UI, which a test has
 * to build first.
 */
#include "game/ui/FlyingItemsSpawner.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeindex>

#include "engine/core/Errors.h"
#include "engine/log/Log.h"
#include "engine/object/Object.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/core/services/ServicesLocator.h"
#include "game/ui/IUIFactory.h"
#include "game/ui/UI.h"
#include "game/ui/flying/FlyingItemUI.h"
#include "game/ui/flying/FlyingItemWorld.h"
#include "game/ui/flying/FlyingItemsConfig.h"
#include "tests/game/core/states/StateTestSupport.h"

namespace lawn {
namespace {

using engine::Color;
using engine::Vector3;

// Knows a single config type and throws for any other, so an unexpected lookup shows up as an
// exception.
class FlyingConfigs : public IConfigsProvider {
public:
    void LoadConfigs(std::function<void()>) override {}
    IConfig* GetConfig(std::type_index configType) const override {
        // Hands out the member itself, not a copy, so a test can change the cap or the entries
        // after the spawner was constructed. The cast is needed because the method is const but
        // the interface returns a mutable pointer.
        if (configType == typeid(FlyingItemsConfig)) return const_cast<FlyingItemsConfig*>(&flying);
        throw engine::KeyNotFoundError("no such config");
    }
    engine::Task<void> LoadConfigs() override { return engine::Task<void>::CompletedTask(); }
    void LoadConfigsNow() override {}
    FlyingItemsConfig flying;
};

// The booted services with the fake UI factory (items on the canvas are injected from them), and
// templates built in code: a world item with a label saying "template", a UI item, and a root
// without any flying item.
class FlyingItemsSpawnerTest : public ::testing::Test {
protected:
    // The templates live in a scene of their own, apart from the one whose roots the tests count.
    FlyingItemsSpawnerTest() : holder("templates") {
        scene = &world.CreateActiveScene("Main");
        hierarchy = test::BuildHierarchyWithFakes(*scene, log);
        // The locator is initialized before it is asked for the UI factory on the next line.
        hierarchy.locator->Initialize(hierarchy.machine);
        uiFactory = dynamic_cast<test::FakeUIFactory*>(hierarchy.locator->GetService<IUIFactory>());

        auto* worldRoot = holder.CreateRoot("WorldText");
        auto* worldItem = worldRoot->AddComponent<FlyingItemWorld>();
        auto* label = worldRoot->CreateChild("Text")->AddComponent<engine::Label>();
        label->SetText("template");
        worldItem->textField = engine::Ref<engine::Label>(label);
        auto* uiRoot = holder.CreateRoot("UIText");
        uiRoot->AddComponent<FlyingItemUI>();
        auto* bare = holder.CreateRoot("Bare");
        configs.flying.Configs.Set(FlyingItemId::CurrencyTextOnly, FlyingItemConfig{FlyingItemId::CurrencyTextOnly,
                                                                                    engine::Ref<engine::SceneObject>(worldRoot)});
        configs.flying.Configs.Set(FlyingItemId::SpeedUpBooster, FlyingItemConfig{FlyingItemId::SpeedUpBooster,
                                                                                  engine::Ref<engine::SceneObject>(uiRoot)});
        // Kept out of the config here; the test for a template without a flying item enters it
        // under an id.
        bareTemplate = engine::Ref<engine::SceneObject>(bare);
        test::ConstructWith(spawner, {uiFactory, &configs});
    }

    // Order matters: the factory's UI must exist before the canvas can become its child, and the
    // canvas must be assigned before Initialize runs. Tests that skip this call see a game without
    // a UI.
    void BuildUI() {
        uiFactory->BuildUI();
        auto* canvasObject = uiFactory->ui->sceneObject().CreateChild("Canvas");
        canvasObject->ReplaceTransform<engine::RectTransform>();
        uiFactory->ui->Canvas = canvasObject->AddComponent<engine::Canvas>();
        uiFactory->ui->Initialize();
    }
    std::size_t Roots() const { return scene->Roots().size(); }
    // Frames of 0.05 s, so the default 0.5 s item lasts about ten of them.
    void Frames(int count) { world.Engine().RunFrames(count, 0.05); }

    test::TestWorld world;
    engine::Scene* scene = nullptr;
    test::CallLog log;
    engine::LogCapture logged;
    test::ServicesHierarchy hierarchy;
    test::FakeUIFactory* uiFactory = nullptr;
    engine::Scene holder;
    engine::Ref<engine::SceneObject> bareTemplate;
    FlyingConfigs configs;
    // Declared last and so destroyed first, while the configs and the world it works with still
    // exist.
    FlyingItemsSpawner spawner;
};

// The test is "more than the cap": with the cap alive one more spawn still succeeds.
TEST_F(FlyingItemsSpawnerTest, RefusesOnlyWhenMoreThanTheCapAreAliveAndForgetsItemsAsTheyGo) {
    // With a cap of 2 the three spawns find 0, 1 and 2 items alive, none of which is more than 2.
    // The fourth finds 3 and is refused.
    configs.flying.MaxFlyingItemsCount = 2;
    FlyingItem* first = nullptr;
    for (int i = 0; i < 3; ++i) {
        FlyingItem* item = spawner.SpawnFlyingItem(FlyingItemId::CurrencyTextOnly, Vector3(0, 0, 0));
        ASSERT_NE(item, nullptr) << i;
        if (!first) first = item;
    }
    EXPECT_EQ(spawner.LiveCount(), 3u);
    // Taken before the refused call, to show that it leaves no stray object in the scene.
    std::size_t roots = Roots();
    EXPECT_EQ(spawner.SpawnFlyingItem(FlyingItemId::CurrencyTextOnly, Vector3(0, 0, 0), "x", Color::White(), 1.0f),
              nullptr);
    EXPECT_EQ(Roots(), roots);

    // Destroyed by anyone, not only by its own fade.
    engine::Destroy(&first->sceneObject());
    // The destruction needs a frame to take effect before the count drops.
    Frames(1);
    EXPECT_EQ(spawner.LiveCount(), 2u);
    // Two alive is again not above the cap, so there is room for one more.
    EXPECT_NE(spawner.SpawnFlyingItem(FlyingItemId::CurrencyTextOnly, Vector3(0, 0, 0)), nullptr);

    // 0.6 s, a little more than the 0.5 s an item lives.
    Frames(12);  // every item has played out
    EXPECT_EQ(spawner.LiveCount(), 0u);
}

TEST_F(FlyingItemsSpawnerTest, ASecondConstructKeepsOneSubscriptionAndTheSpawnerDropsItWhenItGoes) {
    // A baseline rather than zero, because the fixture's own spawner listens to the same static
    // event.
    const std::size_t before = FlyingItem::OnDestroyedGlobal().Count();
    auto other = std::make_unique<FlyingItemsSpawner>();
    test::ConstructWith(*other, {uiFactory, &configs});
    test::ConstructWith(*other, {uiFactory, &configs});
    // Two subscriptions would make this before + 2, and each destroyed item would then be reported
    // twice to the same spawner.
    EXPECT_EQ(FlyingItem::OnDestroyedGlobal().Count(), before + 1);

    // Shows that the one remaining subscription still works: the count returns to 0 once the item
    // is gone.
    FlyingItem* item = other->SpawnFlyingItem(FlyingItemId::CurrencyTextOnly, Vector3(0, 0, 0));
    ASSERT_NE(item, nullptr);
    engine::Destroy(&item->sceneObject());
    Frames(1);
    EXPECT_EQ(other->LiveCount(), 0u);
    // The event outlives the spawner, so a subscription left behind would call into a destroyed
    // object.
    other.reset();
    EXPECT_EQ(FlyingItem::OnDestroyedGlobal().Count(), before);
}

TEST_F(FlyingItemsSpawnerTest, AUIItemGoesOnTheUICanvasAndAWorldItemHasNoParent) {
    // Spawned before the UI exists, which shows that a world item does not depend on the canvas.
    FlyingItem* inWorld = spawner.SpawnFlyingItem(FlyingItemId::CurrencyTextOnly, Vector3(1, 2, 3));
    ASSERT_NE(inWorld, nullptr);
    EXPECT_EQ(inWorld->transform().parent(), nullptr);
    EXPECT_EQ(inWorld->transform().position(), Vector3(1, 2, 3));

    BuildUI();
    FlyingItem* onCanvas = spawner.SpawnFlyingItem(FlyingItemId::SpeedUpBooster, Vector3(1, 2, 3));
    ASSERT_NE(onCanvas, nullptr);
    EXPECT_EQ(onCanvas->transform().parent(), &uiFactory->ui->Canvas->transform());
}

TEST_F(FlyingItemsSpawnerTest, AUIItemWithoutTheUIIsRefusedAndLogged) {
    std::size_t roots = Roots();
    EXPECT_EQ(spawner.SpawnFlyingItem(FlyingItemId::SpeedUpBooster, Vector3(0, 0, 0)), nullptr);
    EXPECT_EQ(Roots(), roots);
    // A refused item must not count towards the cap.
    EXPECT_EQ(spawner.LiveCount(), 0u);
    EXPECT_TRUE(logged.Contains("needs the UI canvas", engine::LogLevel::Error));
}

TEST_F(FlyingItemsSpawnerTest, EachFormPassesItsArgumentsToTheItem) {
    const Color red(1, 0, 0, 1);
    struct Case {
        const char* form;
        std::function<FlyingItem*()> spawn;
        std::string text;
        Color color;
        float duration;
    };
    const Vector3 at(4, 0, 4);
    // Each row adds one argument to the previous form. What a form leaves out keeps its default:
    // the template's own text, white, and 0.5 s.
    Case cases[] = {
        {"position", [&] { return spawner.SpawnFlyingItem(FlyingItemId::CurrencyTextOnly, at); }, "template",
         Color::White(), 0.5f},
        {"text", [&] { return spawner.SpawnFlyingItem(FlyingItemId::CurrencyTextOnly, at, "+7"); }, "+7",
         Color::White(), 0.5f},
        {"colour", [&] { return spawner.SpawnFlyingItem(FlyingItemId::CurrencyTextOnly, at, "+8", red); }, "+8", red,
         0.5f},
        {"duration", [&] { return spawner.SpawnFlyingItem(FlyingItemId::CurrencyTextOnly, at, "+9", red, 1.5f); }, "+9",
         red, 1.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.form);
        FlyingItem* item = c.spawn();
        ASSERT_NE(item, nullptr);
        ASSERT_NE(item->textField.Get(), nullptr);
        EXPECT_EQ(item->textField->text(), c.text);
        EXPECT_TRUE(item->textField->color().Equals(c.color));
        EXPECT_FLOAT_EQ(item->duration, c.duration);
        // No frame has run since the spawn, so the item has not begun to rise and the position
        // matches exactly.
        EXPECT_EQ(item->transform().position(), at);
    }
}

TEST_F(FlyingItemsSpawnerTest, AnUnlistedIdOrATemplateWithoutAFlyingItemIsAnError) {
    // The fixture had listed this id, so emptying the table is what makes the lookup fail.
    configs.flying.Configs.Clear();
    EXPECT_THROW(spawner.SpawnFlyingItem(FlyingItemId::CurrencyTextOnly, Vector3(0, 0, 0)), engine::KeyNotFoundError);
    configs.flying.Configs.Set(FlyingItemId::CurrencyTextOnly, FlyingItemConfig{FlyingItemId::CurrencyTextOnly, bareTemplate});
    // Now the id is found but its template carries no flying item, hence a different exception
    // type.
    EXPECT_THROW(spawner.SpawnFlyingItem(FlyingItemId::CurrencyTextOnly, Vector3(0, 0, 0)), engine::InvalidOperationError);
    // Neither failed attempt may stay in the live count, or repeated errors would use up the cap.
    EXPECT_EQ(spawner.LiveCount(), 0u);
}

}  // namespace
}  // namespace lawn
