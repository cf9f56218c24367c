/*
 * Builds a small city in memory for tests that derive from the fixture. The constructor makes the
 * scene, the save manager and a city object that is still inactive. Tests then add areas and
 * blocks under it, and StartCity switches it on and runs the map's start-up. The fakes for
 * configs, progress and balances belong to the fixture, not to the city, so they outlive NewCity
 * and carry one run's state into the next.
 */
#include "tests/game/city/map/MapTestSupport.h"

#include <algorithm>
#include <string>

#include "engine/core/Errors.h"
#include "engine/object/SceneObject.h"
#include "engine/paint/PaintableTexture.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/text/EnumNames.h"
#include "game/city/grass/RenderTextureDataProvider.h"
#include "game/city/map/BlockView.h"
#include "game/city/map/Grass.h"
#include "game/core/save/SaveLoadManager.h"
#include "game/ui/showhide/RendererFader.h"
#include "tests/game/city/grass/GrassTestSupport.h"

namespace lawn::test {

MapConfigs::MapConfigs() {
    // Each tier from 1 to 6 gets a default entry, so a test can fetch one and overwrite it without
    // adding it first.
    for (int tier = 1; tier <= 6; ++tier) tiers.MowingTiers.Set(static_cast<TierId>(tier), TierConfig{});
}

// The returned pointer leads to this object's own member, not a copy, so later edits by a test
// show through pointers handed out earlier. An unknown type throws instead of giving null. The
// casts are needed because the method is const but its result is not.
IConfig* MapConfigs::GetConfig(std::type_index configType) const {
    if (configType == typeid(MapConfig)) return const_cast<MapConfig*>(&map);
    if (configType == typeid(TiersConfig)) return const_cast<TiersConfig*>(&tiers);
    if (configType == typeid(ExperienceConfig)) return const_cast<ExperienceConfig*>(&experience);
    throw engine::KeyNotFoundError("no such config");
}

MapFixture::MapFixture() {
    grassMaterial.SetColor("_Color", engine::Color(0.2f, 0.7f, 0.2f, 1.0f));
    grassMaterial.SetColor("_GroundColor", engine::Color(0.1f, 0.5f, 0.1f, 1.0f));
    grassMaterial.SetColor("_SelfShadowColor", engine::Color(0.1f, 0.3f, 0.1f, 1.0f));
    grassMaterial.SetColor("_ProjectedShadowColor", engine::Color(0.05f, 0.2f, 0.05f, 1.0f));
    glowMaterial.SetColor(engine::Color(1.0f, 1.0f, 0.5f, 0.8f));
    // Starts from an empty list, so the only area entries are those AddArea or the test puts in.
    progress.record.Areas->AreasDataList.clear();
    // Every Price given to this overload ends up in `paid`, in call order, where PaidBills and the
    // tests read it.
    ON_CALL(currencies, IncreaseBalance(::testing::Matcher<const Price&>(::testing::_)))
        .WillByDefault([this](const Price& price) { paid.push_back(price); });

    scene = &world.CreateActiveScene("Main");
    // The save manager sits on its own root, outside the city, so destroying the city in NewCity
    // leaves it in place for the next run.
    saves = scene->CreateRoot("Saves")->AddComponent<SaveLoadManager>();
    NewCity();
}

void MapFixture::NewCity() {
    // There is no city yet on the constructor's call. On later calls, references to the old map's
    // areas and blocks are dead after this line. `paid` is not cleared, so payments add up over
    // the runs.
    if (city) engine::DestroyImmediate(city);
    cityStarted = false;
    // Created inactive, so areas and blocks can be wired up before StartCity activates the whole
    // tree.
    city = scene->CreateRoot("City", false);
    map = city->AddComponent<Map>();
    ConstructWith(*map, {&currencies, &progress, nullptr});
}

MapFixture::~MapFixture() = default;

Area& MapFixture::AddArea(AreaId id, float originX, float size, int pixels,
                          PlayerProgress::AreasData::AreaData::State state) {
    // An entry from an earlier run is kept, along with any block settings made through ConfigOf.
    if (!configs.map.GetConfig(id)) {
        AreaConfig config{id, "Area " + engine::ToString(id)};
        config.DefaultRewardPerBlock = Price{Currency(CurrencyId::Bills, 1)};
        configs.map.Configs.push_back(config);
    }
    // `state` counts only when the entry is new; for an area already in the record the saved state
    // wins.
    if (!progress.record.Areas->ContainsAreaData(id))
        progress.record.Areas->AreasDataList.push_back(std::make_unique<PlayerProgress::AreasData::AreaData>(id, state));

    engine::SceneObject* object = city->CreateChild(engine::ToString(id));
    Area* area = object->AddComponent<Area>();
    area->Id = id;
    ConstructWith(*area, {&configs, &currencies, &progress, saves});

    // Must be created before "Blocks": AddBlock finds the blocks' parent as child 1 of the area,
    // so swapping the two would hang blocks under the grass.
    engine::SceneObject* grassObject = object->CreateChild("Grass");
    auto* renderer = lawn::testing::AddFlatRenderer(*grassObject, originX, 0.0f, size, size);
    renderer->SetSharedMaterial(&grassMaterial);
    auto* paintable = grassObject->AddComponent<engine::PaintableTexture>();
    // Both sides have the same pixel count, so the default 8 pixels over 4 units give 2 pixels per
    // unit.
    paintable->textureWidth = pixels;
    paintable->textureHeight = pixels;
    auto* reader = grassObject->AddComponent<RenderTextureDataProvider>();
    auto* grass = grassObject->AddComponent<Grass>();
    grass->SetParts(paintable, renderer, reader);
    area->SetGrass(grass);
    object->CreateChild("Blocks");
    map->Areas.emplace_back(area);
    return *area;
}

Block& MapFixture::AddBlock(Area& area, std::int32_t id, std::vector<engine::Vector2> corners) {
    // `corners` must not be empty, since the sum is divided by their number. Corners (1,1), (2,1),
    // (2,2) and (1,2) put the block's object at (1.5, 1.5).
    engine::Vector2 mean;
    for (auto c : corners) mean = mean + c;
    mean = mean / static_cast<float>(corners.size());
    engine::SceneObject* object = area.sceneObject().GetChild(1)->CreateChild("Block" + std::to_string(id));
    // The y of a 2D corner is the world z; the height stays 0.
    object->transform().SetPosition(engine::Vector3(mean.x, 0.0f, mean.y));
    Block* block = object->AddComponent<Block>();
    block->Id = id;
    ConstructWith(*block, {nullptr, nullptr, &currencies, &configs, &income});
    for (std::size_t i = 0; i < corners.size(); ++i) {
        engine::SceneObject* point = object->CreateChild("P" + std::to_string(i));
        point->transform().SetPosition(engine::Vector3(corners[i].x, 0.0f, corners[i].y));
        block->Points.emplace_back(&point->transform());
    }
    engine::SceneObject* glowObject = object->CreateChild("Glow");
    auto* glowRenderer = glowObject->AddComponent<engine::MeshRenderer>();
    glowRenderer->SetSharedMaterial(&glowMaterial);
    auto* glow = glowObject->AddComponent<RendererFader>();
    glow->renderer = engine::Ref<engine::Renderer>(glowRenderer);
    block->Glow = engine::Ref<RendererFader>(glow);
    engine::SceneObject* viewObject = object->CreateChild("View");
    auto* view = viewObject->AddComponent<BlockView>();
    view->tierIcon = engine::Ref<engine::SpriteRenderer>(viewObject->AddComponent<engine::SpriteRenderer>());
    block->view = engine::Ref<BlockView>(view);
    area.Blocks.emplace_back(block);
    return *block;
}

Block& MapFixture::AddSquare(Area& area, std::int32_t id, float minX, float minZ, float side) {
    // The corners go round the outline, so neighbours in the list share a side.
    return AddBlock(area, id, {{minX, minZ}, {minX + side, minZ}, {minX + side, minZ + side}, {minX, minZ + side}});
}

// The area must have been added already, or this throws. A missing block entry is created with
// defaults, and the result is a reference, so a test can set one field or assign a whole
// BlockConfig.
BlockConfig& MapFixture::ConfigOf(AreaId area, std::int32_t blockId) {
    for (auto& config : configs.map.Configs) {
        if (config.Id != area) continue;
        if (!config.Blocks.ContainsKey(blockId)) config.Blocks.Set(blockId, BlockConfig{});
        return config.Blocks.Get(blockId);
    }
    throw engine::KeyNotFoundError("no such area");
}

void MapFixture::StartCity() {
    city->SetActive(true);
    map->StartCoroutine(map->Initialize([this] { cityStarted = true; }));
    // The callback may fire before any frame has run, and then the loop is skipped. Otherwise it
    // gets at most 10 frames.
    for (int i = 0; i < 10 && !cityStarted; ++i) Frames(1);
    ASSERT_TRUE(cityStarted) << "the map's start-up did not finish";
}

// Fixed steps of 1/60 second, so 30 frames are half a second of engine time.
void MapFixture::Frames(int count) { world.Engine().RunFrames(count, 1.0 / 60.0); }

void MapFixture::Paint(Area& area, const std::vector<engine::Vector2Int>& pixels, engine::Color32 color) {
    // Only the texture changes here. The reader's pixels are a separate copy, which is why
    // ReaderIsWhite and TextureIsWhite are separate checks.
    engine::RenderTexture& texture = *area.Grass()->Texture();
    for (auto p : pixels) texture.SetPixel(p.x, p.y, color);
}

void MapFixture::PaintBlock(Block& block, engine::Color32 color) {
    Paint(*block.Area(), block.AllGrassPixelsPositionsInBlock(), color);
}

bool MapFixture::ReaderIsWhite(Area& area) const {
    const auto& pixels = area.Grass()->RenderTextureDataProvider()->Pixels();
    // Also true when the reader holds no pixels at all.
    return std::all_of(pixels.begin(), pixels.end(), [](engine::Color32 c) { return c == kWhite; });
}

bool MapFixture::TextureIsWhite(Area& area) const {
    auto pixels = area.Grass()->Texture()->GetPixels32();
    return std::all_of(pixels.begin(), pixels.end(), [](engine::Color32 c) { return c == kWhite; });
}

// The pointer is the address of one byte in `mowerTokens`: the same index gives the same pointer
// and different ones differ. It must never be dereferenced, and `index` must be 0 to 15.
LawnMower* MapFixture::Mower(int index) { return reinterpret_cast<LawnMower*>(&mowerTokens[index]); }

// The area needs a save entry, because the lookup's result is dereferenced unchecked.
PlayerProgress::AreasData::AreaData& MapFixture::DataOf(AreaId id) { return *progress.record.Areas->GetAreaData(id); }

// Payments without Bills are skipped and other currencies ignored; two payments of 25 Bills give
// 50.
std::uint64_t MapFixture::PaidBills() const {
    std::uint64_t total = 0;
    for (const auto& price : paid)
        if (Currency* bills = price.Find(CurrencyId::Bills)) total += bills->Amount();
    return total;
}

}  // namespace lawn::test
