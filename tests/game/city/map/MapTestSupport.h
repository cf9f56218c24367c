#pragma once
// A small city built in code: a map with areas of flat grass (a few pixels per unit), square or
// polygonal blocks with glows and views, fakes for the configs, the save record and the
// balances, and a real save manager whose OnSave the tests raise.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector2Int.h"
#include "engine/render/Material.h"
#include "game/city/LawnMowersDataProvider.h"
#include "game/city/Map.h"
#include "game/city/MapConfig.h"
#include "game/city/TiersConfig.h"
#include "game/city/buildings/CharactersFactory.h"
#include "game/city/map/Area.h"
#include "game/city/map/Block.h"
#include "game/core/configs/IConfigsProvider.h"
#include "game/core/currencies/ExperienceConfig.h"
#include "game/core/currencies/Price.h"
#include "tests/game/core/services/ServicesTestSupport.h"
#include "tests/game/core/states/StateTestSupport.h"

namespace engine {
class Scene;
class SceneObject;
}  // namespace engine

namespace lawn {
class SaveLoadManager;
}

namespace lawn::test {

class MapConfigs : public IConfigsProvider {
public:
    MapConfigs();
    void LoadConfigs(std::function<void()>) override {}
    IConfig* GetConfig(std::type_index configType) const override;
    engine::Task<void> LoadConfigs() override { return engine::Task<void>::CompletedTask(); }
    void LoadConfigsNow() override {}

    // Areas get their entries from MapFixture::AddArea.
    MapConfig map;
    TiersConfig tiers;
    ExperienceConfig experience;
};

// An office whose income the test sets; it is never activated, so none of its own start-up runs.
class TestOffice : public CharactersFactory {
public:
    Price income{Currency(CurrencyId::Bills, 25)};
    Price CurrentIncome() const override { return income; }
    void SetArea(lawn::Area* value) { area = engine::Ref<lawn::Area>(value); }
};

inline constexpr engine::Color32 kWhite{255, 255, 255, 255};
inline constexpr engine::Color32 kMowed{200, 40, 40, 255};

class MapFixture : public ::testing::Test {
protected:
    MapFixture();
    ~MapFixture() override;

    // An area of `size` x `size` units from (originX, 0), `pixels` x `pixels`, under the map, with
    // a config entry (default reward 1 Bills per unit) and a save entry in `state`, unless there
    // are such entries already.
    Area& AddArea(AreaId id, float originX, float size = 4.0f, int pixels = 8,
                  PlayerProgress::AreasData::AreaData::State state = PlayerProgress::AreasData::AreaData::State::Bought);
    // A block with these world x/z corners, its object at their mean.
    Block& AddBlock(Area& area, std::int32_t id, std::vector<engine::Vector2> corners);
    // An axis-aligned square block.
    Block& AddSquare(Area& area, std::int32_t id, float minX, float minZ, float side = 1.0f);
    BlockConfig& ConfigOf(AreaId area, std::int32_t blockId);

    // Activates the city and runs the map's start-up to its end (fails the test otherwise).
    void StartCity();
    // The next run: the city is gone and a new, empty map waits for its areas; the configs and
    // the save record stay (AddArea then keeps the entries there are).
    void NewCity();
    void Frames(int count);

    // Writes the colour into these pixels of the area's mask at once (as painted GPU work would).
    void Paint(Area& area, const std::vector<engine::Vector2Int>& pixels, engine::Color32 color = kMowed);
    void PaintBlock(Block& block, engine::Color32 color = kMowed);
    bool ReaderIsWhite(Area& area) const;
    bool TextureIsWhite(Area& area) const;
    // Stand-ins for mowers: the blocks only count and compare them.
    LawnMower* Mower(int index);

    PlayerProgress::AreasData::AreaData& DataOf(AreaId id);
    std::uint64_t PaidBills() const;

    engine::Material grassMaterial;
    engine::Material glowMaterial;
    TestWorld world;
    engine::Scene* scene = nullptr;
    FakeProgress progress;
    MapConfigs configs;
    ::testing::NiceMock<MockCurrencyManager> currencies;
    LawnMowersDataProvider income;
    SaveLoadManager* saves = nullptr;
    engine::SceneObject* city = nullptr;
    Map* map = nullptr;
    std::vector<Price> paid;
    bool cityStarted = false;

private:
    char mowerTokens[16] = {};
};

}  // namespace lawn::test
