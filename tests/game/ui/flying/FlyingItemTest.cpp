#include "game/ui/flying/FlyingItem.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/GameTypes.h"
#include "game/city/ICameraManager.h"
#include "game/ui/IUIFactory.h"
#include "game/ui/UI.h"
#include "game/ui/flying/FlyingItemUI.h"
#include "game/ui/flying/FlyingItemWorld.h"
#include "tests/game/ui/UiStubs.h"
#include "tests/game/core/services/ServicesTestSupport.h"

namespace lawn {
namespace {

using FakeUIFactory = test::StubUIFactory;
using UICameraManager = test::StubCameraManager;

using engine::Color;
using engine::Vector3;



// Frames of 0.025 s with the game paused: flying items must move on unscaled time alone.
class FlyingItemTest : public ::testing::Test {
protected:
    FlyingItemTest() {
        RegisterGameTypes();
        scene = &engine.sceneManager().LoadScene("Flying");
        engine.time().SetTimeScale(0.0f);
    }

    FlyingItemWorld* WorldItem(bool withLabel, bool withSprite) {
        auto* object = scene->CreateRoot("Item", false);
        auto* item = object->AddComponent<FlyingItemWorld>();
        if (withLabel) {
            label = object->CreateChild("Text")->AddComponent<engine::Label>();
            item->textField = engine::Ref<engine::Label>(label);
        }
        if (withSprite) {
            sprite = object->CreateChild("Icon")->AddComponent<engine::SpriteRenderer>();
            item->images.emplace_back(sprite);
        }
        return item;
    }

    FlyingItemUI* UIItem(engine::Transform* parent, bool withGroup) {
        auto* object = scene->CreateRoot("UIItem", false);
        if (parent) object->transform().SetParent(parent, false);
        auto* item = object->AddComponent<FlyingItemUI>();
        if (withGroup) {
            group = object->AddComponent<engine::CanvasGroup>();
            item->canvasGroup = engine::Ref<engine::CanvasGroup>(group);
        }
        test::ConstructWith(*item, {&uiFactory, &cameras});
        return item;
    }

    void BuildUI() {
        auto* root = scene->CreateRoot("UI");
        uiFactory.ui = root->AddComponent<UI>();
        auto* canvasObject = root->CreateChild("Canvas");
        auto* rect = canvasObject->ReplaceTransform<engine::RectTransform>();
        rect->SetSizeDelta(engine::Vector2(800, 600));
        uiFactory.ui->Canvas = canvasObject->AddComponent<engine::Canvas>();
        uiFactory.ui->Canvas->renderMode = engine::RenderMode::WorldSpace;
        rect->SetSizeDelta(engine::Vector2(800, 600));  // enabling it as an overlay sized it to the screen
        uiFactory.ui->Initialize();
        cameras.camera = scene->CreateRoot("UI Camera")->AddComponent<engine::Camera>();
    }

    void Seconds(float seconds) { engine.RunFrames(static_cast<int>(std::lround(seconds / 0.025f)), 0.025); }

    engine::LogCapture log;
    engine::Engine engine;
    engine::Scene* scene = nullptr;
    engine::Label* label = nullptr;
    engine::SpriteRenderer* sprite = nullptr;
    engine::CanvasGroup* group = nullptr;
    FakeUIFactory uiFactory;
    UICameraManager cameras;
};

// Rises for the whole duration; shrinks and fades over its last part; both end together, and
// then the item is gone. The default takes 0.5 s; a longer one stretches every phase.
TEST_F(FlyingItemTest, RisesThenShrinksAndFadesInProportionToItsDuration) {
    for (float duration : {0.5f, 1.5f}) {
        SCOPED_TRACE(duration);
        FlyingItemWorld* item = WorldItem(true, true);
        engine::Ref<FlyingItem> alive(item);
        engine::Transform& moved = item->transform();
        item->Play(Vector3(1, 2, 3), "CLEARED\n+5", Color::White(), duration);
        EXPECT_TRUE(item->sceneObject().activeSelf());
        EXPECT_EQ(label->text(), "CLEARED\n+5");
        EXPECT_EQ(moved.position(), Vector3(1, 2, 3));

        Seconds(duration / 2.0f);  // half-way up; the fade has not begun
        EXPECT_NEAR(moved.position().y, 3.0f, 1e-3f);
        EXPECT_NEAR(moved.localScale().x, 1.0f, 1e-4f);
        EXPECT_NEAR(label->color().a, 1.0f, 1e-4f);
        EXPECT_NEAR(sprite->color.a, 1.0f, 1e-4f);

        Seconds(duration / 4.0f);  // the fade is under way and eases in, so it is not half done yet
        EXPECT_NEAR(moved.position().y, 3.5f, 1e-3f);
        EXPECT_GT(moved.localScale().x, 0.75f);
        EXPECT_LT(moved.localScale().x, 1.0f);
        EXPECT_GT(label->color().a, 0.5f);
        EXPECT_LT(sprite->color.a, 1.0f);

        Seconds(duration / 4.0f + 0.05f);
        EXPECT_FALSE(alive.Get());
    }
}

TEST_F(FlyingItemTest, AnItemWithNeitherLabelNorCanvasGroupStillRisesShrinksAndGoes) {
    BuildUI();
    FlyingItemUI* item = UIItem(&uiFactory.ui->Canvas->transform(), false);
    engine::Ref<FlyingItem> alive(item);
    item->Play(Vector3(0, 0, 10), "ignored");
    Seconds(0.45f);
    EXPECT_NEAR(item->transform().localPosition().y, 1.8f, 1e-3f);
    EXPECT_LT(item->transform().localScale().x, 0.75f);
    Seconds(0.1f);
    EXPECT_FALSE(alive.Get());
}

// The item sits where the UI camera sees the point: the right edge of the view, half-way up, is
// half the canvas width right of its centre.
TEST_F(FlyingItemTest, AUIItemIsPlacedAtTheCanvasPointOfTheWorldPositionAndFadesItsGroup) {
    BuildUI();
    FlyingItemUI* item = UIItem(&uiFactory.ui->Canvas->transform(), true);
    Vector3 rightEdge = cameras.camera->ViewportToWorldPoint(Vector3(1.0f, 0.5f, 10.0f));
    item->Play(rightEdge);
    EXPECT_NEAR(item->transform().localPosition().x, 400.0f, 1e-2f);
    EXPECT_NEAR(item->transform().localPosition().y, 0.0f, 1e-2f);
    Seconds(0.45f);
    EXPECT_NEAR(item->transform().localPosition().y, 1.8f, 1e-2f);
    EXPECT_LT(group->alpha(), 0.5f);
}

// Without a UI the item cannot be placed; it says so and still plays out, so nothing is left over.
TEST_F(FlyingItemTest, AUIItemWithoutTheUIIsLoggedAndStillGoes) {
    FlyingItemUI* item = UIItem(nullptr, false);
    engine::Ref<FlyingItem> alive(item);
    item->Play(Vector3(5, 5, 5));
    EXPECT_TRUE(log.Contains("cannot be placed: the UI canvas is not built", engine::LogLevel::Error));
    Seconds(0.55f);
    EXPECT_FALSE(alive.Get());
}

TEST_F(FlyingItemTest, ItsDestructionRaisesItsOwnEventThenTheSharedOne) {
    FlyingItemWorld* item = WorldItem(false, false);
    std::vector<std::string> raised;
    auto own = item->OnDestroyed().Subscribe([&] { raised.push_back("own"); });
    auto shared = FlyingItem::OnDestroyedGlobal().Subscribe([&](FlyingItem* gone) {
        raised.push_back(gone == item ? "shared" : "other");
    });
    item->Play(Vector3(0, 0, 0));
    Seconds(0.55f);
    EXPECT_EQ(raised, (std::vector<std::string>{"own", "shared"}));
}

}  // namespace
}  // namespace lawn
