/*
 * Runs a worker's mowing loop as a coroutine: take a block, drive to its nearest corner with the
 * brush off, then paint ring after ring until the block reports itself cleared. Each ring is
 * rebuilt from the pixels still uncut, so it shrinks as the grass goes. Speed and income depend on
 * the current block and are refreshed when a block is taken; speed also follows the progress
 * provider's mowing events and the booster's timer. InitializeLawnMower has to run before the
 * routine starts, since block choice, path and speed all read the config it sets.
 */
#include "game/city/mowers/LawnMower.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <string>

#include "engine/core/Errors.h"
#include "engine/log/Log.h"
#include "engine/math/Vector2.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/text/EnumNames.h"
#include "engine/text/Format.h"
#include "engine/types/FieldVisitor.h"
#include "game/city/TiersConfig.h"
#include "game/city/buildings/CharactersFactory.h"
#include "game/city/characters/CharactersConfig.h"
#include "game/city/grass/CoveragePathPlanning.h"
#include "game/city/grass/DrawExtensions.h"
#include "game/city/grass/PixelExtensions.h"
#include "game/city/map/Area.h"
#include "game/city/map/Block.h"
#include "game/city/map/Grass.h"
#include "game/city/mowers/LawnMowerConfig.h"
#include "game/city/mowers/LawnMowerProgressProvider.h"
#include "game/city/mowers/LawnMowerView.h"
#include "game/core/configs/IConfigsProvider.h"
#include "game/core/save/IPlayerProgressManager.h"
#include "game/core/save/SaveLoadManager.h"
#include "game/core/services/Injection.h"
#include "game/progression/boosters/BoostersConfig.h"

namespace lawn {

using engine::Vector3;

namespace {

// Compares squared distances, which order the same way as real ones and need no square root. On a
// tie the earlier point wins. An empty list gives 0, which is no valid index, so both callers
// check for emptiness first.
std::size_t NearestIndex(const std::vector<Vector3>& points, Vector3 origin) {
    std::size_t nearest = 0;
    float best = 0.0f;
    for (std::size_t i = 0; i < points.size(); ++i) {
        float distance = (points[i] - origin).SqrMagnitude();
        if (i == 0 || distance < best) {
            nearest = i;
            best = distance;
        }
    }
    return nearest;
}

}  // namespace

void LawnMower::DescribeType(engine::TypeBuilder<LawnMower>& type) {
    type.Base<Worker>().Factory();
    DescribeConstruct(type, &LawnMower::Construct);
}

void LawnMower::VisitFields(engine::FieldVisitor& visitor) {
    Worker::VisitFields(visitor);
    visitor.Required("PaintBrush", PaintBrush);
    visitor.Required("LawnMowerView", LawnMowerView);
    visitor.Required("progressProvider", progressProvider);
    visitor.Required("lawnMowerModel", lawnMowerModel);
    // The trail is visited with Field rather than Required because a mower may have none;
    // OnBoosterTimeChanged checks for that.
    visitor.Field("trail", trail);
}

// One event shared by all mowers, created on the first call. A listener hears every mower's choice
// and receives the block, not the mower.
engine::Event<Block*>& LawnMower::OnTargetBlockFound() {
    static engine::Event<Block*> event;
    return event;
}

float LawnMower::CalculateSpeed(float baseSpeed, float blockSlowdown, float slowdownResistance,
                                float upgradeMultiplier, float boosterMultiplier) {
    // Resistance can cancel the slowdown but never turns into a bonus. With base 1, slowdown 0.6
    // and resistance 0.2 the speed is 0.6; an upgrade of 1.5 and a booster of 2 make it 1.8.
    float slowdown = std::max(0.0f, blockSlowdown - slowdownResistance);
    float speed = baseSpeed - slowdown;
    // The floor comes before the multipliers, so they still help a mower held at it: base 0.3 with
    // a net slowdown of 0.4 would be -0.1, becomes 0.05, and ends at 0.15 with the same 1.5 and 2.
    if (speed < kMinimalSpeed) speed = kMinimalSpeed;
    return boosterMultiplier * (upgradeMultiplier * speed);
}

void LawnMower::Construct(SaveLoadManager* saveLoadManager, IConfigsProvider* configsProvider,
                          IPlayerProgressManager* playerProgressManager) {
    this->saveLoadManager = engine::Ref<SaveLoadManager>(saveLoadManager);
    this->configsProvider = configsProvider;
    this->playerProgressManager = playerProgressManager;
}

void LawnMower::InitializeLawnMower(WorkerData& workerData) {
    config = configsProvider->GetConfig<CharactersConfig>()->GetConfig<LawnMowerConfig>(Id);
    // Thrown before data is set, so a mower without a config never points at a worker record.
    if (!config) throw engine::KeyNotFoundError("The characters config has no mower config for " + engine::ToString(Id));
    // Keeps a pointer to the caller's record, not a copy: SavePosition and the reward tally write
    // straight into it, so it must outlive its use here.
    data = &workerData;
    WorkerId = workerData.Id;
    SetBrushColor(workerData.BrushColor);

    if (lawn::LawnMowerView* view = LawnMowerView.Get(); view && view->TierIcon) {
        const TiersConfig& tiers = *configsProvider->GetConfig<TiersConfig>();
        view->TierIcon->SetSprite(tiers.MowingTiers.Get(config->Tier).Icon.Get());
    }
    // The template's scale is kept as the base for SetPaintBrushSize, so this must run before the
    // first resize.
    if (engine::Renderer* model = lawnMowerModel.Get()) lawnMowerInitialScale = model->transform().localScale();
    // Puts the brush, the view and the pixel counting into their off state until the routine
    // reaches a block.
    StopPaint();
}

void LawnMower::StartWorkRoutine() {
    // Two routines at once would both issue moves to the same character, so the old one is stopped
    // first.
    StopCurrentRoutine();
    routine = StartCoroutine(WorkRoutine(engine::Ref<LawnMower>(this)));
}

// Static, with the mower held by a Ref: the mower or its block can be destroyed while the routine
// is suspended, and the Ref can then be tested, where a plain this could not. For that reason both
// are checked again after each wait that is followed by more work on them.
engine::Routine LawnMower::WorkRoutine(engine::Ref<LawnMower> self) {
    while (self) {
        if (!self->TryFindClosestUnfinishedBlock()) {
            engine::Log("Work routine is finished");
            co_return;
        }
        engine::Ref<Block> block(self->currentBlock);
        std::vector<Vector3> corners = block->GetWorldPoints();
        // A block without corners skips the approach; painting then starts from wherever the mower
        // stands.
        if (!corners.empty()) co_await MoveAndWait(self, corners[NearestIndex(corners, self->transform().position())]);
        if (!self || !block) co_return;

        self->StartPaint();
        // Cleared (by another mower, say) while this one drove here.
        if (block->IsGrassCleared()) {
            self->StopPaint();
            continue;
        }
        // Tested only after a whole ring, however small the rest of the block is.
        while (true) {
            self->GenerateCoveragePath();
            co_await DriveCoveragePath(self);
            if (!self || !block) co_return;
            if (block->IsGrassCleared()) break;
        }
        self->StopPaint();
    }
}

engine::Routine LawnMower::MoveAndWait(engine::Ref<LawnMower> self, Vector3 position) {
    // Shared with the arrival handler, which stays subscribed until the next arrival even when
    // this routine is stopped first.
    auto arrived = std::make_shared<bool>(false);
    self->MoveTo(position, [arrived] { *arrived = true; });
    // The condition polls through a raw pointer. It stays valid because this coroutine's own
    // shared pointer lives until the wait is over.
    const bool* flag = arrived.get();
    co_await engine::WaitUntil{[flag] { return *flag; }};
}

engine::Routine LawnMower::DriveCoveragePath(engine::Ref<LawnMower> self) {
    // A copy, because GenerateCoveragePath clears and refills the member, and the legs below are
    // spread over many steps.
    const std::vector<Vector3> ring = self->coveragePath;
    const std::size_t count = ring.size();
    if (count == 0) {
        engine::Log("<color=red>" + self->sceneObject().name + ".StartWorkRoutine(): No path found.</color>");
        co_return;
    }
    const std::size_t start = NearestIndex(ring, self->transform().position());
    for (std::size_t i = 0; i < count; ++i) {
        // Starts at the nearest point and wraps around: with 4 points and start 2 the order is 2,
        // 3, 0, 1.
        co_await MoveAndWait(self, ring[(start + i) % count]);
        if (!self) co_return;
    }
    // Returns to the first point, closing the ring; without this leg the edge between the last
    // point and the first would stay uncut.
    co_await MoveAndWait(self, ring[start]);
}

void LawnMower::GenerateCoveragePath() {
    coveragePath.clear();
    if (!currentBlock) return;
    Grass& grass = *currentBlock->Area()->Grass();
    engine::RenderTexture& texture = *grass.Texture();
    // The outline is found in texture pixels, thinned by the config's tolerance, and converted to
    // world positions before the offset is applied, because the brush radius is a world length.
    std::vector<engine::Vector2Int> outline = PixelExtensions::FindOutlinePixelsInOrder(
        currentBlock->CurrentGrassPixelsPositionsInBlock(), config->PathSimplificationTolerance);
    std::vector<engine::Vector2> points;
    points.reserve(outline.size());
    for (engine::Vector2Int pixel : outline)
        points.push_back(DrawExtensions::PixelToWorld2D(pixel, *grass.MeshRenderer(), texture.width(), texture.height()));
    float radius = PaintBrush ? PaintBrush->radius : 0.0f;
    // A radius of 0.4 pulls the ring in by 0.17. The radius is read here for every ring, so a
    // brush upgrade changes the spacing from the next ring on. Without a brush the offset is 0.
    coveragePath = CoveragePathPlanning::GeneratePath(points, radius * kRingOffsetPerBrushRadius);
}

bool LawnMower::TryFindClosestUnfinishedBlock() {
    // Leaves the old block before asking for the next, so the mower is not still registered there
    // while the area compares worker counts.
    if (currentBlock) currentBlock->RemoveLawnMower(this);
    lawn::Area* area = Factory ? Factory->Area() : nullptr;
    currentBlock = area ? area->GetClosestUnfinishedBlockWithLeastWorkers(transform().position(), config->Tier) : nullptr;
    if (!currentBlock) return false;
    currentBlock->AddLawnMower(this);
    // Both updates read currentBlock, so they follow its assignment, and the event comes last so
    // that listeners find the new speed and income in place.
    UpdateLawnMowerSpeed();
    UpdateDoubleIncome();
    OnTargetBlockFound().Invoke(currentBlock);
    return true;
}

void LawnMower::UpdateLawnMowerSpeed() {
    if (!currentBlock) return;
    const TiersConfig& tiers = *configsProvider->GetConfig<TiersConfig>();
    // The slowdown comes from the block's tier and the resistance from the mower's own. The
    // slowdown applies to the driving speed as well as the mowing speed.
    float slowdown = tiers.MowingTiers.Get(currentBlock->Config().Tier).MowSpeedSlowdown;
    float resistance = tiers.MowingTiers.Get(config->Tier).MowSlowdownResistance;
    bool mowing = progressProvider && progressProvider->IsMowing();
    float base = mowing ? config->InitialMowSpeed : config->InitialMoveSpeed;
    SetSpeed(CalculateSpeed(base, slowdown, resistance, MoveSpeedMultiplierFromUpgrades, SpeedUpBoosterMultiplier()));
}

void LawnMower::UpdateDoubleIncome() {
    bool reserved = currentBlock && currentBlock->Config().IsOnlyForTier(config->Tier);
    IncomeMultiplier = reserved ? 2 : 1;
    engine::Label* label = LawnMowerView ? LawnMowerView->IncomeText.Get() : nullptr;
    if (!label) return;
    // The label's own text is the format, so the template decides how the multiplier reads.
    if (reserved) label->SetText(engine::Format(label->text(), IncomeMultiplier));
    label->sceneObject().SetActive(reserved);
}

// The brush is switched on before counting starts. WorkRoutine calls this even for a block cleared
// in the meantime, and then stops it at once.
void LawnMower::StartPaint() {
    if (PaintBrush) PaintBrush->sceneObject().SetActive(true);
    ShowLawnMowerView();
    if (LawnMowerProgressProvider* provider = progressProvider.Get()) {
        provider->StartUpdatingPixels();
        if (currentBlock) provider->SetGrassParticlesColor(currentBlock->Color);
    }
}

void LawnMower::StopPaint() {
    if (PaintBrush) PaintBrush->sceneObject().SetActive(false);
    HideLawnMowerView();
    if (LawnMowerProgressProvider* provider = progressProvider.Get()) provider->StopUpdatingPixels();
}

void LawnMower::SetPaintBrushSize(float brushSizeMultiplier) {
    // Radius and model scale are both computed from their starting values, so repeated calls do
    // not compound. With a multiplier of 1.5, a starting radius of 0.4 becomes 0.6 and the model
    // gets 1.2 times its template scale.
    if (PaintBrush) PaintBrush->radius = config->InitialBrushSize * brushSizeMultiplier;
    if (engine::Renderer* model = lawnMowerModel.Get())
        model->transform().SetLocalScale(lawnMowerInitialScale * brushSizeMultiplier * 0.8f);
}

void LawnMower::SavePosition() {
    if (data) data->Position = transform().position();
}

void LawnMower::SetBrushColor(engine::Color color) {
    if (PaintBrush) PaintBrush->color = color;
}

void LawnMower::ShowLawnMowerView() {
    if (LawnMowerView) LawnMowerView->Show();
}

void LawnMower::HideLawnMowerView() {
    if (LawnMowerView) LawnMowerView->Hide();
}

void LawnMower::Clear() {
    if (progressProvider) progressProvider->Clear();
}

void LawnMower::OnEnable() {
    Worker::OnEnable();
    if (SaveLoadManager* saves = saveLoadManager.Get()) saveSubscription = saves->OnSave.Subscribe([this] { SavePosition(); });
    if (LawnMowerProgressProvider* provider = progressProvider.Get()) {
        // The provider updates its mowing flag before raising either event, so the recalculation
        // here already reads the new state and picks the matching base speed.
        mowingStartSubscription = provider->OnMowingStart.Subscribe([this] { UpdateLawnMowerSpeed(); });
        mowingStopSubscription = provider->OnMowingStop.Subscribe([this] { UpdateLawnMowerSpeed(); });
    }
    if (PlayerProgress::BoostersData::BoosterData* booster = SpeedUpBoosterData())
        boosterTimeSubscription = booster->ActiveTime.OnChanged.Subscribe([this](float time) { OnBoosterTimeChanged(time); });
}

// The handlers capture this, so they are dropped here and taken again by the next OnEnable.
void LawnMower::OnDisable() {
    saveSubscription.Reset();
    mowingStartSubscription.Reset();
    mowingStopSubscription.Reset();
    boosterTimeSubscription.Reset();
    Worker::OnDisable();
}

// Null when the manager, the progress or its boosters are absent; the speed multiplier is then 1
// and no timer is followed.
PlayerProgress::BoostersData::BoosterData* LawnMower::SpeedUpBoosterData() const {
    PlayerProgress* progress = playerProgressManager ? playerProgressManager->PlayerProgress() : nullptr;
    if (!progress || !progress->Boosters) return nullptr;
    return progress->Boosters->GetBoosterData(BoosterId::SpeedUp);
}

float LawnMower::SpeedUpBoosterMultiplier() const {
    const PlayerProgress::BoostersData::BoosterData* booster = SpeedUpBoosterData();
    if (!booster || !booster->IsActive()) return 1.0f;
    return configsProvider->GetConfig<BoostersConfig>()->GetConfig(BoosterId::SpeedUp).Multiplier;
}

// Runs on every change of the remaining time, so the change to 0 is what brings the speed back to
// normal and hides the trail.
void LawnMower::OnBoosterTimeChanged(float remainingTime) {
    UpdateLawnMowerSpeed();
    if (engine::TrailRenderer* shown = trail.Get()) shown->SetEnabled(remainingTime > 0.0f);
}

}  // namespace lawn
