/*
 * Counts the uncut grass pixels of one polygon of lawn and pays out when the count reaches zero.
 * Initialize projects the corners into mask texture space and turns them into pixel runs, and
 * recounts compare the reader's copy with white along those runs. UpdateCurrentGrassPixelsInBlock
 * then drives the block: it recounts while mowers are registered, and a later call pays, flashes
 * the glow, marks the block in the area's data and raises the event. Construct has to come before
 * Initialize, whose view update may read configs through the injected provider.
 */
#include "game/city/map/Block.h"

#include <algorithm>
#include <exception>
#include <span>
#include <string>

#include "engine/log/Log.h"
#include "engine/math/Numeric.h"
#include "engine/object/SceneObject.h"
#include "engine/paint/PaintableTexture.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/text/EnumNames.h"
#include "engine/types/FieldVisitor.h"
#include "game/city/LawnMowersDataProvider.h"
#include "game/city/MapConfig.h"
#include "game/city/TiersConfig.h"
#include "game/city/grass/RenderTextureDataProvider.h"
#include "game/city/map/Area.h"
#include "game/city/map/BlockMask.h"
#include "game/city/map/BlockView.h"
#include "game/city/map/Grass.h"
#include "game/core/configs/IConfigsProvider.h"
#include "game/core/currencies/ICurrencyManager.h"
#include "game/core/save/PlayerProgress.h"
#include "game/core/services/Injection.h"
#include "game/core/utils/ColorExtensions.h"
#include "game/core/utils/GeometryExtensions.h"
#include "game/ui/IEffectsFactory.h"
#include "game/ui/IFlyingItemsSpawner.h"
#include "game/ui/effects/ParticlesEffect.h"
#include "game/ui/showhide/RendererFader.h"

namespace lawn {

namespace {

// Pixels are compared with this for equality, so one that is only slightly painted, say 254 in one
// channel, already counts as cut.
constexpr engine::Color32 kUncut{255, 255, 255, 255};

engine::Color MaterialColor(engine::Renderer& renderer) {
    engine::Material* shared = renderer.sharedMaterial();
    return shared ? shared->color() : renderer.material()->color();
}

}  // namespace

void Block::DescribeType(engine::TypeBuilder<Block>& type) {
    type.Base<engine::Component>().Factory();
    DescribeConstruct(type, &Block::Construct);
}

void Block::VisitFields(engine::FieldVisitor& visitor) {
    visitor.Field("Id", Id);
    visitor.Field("Points", Points);
    visitor.Field("Glow", Glow);
    visitor.Field("Color", Color);
    visitor.Field("view", view);
}

engine::Event<Block*>& Block::OnBlockGrassCleared() {
    // One event is shared by all blocks, so a listener tells them apart by the pointer it
    // receives.
    static engine::Event<Block*> event;
    return event;
}

void Block::Construct(IEffectsFactory* effectsFactory, IFlyingItemsSpawner* flyingItemsSpawner,
                      ICurrencyManager* currencyManager, IConfigsProvider* configsProvider,
                      LawnMowersDataProvider* lawnMowersDataProvider) {
    // The effects factory and the item spawner may be null, as their uses are guarded; the other
    // three are dereferenced unchecked when a reward is paid.
    this->effectsFactory = effectsFactory;
    this->flyingItemsSpawner = flyingItemsSpawner;
    this->currencyManager = currencyManager;
    this->configsProvider = configsProvider;
    this->lawnMowersDataProvider = lawnMowersDataProvider;
}

void Block::Initialize(lawn::Area* owner) {
    // Set first, because the mask, the recount and the config lookup below all go through area.
    area = engine::Ref<lawn::Area>(owner);
    std::vector<engine::Vector3> corners = GetWorldPoints();
    blockAreaValue = GeometryExtensions::CalculatePolygonArea(std::span<const engine::Vector3>(corners));
    BuildMask();
    UpdateCurrentGrassPixels();
    if (RendererFader* glow = Glow.Get(); glow && glow->Renderer()) {
        // Read before PlaySplash overwrites the material's colour, so every splash starts from the
        // same tint.
        splashInitialColor = MaterialColor(*glow->Renderer());
        glow->HideNow();
    }
    UpdateBlockView();
    isInitialized = true;
}

void Block::BuildMask() {
    Grass& grass = *area->Grass();
    engine::RenderTexture& texture = *grass.Texture();
    std::vector<engine::Vector3> corners = GetWorldPoints();
    std::vector<engine::Vector2> polygon = PixelExtensions::ConvertPolygonToTextureSpace(
        corners, *grass.MeshRenderer(), texture.width(), texture.height());
    allGrassPixels = BlockMask::PixelsInside(polygon, texture.width(), texture.height());
    maskRows = BlockMask::MaskRows(allGrassPixels);
    currentGrassPixels.Reset(maskRows.MinX(), maskRows.MinY(), maskRows.Width(), maskRows.Height());
    // Forgetting the reader forces the next recount to walk every mask row. With an unchanged
    // version it would otherwise return early and leave the newly reset set unfilled.
    countedReader.Reset();
    if (allGrassPixels.empty())
        engine::LogError("Block " + std::to_string(Id) + " of " + engine::ToString(area->Id) +
                         " covers no grass pixel: it counts as mowed.");
}

// Takes the cheapest route that applies: an unchanged version returns at once, then the journal's
// changed spans are used, and if the journal has no answer the mask rows are checked one by one.
// Another reader or a width mismatch makes the old version meaningless, so every mask row is
// recounted.
void Block::UpdateCurrentGrassPixels() {
    RenderTextureDataProvider* reader = area->Grass()->RenderTextureDataProvider();
    int width = area->Grass()->Texture()->width();
    // Row y of the copy is texture row y only when both are as wide; otherwise count it all.
    bool sameCopy = countedReader.Get() == reader && countedWidth == width && reader->Width() == width;
    if (sameCopy && countedVersion == reader->Version()) return;
    std::span<const engine::Color32> pixels = reader->Pixels();
    std::span<const engine::RowSpanJournal::Entry> changes;
    if (sameCopy && reader->TryGetChangesSince(countedVersion, changes)) {
        for (const engine::RowSpanJournal::Entry& change : changes)
            RecountSpan(pixels, width, change.span.y, change.span.x0, change.span.x1);
    } else {
        for (int row = 0; row < maskRows.Height(); ++row) {
            int y = maskRows.MinY() + row;
            if (!sameCopy || reader->RowChangedSince(y, countedVersion))
                RecountSpan(pixels, width, y, maskRows.MinX(), maskRows.MinX() + maskRows.Width());
        }
    }
    // Recorded together after the recount, since the version only means something for the reader
    // and width it was counted with.
    countedReader = engine::Ref<RenderTextureDataProvider>(reader);
    countedVersion = reader->Version();
    countedWidth = width;
}

// Mask pixels beyond the copy (it may not be allocated yet) read as cut.
void Block::RecountSpan(std::span<const engine::Color32> pixels, int width, int y, int x0, int x1) {
    // Widened before multiplying so that a large texture cannot overflow int. With width 512 and y
    // 3 the row starts at 1536, and x 10 reads index 1546.
    std::int64_t rowStart = static_cast<std::int64_t>(width) * y;
    auto size = static_cast<std::int64_t>(pixels.size());
    for (BlockMask::Run run : maskRows.RunsOfRow(y)) {
        // Runs go from left to right, so the first one starting at or past x1 ends the walk.
        if (run.x0 >= x1) break;
        // Only the overlap of run and span is reassigned: a change over [10, 20) against runs [4,
        // 12) and [15, 30) touches [10, 12) and [15, 20), and the other pixels keep their earlier
        // state.
        currentGrassPixels.AssignRun(y, std::max(run.x0, x0), std::min(run.x1, x1), [&](int x) {
            std::int64_t index = rowStart + x;
            return index >= 0 && index < size && pixels[static_cast<std::size_t>(index)] == kUncut;
        });
    }
}

void Block::UpdateCurrentGrassPixelsInBlock() {
    // isInitialized is tested first because IsRewardReceived dereferences area, which is unset
    // until Initialize.
    if (!isInitialized || IsRewardReceived()) return;
    if (IsGrassCleared()) {
        GetCompletionReward();
        return;
    }
    // What this recount finds is acted on in the next frame.
    if (!currentLawnMowers.empty()) UpdateCurrentGrassPixels();
}

// Adds a share of current income to a payment by area. At 5 percent, an income of 2000 gives 100
// Bills; an area of 12 at 3 Bills per unit adds 36, for 136 in total. Nothing here checks for an
// earlier payout, so callers must do so, as UpdateCurrentGrassPixelsInBlock does.
void Block::GetCompletionReward() {
    const MapConfig& mapConfig = *configsProvider->GetConfig<MapConfig>();
    double incomeShare = mapConfig.defaultBlockRewardCurrentIncomePercentage * 0.01 *
                         static_cast<double>(lawnMowersDataProvider->CurrentBillsIncome());
    Price incomePart{Currency(CurrencyId::Bills, engine::ToAmount(incomeShare))};
    BlockConfig config = Config();
    const Price& perUnit = config.CompletionReward.IsEmpty() ? area->Config().DefaultRewardPerBlock : config.CompletionReward;
    Price reward = perUnit * static_cast<double>(blockAreaValue) + incomePart;
    currencyManager->IncreaseBalance(reward);
    if (flyingItemsSpawner) {
        // A text that cannot be shown must not keep the payout from being recorded below, or the
        // block would be paid again every frame.
        try {
            flyingItemsSpawner->SpawnFlyingItem(FlyingItemId::CurrencyTextOnly,
                                                transform().position() + engine::Vector3(0.0f, 4.0f, 0.0f),
                                                "CLEARED\n" + reward.ToSingleLineStringWithPlus(),
                                                engine::Color::White(), 1.5f);
        } catch (const std::exception& error) {
            engine::LogError("Block " + std::to_string(Id) + " could not show its cleared text: " + error.what());
        }
    }
    PlaySplash();
    // Recorded before anyone hears of it: an area clearing set off by the event makes every
    // block payable again, this one included.
    SetRewardReceived(true);
    OnBlockGrassCleared().Invoke(this);
}

void Block::AddLawnMower(LawnMower* lawnMower) {
    // A mower is listed at most once, so the single erase in RemoveLawnMower is enough to take it
    // off, however often it was added.
    if (std::find(currentLawnMowers.begin(), currentLawnMowers.end(), lawnMower) == currentLawnMowers.end())
        currentLawnMowers.push_back(lawnMower);
}

void Block::RemoveLawnMower(LawnMower* lawnMower) {
    auto found = std::find(currentLawnMowers.begin(), currentLawnMowers.end(), lawnMower);
    if (found != currentLawnMowers.end()) currentLawnMowers.erase(found);
}

// The glow fades in from transparent and straight out again while the burst plays above the
// block; an effect that cannot be delivered is simply not played.
void Block::PlaySplash() {
    RendererFader* glow = Glow.Get();
    if (!glow || !glow->Renderer()) return;
    glow->Renderer()->material()->SetColor(ColorExtensions::SetA(splashInitialColor, 0.0f));
    // The callback holds a Ref and looks the fader up again when it runs, so a fader that is gone
    // by then is skipped.
    engine::Ref<RendererFader> fader(glow);
    glow->Show([fader] {
        if (RendererFader* f = fader.Get()) f->Hide();
    });
    if (!effectsFactory) return;
    // Worked out now and captured by value, so the effect can arrive later without the callback
    // touching this block.
    const engine::Vector3 burstAt = transform().position() + engine::Vector3(0.0f, 0.5f, 0.0f);
    effectsFactory->GetEffect(EffectsId::LevelUpBurstBlue).Then([burstAt](const engine::Task<ParticlesEffect*>& effect) {
        if (!effect.IsCompletedSuccessfully()) return;
        if (ParticlesEffect* burst = effect.Result()) burst->Play(burstAt);
    });
}

void Block::HideSplash() {
    if (RendererFader* glow = Glow.Get()) glow->HideNow();
}

// The grass must be restored beforehand: if the recount still finds no uncut pixel, the next
// per-frame step pays the block again.
void Block::Clear() {
    SetRewardReceived(false);
    UpdateCurrentGrassPixels();
}

void Block::UpdateBlockView() {
    BlockView* blockView = view.Get();
    if (!blockView) return;
    BlockConfig config = Config();
    // Both outcomes set the active flag, so calling this again after a config change also corrects
    // an icon shown or hidden earlier.
    if (config.Availability != TierAvailability::Only) {
        blockView->sceneObject().SetActive(false);
        return;
    }
    blockView->sceneObject().SetActive(true);
    const TiersConfig& tiers = *configsProvider->GetConfig<TiersConfig>();
    if (engine::SpriteRenderer* icon = blockView->TierIcon()) icon->SetSprite(tiers.MowingTiers.Get(config.Tier).Icon.Get());
}

std::vector<engine::Vector3> Block::GetWorldPoints() const {
    std::vector<engine::Vector3> points;
    points.reserve(Points.size());
    for (const auto& point : Points) points.push_back(point->position());
    return points;
}

BlockConfig Block::Config() const { return area->Config().GetBlockConfigOrDefault(Id); }

bool Block::IsRewardReceived() const { return area->Data().IsBlockRewardReceived(Id); }

void Block::SetRewardReceived(bool received) {
    auto& rewarded = area->Data().RewardedBlocks;
    if (received)
        rewarded.insert(Id);
    else
        rewarded.erase(Id);
}

float Block::GrassCompletion() const {
    if (IsRewardReceived()) return 1.0f;
    // Also avoids 0/0 below: the resulting NaN would fail the >= 1 test in IsGrassCleared, and the
    // block could never be paid.
    if (allGrassPixels.empty()) return 1.0f;
    // With 200 mask pixels and 50 still uncut this gives 0.75.
    return 1.0f - static_cast<float>(currentGrassPixels.size()) / static_cast<float>(allGrassPixels.size());
}

}  // namespace lawn
