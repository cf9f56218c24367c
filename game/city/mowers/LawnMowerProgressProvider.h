#pragma once
// Pays a mower for the grass it paints. On every read-back of its area's grass it asks its GPU
// pixel counter for a fresh count, adds the counter's last increase to the saved tally, fills
// the panel's bar and pays the office's income once the tally reaches the target. The same
// increase tells whether the mower is cutting right now.
//
// The last increase is added on every read-back until the next count replaces it, so between
// two counts it is counted once per read-back.
#include <cstdint>

#include "engine/events/Event.h"
#include "engine/math/Color.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/render/ParticleSystem.h"
#include "engine/types/TypeRegistry.h"
#include "game/core/services/IInjectable.h"

namespace lawn {

class ICurrencyManager;
class IFlyingItemsSpawner;
class LawnMower;
class PixelsCounterGPU;
class RenderTextureDataProvider;

class LawnMowerProgressProvider : public engine::Component, public IInjectable {
public:
    static void DescribeType(engine::TypeBuilder<LawnMowerProgressProvider>& type);
    void VisitFields(engine::FieldVisitor& visitor) override;

    // Raised whenever any mower starts mowing.
    static engine::Event<LawnMower*>& OnMowingStartGlobal();

    // Set in the template.
    engine::Ref<lawn::LawnMower> lawnMower;
    engine::Ref<PixelsCounterGPU> pixelsCounter;
    engine::Ref<engine::ParticleSystem> grassParticles;

    engine::Event<> OnMowingStart;
    engine::Event<> OnMowingStop;

    bool IsMowingDetectionStarted() const { return isMowingDetectionStarted; }
    bool IsMowing() const { return isMowing; }
    // Kept in the mower's save entry, so a tally in progress survives restarts.
    std::int32_t CurrentPaintedPixelsCountPerReward() const;
    void SetCurrentPaintedPixelsCountPerReward(std::int32_t value);

    void StartUpdatingPixels();
    void StopUpdatingPixels();
    // The handler of the area reader's OnPixelsUpdated.
    void UpdatePixelsCount();
    void SetGrassParticlesColor(engine::Color color);
    void Clear();
    void StartMowingDetection();
    void StopMowingDetection();
    void PlayGrassParticles();
    void StopGrassParticles();

protected:
    void OnDestroy() override;

private:
    void Construct(ICurrencyManager* currencyManager, IFlyingItemsSpawner* flyingItemsSpawner);
    void MowingStarted();
    void MowingStopped();
    void SetGrassParticlesShown(bool shown);
    void ReceiveProgressReward();
    RenderTextureDataProvider* Reader() const;

    ICurrencyManager* currencyManager = nullptr;
    IFlyingItemsSpawner* flyingItemsSpawner = nullptr;
    bool isMowingDetectionStarted = false;
    bool isMowing = false;
    engine::Subscription pixelsUpdatedSubscription;
};

}  // namespace lawn
