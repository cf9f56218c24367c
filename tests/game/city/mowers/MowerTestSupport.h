#pragma once
// The small city of the map tests with an office, a walkable ground under it and mowers built
// the way their templates wire them: both movement back-ends, the brush, the pixel counter, the
// progress provider, the grass particles and the panel with its bar, badge and income label.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/anim/RuntimeAnimatorController.h"
#include "engine/gpu/ComputeProgram.h"
#include "engine/log/Log.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/nav/NavMesh.h"
#include "engine/render/Material.h"
#include "engine/ui/Label.h"
#include "game/city/buildings/CharactersFactory.h"
#include "game/city/characters/CharactersConfig.h"
#include "game/city/mowers/LawnMower.h"
#include "game/city/mowers/LawnMowerConfig.h"
#include "game/city/mowers/LawnMowerProgressProvider.h"
#include "game/city/mowers/LawnMowerView.h"
#include "game/core/currencies/Price.h"
#include "game/ui/IFlyingItemsSpawner.h"
#include "tests/game/city/map/MapTestSupport.h"

namespace lawn::test {

// The map configs plus the characters config the mowers read.
class MowerConfigs : public IConfigsProvider {
public:
    explicit MowerConfigs(MapConfigs& map) : map(map) {}
    void LoadConfigs(std::function<void()>) override {}
    IConfig* GetConfig(std::type_index configType) const override;
    engine::Task<void> LoadConfigs() override { return engine::Task<void>::CompletedTask(); }
    void LoadConfigsNow() override {}

    MapConfigs& map;
    CharactersConfig characters;
};

struct SpawnedText {
    FlyingItemId id;
    engine::Vector3 position;
    std::string text;
    engine::Color color;
    float duration;
};

// Records the texts and refuses them all, as a full spawner does.
class FakeFlyingItemsSpawner : public IFlyingItemsSpawner {
public:
    FlyingItem* SpawnFlyingItem(FlyingItemId id, engine::Vector3 position, std::string text, engine::Color color,
                                float duration) override {
        texts.push_back({id, position, std::move(text), color, duration});
        return nullptr;
    }
    FlyingItem* SpawnFlyingItem(FlyingItemId id, engine::Vector3 position) override {
        return SpawnFlyingItem(id, position, "", engine::Color::White(), 0.0f);
    }
    FlyingItem* SpawnFlyingItem(FlyingItemId id, engine::Vector3 position, std::string text) override {
        return SpawnFlyingItem(id, position, std::move(text), engine::Color::White(), 0.0f);
    }
    FlyingItem* SpawnFlyingItem(FlyingItemId id, engine::Vector3 position, std::string text, engine::Color color) override {
        return SpawnFlyingItem(id, position, std::move(text), color, 0.0f);
    }
    std::vector<SpawnedText> texts;
};

struct MowerParts {
    LawnMower* mower = nullptr;
    LawnMowerProgressProvider* provider = nullptr;
    PixelsCounterGPU* counter = nullptr;
    LawnMowerView* view = nullptr;
    engine::Label* income = nullptr;
    engine::DecalBrush* brush = nullptr;
    engine::Renderer* model = nullptr;
    engine::ParticleSystem* particles = nullptr;
    CharacterNavMeshAgentMovement* navigation = nullptr;
    LawnMower::WorkerData* data = nullptr;
};

class MowerFixture : public MapFixture {
protected:
    // Brush colour of the first mower.
    static constexpr engine::Color kBrush{0.8f, 0.2f, 0.1f, 1.0f};

    MowerFixture();
    ~MowerFixture() override;

    // Area1: 6 x 6 units from the origin at 8 pixels per unit, bought, with the office.
    Area& AddOfficeArea();
    // A mower config for the kind (an entry in the characters config), tier `tier`.
    LawnMowerConfig& AddKind(CharacterId id, TierId tier, int targetPixels = 1000);
    // An initialised mower of the kind at `position`, its save entry in the office's data.
    MowerParts SpawnMower(CharacterId id, engine::Vector3 position, engine::Color brush = kBrush);

    // The area's reader reporting a completed read-back.
    void ReadBack();
    // Frames until the condition holds; the number of frames, or -1 after maxFrames.
    int RunUntil(const std::function<bool()>& condition, int maxFrames = 6000);
    // Pixels of the area's mask in `color`, written at once.
    void PaintPixels(int count, engine::Color32 color);

    engine::LogCapture log;
    MowerConfigs mowerConfigs{configs};
    FakeFlyingItemsSpawner spawner;
    engine::ComputeProgram counterProgram;
    std::unique_ptr<engine::RuntimeAnimatorController> animations;
    engine::Material modelMaterial{"Lit"};
    engine::NavMeshDataInstance ground;
    std::vector<std::unique_ptr<LawnMowerConfig>> kinds;
    TestOffice* office = nullptr;
    Area* area = nullptr;
    int spawnedMowers = 0;
};

}  // namespace lawn::test
