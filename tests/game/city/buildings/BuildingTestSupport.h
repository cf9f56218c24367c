#pragma once
// An office in a small city of code: the real services behind the locator (so worker clones are
// injected as the game injects them, and the real state machine decides when the game plays),
// and fakes for what the office itself is handed: its configs, its save record, a Bills wallet,
// the vibration, the game factory's map and an asset provider serving templates built here.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/anim/RuntimeAnimatorController.h"
#include "engine/log/Log.h"
#include "engine/render/Material.h"
#include "game/city/CameraManager.h"
#include "game/city/MapConfig.h"
#include "game/city/TiersConfig.h"
#include "game/city/buildings/CharactersFactory.h"
#include "game/city/characters/CharactersConfig.h"
#include "game/city/mowers/LawnMower.h"
#include "game/city/mowers/LawnMowerConfig.h"
#include "game/core/currencies/CurrenciesConfig.h"
#include "game/core/assets/IAssetsProvider.h"
#include "game/core/configs/GameConfig.h"
#include "game/core/configs/IConfigsProvider.h"
#include "game/core/vibration/IVibrationController.h"
#include "game/progression/globalupgrades/GlobalUpgradeIncomeConfig.h"
#include "tests/game/analytics/MockAnalyticsMediator.h"
#include "tests/game/core/states/StateTestSupport.h"

namespace engine {
class Scene;
class SceneObject;
}  // namespace engine

namespace engine {
class Image;
class Label;
class Sprite;
}  // namespace engine

namespace lawn {
class AdaptivePriceView;
class Area;
class CollectableProgressBar;
class HyperCasualButton;
class ProgressBar;
class CharacterBoxTransformer;
class Map;
class UniqueColorGenerator;
class UpgradeableBuildingPopup;
class UpgradeableBuildingView;
}  // namespace lawn

namespace lawn::test {

// A real mower that counts its work starts instead of driving off to a block.
class TestMower : public LawnMower {
public:
    static void DescribeType(engine::TypeBuilder<TestMower>& type);
    void StartWorkRoutine() override { ++workStarts; }
    int workStarts = 0;
};

class FakeAssets : public IAssetsProvider {
public:
    bool Release(const engine::AssetReference& reference) override;
    void ReleaseAll() override {}
    engine::Task<engine::Component*> InstantiateComponentAsync(const engine::AssetReference&, ComponentFinder,
                                                               InjectionMethod) override;
    void InstantiateComponentAsync(const engine::AssetReference&, ComponentFinder, std::function<void(engine::Component*)>,
                                   InjectionMethod) override;
    engine::Task<engine::Object*> LoadObjectAsync(const engine::AssetReference& reference) override;
    void LoadObjectAsync(const engine::AssetReference& reference, std::function<void(engine::Object*)> onComplete) override;
    void LoadLabelAsync(const std::string&, std::function<void(const std::vector<engine::Object*>*)>) override;
    engine::Task<std::vector<engine::Object*>> LoadLabelAsync(const std::string&) override;
    std::vector<engine::Object*> LoadLabelSync(const std::string&) override { return {}; }

    std::map<std::string, engine::Object*> assets;
    std::vector<std::string> loads;
    std::vector<std::string> released;
};

class BuildingConfigs : public IConfigsProvider {
public:
    void LoadConfigs(std::function<void()>) override {}
    IConfig* GetConfig(std::type_index configType) const override;
    engine::Task<void> LoadConfigs() override { return engine::Task<void>::CompletedTask(); }
    void LoadConfigsNow() override {}

    MapConfig map;
    TiersConfig tiers;
    CharactersConfig characters;
    CurrenciesConfig currencies;
    GameConfig game;
};

class FakeVibration : public IVibrationController {
public:
    bool IsVibroEnabled() const override { return true; }
    void ToggleVibro() override {}
    void TriggerFailure() override { presets.push_back("Failure"); }
    void TriggerHeavyImpact() override { presets.push_back("HeavyImpact"); }
    void TriggerLightImpact() override { presets.push_back("LightImpact"); }
    void TriggerMediumImpact() override { presets.push_back("MediumImpact"); }
    void TriggerSelection() override { presets.push_back("Selection"); }
    void TriggerSuccess() override { presets.push_back("Success"); }
    void TriggerWarning() override { presets.push_back("Warning"); }
    std::vector<std::string> presets;
};

// Bills only: CanBuy, ReduceBalance and IncreaseBalance work on `bills` and raise the change
// event as the real manager does.
class Wallet : public ::testing::NiceMock<MockCurrencyManager> {
public:
    Wallet();
    void Set(std::uint64_t amount);
    std::uint64_t bills = 0;
    std::vector<Price> reductions;
    std::vector<std::pair<Price, engine::Vector3>> rewards;
    engine::Event<CurrencyId, std::uint64_t> changed;
};

struct OfficeParts {
    CharactersFactory* factory = nullptr;
    UpgradeableBuildingView* view = nullptr;
    UpgradeableBuildingPopup* popup = nullptr;
    // The popup's widgets, all wired.
    HyperCasualButton* button = nullptr;
    engine::Label* buttonLabel = nullptr;
    engine::Label* title = nullptr;
    engine::Label* level = nullptr;
    engine::Label* levelsText = nullptr;
    ProgressBar* levels = nullptr;
    CollectableProgressBar* stars = nullptr;
    engine::Image* rewardIcon = nullptr;
    engine::Image* tierIcon = nullptr;
    AdaptivePriceView* income = nullptr;
    engine::SceneObject* lockIcon = nullptr;
    engine::SceneObject* spawnPoint = nullptr;
};

class OfficeFixture : public ::testing::Test {
protected:
    static constexpr CharacterId kMowerKind = CharacterId::SmallLawnMower;
    static constexpr BuildingId kOffice = BuildingId::LawnMowersOffice1;

    OfficeFixture();
    ~OfficeFixture() override;

    // The office's config: groups to levels 5 (one worker) and 10 (50 Bills), price 10 Bills x
    // level, income 4 Bills x level.
    CharactersFactoryConfig& OfficeConfig();
    // An office under the area (no view with withView false), injected with the fakes.
    OfficeParts AddOffice(bool withView = true);
    // Initializes the office and runs frames until its templates are in.
    void Initialize(CharactersFactory& factory);
    void EnterPlay();
    void Frames(int count);
    std::vector<TestMower*> Mowers(const CharactersFactory& factory) const;
    CharactersFactoryData& Data();
    // An inactive root: a TestMower with both back-ends, its view and model, a paint brush and
    // its delivery box.
    engine::SceneObject* BuildMowerTemplate();
    // The popup with a canvas group and every widget it fills, built under the view.
    void BuildPopup(engine::SceneObject& viewObject, OfficeParts& parts);
    static engine::SceneObject* UIChild(engine::SceneObject& parent, const std::string& name);

    TestWorld world;
    engine::LogCapture log;
    CallLog calls;
    ServicesHierarchy hierarchy;
    engine::Scene* scene = nullptr;
    FakeProgress progress;
    BuildingConfigs configs;
    Wallet wallet;
    FakeVibration vibration;
    ::testing::NiceMock<MockAnalyticsMediator> analytics;
    FakeAssets assets;
    FakeGameFactory gameFactory{calls};
    engine::Material original{"Lit"};
    engine::Material locked{"Lit"};
    engine::SceneObject* city = nullptr;
    Map* map = nullptr;
    Area* area = nullptr;
    engine::SceneObject* mowerTemplate = nullptr;
    // Inactive templates of a star and of a price entry.
    engine::SceneObject* starTemplate = nullptr;
    engine::SceneObject* priceItemTemplate = nullptr;
    // The icons of the Tier2 workers, of a worker reward and of Bills.
    std::unique_ptr<engine::Sprite> tierSprite;
    std::unique_ptr<engine::Sprite> workerSprite;
    std::unique_ptr<engine::Sprite> billsSprite;
    // The views scale with this rig's Player camera (follow-offset height 100: scale 1).
    CameraManager cameraManager;
    VirtualCamera* playerCamera = nullptr;
    std::unique_ptr<LawnMowerConfig> mowerConfig;
    std::unique_ptr<engine::RuntimeAnimatorController> characterAnimations;
    std::unique_ptr<engine::RuntimeAnimatorController> boxAnimations;
};

}  // namespace lawn::test
