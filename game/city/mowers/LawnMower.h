#pragma once
// The worker mower: once out of its box it picks a block of its office's area, drives to it,
// switches its brush on and drives inward rings over the block's remaining grass until the block
// is cleared, then picks the next one.
//
// Every leg is one Character.MoveTo, and the routine waits for its arrival flag: the arrival
// handlers run before the character's Stop, so the next leg is issued from the routine on a
// later step, never from the handler.
#include <cstdint>
#include <vector>

#include "engine/events/Event.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"
#include "engine/paint/DecalBrush.h"
#include "engine/render/Renderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/routine/Routine.h"
#include "engine/types/TypeRegistry.h"
#include "game/city/characters/Worker.h"
#include "game/core/save/PlayerProgress.h"
#include "game/core/services/IInjectable.h"

namespace lawn {

class Area;
class Block;
class IConfigsProvider;
class IPlayerProgressManager;
class LawnMowerConfig;
class LawnMowerProgressProvider;
class LawnMowerView;
class SaveLoadManager;

class LawnMower : public Worker, public IInjectable {
public:
    using WorkerData = CharactersFactoryData::WorkerData;

    // The ring is the uncut outline pulled in by this share of the brush radius, so that
    // neighbouring rings overlap a little.
    static constexpr float kRingOffsetPerBrushRadius = 0.425f;
    // No block slows a mower below this, before the multipliers.
    static constexpr float kMinimalSpeed = 0.05f;

    static void DescribeType(engine::TypeBuilder<LawnMower>& type);
    void VisitFields(engine::FieldVisitor& visitor) override;

    // Raised whenever a mower takes a new target block.
    static engine::Event<Block*>& OnTargetBlockFound();

    // booster x (upgrade x max(kMinimalSpeed, base - max(0, slowdown - resistance))).
    static float CalculateSpeed(float baseSpeed, float blockSlowdown, float slowdownResistance,
                                float upgradeMultiplier, float boosterMultiplier);

    // Set in the template.
    engine::Ref<engine::DecalBrush> PaintBrush;
    engine::Ref<lawn::LawnMowerView> LawnMowerView;
    engine::Ref<LawnMowerProgressProvider> progressProvider;
    engine::Ref<engine::Renderer> lawnMowerModel;
    // Optional: shown while the speed-up booster runs.
    engine::Ref<engine::TrailRenderer> trail;

    // Set by the office from the bought move-speed upgrades.
    float MoveSpeedMultiplierFromUpgrades = 1.0f;
    // 2 while the mower works a block reserved for its tier.
    std::uint64_t IncomeMultiplier = 1;

    Block* CurrentBlock() const { return currentBlock; }
    const LawnMowerConfig* Config() const { return config; }
    WorkerData* Data() const { return data; }
    // The current ring, in driving order from its first point.
    const std::vector<engine::Vector3>& CoveragePath() const { return coveragePath; }

    // Called by the office when it spawns or restores the mower.
    void InitializeLawnMower(WorkerData& data);
    void StartWorkRoutine() override;
    bool TryFindClosestUnfinishedBlock();
    void UpdateLawnMowerSpeed();
    void UpdateDoubleIncome();
    void StartPaint();
    void StopPaint();
    // The office's largest brush-size multiplier, at least 1.
    void SetPaintBrushSize(float brushSizeMultiplier);
    void SavePosition();
    void SetBrushColor(engine::Color color);
    void ShowLawnMowerView();
    void HideLawnMowerView();
    void Clear();
    // Rebuilds CoveragePath from the current block's uncut pixels.
    void GenerateCoveragePath();

protected:
    void OnEnable() override;
    void OnDisable() override;

    Block* currentBlock = nullptr;
    const LawnMowerConfig* config = nullptr;
    WorkerData* data = nullptr;

private:
    void Construct(SaveLoadManager* saveLoadManager, IConfigsProvider* configsProvider,
                   IPlayerProgressManager* playerProgressManager);
    static engine::Routine WorkRoutine(engine::Ref<LawnMower> self);
    static engine::Routine MoveAndWait(engine::Ref<LawnMower> self, engine::Vector3 position);
    static engine::Routine DriveCoveragePath(engine::Ref<LawnMower> self);
    float SpeedUpBoosterMultiplier() const;
    void OnBoosterTimeChanged(float remainingTime);
    // A mower whose work ran out of grass starts again when its office's area grows back:
    // otherwise every mower that once found no block left would idle for the rest of the run.
    void OnAreaGrassCleared(Area* area);
    PlayerProgress::BoostersData::BoosterData* SpeedUpBoosterData() const;

    engine::Ref<SaveLoadManager> saveLoadManager;
    IConfigsProvider* configsProvider = nullptr;
    IPlayerProgressManager* playerProgressManager = nullptr;
    std::vector<engine::Vector3> coveragePath;
    engine::Vector3 lawnMowerInitialScale = engine::Vector3::One();
    engine::Subscription saveSubscription;
    engine::Subscription mowingStartSubscription;
    engine::Subscription mowingStopSubscription;
    engine::Subscription boosterTimeSubscription;
    engine::Subscription grassClearedSubscription;
    bool outOfGrass = false;
};

}  // namespace lawn
