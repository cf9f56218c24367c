/*
 * Builds a city with one mower office for the building tests and supplies the fakes the office is
 * injected with. The fixture constructor starts the services, fills the configs, creates the map,
 * area and camera, and prepares inactive templates; AddOffice then assembles an office from them,
 * and Initialize runs frames until that office reports ready. The parts meet through shared keys:
 * the template string links the mower config to FakeAssets, and the area and office ids link
 * configs, components and save data. Objects that need injection are built inactive, injected, and
 * only then activated.
 */
#include "tests/game/city/buildings/BuildingTestSupport.h"

#include "engine/anim/Animator.h"
#include "engine/anim/RuntimeAnimatorController.h"
#include "engine/object/SceneObject.h"
#include "engine/paint/DecalBrush.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"
#include "game/city/Map.h"
#include "game/city/VirtualCamera.h"
#include "engine/vcam/VirtualCamera.h"
#include "game/city/buildings/BuildingTypes.h"
#include "game/city/buildings/CharacterBoxTransformer.h"
#include "game/city/buildings/CharactersBoxEventsHandler.h"
#include "game/city/buildings/UpgradeableBuildingPopup.h"
#include "game/city/buildings/UpgradeableBuildingView.h"
#include "engine/render/Sprite.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/buttons/HyperCasualButton.h"
#include "game/ui/layout/AdaptivePriceView.h"
#include "game/ui/layout/AdaptivePriceViewItem.h"
#include "game/ui/results/CollectableProgressBar.h"
#include "game/ui/results/CollectableProgressBarItem.h"
#include "game/ui/views/ProgressBar.h"
#include "game/city/grass/UniqueColorGenerator.h"
#include "game/city/map/Area.h"
#include "game/core/services/ServicesLocator.h"
#include "game/core/states/GameStateMachine.h"
#include "game/core/states/LevelLoopState.h"
#include "tests/game/city/buildings/DeliveryBoxSupport.h"
#include "tests/game/city/characters/CharacterTestSupport.h"

namespace lawn::test {

void TestMower::DescribeType(engine::TypeBuilder<TestMower>& type) { type.Base<LawnMower>().Factory(); }

// Logs the GUID and reports success even for an asset that was not loaded. The entry in `assets`
// stays, so a released template can be loaded again.
bool FakeAssets::Release(const engine::AssetReference& reference) {
    released.push_back(reference.AssetGUID());
    return true;
}

// This is no coroutine, so the exception leaves the call itself instead of waiting in a returned
// task.
engine::Task<engine::Component*> FakeAssets::InstantiateComponentAsync(const engine::AssetReference&, ComponentFinder,
                                                                       InjectionMethod) {
    throw engine::NotImplementedError("offices instantiate the templates they loaded");
}

void FakeAssets::InstantiateComponentAsync(const engine::AssetReference&, ComponentFinder,
                                           std::function<void(engine::Component*)>, InjectionMethod) {
    throw engine::NotImplementedError("offices instantiate the templates they loaded");
}

// The GUID is logged before the lookup, so `loads` also counts requests that fail. A hit returns
// the registered object itself, not a clone, in a task that is already complete; two loads of one
// GUID give the same pointer.
engine::Task<engine::Object*> FakeAssets::LoadObjectAsync(const engine::AssetReference& reference) {
    loads.push_back(reference.AssetGUID());
    auto found = assets.find(reference.AssetGUID());
    // An unknown GUID gives a faulted task rather than a throw here, so the error appears where
    // the caller awaits the load.
    if (found == assets.end())
        return engine::Task<engine::Object*>::FromException(
            std::make_exception_ptr(engine::InvalidOperationError("no asset " + reference.AssetGUID())));
    return engine::Task<engine::Object*>::FromResult(found->second);
}

void FakeAssets::LoadObjectAsync(const engine::AssetReference&, std::function<void(engine::Object*)>) {
    throw engine::NotImplementedError("offices await their loads");
}

// The callback is dropped and never called, so nothing may wait for this overload to finish.
void FakeAssets::LoadLabelAsync(const std::string&, std::function<void(const std::vector<engine::Object*>*)>) {}

engine::Task<std::vector<engine::Object*>> FakeAssets::LoadLabelAsync(const std::string&) {
    return engine::Task<std::vector<engine::Object*>>::FromResult(std::vector<engine::Object*>{});
}

// Matches the exact type and returns the address of a member, so a test that edits `configs`
// changes the very object the office looks up. The const_cast is needed because the interface
// wants a mutable pointer from a const method. A type outside these five throws instead of
// returning null.
IConfig* BuildingConfigs::GetConfig(std::type_index configType) const {
    if (configType == typeid(MapConfig)) return const_cast<MapConfig*>(&map);
    if (configType == typeid(TiersConfig)) return const_cast<TiersConfig*>(&tiers);
    if (configType == typeid(CharactersConfig)) return const_cast<CharactersConfig*>(&characters);
    if (configType == typeid(CurrenciesConfig)) return const_cast<CurrenciesConfig*>(&currencies);
    if (configType == typeid(GameConfig)) return const_cast<GameConfig*>(&game);
    throw engine::KeyNotFoundError("no such config");
}

// The behaviors are installed as mock defaults, so a test can still replace one or set an
// expectation on it. Under NiceMock a call without an expectation passes silently and runs the
// default.
Wallet::Wallet() {
    using ::testing::_;
    ON_CALL(*this, OnCurrencyChanged()).WillByDefault(::testing::ReturnRef(changed));
    // A price without a Bills entry counts as affordable, and other currencies are ignored. The
    // limit is inclusive: 10 bills pay a price of 10, 9 do not.
    ON_CALL(*this, CanBuy(_)).WillByDefault([this](const Price& price) {
        Currency* cost = price.Find(CurrencyId::Bills);
        return !cost || cost->Amount() <= bills;
    });
    // The typed matcher picks the overload that takes a Price. The price is logged even when it
    // holds no Bills; the amount is then 0, and the event is still raised.
    ON_CALL(*this, ReduceBalance(::testing::Matcher<const Price&>(_))).WillByDefault([this](const Price& price) {
        reductions.push_back(price);
        Currency* cost = price.Find(CurrencyId::Bills);
        std::uint64_t amount = cost ? cost->Amount() : 0;
        // The balance is unsigned, so it is clamped before the subtraction can wrap: 50 from 30
        // leaves 0, 50 from 80 leaves 30. The event below carries the price's amount, 50 in both
        // cases, not the remaining balance.
        bills = amount > bills ? 0 : bills - amount;
        changed.Invoke(CurrencyId::Bills, amount);
    });
    // A reward is only recorded, together with the position it came from. `bills` stays as it is
    // and no event is raised, so tests check `rewards` and not the balance.
    ON_CALL(*this, IncreaseBalance(::testing::Matcher<const Price&>(_), ::testing::Matcher<engine::Vector3>(_)))
        .WillByDefault([this](const Price& price, engine::Vector3 from) { rewards.emplace_back(price, from); });
}

// The balance is stored before the event goes out, so a handler that asks CanBuy already gets the
// answer for the new amount. Here the event carries the new balance.
void Wallet::Set(std::uint64_t amount) {
    bills = amount;
    changed.Invoke(CurrencyId::Bills, amount);
}

// The order matters throughout: the types are described before components of them are added, the
// locator receives the state machine before that machine is initialized, and the config entries
// are completed before they are copied into their lists.
OfficeFixture::OfficeFixture() {
    RegisterBuildingTypes();
    engine::TypeRegistry::Instance().Describe<TestMower>("TestMower");
    scene = &world.CreateActiveScene("Main");
    hierarchy = BuildHierarchyWithFakes(*scene, calls);
    hierarchy.locator->Initialize(hierarchy.machine);
    hierarchy.machine->Initialize();
    dynamic_cast<FakeUIFactory*>(hierarchy.locator->GetService<IUIFactory>())->BuildUI();
    // The mowers read their tuning from the real configs.
    hierarchy.locator->GetService<IConfigsProvider>()->LoadConfigsNow();

    // The characters config receives only a raw pointer, so the fixture member has to keep this
    // object alive. The template string must equal the key under which the mower template is put
    // into `assets.assets` below, or the load fails with "no asset".
    mowerConfig = std::make_unique<LawnMowerConfig>();
    mowerConfig->Tier = TierId::Tier2;
    mowerConfig->Template = engine::AssetReference("templates/TestMower");
    configs.characters.Configs.Set(kMowerKind, mowerConfig.get());
    AreaConfig areaConfig{AreaId::Area1, "Area 1"};
    CharactersFactoryConfig office;
    office.BuildingId = kOffice;
    office.BuildingName = "Office";
    office.UpgradesGroups = {UpgradeGroup{5, {Reward{RewardType::Character, {}}}},
                             UpgradeGroup{10, {Reward{RewardType::Price, Price{Currency(CurrencyId::Bills, 50)}}}}};
    // Price and income get the same rule and differ only in their base value, 10 and 4 Bills. At
    // level 3 an upgrade therefore costs 30 Bills and the income is 12.
    for (auto* rule : {&office.Price, &office.Income}) {
        RulePrice& linear = rule->rules.emplace_back();
        linear.Type = RuleValueCalculationType::LinearFormula;
        linear.ValueMin = Price{Currency(CurrencyId::Bills, rule == &office.Price ? 10 : 4)};
        linear.LevelOffset = 0.0;
        linear.Multiplier = 1.0;
        linear.ToLevel = 100;
    }
    office.CharacterIds = {kMowerKind};
    // push_back copies, so the office must be complete here and the area config complete one line
    // later. Later changes to these locals would be lost; tests edit the stored copy through
    // OfficeConfig.
    areaConfig.CharactersFactoriesConfigs.push_back(office);
    configs.map.Configs.push_back(areaConfig);

    city = scene->CreateRoot("City");
    map = city->AddComponent<Map>();
    ConstructWith(*map, {&wallet, &progress, nullptr});
    auto* colors = city->AddComponent<UniqueColorGenerator>();
    ConstructWith(*colors, {&progress});
    map->SetUniqueColorGenerator(colors);
    // AddOffice injects this game factory into the offices, so it has to point at the map built
    // here.
    gameFactory.map = map;
    area = city->CreateChild("Area1")->AddComponent<Area>();
    // The same id keys the area config above and the save data that Data looks up.
    area->Id = AreaId::Area1;
    ConstructWith(*area, {&configs, &wallet, &progress, nullptr});
    map->Areas.emplace_back(area);

    mowerTemplate = BuildMowerTemplate();
    assets.assets["templates/TestMower"] = mowerTemplate;

    // The sprites have no texture. They are three separate objects, so a test can tell by address
    // which icon a widget shows. The configs below hold raw pointers, and the fixture owns the
    // sprites.
    tierSprite = engine::Sprite::Create(nullptr, engine::Rect(0.0f, 0.0f, 8.0f, 8.0f));
    workerSprite = engine::Sprite::Create(nullptr, engine::Rect(0.0f, 0.0f, 8.0f, 8.0f));
    billsSprite = engine::Sprite::Create(nullptr, engine::Rect(0.0f, 0.0f, 8.0f, 8.0f));
    TierConfig tier;
    tier.Icon = tierSprite.get();
    configs.tiers.MowingTiers.Set(TierId::Tier2, tier);
    configs.characters.WorkerIcon = workerSprite.get();
    CurrencyConfig bills;
    bills.Icon = billsSprite.get();
    configs.currencies.Configs.Set(CurrencyId::Bills, bills);

    engine::SceneObject* cameraObject = scene->CreateRoot("PlayerCamera", false);
    // Two camera classes sit on this object: the engine's, which holds the follow offset, and the
    // game's VirtualCamera, which is injected with the camera manager. The object starts inactive
    // and is switched on only after that injection.
    cameraObject->AddComponent<engine::VirtualCamera>()->FollowOffset = {0.0f, 100.0f, -75.0f};
    playerCamera = cameraObject->AddComponent<VirtualCamera>();
    ConstructWith(*playerCamera, {&cameraManager});
    cameraObject->SetActive(true);

    starTemplate = scene->CreateRoot("StarTemplate", false);
    engine::RectTransform::Ensure(*starTemplate);
    // The star's item and image share one object, whereas the price entry below keeps its icon and
    // text on children.
    starTemplate->AddComponent<CollectableProgressBarItem>()->icon = starTemplate->AddComponent<engine::Image>();
    priceItemTemplate = scene->CreateRoot("PriceItemTemplate", false);
    engine::RectTransform::Ensure(*priceItemTemplate);
    auto* priceItem = priceItemTemplate->AddComponent<AdaptivePriceViewItem>();
    priceItem->icon = UIChild(*priceItemTemplate, "Icon")->AddComponent<engine::Image>();
    priceItem->text = UIChild(*priceItemTemplate, "Text")->AddComponent<engine::Label>();
}

// The RectTransform is ensured at once, so callers can add widgets to the child or read its
// RectTransform straight away.
engine::SceneObject* OfficeFixture::UIChild(engine::SceneObject& parent, const std::string& name) {
    engine::SceneObject* child = parent.CreateChild(name);
    engine::RectTransform::Ensure(*child);
    return child;
}

// Each chained assignment stores one pointer twice, in the popup's own field and in `parts`, so
// tests inspect exactly the widgets the popup fills. AddOffice calls this while the office is
// still inactive, so the wiring is finished before anything is enabled.
void OfficeFixture::BuildPopup(engine::SceneObject& viewObject, OfficeParts& parts) {
    engine::SceneObject* object = UIChild(viewObject, "Popup");
    parts.popup = object->AddComponent<UpgradeableBuildingPopup>();
    parts.popup->canvasGroup = object->AddComponent<engine::CanvasGroup>();
    parts.popup->popupRectTransform = engine::RectTransform::Of(*object);
    parts.title = parts.popup->titleTextField = UIChild(*object, "Title")->AddComponent<engine::Label>();
    parts.level = parts.popup->levelTextField = UIChild(*object, "Level")->AddComponent<engine::Label>();
    engine::SceneObject* bar = UIChild(*object, "Levels");
    parts.levels = parts.popup->levelsProgressBar = bar->AddComponent<ProgressBar>();
    parts.levels->fill = UIChild(*bar, "Fill")->AddComponent<engine::Image>();
    parts.levelsText = parts.levels->text = UIChild(*bar, "Text")->AddComponent<engine::Label>();
    parts.stars = parts.popup->starsProgressBar = UIChild(*object, "Stars")->AddComponent<CollectableProgressBar>();
    parts.stars->itemTemplate = starTemplate;
    parts.stars->maxItems = 3;
    parts.rewardIcon = parts.popup->rewardIcon = UIChild(*object, "Reward")->AddComponent<engine::Image>();
    parts.tierIcon = parts.popup->tierIcon = UIChild(*object, "Tier")->AddComponent<engine::Image>();
    engine::SceneObject* income = UIChild(*object, "Income");
    parts.income = parts.popup->incomePriceView = income->AddComponent<AdaptivePriceView>();
    parts.income->itemTemplate = priceItemTemplate;
    parts.income->content = engine::RectTransform::Of(*income);
    ConstructWith(*parts.income, {&configs});
    engine::SceneObject* button = UIChild(*object, "UpgradeButton");
    button->AddComponent<engine::Image>();
    parts.button = parts.popup->upgradeButton = button->AddComponent<HyperCasualButton>();
    parts.buttonLabel = parts.button->Text = UIChild(*button, "Label")->AddComponent<engine::Label>();
    ConstructWith(*parts.popup, {&configs});
}

// Defined here because the header only forward-declares engine::Sprite, and destroying the
// unique_ptr members needs the complete type.
OfficeFixture::~OfficeFixture() = default;

// Returns a reference into nested lists, so adding another area or office config can invalidate
// it. Changes reach offices that were already added, since they are handed this same `configs`
// object.
CharactersFactoryConfig& OfficeFixture::OfficeConfig() { return configs.map.Configs[0].CharactersFactoriesConfigs[0]; }

// Everything is wired while the object is inactive, and activation comes last, so the components
// wake with their fields and services in place. Without a view, `view`, `popup` and the widget
// pointers in the result stay null.
OfficeParts OfficeFixture::AddOffice(bool withView) {
    OfficeParts parts;
    engine::SceneObject* object = area->sceneObject().CreateChild("Office", false);
    object->transform().SetPosition({5.0f, 0.0f, 5.0f});
    parts.factory = object->AddComponent<CharactersFactory>();
    parts.factory->Id = kOffice;
    parts.factory->SetArea(area);
    auto* model = object->CreateChild("Model")->AddComponent<engine::MeshRenderer>();
    // The normal and locked materials are separate objects, so a test can tell by address which
    // one the model wears.
    model->SetSharedMaterial(&original);
    parts.factory->model = model;
    parts.factory->lockedMaterial = &locked;
    parts.lockIcon = object->CreateChild("LockIcon", false);
    parts.factory->lockIcon = parts.lockIcon->AddComponent<engine::SpriteRenderer>();
    parts.spawnPoint = object->CreateChild("SpawnPoint");
    parts.spawnPoint->transform().SetPosition({7.0f, 0.0f, 5.0f});
    parts.factory->spawnPoint = &parts.spawnPoint->transform();
    if (withView) {
        engine::SceneObject* viewObject = object->CreateChild("View");
        viewObject->transform().SetPosition({5.0f, 3.0f, 5.0f});
        parts.view = viewObject->AddComponent<UpgradeableBuildingView>();
        ConstructWith(*parts.view, {&cameraManager});
        BuildPopup(*viewObject, parts);
        parts.view->SetPopup(parts.popup);
        parts.factory->SetView(parts.view);
    }
    // The office takes its services in two parts, its own and those of UpgradeableBuilding. The
    // explicit template argument selects which Construct runs, and both must run before SetActive.
    ConstructWith<CharactersFactory>(*parts.factory, {&assets, &configs, &progress, &gameFactory, hierarchy.machine});
    ConstructWith<UpgradeableBuilding>(*parts.factory, {&configs, &progress, &wallet, &vibration, &analytics});
    object->SetActive(true);
    return parts;
}

// Stops at the first frame that finds the office ready and gives up after five. ASSERT_TRUE only
// leaves this helper, so after a failure the calling test goes on unless it checks for a fatal
// failure itself.
void OfficeFixture::Initialize(CharactersFactory& factory) {
    factory.Initialize(nullptr);
    for (int i = 0; i < 5 && !factory.IsInitialized; ++i) Frames(1);
    ASSERT_TRUE(factory.IsInitialized) << "the office did not initialize";
}

// Builds one complete worker and links its components to each other by hand. It stands at (100, 0,
// 100), far from the spawn point at (7, 0, 5), so a clone that was not moved is easy to notice.
engine::SceneObject* OfficeFixture::BuildMowerTemplate() {
    // The fixture owns both controllers while the animators get plain references. A second call
    // would replace and destroy the controllers the first template uses; the constructor already
    // makes the one call needed.
    characterAnimations = lawn::testing::CharacterAnimations();
    boxAnimations = DeliveryBoxController();
    engine::SceneObject* object = scene->CreateRoot("MowerTemplate", false);
    object->transform().SetPosition({100.0f, 0.0f, 100.0f});
    auto* controller = object->AddComponent<engine::CharacterController>();
    auto* agent = object->AddComponent<engine::NavMeshAgent>();
    auto* steering = object->AddComponent<CharacterControllerMovement>();
    auto* navigation = object->AddComponent<CharacterNavMeshAgentMovement>();
    auto* mower = object->AddComponent<TestMower>();
    mower->Id = kMowerKind;
    auto* view = object->AddComponent<CharacterView>();
    engine::SceneObject* model = object->CreateChild("Model");
    auto* animator = model->AddComponent<engine::Animator>();
    animator->SetController(characterAnimations.get());
    auto* renderer = model->AddComponent<engine::MeshRenderer>();
    renderer->SetSharedMaterial(&original);
    auto* shower = model->AddComponent<GameObjectShower>();
    steering->character = mower;
    steering->characterController = controller;
    navigation->character = mower;
    navigation->navMeshAgent = agent;
    mower->characterControllerMovement = steering;
    mower->navMeshAgentMovement = navigation;
    mower->view = view;
    view->character = mower;
    view->animator = animator;
    view->skinnedMeshRenderer = renderer;
    view->modelShower = shower;
    mower->PaintBrush = object->CreateChild("Brush")->AddComponent<engine::DecalBrush>();
    AddBox(*mower, *boxAnimations);
    return object;
}

void OfficeFixture::EnterPlay() { hierarchy.machine->Enter<LevelLoopState>(); }

// Each frame advances the engine by a sixtieth of a second, so 60 frames are one simulated second.
void OfficeFixture::Frames(int count) { world.Engine().RunFrames(count, 1.0 / 60.0); }

// Keeps the factory's order and count. A character that is not a TestMower becomes a null entry
// instead of being skipped.
std::vector<TestMower*> OfficeFixture::Mowers(const CharactersFactory& factory) const {
    std::vector<TestMower*> mowers;
    for (auto& character : factory.Characters()) mowers.push_back(dynamic_cast<TestMower*>(character.Get()));
    return mowers;
}

// Returned by reference, so a test can prepare or check the saved office in place. The ids must
// match those of the area and of the office from AddOffice.
CharactersFactoryData& OfficeFixture::Data() {
    return progress.record.Areas->GetAreaData(AreaId::Area1)->GetFactoryData(kOffice);
}

}  // namespace lawn::test
