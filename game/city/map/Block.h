#pragma once
// One polygonal patch of lawn in an area. It knows which pixels of the area's grass mask lie
// inside its polygon, keeps the set of those still uncut (recounted while mowers work on it),
// pays its reward once when none is left, and announces that.
//
// The reward state lives in the area's save entry (RewardedBlocks), so a paid block stays paid
// across restarts until its area is cleared; it then reads as complete whatever the mask says.
#include <cstdint>
#include <span>
#include <vector>

#include "engine/events/Event.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/types/TypeRegistry.h"
#include "game/city/grass/PixelExtensions.h"
#include "game/city/map/BlockConfig.h"
#include "game/city/map/BlockMask.h"
#include "game/core/services/IInjectable.h"

namespace lawn {

class Area;
class BlockView;
class ICurrencyManager;
class IConfigsProvider;
class IEffectsFactory;
class IFlyingItemsSpawner;
class LawnMower;
class LawnMowersDataProvider;
class RenderTextureDataProvider;
class RendererFader;

class Block : public engine::Component, public IInjectable {
public:
    static void DescribeType(engine::TypeBuilder<Block>& type);
    void VisitFields(engine::FieldVisitor& visitor) override;

    // Raised by a block right after it was paid.
    static engine::Event<Block*>& OnBlockGrassCleared();

    std::int32_t Id = 0;
    // The polygon's corners in order; only X and Z count.
    std::vector<engine::Ref<engine::Transform>> Points;
    // Flashes over the block when it is cleared.
    engine::Ref<RendererFader> Glow;
    // The colour of the cut-grass particles while a mower works here.
    engine::Color Color = engine::Color::White();
    engine::Ref<BlockView> view;

    // Builds the pixel mask and the first uncut set; the area's reader must have its first copy.
    void Initialize(lawn::Area* area);
    // The area's per-frame step: pays a finished block, else recounts while mowers are on it.
    void UpdateCurrentGrassPixelsInBlock();
    // Brings the uncut set up to date with the reader's copy: nothing to do when the copy has
    // not changed since the last recount, else only the spans that changed.
    void UpdateCurrentGrassPixels();
    void GetCompletionReward();

    void AddLawnMower(LawnMower* lawnMower);
    void RemoveLawnMower(LawnMower* lawnMower);
    const std::vector<LawnMower*>& CurrentLawnMowers() const { return currentLawnMowers; }

    void PlaySplash();
    void HideSplash();
    // Payable again, and recounted.
    void Clear();
    void UpdateBlockView();
    std::vector<engine::Vector3> GetWorldPoints() const;

    lawn::Area* Area() const { return area.Get(); }
    BlockConfig Config() const;
    bool IsRewardReceived() const;
    void SetRewardReceived(bool received);
    // 1 once paid; else the share of the mask already cut. A block whose polygon covers no
    // pixel has nothing to cut and reads 1.
    float GrassCompletion() const;
    bool IsGrassCleared() const { return GrassCompletion() >= 1.0f; }
    bool IsInitialized() const { return isInitialized; }
    float BlockAreaValue() const { return blockAreaValue; }
    const std::vector<engine::Vector2Int>& AllGrassPixelsPositionsInBlock() const { return allGrassPixels; }
    const PixelSet& CurrentGrassPixelsPositionsInBlock() const { return currentGrassPixels; }

private:
    void Construct(IEffectsFactory* effectsFactory, IFlyingItemsSpawner* flyingItemsSpawner,
                   ICurrencyManager* currencyManager, IConfigsProvider* configsProvider,
                   LawnMowersDataProvider* lawnMowersDataProvider);
    void BuildMask();
    // Mask pixels [x0, x1) of row y.
    void RecountSpan(std::span<const engine::Color32> pixels, int width, int y, int x0, int x1);

    engine::Color splashInitialColor;
    IEffectsFactory* effectsFactory = nullptr;
    IFlyingItemsSpawner* flyingItemsSpawner = nullptr;
    ICurrencyManager* currencyManager = nullptr;
    IConfigsProvider* configsProvider = nullptr;
    LawnMowersDataProvider* lawnMowersDataProvider = nullptr;
    engine::Ref<lawn::Area> area;
    std::vector<engine::Vector2Int> allGrassPixels;
    BlockMask::MaskRows maskRows;
    PixelSet currentGrassPixels;
    // The copy the uncut set was last counted from.
    engine::Ref<RenderTextureDataProvider> countedReader;
    std::uint64_t countedVersion = 0;
    int countedWidth = 0;
    bool isInitialized = false;
    float blockAreaValue = 0.0f;
    std::vector<LawnMower*> currentLawnMowers;
};

}  // namespace lawn
