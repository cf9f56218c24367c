// The city of the real content, spawned by the game factory with the game's services and started
// as the game starts it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>

#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshData.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/object/SceneObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/routine/Task.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Label.h"
#include "game/city/Map.h"
#include "game/city/MapConfig.h"
#include "game/city/TiersConfig.h"
#include "game/city/buildings/CharactersFactory.h"
#include "game/city/grass/DrawExtensions.h"
#include "game/city/map/Area.h"
#include "game/city/map/AreaLockedView.h"
#include "game/city/map/Block.h"
#include "game/city/map/Grass.h"
#include "game/core/configs/IConfigsProvider.h"
#include "game/core/currencies/ICurrencyManager.h"
#include "game/core/factory/IGameFactory.h"
#include "game/core/save/IPlayerProgressManager.h"
#include "game/core/save/PlayerProgress.h"
#include "game/core/scenes/ICoroutineRunner.h"
#include "game/core/services/ServicesLocator.h"
#include "tests/game/city/map/RealCitySupport.h"
#include "tests/game/core/services/ServicesTestSupport.h"

namespace lawn {
namespace {

using State = PlayerProgress::AreasData::AreaData::State;

// A mower's brush before upgrades (LawnMowerConfig.InitialBrushSize's default).
constexpr float kDefaultBrushRadius = 0.4f;

// Holds a separate world, set of services and city for each test, so a change made by one test is
// not seen by the next. The config and map pointers are borrowed from that world and are filled in
// by SetUp.
class CityContentTest : public ::testing::Test {
protected:
    void SetUp() override {
        hierarchy = test::BuildServicesHierarchy(world.CreateActiveScene("Main"));
        hierarchy.locator->Initialize(hierarchy.machine);
        auto* locator = ServicesLocator::Instance();
        configs = locator->GetService<IConfigsProvider>();
        // The configs must be loaded before one is asked for, and the save data below takes its
        // area ids from the map config.
        configs->LoadConfigsNow();
        mapConfig = configs->GetConfig<MapConfig>();
        auto& areas = *locator->GetService<IPlayerProgressManager>()->PlayerProgress()->Areas;
        // Every configured area gets its save entry before the city starts, since the areas take
        // their bought or locked state from it.
        for (auto& area : mapConfig->Configs) areas.TryInitializeAreaData(area.Id);
        locator->GetService<ICurrencyManager>()->Initialize();

        // An ASSERT that fails inside the helper leaves only the helper. The macro makes it a
        // fatal failure of SetUp too, and the test body, which would use a null map, is then
        // skipped.
        ASSERT_NO_FATAL_FAILURE(test::SpawnAndStartRealCity(world.Engine(), map));
    }

    test::TestWorld world;
    test::ServicesHierarchy hierarchy;
    IConfigsProvider* configs = nullptr;
    MapConfig* mapConfig = nullptr;
    Map* map = nullptr;
};

TEST_F(CityContentTest, HasTheConfiguredAreasInUnlockOrderAndStartsThemAsSaved) {
    ASSERT_EQ(map->Areas.size(), 4u);
    ASSERT_EQ(mapConfig->Configs.size(), 4u);
    world.Engine().RunFrames(1);  // the signs name their areas before their first frame
    // Collects the names so that the size check after the loop finds two areas sharing one.
    std::set<std::string> names;
    for (std::size_t i = 0; i < map->Areas.size(); ++i) {
        Area& area = *map->Areas[i];
        SCOPED_TRACE(engine::ToString(area.Id));
        EXPECT_EQ(area.Id, mapConfig->Configs[i].Id);
        EXPECT_FALSE(area.Config().Name.empty());
        names.insert(area.Config().Name);
        EXPECT_EQ(area.Map(), map);
        // With fresh progress only the first area is bought; the tint and the sign below must both
        // agree with this state.
        State expected = i == 0 ? State::Bought : State::Locked;
        EXPECT_EQ(area.Data().CurrentState, expected);
        engine::Color tint = area.Grass()->MeshRenderer()->material()->GetColor("_Color");
        // Compares two yes-or-no answers, so it fails both when a locked area lacks the locked
        // colour and when the bought one has it.
        EXPECT_EQ(tint == mapConfig->LockedAreaGrassColor, expected != State::Bought);
        // The argument includes inactive objects. The bought area's sign is switched off and would
        // not be found without it.
        AreaLockedView* sign = area.sceneObject().GetComponentInChildren<AreaLockedView>(true);
        ASSERT_NE(sign, nullptr);
        EXPECT_EQ(sign->areaNameText->text(), area.Config().Name);
        EXPECT_NE(sign->unlockButton.Get(), nullptr);
        EXPECT_EQ(sign->sceneObject().activeSelf(), expected != State::Bought);
    }
    EXPECT_EQ(names.size(), 4u);
    ASSERT_EQ(map->BoostersPoints.size(), 1u);
    ASSERT_NE(map->UniqueColorGenerator(), nullptr);
}

TEST_F(CityContentTest, GrassIsFineEnoughForTheDefaultBrush) {
    for (auto& area : map->Areas) {
        SCOPED_TRACE(engine::ToString(area->Id));
        Grass& grass = *area->Grass();
        engine::Bounds bounds = grass.MeshRenderer()->bounds();
        // The grass lies flat, so the texture's width runs along x and its height along z.
        float pixelX = bounds.Size().x / static_cast<float>(grass.Texture()->width());
        float pixelZ = bounds.Size().z / static_cast<float>(grass.Texture()->height());
        // At least three pixels per brush radius: with a radius of 0.4 a pixel may be at most
        // about 0.133 units wide. Coarser grass, or a smaller default brush, fails here.
        EXPECT_GE(kDefaultBrushRadius / pixelX, 3.0f);
        EXPECT_GE(kDefaultBrushRadius / pixelZ, 3.0f);
    }
}

TEST_F(CityContentTest, EveryBlockIsConfiguredCoversGrassAndSharesNoPixel) {
    for (auto& area : map->Areas) {
        // Started afresh for each area, because pixel coordinates count within one area's own
        // texture and repeat in the next.
        std::set<std::pair<int, int>> taken;
        for (auto& block : area->Blocks) {
            SCOPED_TRACE(engine::ToString(area->Id) + " block " + std::to_string(block->Id));
            EXPECT_TRUE(area->Config().Blocks.ContainsKey(block->Id));
            EXPECT_GE(block->Points.size(), 3u);
            EXPECT_GT(block->BlockAreaValue(), 1.0f);
            EXPECT_FALSE(block->AllGrassPixelsPositionsInBlock().empty());
            EXPECT_FLOAT_EQ(block->GrassCompletion(), 0.0f);
            // The insert reports false for a pixel that is already in the set, so an overlap of
            // two blocks fails at the exact pixel, as does a pixel listed twice by one block.
            for (auto pixel : block->AllGrassPixelsPositionsInBlock())
                EXPECT_TRUE(taken.insert({pixel.x, pixel.y}).second) << pixel.x << ", " << pixel.y;
        }
    }
}

// Every mask pixel lies on the walkable ground, kept clear of its edge, and that ground is one
// piece: a mower can get to any grass it is sent to.
TEST_F(CityContentTest, EveryMaskPixelIsOnConnectedWalkableGround) {
    auto* surface = map->GetComponent<engine::NavMeshSurface>();
    ASSERT_NE(surface, nullptr);
    auto mesh = surface->navMeshData();
    ASSERT_NE(mesh, nullptr);
    // All paths start from this one point. Corners that can be reached from it can also be reached
    // from one another, which is what makes the ground one piece.
    engine::Vector3 start = map->BoostersPoints[0]->position();
    for (auto& area : map->Areas) {
        Grass& grass = *area->Grass();
        int width = grass.Texture()->width(), height = grass.Texture()->height();
        for (auto& block : area->Blocks) {
            SCOPED_TRACE(engine::ToString(area->Id) + " block " + std::to_string(block->Id));
            // Misses are counted and checked once per block, so a misplaced block gives one
            // failure with a number and not one for each pixel.
            int off = 0;
            for (auto pixel : block->AllGrassPixelsPositionsInBlock()) {
                engine::Vector3 world =
                    DrawExtensions::PixelToWorld(pixel, *grass.MeshRenderer(), width, height);
                engine::NavMeshHit hit;
                bool on = engine::NavMesh::SamplePosition(world, 0.5f, hit);
                // Sampling may find ground up to 0.5 away, so a hit alone is not enough. A pixel
                // over the edge is moved sideways to the nearest ground, and a shift of more than
                // 0.01 in x and z counts as off. Height is left out, as the ground need not be
                // level with the grass.
                if (!on || std::hypot(hit.position.x - world.x, hit.position.z - world.z) > 0.01f) ++off;
            }
            EXPECT_EQ(off, 0);
            for (auto corner : block->GetWorldPoints()) {
                engine::NavMeshPath path;
                // The search box is narrow in x and z and taller in y, so a corner off the ground
                // is not matched to ground further away. A path can also stop short of its target,
                // which is why its status is checked as well.
                ASSERT_TRUE(mesh->CalculatePath(start, corner, engine::Vector3(0.1f, 0.5f, 0.1f), path));
                EXPECT_EQ(path.status, engine::NavMeshPathStatus::PathComplete);
            }
        }
    }
}

// Each office stands in its area, started and locked but for the bought area's first one, with
// its spawn point on the walkable ground and workers of a configured tier that find grass of
// their tiers there. Every block of an area with offices is searched by each of its offices'
// workers and can be mowed by one of them; the areas after the second have no office.
TEST_F(CityContentTest, EveryOfficeStandsInItsAreaWithWorkersItsBlocksSuit) {
    using B = BuildingId;
    using C = CharacterId;
    // One expected office: where it stands, the one kind of worker it makes, their tier, and
    // whether it is open in a fresh game.
    struct Office {
        B id;
        AreaId area;
        C kind;
        TierId tier;
        bool unlocked;
    };
    const std::vector<Office> offices = {
        {B::LawnMowersOffice1, AreaId::Area1, C::SmallLawnMower, TierId::Tier1, true},
        {B::LawnMowersOffice2, AreaId::Area1, C::BasketLawnMower, TierId::Tier2, false},
        {B::LawnMowersOffice3, AreaId::Area1, C::CartLawnMower, TierId::Tier3, false},
        {B::LawnMowersOffice4, AreaId::Area2, C::RidingLawnMower, TierId::Tier4, false},
        {B::LawnMowersOffice5, AreaId::Area2, C::CartLawnMower2, TierId::Tier5, false},
        {B::LawnMowersOffice6, AreaId::Area2, C::BasketLawnMower2, TierId::Tier6, false}};
    const TiersConfig& tiersConfig = *configs->GetConfig<TiersConfig>();
    // Filled by the loop over the offices and read by the loop over the areas below; an area
    // missing from it is one that must have no office.
    std::map<AreaId, std::vector<TierId>> tiers;
    for (const Office& office : offices) {
        SCOPED_TRACE(engine::ToString(office.id));
        Area* area = map->GetArea(office.area);
        ASSERT_NE(area, nullptr);
        // The lookup gives a general building, and the cast gives null both for a missing building
        // and for one of another kind.
        auto* factory = dynamic_cast<CharactersFactory*>(area->GetBuilding(office.id));
        ASSERT_NE(factory, nullptr);
        EXPECT_EQ(map->GetBuilding(office.id), factory);
        EXPECT_EQ(factory->Area(), area);
        EXPECT_TRUE(factory->IsInitialized);
        EXPECT_EQ(factory->IsLocked, !office.unlocked);
        ASSERT_NE(factory->CharactersFactoryConfig(), nullptr);
        EXPECT_EQ(factory->CharactersFactoryConfig()->CharacterIds, std::vector<C>{office.kind});
        EXPECT_EQ(factory->Tier(), office.tier);
        EXPECT_TRUE(tiersConfig.MowingTiers.ContainsKey(office.tier));
        // More than one level means that there is at least one upgrade to buy, which the price
        // check below relies on.
        EXPECT_GT(factory->CharactersFactoryConfig()->GetMaxLevel(), 1);
        EXPECT_FALSE(factory->CurrentIncome().IsEmpty());
        EXPECT_FALSE(factory->GetCurrentUpgradePrice().IsEmpty());

        engine::Vector3 spawn = factory->spawnPoint->position();
        engine::NavMeshHit hit;
        ASSERT_TRUE(engine::NavMesh::SamplePosition(spawn, 0.5f, hit));
        EXPECT_LT(std::hypot(hit.position.x - spawn.x, hit.position.z - spawn.z), 0.01f);
        // Asks for work as a worker standing at the spawn point would, so an office whose tier
        // suits no block of its area fails here.
        EXPECT_NE(area->GetClosestUnfinishedBlockWithLeastWorkers(spawn, factory->Tier()), nullptr);
        tiers[office.area].push_back(factory->Tier());
    }
    // The offices create their save entries in scene order: buying an area unlocks its first.
    EXPECT_EQ(map->GetArea(AreaId::Area1)->Data().CharactersFactoriesData.front()->Id, B::LawnMowersOffice1);
    EXPECT_EQ(map->GetArea(AreaId::Area2)->Data().CharactersFactoriesData.front()->Id, B::LawnMowersOffice4);
    for (auto& area : map->Areas) {
        SCOPED_TRACE(engine::ToString(area->Id));
        if (!tiers.contains(area->Id)) {
            EXPECT_TRUE(area->Buildings().empty());
            EXPECT_TRUE(area->Config().CharactersFactoriesConfigs.empty());
            continue;
        }
        // The offices were already found one by one, so equal counts mean that the area has no
        // further building.
        EXPECT_EQ(area->Buildings().size(), tiers[area->Id].size());
        for (auto& block : area->Blocks) {
            SCOPED_TRACE("block " + std::to_string(block->Id));
            BlockConfig config = block->Config();
            bool mowable = false;
            for (TierId tier : tiers[area->Id]) {
                auto order = TiersConfig::GetTiersSearchOrder(tier);
                bool searched = std::find(order.begin(), order.end(), config.Tier) != order.end();
                EXPECT_TRUE(searched) << "not searched by the workers of tier " << engine::ToString(tier);
                // Being searched is required for every tier of the area, being mowable for just
                // one. A block open to any tier suits each worker that searches it; otherwise the
                // tiers must be equal. A Tier2 block without that opening, for example, is mowable
                // in the first area only through the Tier2 office, even though Tier1 and Tier3
                // workers must search it too.
                mowable = mowable || (searched && (config.Availability == TierAvailability::Any || config.Tier == tier));
            }
            EXPECT_TRUE(mowable);
        }
    }
}

}  // namespace
}  // namespace lawn
