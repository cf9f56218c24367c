#include "tests/game/tutorials/TutorialTestSupport.h"

#include "engine/object/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/tutorials/TutorialTypes.h"
#include "game/tutorials/views/TutorialMaskBackground.h"
#include "game/tutorials/views/TutorialView.h"
#include "game/tutorials/views/TutorialViewMask.h"
#include "game/tutorials/views/TutorialViewMove.h"
#include "game/tutorials/views/TutorialViewTap.h"
#include "game/tutorials/views/TutorialViewZoom.h"
#include "game/ui/UI.h"
#include "game/ui/showhide/ShowHideTypes.h"

namespace lawn::test {

namespace {

// The default anchors sit at the parent's centre, so the size is the plain width and height. With
// anchors from 0 to 1 the size is added to the parent's instead, and {0, 0} fills the parent
// exactly.
engine::RectTransform& RectOf(engine::SceneObject& object, engine::Vector2 size, engine::Vector2 anchorMin = {0.5f, 0.5f},
                              engine::Vector2 anchorMax = {0.5f, 0.5f}) {
    auto& rect = engine::RectTransform::Ensure(object);
    rect.SetAnchorMin(anchorMin);
    rect.SetAnchorMax(anchorMax);
    rect.SetSizeDelta(size);
    return rect;
}

// The view's object spans the container, with its canvas group; the view is injected and parked
// hidden, as the UI factory leaves a spawned overlay.
template <class T>
T* BuildView(engine::SceneObject& container, const std::string& name) {
    // Wired while inactive, as a template is cloned, so the view wakes with its fields set.
    auto* object = container.CreateChild(name, false);
    RectOf(*object, {0.0f, 0.0f}, {0.0f, 0.0f}, {1.0f, 1.0f});
    auto* group = object->AddComponent<engine::CanvasGroup>();
    auto* view = object->AddComponent<T>();
    view->canvasGroup = engine::Ref<engine::CanvasGroup>(group);
    return view;
}

// Activation lets the view wake with everything wired, and HideNow then puts it in the hidden
// state. It must therefore be the last step of a spawn.
void Park(TutorialView& view) {
    view.sceneObject().SetActive(true);
    view.HideNow();
}

engine::RectTransform* Finger(engine::SceneObject& view, const std::string& name = "Finger") {
    return &RectOf(*view.CreateChild(name), {60.0f, 80.0f});
}

}  // namespace

// Returns the provider's own object, so entries added later through AddConfig are seen by holders
// of the pointer.
IConfig* TutorialConfigs::GetConfig(std::type_index configType) const {
    if (configType == typeid(TutorialsConfig)) return const_cast<TutorialsConfig*>(&tutorials);
    throw engine::KeyNotFoundError("no config of that class in the tutorial tests");
}

void TutorialUIFactory::SpawnTutorialMask(std::function<void()>) {
    // A second spawn keeps the existing view, so pointers held by a tutorial or a test stay good.
    // The callback parameter is not called in either case.
    if (mask) return;
    mask = BuildView<TutorialViewMask>(*container, "TutorialMask");
    auto* main = mask->sceneObject().CreateChild("Main");
    mask->main = &RectOf(*main, {1400.0f, 2000.0f});
    auto* bg = main->CreateChild("Bg");
    // The background is 200 units wider and taller than Main, so it reaches 100 beyond it on each
    // side.
    RectOf(*bg, {1600.0f, 2200.0f});
    auto* background = bg->AddComponent<TutorialMaskBackground>();
    background->SetColor({0.0f, 0.0f, 0.0f, 0.65f});
    mask->bg = background;
    auto* blocks = bg->CreateChild("Blocks");
    RectOf(*blocks, {0.0f, 0.0f}, {0.0f, 0.0f}, {1.0f, 1.0f});
    for (int i = 0; i < 4; ++i) {
        auto* block = blocks->CreateChild("Block" + std::to_string(i));
        // Each block stretches with its parent and adds 5 units in width and height.
        mask->blocks.push_back(&RectOf(*block, {5.0f, 5.0f}, {0.0f, 0.0f}, {1.0f, 1.0f}));
        block->AddComponent<engine::Image>()->SetColor({0.0f, 0.0f, 0.0f, 0.0f});
    }
    mask->mask = &RectOf(*main->CreateChild("Hole"), {120.0f, 120.0f});
    // The background and the view share one hole rectangle, so moving it affects both.
    background->hole = mask->mask;
    mask->useBlocks = maskUseBlocks;
    // Services are injected by class level: the base view takes the input, the mask level the
    // factory and the cameras. This relies on the order of viewServices set in the constructor.
    ConstructWith<TutorialView>(*mask, {viewServices[0]});
    ConstructWith<TutorialViewMask>(*mask, {viewServices[1], viewServices[2]});
    Park(*mask);
}

void TutorialUIFactory::SpawnTutorialTap(std::function<void()>) {
    if (tap) return;
    tap = BuildView<TutorialViewTap>(*container, "TutorialTap");
    // Replaces the stretched rectangle from BuildView with a centred 100 by 100 one.
    RectOf(tap->sceneObject(), {100.0f, 100.0f});
    tap->finger = Finger(tap->sceneObject());
    tap->clickSplash = &RectOf(*tap->sceneObject().CreateChild("Splash"), {90.0f, 90.0f});
    ConstructWith<TutorialView>(*tap, {viewServices[0]});
    ConstructWith<TutorialViewTap>(*tap, {viewServices[1], viewServices[2]});
    Park(*tap);
}

void TutorialUIFactory::SpawnTutorialMove(std::function<void()>) {
    if (move) return;
    move = BuildView<TutorialViewMove>(*container, "TutorialMove");
    move->autoClose = true;
    move->finger = Finger(move->sceneObject());
    for (int i = 0; i < 3; ++i) {
        auto& point = RectOf(*move->sceneObject().CreateChild("Point" + std::to_string(i)), {0.0f, 0.0f});
        // The three points form a shallow arch: (-100, 0), (0, 20) and (100, 0).
        point.SetAnchoredPosition({-100.0f + 100.0f * static_cast<float>(i), 20.0f * static_cast<float>(i % 2)});
        move->points.push_back(&point);
    }
    ConstructWith<TutorialView>(*move, {viewServices[0]});
    Park(*move);
}

void TutorialUIFactory::DestroyTutorialMove() {
    // Counts the call even when no view exists, so the counter tells how often a tutorial asked
    // for destruction.
    ++destroyedMoves;
    if (move) engine::Destroy(&move->sceneObject());
    // Clearing the pointer lets a later spawn build a new view instead of returning early.
    move = nullptr;
}

void TutorialUIFactory::SpawnTutorialZoom(std::function<void()>) {
    if (zoom) return;
    zoom = BuildView<TutorialViewZoom>(*container, "TutorialZoom");
    zoom->finger = Finger(zoom->sceneObject());
    zoom->finger2 = Finger(zoom->sceneObject(), "Finger2");
    ConstructWith<TutorialView>(*zoom, {viewServices[0]});
    Park(*zoom);
}

void TutorialUIFactory::DestroyTutorialZoom() {
    ++destroyedZooms;
    if (zoom) engine::Destroy(&zoom->sceneObject());
    zoom = nullptr;
}

TutorialWorld::TutorialWorld() {
    RegisterShowHideTypes();
    // Registration comes before any AddConfig call, which creates its tutorial prototype from a
    // script name.
    RegisterTutorialTypes();
    scene = &engine.sceneManager().LoadScene("Tutorials");
    auto* uiObject = Root("UI");
    canvasRect = &RectOf(*uiObject, {540.0f, 960.0f});
    auto* ui = uiObject->AddComponent<lawn::UI>();
    ui->CanvasRectTransform = canvasRect;
    auto* container = uiObject->CreateChild("TutorialsContent");
    RectOf(*container, {0.0f, 0.0f}, {0.0f, 0.0f}, {1.0f, 1.0f});
    auto* camera = Root("UICamera")->AddComponent<engine::Camera>();
    camera->orthographic = true;
    cameras.camera = camera;
    uiFactory.ui = ui;
    uiFactory.container = container;
    // The order matters: the spawn methods pick these by index, 0 for input, 1 for the factory and
    // 2 for the cameras.
    uiFactory.viewServices = {&input, &uiFactory, &cameras};
    ConstructWith<TutorialsManager>(manager, {&uiFactory, &progress, &configs, nullptr});
}

TutorialWorld::~TutorialWorld() = default;

engine::SceneObject* TutorialWorld::Root(const std::string& name) { return scene->CreateRoot(name); }

engine::RectTransform& TutorialWorld::UIRect(const std::string& name, engine::Vector2 position, engine::Vector2 size) {
    auto& rect = RectOf(*canvasRect->sceneObject().CreateChild(name), size);
    rect.SetAnchoredPosition(position);
    return rect;
}

TutorialConfig& TutorialWorld::AddConfig(TutorialId id, const std::string& script, std::vector<TutorialId> blocking) {
    TutorialConfig config;
    config.Id = id;
    config.Script = CreateTutorialPrototype(script);
    config.BlockingTutorials = std::move(blocking);
    config.Description = "text of " + script;
    configs.tutorials.Configs.Set(id, config);
    // Returns the stored entry and not the local one, so a test can still change fields, such as
    // the upgrade id, before making the tutorial.
    return configs.tutorials.Configs.Get(id);
}

bool TutorialWorld::IsCompleted(TutorialId id) const {
    return progress.record.Tutorials->IsTutorialCompleted(id);
}

}  // namespace lawn::test
