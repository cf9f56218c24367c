/*
 * Tests the UI factory against an asset provider that holds each request until the test delivers
 * it, which makes the state between asking and arrival visible. The fixture registers builders by
 * asset id that assemble the root and the overlays in code, then hands the provider and the
 * configs to the factory. Every test but the first builds the root before anything else, since
 * overlays are hung under its canvas. The last test leaves the overlays aside and checks the
 * root's own banner layout.
 */
#include "game/ui/UIFactory.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/ui/Canvas.h"
#include "game/tutorials/views/TutorialViewTap.h"
#include "game/tutorials/views/TutorialViewZoom.h"
#include "game/ui/IntroSceneUI.h"
#include "game/ui/UI.h"
#include "tests/game/city/buildings/BuildingTestSupport.h"
#include "tests/game/core/services/ServicesTestSupport.h"
#include "tests/game/ui/PanelTestSupport.h"

namespace lawn {
namespace {

// Instantiations wait until the test delivers them, one at a time and in any order; each
// delivery builds a fresh copy with the builder registered for its asset id.
class DeferredAssets : public IAssetsProvider {
public:
    // Holds all that the factory passed in, so that a test can inspect a request before it is
    // delivered.
    struct Request {
        std::string id;
        ComponentFinder finder;
        std::function<void(engine::Component*)> onComplete;
        InjectionMethod injection;
    };

    bool Release(const engine::AssetReference& reference) override {
        // Only the id is recorded and no object is destroyed, so an overlay that disappears in a
        // test was destroyed by the factory.
        released.push_back(reference.AssetGUID());
        return true;
    }
    void ReleaseAll() override {}
    engine::Task<engine::Component*> InstantiateComponentAsync(const engine::AssetReference&, ComponentFinder,
                                                               InjectionMethod) override {
        // Throwing makes a call to the task form fail loudly, where an empty result could go
        // unnoticed.
        throw engine::NotImplementedError("the factory uses the callback form");
    }
    void InstantiateComponentAsync(const engine::AssetReference& reference, ComponentFinder finder,
                                   std::function<void(engine::Component*)> onComplete, InjectionMethod injection) override {
        // The callback is stored and not called, so the factory always gets control back before
        // its component arrives.
        pending.push_back({reference.AssetGUID(), finder, std::move(onComplete), injection});
    }
    engine::Task<engine::Object*> LoadObjectAsync(const engine::AssetReference&) override {
        throw engine::NotImplementedError("not used");
    }
    void LoadObjectAsync(const engine::AssetReference&, std::function<void(engine::Object*)>) override {}
    void LoadLabelAsync(const std::string&, std::function<void(const std::vector<engine::Object*>*)>) override {}
    engine::Task<std::vector<engine::Object*>> LoadLabelAsync(const std::string&) override {
        return engine::Task<std::vector<engine::Object*>>::FromResult({});
    }
    std::vector<engine::Object*> LoadLabelSync(const std::string&) override { return {}; }

    void Deliver(std::size_t index) {
        // The request is copied and erased before its callback runs, because the callback may ask
        // for more assets and grow the vector, which would invalidate a reference into it.
        Request request = pending.at(index);
        pending.erase(pending.begin() + static_cast<std::ptrdiff_t>(index));
        engine::SceneObject* copy = builders.at(request.id)();
        // The finder chosen by the factory picks the component out of the fresh copy, and the
        // callback receives whatever it found.
        request.onComplete(request.finder(*copy));
    }

    std::map<std::string, std::function<engine::SceneObject*()>> builders;
    std::vector<Request> pending;
    std::vector<std::string> released;
};

class UIFactoryTest : public test::PanelFixture {
protected:
    UIFactoryTest() {
        configs.game.TutorialTap = engine::AssetReference("templates/TutorialTap");
        configs.game.TutorialZoom = engine::AssetReference("templates/TutorialZoom");
        configs.game.IntroSceneUI = engine::AssetReference("templates/IntroSceneUI");
        // The key has to equal the id in uiTemplate below; an id without a builder makes Deliver
        // throw from at().
        assets.builders["templates/ui/UI"] = [this] { return BuildUI(); };
        assets.builders["templates/TutorialTap"] = [this] { return BuildOverlay<TutorialViewTap>("Tap"); };
        assets.builders["templates/IntroSceneUI"] = [this] {
            engine::SceneObject* object = scene->CreateRoot("Intro");
            engine::RectTransform::Ensure(*object).SetLocalPosition({5, 5, 0});
            object->AddComponent<IntroSceneUI>();
            return object;
        };
        engine::SceneObject* services = scene->CreateRoot("Services");
        factory = services->AddComponent<UIFactory>();
        factory->uiTemplate = engine::AssetReference("templates/ui/UI");
        // The factory is created by AddComponent, so its dependencies are handed over afterwards,
        // as pointers to members of this fixture.
        test::ConstructWith(*factory, {&assets, &configs});
    }

    // Wires only the canvas and the tutorials container. Content and the banner stay unset, and
    // the test that needs them adds them itself.
    engine::SceneObject* BuildUI() {
        engine::SceneObject* root = scene->CreateRoot("UI");
        engine::RectTransform::Ensure(*root);
        auto* ui = root->AddComponent<UI>();
        engine::SceneObject* canvasObject = root->CreateChild("Canvas");
        engine::RectTransform::Ensure(*canvasObject);
        ui->Canvas = canvasObject->AddComponent<engine::Canvas>();
        engine::SceneObject* tutorials = canvasObject->CreateChild("TutorialsContent");
        ui->TutorialsContent = &engine::RectTransform::Ensure(*tutorials);
        return root;
    }
    template <class T>
    engine::SceneObject* BuildOverlay(const std::string& name) {
        engine::SceneObject* object = scene->CreateRoot(name);
        // The position is deliberately away from zero, so that a test can tell whether the factory
        // reset it.
        engine::RectTransform::Ensure(*object).SetLocalPosition({7, 8, 0});
        auto* group = object->AddComponent<engine::CanvasGroup>();
        object->AddComponent<T>()->canvasGroup = group;
        return object;
    }
    void BuildRoot() {
        factory->Initialize(nullptr);
        // Index 0 is the root, as long as this is called before any overlay is requested.
        assets.Deliver(0);
    }

    DeferredAssets assets;
    test::BuildingConfigs configs;
    UIFactory* factory = nullptr;
};

TEST_F(UIFactoryTest, TheRootCountsAsBuiltOnlyOnceItHasArrivedAndInitialised) {
    bool completed = false;
    factory->Initialize([&] {
        completed = true;
        ASSERT_NE(factory->UI(), nullptr);
        // BuildUI never sets CanvasRectTransform, so a value here shows that the root was
        // initialised before the callback ran.
        EXPECT_NE(factory->UI()->CanvasRectTransform, nullptr);
    });
    ASSERT_EQ(assets.pending.size(), 1u);
    EXPECT_EQ(assets.pending[0].injection, InjectionMethod::SceneObjectHierarchy);
    EXPECT_EQ(factory->UI(), nullptr);
    EXPECT_FALSE(completed);

    assets.Deliver(0);
    EXPECT_TRUE(completed);
    // The builder creates the root in the loaded scene, so finding it in the persistent one shows
    // that the factory moved it.
    EXPECT_EQ(factory->UI()->sceneObject().scene(), &engine.sceneManager().PersistentScene());
    ASSERT_FALSE(log.Entries().empty());
    EXPECT_EQ(log.Entries().back().message, "UI is ready.");
}

TEST_F(UIFactoryTest, OneOverlayOfAKindIsKeptHiddenUnderTheTutorialsContent) {
    BuildRoot();
    int calls = 0;
    factory->SpawnTutorialTap([&] { ++calls; });
    // The first copy has not arrived yet, so the second call sends a request of its own and two
    // are pending.
    factory->SpawnTutorialTap([&] { ++calls; });
    ASSERT_EQ(assets.pending.size(), 2u);
    EXPECT_EQ(factory->TutorialTap(), nullptr);

    assets.Deliver(0);
    TutorialViewTap* tap = factory->TutorialTap();
    ASSERT_NE(tap, nullptr);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(tap->sceneObject().activeSelf());
    EXPECT_EQ(tap->transform().parent(), factory->UI()->TutorialsContent);
    EXPECT_EQ(tap->transform().localPosition(), engine::Vector3::Zero());

    assets.Deliver(0);  // the surplus copy changes nothing but still reports
    EXPECT_EQ(factory->TutorialTap(), tap);
    EXPECT_EQ(calls, 2);

    // With the overlay already there, the callback runs inside the call and no request is made.
    factory->SpawnTutorialTap([&] { ++calls; });
    EXPECT_EQ(calls, 3);
    EXPECT_TRUE(assets.pending.empty());
}

TEST_F(UIFactoryTest, DestroyingReleasesOnlyALiveOverlay) {
    BuildRoot();
    // No zoom overlay was spawned, so there is nothing to release and the call must leave the list
    // empty.
    factory->DestroyTutorialZoom();
    EXPECT_TRUE(assets.released.empty());

    factory->SpawnTutorialTap(nullptr);
    assets.Deliver(0);
    // The reference turns false once the object is gone. The factory forgets the overlay at once,
    // while the object itself is checked only after a frame.
    engine::Ref<TutorialViewTap> tap(factory->TutorialTap());
    factory->DestroyTutorialTap();
    EXPECT_EQ(factory->TutorialTap(), nullptr);
    EXPECT_EQ(assets.released, (std::vector<std::string>{"templates/TutorialTap"}));
    Frames(1);
    EXPECT_FALSE(tap);

    factory->SpawnTutorialTap(nullptr);
    EXPECT_EQ(assets.pending.size(), 1u);  // built again from its template
}

TEST_F(UIFactoryTest, TheIntroOverlayHangsUnderTheCanvasAndStaysShown) {
    BuildRoot();
    bool loaded = false;
    factory->SpawnIntroSceneUI([&] { loaded = true; });
    assets.Deliver(0);
    ASSERT_TRUE(loaded);
    IntroSceneUI* intro = factory->IntroSceneUI();
    ASSERT_NE(intro, nullptr);
    // Unlike the tap overlay, the intro is parented to the canvas itself and not to
    // TutorialsContent.
    EXPECT_EQ(intro->transform().parent(), &factory->UI()->Canvas->transform());
    EXPECT_TRUE(intro->sceneObject().activeSelf());
    factory->DestroyIntroSceneUI();
    EXPECT_EQ(assets.released, (std::vector<std::string>{"templates/IntroSceneUI"}));
}

TEST_F(UIFactoryTest, TheBannerPlaceMovesOnlyTheVerticalOffsetsOfTheContent) {
    BuildRoot();
    UI* ui = factory->UI();
    engine::SceneObject* content = ui->Canvas->sceneObject().CreateChild("Content");
    ui->Content = &engine::RectTransform::Ensure(*content);
    ui->Content->SetOffsetMin({10, 20});
    ui->Content->SetOffsetMax({-30, -40});
    // The banner starts inactive, so the check after ShowBannerPlace proves that the call switched
    // it on.
    ui->banner = &engine::RectTransform::Ensure(*ui->Canvas->sceneObject().CreateChild("Banner", false));
    ui->bannerOffset = 90;

    ui->ShowBannerPlace();
    // The bottom offset goes from 20 to the banner offset of 90 and the top one from -40 to 0,
    // while 10 and -30 on the horizontal axis are kept.
    EXPECT_EQ(ui->Content->offsetMin(), engine::Vector2(10, 90));
    EXPECT_EQ(ui->Content->offsetMax(), engine::Vector2(-30, 0));
    EXPECT_TRUE(ui->banner->sceneObject().activeSelf());
    ui->HideBannerPlace();
    // Hiding sets the bottom offset to 0 and does not bring back the 20 it had before the banner
    // was shown.
    EXPECT_EQ(ui->Content->offsetMin(), engine::Vector2(10, 0));
    EXPECT_EQ(ui->Content->offsetMax(), engine::Vector2(-30, 0));
    EXPECT_FALSE(ui->banner->sceneObject().activeSelf());
}

}  // namespace
}  // namespace lawn
