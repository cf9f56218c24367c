/*
 * Builds a small but working currency interface for particle tests, on top of initialised services
 * and loaded configs. The constructor sets up the services, then the canvas, camera and HUD in a
 * second scene. The particle system template and the player are made on first request and kept, so
 * tests that need neither do not pay for them. Player depends on SystemTemplate and runs frames
 * itself, so its systems are ready to use when it returns.
 */
#include "tests/game/ui/particles/ParticlesTestSupport.h"

#include <gtest/gtest.h>

#include "engine/assets/TemplateAsset.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/render/Camera.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/assets/IAssetsProvider.h"
#include "game/core/configs/IConfigsProvider.h"
#include "game/ui/HUD.h"
#include "game/ui/UI.h"
#include "game/ui/counters/CurrencyViewMono.h"
#include "game/ui/hud/ExperienceProgressBar.h"
#include "game/ui/particles/AttractableParticlesSystemUI.h"
#include "game/ui/particles/CurrencyAttractableParticlesPlayer.h"

namespace lawn::test {

namespace {

// Creates a counter at a fixed canvas position with an icon of its own. The object is created
// inactive and is not activated here, so the icon is assigned by hand.
template <class T>
T* AddView(engine::SceneObject& hud, const char* name, engine::Vector2 at) {
    auto* object = hud.CreateChild(name, false);
    auto* rect = object->ReplaceTransform<engine::RectTransform>();
    rect->SetAnchoredPosition(at);
    auto* view = object->AddComponent<T>();
    auto* icon = object->CreateChild("Icon")->AddComponent<engine::Image>();
    view->icon = engine::Ref<engine::Image>(icon);
    return view;
}

}  // namespace

CurrencyUIRig::CurrencyUIRig() {
    hierarchy = BuildServicesHierarchy(world.CreateActiveScene("Initial"));
    // Service looks things up through this locator, so it must be initialised before the configs
    // are requested on the next line.
    hierarchy.locator->Initialize(hierarchy.machine);
    Service<IConfigsProvider>()->LoadConfigsNow();
    scene = &world.CreateActiveScene("Main");

    auto* root = scene->CreateRoot("UI");
    ui = root->AddComponent<lawn::UI>();
    auto* canvasObject = root->CreateChild("Canvas");
    auto* rect = canvasObject->ReplaceTransform<engine::RectTransform>();
    // The canvas and its size are set before Initialize, so the UI starts with them in place.
    ui->Canvas = canvasObject->AddComponent<engine::Canvas>();
    ui->Canvas->renderMode = engine::RenderMode::WorldSpace;
    rect->SetSizeDelta(engine::Vector2(540, 960));
    ui->Initialize();
    auto* cameraObject = scene->CreateRoot("UI Camera");
    // The camera stands 1000 units in front of the canvas plane, so points on the canvas can be
    // projected through it.
    cameraObject->transform().SetPosition(engine::Vector3(0, 0, -1000));
    cameras.camera = cameraObject->AddComponent<engine::Camera>();
    uiFactory.ui = ui;

    auto* hudObject = canvasObject->CreateChild("HUD");
    hudObject->ReplaceTransform<engine::RectTransform>();
    hudObject->AddComponent<engine::CanvasGroup>();
    hud = hudObject->AddComponent<lawn::HUD>();
    hud->CurrencyViewBills = AddView<CurrencyViewMono>(*hudObject, "Bills", {-200, 440});
    hud->CurrencyViewGems = AddView<CurrencyViewMono>(*hudObject, "Gems", {200, 440});
    hud->ExperienceProgressBar = AddView<lawn::ExperienceProgressBar>(*hudObject, "Experience", {0, 400});
    ui->HUD = hud;
}

engine::SceneObject& CurrencyUIRig::SystemTemplate() {
    if (systemTemplate) return *systemTemplate;
    auto task = Service<IAssetsProvider>()->Load<engine::Object>(engine::AssetReference("templates/ui/AttractableParticlesSystem"));
    // The load may finish over several frames, so up to ten are run for it. A task still pending
    // after that counts as failed.
    for (int i = 0; i < 10 && !task.IsCompleted(); ++i) Frames(1);
    EXPECT_TRUE(task.IsCompletedSuccessfully());
    // The result is read only after success; otherwise null runs through both casts and ends in
    // the exception below.
    engine::Object* loaded = task.IsCompletedSuccessfully() ? task.Result() : nullptr;
    systemTemplate = dynamic_cast<engine::SceneObject*>(loaded);
    // The loaded object can be the scene object itself or a template asset that wraps it; in the
    // second case its root is used.
    if (!systemTemplate)
        if (auto* asset = dynamic_cast<engine::TemplateAsset*>(loaded)) systemTemplate = asset->root();
    if (!systemTemplate) throw engine::InvalidOperationError("the particle system template did not load");
    return *systemTemplate;
}

CurrencyAttractableParticlesPlayer& CurrencyUIRig::Player() {
    if (player) return *player;
    // Created inactive, so the player gets its template and dependencies before SetActive starts
    // it.
    auto* object = ui->Canvas->sceneObject().CreateChild("Particles", false);
    object->ReplaceTransform<engine::RectTransform>();
    player = object->AddComponent<CurrencyAttractableParticlesPlayer>();
    player->attractableParticlesSystemTemplate = engine::Ref<engine::SceneObject>(&SystemTemplate());
    ConstructWith(*player, {Service<IConfigsProvider>(), &uiFactory});
    ui->CurrencyAttractableParticlesPlayer = player;
    object->SetActive(true);
    Frames(2);  // its first frame builds the systems, their first frames their pools
    // The systems place their flights through this UI, not through the run's (unbuilt) one.
    for (CurrencyId id : {CurrencyId::Bills, CurrencyId::Gems, CurrencyId::Experience})
        ConstructWith(*player->GetAttractableParticlesSystem(id), {&cameras, &uiFactory, &vibrations});
    return *player;
}

engine::Image& CurrencyUIRig::IconOf(CurrencyId id) const { return *ViewOf(id).Icon(); }

CurrencyView& CurrencyUIRig::ViewOf(CurrencyId id) const { return *hud->GetCurrencyView(id); }

void CurrencyUIRig::Frames(int count, double step) { world.Engine().RunFrames(count, step); }

}  // namespace lawn::test
