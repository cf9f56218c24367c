/*
 * Turns grass cut by one mower into income. While painting is on, each update from the area's
 * reader triggers a recount; the newly cut pixels are added to a tally in the worker's record,
 * which drives the progress bar and pays out when the target is reached. The same recounts decide
 * whether the mower is cutting right now, and the start and stop events raised from that let the
 * mower switch speeds. StartUpdatingPixels and StopUpdatingPixels bracket this work.
 */
#include "game/city/mowers/LawnMowerProgressProvider.h"

#include "engine/log/Log.h"
#include "engine/math/Numeric.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/types/FieldVisitor.h"
#include "game/city/buildings/CharactersFactory.h"
#include "game/city/grass/PixelsCounterGPU.h"
#include "game/city/grass/RenderTextureDataProvider.h"
#include "game/city/map/Area.h"
#include "game/city/map/Grass.h"
#include "game/city/mowers/LawnMower.h"
#include "game/city/mowers/LawnMowerConfig.h"
#include "game/city/mowers/LawnMowerView.h"
#include "game/core/currencies/ICurrencyManager.h"
#include "game/core/currencies/Price.h"
#include "game/core/services/Injection.h"
#include "game/core/utils/ColorExtensions.h"
#include "game/ui/IFlyingItemsSpawner.h"

namespace lawn {

void LawnMowerProgressProvider::DescribeType(engine::TypeBuilder<LawnMowerProgressProvider>& type) {
    type.Base<engine::Component>().Factory();
    DescribeConstruct(type, &LawnMowerProgressProvider::Construct);
}

void LawnMowerProgressProvider::VisitFields(engine::FieldVisitor& visitor) {
    visitor.Required("lawnMower", lawnMower);
    visitor.Required("pixelsCounter", pixelsCounter);
    visitor.Field("grassParticles", grassParticles);
}

engine::Event<LawnMower*>& LawnMowerProgressProvider::OnMowingStartGlobal() {
    static engine::Event<LawnMower*> event;
    return event;
}

void LawnMowerProgressProvider::Construct(ICurrencyManager* currencyManager, IFlyingItemsSpawner* flyingItemsSpawner) {
    this->currencyManager = currencyManager;
    this->flyingItemsSpawner = flyingItemsSpawner;
}

// The tally lives in the mower's worker record, not here. Without a record it reads as 0 and
// writes are ignored, so nothing accumulates.
std::int32_t LawnMowerProgressProvider::CurrentPaintedPixelsCountPerReward() const {
    const LawnMower* mower = lawnMower.Get();
    return mower && mower->Data() ? mower->Data()->CurrentPaintedPixelsCountPerReward : 0;
}

void LawnMowerProgressProvider::SetCurrentPaintedPixelsCountPerReward(std::int32_t value) {
    if (LawnMower* mower = lawnMower.Get(); mower && mower->Data()) mower->Data()->CurrentPaintedPixelsCountPerReward = value;
}

// Walks from the mower through its office and area to the grass, and gives null as soon as a link
// is missing.
RenderTextureDataProvider* LawnMowerProgressProvider::Reader() const {
    LawnMower* mower = lawnMower.Get();
    if (!mower || !mower->Factory || !mower->Factory->Area()) return nullptr;
    Grass* grass = mower->Factory->Area()->Grass();
    return grass ? grass->RenderTextureDataProvider() : nullptr;
}

void LawnMowerProgressProvider::StartUpdatingPixels() {
    RenderTextureDataProvider* reader = Reader();
    if (!reader) {
        engine::LogError(sceneObject().name + " has no office area to count its grass in.");
        return;
    }
    // A raise already under way still calls a handler removed during it: the flag keeps a
    // stopped provider from counting.
    pixelsUpdatedSubscription = reader->OnPixelsUpdated().Subscribe([this] {
        if (pixelsUpdatedSubscription.Active()) UpdatePixelsCount();
    });
    // The counter is given the brush's colour as it is now; a later SetBrushColor does not reach
    // it until counting starts again.
    engine::Color brush = lawnMower->PaintBrush ? lawnMower->PaintBrush->color : engine::Color::White();
    pixelsCounter->StartDetection(reader->RenderTexture(), brush);
    // On a fresh start this first count runs before the flag is set, so an increase of 0 cannot
    // report a stop just as the mower begins.
    UpdatePixelsCount();
    isMowingDetectionStarted = true;
    MowingStarted();
    SetGrassParticlesShown(true);
}

// Works in any state, even if counting never started: the mower calls it during its own setup, and
// OnDestroy calls it again.
void LawnMowerProgressProvider::StopUpdatingPixels() {
    pixelsUpdatedSubscription.Reset();
    if (PixelsCounterGPU* counter = pixelsCounter.Get()) counter->StopDetection();
    MowingStopped();
    SetGrassParticlesShown(false);
    isMowingDetectionStarted = false;
}

void LawnMowerProgressProvider::UpdatePixelsCount() {
    PixelsCounterGPU& counter = *pixelsCounter;
    counter.UpdateCount();
    const std::int32_t increase = counter.NewPixelsCount();
    // The sum wraps around on overflow instead of being undefined, as plain signed addition would
    // be.
    const std::int32_t tally = engine::WrapAdd(CurrentPaintedPixelsCountPerReward(), increase);
    SetCurrentPaintedPixelsCountPerReward(tally);

    const LawnMowerConfig* config = lawnMower->Config();
    // With a target of 500, a tally of 480 and 50 new pixels, fill is 530 / 500 = 1.06: one
    // payment, and the tally restarts at 0. Even an increase of 1200 pays only once. The bar keeps
    // the full value until the next count.
    const float fill = static_cast<float>(tally) / static_cast<float>(config->TargetGrassPixelsPerReward);
    if (LawnMowerView* view = lawnMower->LawnMowerView.Get(); view && view->ProgressBar)
        view->ProgressBar->UpdateFillNow(fill);

    // Cutting is judged from each count: no new pixels means the mower is only driving over cut
    // ground, so it goes back to its moving speed until grass turns up again.
    if (isMowingDetectionStarted) {
        if (increase <= 0)
            MowingStopped();
        else
            MowingStarted();
    }
    if (fill >= 1.0f) {
        // What went past the target is dropped, not carried over.
        SetCurrentPaintedPixelsCountPerReward(0);
        ReceiveProgressReward();
    }
}

void LawnMowerProgressProvider::ReceiveProgressReward() {
    LawnMower& mower = *lawnMower;
    if (!mower.Factory) {
        engine::LogError(sceneObject().name + " reached its reward without an office to pay it.");
        return;
    }
    // The multiplier is 2 on a block reserved for the mower's tier, so an income of 30 pays 60
    // there.
    Price reward = mower.Factory->CurrentIncome() * mower.IncomeMultiplier;
    currencyManager->IncreaseBalance(reward);
    // The text appears at the mower's view when there is one, otherwise at this component's own
    // position.
    engine::Transform& panel = mower.LawnMowerView ? mower.LawnMowerView->transform() : transform();
    // A refused text (too many alive) changes nothing.
    flyingItemsSpawner->SpawnFlyingItem(FlyingItemId::CurrencyTextOnly, panel.position(), reward.ToSingleLineStringWithPlus(),
                                        engine::Color::White(), 1.0f);
}

// Recounts call this again and again; the guard lets only a real change through. The flag is set
// before the events because the mower's handler reads it to choose its speed.
void LawnMowerProgressProvider::MowingStarted() {
    if (isMowing) return;
    isMowing = true;
    PlayGrassParticles();
    OnMowingStart.Invoke();
    OnMowingStartGlobal().Invoke(lawnMower.Get());
}

void LawnMowerProgressProvider::MowingStopped() {
    if (!isMowing) return;
    isMowing = false;
    StopGrassParticles();
    OnMowingStop.Invoke();
}

void LawnMowerProgressProvider::SetGrassParticlesColor(engine::Color color) {
    engine::ParticleSystem* particles = grassParticles.Get();
    if (!particles) return;
    particles->startColor.colorMin = color;
    // The second colour is the first with its HSV value scaled to 70%, so 0.9 becomes 0.63, which
    // gives the particles a darker shade of the block's colour.
    particles->startColor.colorMax = ColorExtensions::MultiplyHSVValue(color, 0.7f);
}

void LawnMowerProgressProvider::Clear() {
    pixelsCounter->Clear();
    SetCurrentPaintedPixelsCountPerReward(0);
    // The recount after the reset also redraws the progress bar; any pixels it finds go into the
    // new tally.
    UpdatePixelsCount();
}

void LawnMowerProgressProvider::StartMowingDetection() {
    isMowingDetectionStarted = true;
    MowingStarted();
    SetGrassParticlesShown(true);
}

// Ends only the cutting state and its particles. The reader subscription stays, so pixels are
// still counted and paid for until StopUpdatingPixels.
void LawnMowerProgressProvider::StopMowingDetection() {
    MowingStopped();
    SetGrassParticlesShown(false);
    isMowingDetectionStarted = false;
}

void LawnMowerProgressProvider::PlayGrassParticles() {
    if (engine::ParticleSystem* particles = grassParticles.Get()) particles->Play();
}

void LawnMowerProgressProvider::StopGrassParticles() {
    if (engine::ParticleSystem* particles = grassParticles.Get()) particles->Stop();
}

void LawnMowerProgressProvider::SetGrassParticlesShown(bool shown) {
    if (engine::ParticleSystem* particles = grassParticles.Get()) particles->sceneObject().SetActive(shown);
}

// The subscription captures this, so it must not outlive the component. If the mower was cutting,
// listeners still get their stop event.
void LawnMowerProgressProvider::OnDestroy() { StopUpdatingPixels(); }

}  // namespace lawn
