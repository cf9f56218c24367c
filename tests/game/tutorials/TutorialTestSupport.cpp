/*
 * Builds the small game world in which the tutorial tests run, in two layers. TutorialWorld sets
 * up a scene, a canvas, a camera and a tutorials manager over test services; TutorialCityWorld
 * adds a city with one area, the buttons and popups that tutorials point at, and helpers that
 * deliver mowers, record purchases and read the pointers. The factory builds an overlay on request
 * and keeps it in a field, where the checks look it up. Overlays are wired while inactive, given
 * their services, then woken and hidden. AddOffice has to run before DeliverMower, which needs an
 * office.
 */
#include "tests/game/tutorials/TutorialTestSupport.h"

#include "engine/object/Transform.h"
#include "engine/text/EnumNames.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/city/Map.h"
#include "game/city/buildings/CharacterBoxTransformer.h"
#include "game/city/buildings/UpgradeableBuildingPopup.h"
#include "game/city/buildings/UpgradeableBuildingView.h"
#include "game/city/map/Area.h"
#include "game/city/mowers/LawnMower.h"
#include "game/progression/globalupgrades/GlobalUpgradesPopup.h"
#include "game/ui/HUD.h"
#include "game/ui/buttons/HyperCasualButton.h"
#include "game/ui/buttons/HyperCasualButtonCoolingTimer.h"
#include "game/ui/popups/AreaClearedPopup.h"
#include "game/ui/popups/TextBubblePopup.h"
#include "game/tutorials/TutorialTypes.h"
#include "game/tutorials/views/TutorialMaskBackground.h"
#include "game/tutorials/views/TutorialView.h"
#include "game/tutorials/views/TutorialViewMask.h"
#include "game/tutorials/views/TutorialViewMove.h"
#include "game/tutorials/views/TutorialViewTap.h"
#include "game/tutorials/views/TutorialViewZoom.h"
#include "game/ui/UI.h"
#include "game/ui/showhide/ShowHideTypes.h"
#include "tests/game/city/buildings/DeliveryBoxSupport.h"

namespace lawn::test {

namespace {

// With both anchors at the centre, the default, the size delta is the size itself. With anchors at
// opposite corners it is added to the parent's size: zero fills the parent, 5 makes the rectangle
// 5 units larger than it on both axes.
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

// Runs last, after the fields and services are set: activation wakes the view, and HideNow then
// leaves its object active but the view not shown, the state in which the tests expect a spawned
// overlay to wait.
void Park(TutorialView& view) {
    view.sceneObject().SetActive(true);
    view.HideNow();
}

engine::RectTransform* Finger(engine::SceneObject& view, const std::string& name = "Finger") {
    return &RectOf(*view.CreateChild(name), {60.0f, 80.0f});
}

}  // namespace

// The method is const but returns mutable pointers, hence the casts; the configs are members of
// this object and stay its property. A class not listed throws, so a test that needs a further
// config fails at the lookup instead of carrying on with null.
IConfig* TutorialConfigs::GetConfig(std::type_index configType) const {
    if (configType == typeid(TutorialsConfig)) return const_cast<TutorialsConfig*>(&tutorials);
    if (configType == typeid(MapConfig)) return const_cast<MapConfig*>(&map);
    if (configType == typeid(GlobalUpgradesConfig)) return const_cast<GlobalUpgradesConfig*>(&upgrades.list);
    if (configType == typeid(CharactersConfig)) return const_cast<CharactersConfig*>(&characters);
    throw engine::KeyNotFoundError("no config of that class in the tutorial tests");
}

void TutorialUIFactory::SpawnTutorialMask(std::function<void()>) {
    // One mask serves the whole test: a second request changes nothing. The callback parameter is
    // unnamed because it is not called.
    if (mask) return;
    mask = BuildView<TutorialViewMask>(*container, "TutorialMask");
    auto* main = mask->sceneObject().CreateChild("Main");
    mask->main = &RectOf(*main, {1400.0f, 2000.0f});
    auto* bg = main->CreateChild("Bg");
    RectOf(*bg, {1600.0f, 2200.0f});
    auto* background = bg->AddComponent<TutorialMaskBackground>();
    background->SetColor({0.0f, 0.0f, 0.0f, 0.65f});
    mask->bg = background;
    auto* blocks = bg->CreateChild("Blocks");
    RectOf(*blocks, {0.0f, 0.0f}, {0.0f, 0.0f}, {1.0f, 1.0f});
    for (int i = 0; i < 4; ++i) {
        auto* block = blocks->CreateChild("Block" + std::to_string(i));
        mask->blocks.push_back(&RectOf(*block, {5.0f, 5.0f}, {0.0f, 0.0f}, {1.0f, 1.0f}));
        block->AddComponent<engine::Image>()->SetColor({0.0f, 0.0f, 0.0f, 0.0f});
    }
    // The mask and its background share this one rectangle, so a hole resized by the mask is also
    // the background's hole, and the one Hole() measures.
    mask->mask = &RectOf(*main->CreateChild("Hole"), maskHole);
    background->hole = mask->mask;
    mask->useBlocks = maskUseBlocks;
    // Base and derived class are injected separately, each with its own services. Index 0 is the
    // input, 1 this factory and 2 the cameras, as the TutorialWorld constructor fills the list.
    ConstructWith<TutorialView>(*mask, {viewServices[0]});
    ConstructWith<TutorialViewMask>(*mask, {viewServices[1], viewServices[2]});
    Park(*mask);
}

void TutorialUIFactory::SpawnTutorialTap(std::function<void()>) {
    if (tap) return;
    tap = BuildView<TutorialViewTap>(*container, "TutorialTap");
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
        // Gives a shallow zigzag: (-100, 0), (0, 20), (100, 0) for i = 0, 1, 2.
        point.SetAnchoredPosition({-100.0f + 100.0f * static_cast<float>(i), 20.0f * static_cast<float>(i % 2)});
        move->points.push_back(&point);
    }
    ConstructWith<TutorialView>(*move, {viewServices[0]});
    Park(*move);
}

void TutorialUIFactory::DestroyTutorialMove() {
    // Counts the calls, even those that find nothing to destroy. Clearing the pointer afterwards
    // lets the next spawn build a new view instead of returning early on a dead one.
    ++destroyedMoves;
    if (move) engine::Destroy(&move->sceneObject());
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
    RegisterTutorialTypes();
    scene = &world.CreateActiveScene("Tutorials");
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
    // The spawn functions read this list by index, so the order must stay input, factory, cameras.
    uiFactory.viewServices = {&input, &uiFactory, &cameras};
    ConstructWith<TutorialsManager>(manager, {&uiFactory, &progress, &configs, nullptr});
}

TutorialWorld::~TutorialWorld() = default;

engine::SceneObject* TutorialWorld::Root(const std::string& name) { return scene->CreateRoot(name); }

engine::RectTransform& TutorialWorld::UIRect(const std::string& name, engine::Vector2 position, engine::Vector2 size) {
    // Anchored at the canvas centre, so the position counts from there: on the 540 by 960 canvas,
    // x runs from -270 to 270 and y from -480 to 480.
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
    // Returns the stored entry, not the local one, which ends with this function; callers go on to
    // set building, upgrade or booster ids through the reference.
    return configs.tutorials.Configs.Get(id);
}

bool TutorialWorld::IsCompleted(TutorialId id) const {
    return progress.record.Tutorials->IsTutorialCompleted(id);
}

namespace {

// A button with its image on a rectangle of the canvas.
template <class T>
T* CanvasButton(engine::RectTransform& canvas, const std::string& name, engine::Vector2 position, engine::Vector2 size) {
    engine::SceneObject* object = canvas.sceneObject().CreateChild(name);
    RectOf(*object, size).SetAnchoredPosition(position);
    object->AddComponent<engine::Image>();
    return object->AddComponent<T>();
}

// A popup under the canvas with its canvas group and a close button whose first child is where
// the pointers aim; parked closed.
template <class T>
T* CanvasPopup(engine::RectTransform& canvas, const std::string& name) {
    // Inactive until the canvas group and the close button are assigned, so the popup has both
    // when it wakes.
    engine::SceneObject* object = canvas.sceneObject().CreateChild(name, false);
    RectOf(*object, {400.0f, 600.0f});
    T* popup = object->AddComponent<T>();
    popup->canvasGroup = object->AddComponent<engine::CanvasGroup>();
    auto* close = CanvasButton<HyperCasualButton>(*engine::RectTransform::Of(*object), "Close", {180.0f, 280.0f}, {60.0f, 60.0f});
    RectOf(*close->sceneObject().CreateChild("Cross"), {40.0f, 40.0f});
    popup->closeButton = close;
    object->SetActive(true);
    return popup;
}

}  // namespace

TutorialCityWorld::TutorialCityWorld() {
    // No size the tutorials set.
    uiFactory.maskHole = {10.0f, 10.0f};
    boxAnimations = DeliveryBoxController();
    // Nothing in this fixture activates the city, so the map, the area and the offices hung below
    // it stay asleep and serve as data and positions.
    engine::SceneObject* city = scene->CreateRoot("City", false);
    map = city->AddComponent<Map>();
    gameFactory.map = map;
    area = city->CreateChild("Area1")->AddComponent<Area>();
    area->Id = AreaId::Area1;
    map->Areas.emplace_back(area);
    configs.map.Configs.push_back(AreaConfig{AreaId::Area1, "Area 1"});
    progress.record.Areas->TryInitializeAreaData(AreaId::Area1);

    lawn::UI& ui = *uiFactory.ui;
    // The HUD is left inactive too, but its buttons hang under the canvas and not under it, so
    // they can be shown and pressed.
    hud = scene->CreateRoot("HUD", false)->AddComponent<lawn::HUD>();
    ui.HUD = hud;
    upgradesButton = CanvasButton<HyperCasualButton>(*canvasRect, "Upgrades", {-200.0f, -400.0f}, {120.0f, 100.0f});
    hud->PlayerUpgradesButton = upgradesButton;
    speedUpButton = CanvasButton<HyperCasualButtonCoolingTimer>(*canvasRect, "SpeedUp", {200.0f, -400.0f}, {110.0f, 90.0f});
    speedUpButton->sceneObject().SetActive(false);
    hud->SpeedUpButton = speedUpButton;
    bubble = CanvasPopup<TextBubblePopup>(*canvasRect, "Bubble");
    ui.TextBubblePopup = bubble;
    areaClearedPopup = CanvasPopup<AreaClearedPopup>(*canvasRect, "AreaCleared");
    ui.AreaClearedPopup = areaClearedPopup;
    // No row is offered: the fake upgrades manager makes none available.
    upgradesPopup = CanvasPopup<GlobalUpgradesPopup>(*canvasRect, "Upgrades");
    ConstructWith(*upgradesPopup, {&configs, &vibration, &progress, &upgrades});
    ui.GlobalUpgradesPopup = upgradesPopup;
}

TutorialCityWorld::~TutorialCityWorld() = default;

TutorialOffice& TutorialCityWorld::AddOffice(BuildingId id) {
    CharactersFactoryConfig config;
    config.BuildingId = id;
    config.UpgradesGroups = {UpgradeGroup{5, {}}};
    RulePrice& price = config.Price.rules.emplace_back();
    price.Type = RuleValueCalculationType::LinearFormula;
    price.ValueMin = Price{Currency(CurrencyId::Bills, 10)};
    price.LevelOffset = 0.0;
    price.Multiplier = 1.0;
    price.ToLevel = 100;
    // Index 0 is the area the constructor added. The entry goes in before the office gets its
    // services, so the configs are complete by the time the office can read them.
    configs.map.Configs[0].CharactersFactoriesConfigs.push_back(config);

    engine::SceneObject* object = area->sceneObject().CreateChild(engine::ToString(id));
    object->transform().SetPosition({4.0f, 0.0f, 12.0f});
    auto* office = object->AddComponent<TutorialOffice>();
    office->Id = id;
    office->SetArea(area);
    // The view sleeps (it scales with a camera rig the tutorials do without); its popup is on the
    // canvas.
    auto* view = object->CreateChild("View")->AddComponent<UpgradeableBuildingView>();
    engine::SceneObject* popupObject = canvasRect->sceneObject().CreateChild("BuildingPopup", false);
    RectOf(*popupObject, {400.0f, 500.0f});
    auto* popup = popupObject->AddComponent<UpgradeableBuildingPopup>();
    popup->canvasGroup = engine::Ref<engine::CanvasGroup>(popupObject->AddComponent<engine::CanvasGroup>());
    popupObject->SetActive(true);
    popup->upgradeButton = CanvasButton<HyperCasualButton>(*engine::RectTransform::Of(popup->sceneObject()), "Upgrade",
                                                           {0.0f, -200.0f}, {300.0f, 120.0f});
    popup->HideNow();
    view->SetPopup(popup);
    office->SetView(view);
    // Works on a copy with the new office appended and hands the whole list back, so offices added
    // earlier stay in the area.
    std::vector<engine::Ref<Building>> buildings = area->Buildings();
    buildings.emplace_back(office);
    area->SetBuildings(buildings);
    ConstructWith<UpgradeableBuilding>(*office, {&configs, &progress, &wallet, &vibration, nullptr});
    return *office;
}

LawnMower& TutorialCityWorld::DeliverMower(TutorialOffice& office) {
    engine::SceneObject* object =
        scene->CreateRoot("Mower" + std::to_string(office.Characters().size() + 1), false);
    object->transform().SetPosition({6.0f, 0.0f, 12.0f});
    auto* mower = object->AddComponent<LawnMower>();
    // The box goes on before the delivery, so the mower arrives packed and a tutorial has
    // something to unbox.
    AddBox(*mower, *boxAnimations);
    office.Deliver(*mower);
    return *mower;
}

void TutorialCityWorld::Unpack(LawnMower& mower) { mower.BoxTransformer->Unpack(); }

void TutorialCityWorld::Buy(GlobalUpgradeId id) {
    // Creates the entry first, so the lookup below has one to return even if the upgrade was not
    // touched before. No price is taken.
    progress.record.GlobalUpgrades->TryInitializeUpgradeData(id);
    progress.record.GlobalUpgrades->GetUpgradeData(id)->IsBought = true;
}

// Before the first spawn the pointer is null, which counts as not shown.
bool TutorialCityWorld::MaskShown() const { return uiFactory.mask && uiFactory.mask->IsShown(); }

bool TutorialCityWorld::TapShown() const { return uiFactory.tap && uiFactory.tap->IsShown(); }

bool TutorialCityWorld::MaskOn(const engine::Transform* target) const {
    // A hidden mask may still remember its last target, so being shown is part of the answer.
    // Targets are compared by address.
    return MaskShown() && uiFactory.mask->Target() == target;
}

bool TutorialCityWorld::TapOn(const engine::Transform* target) const {
    return TapShown() && uiFactory.tap->Target() == target;
}

// Needs a spawned mask, so call it after one has appeared. It gives the size now set on the
// rectangle, whether the mask is shown or not.
engine::Vector2 TutorialCityWorld::Hole() const { return uiFactory.mask->mask->sizeDelta(); }

bool TutorialCityWorld::BubbleOpen() const { return bubble->IsOpen(); }

}  // namespace lawn::test
