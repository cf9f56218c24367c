/*
 * Makes a sequence of colours by stepping a hue round the colour wheel, with a random brightness
 * between two limits. The hue is no member here: each read and write goes through Record to the
 * save record, so Construct must have supplied the manager, and the record must exist, before a
 * colour is asked for or the sequence is cleared.
 */
#include "game/city/grass/UniqueColorGenerator.h"

#include <cmath>

#include "engine/core/Errors.h"
#include "engine/random/Random.h"
#include "engine/types/FieldVisitor.h"
#include "game/core/save/IPlayerProgressManager.h"
#include "game/core/save/PlayerProgress.h"
#include "game/core/services/Injection.h"

namespace lawn {

namespace {

PlayerProgress& Record(IPlayerProgressManager* manager) {
    PlayerProgress* progress = manager ? manager->PlayerProgress() : nullptr;
    if (!progress) throw engine::InvalidOperationError("UniqueColorGenerator: there is no save record to keep the hue in");
    return *progress;
}

}  // namespace

void UniqueColorGenerator::DescribeType(engine::TypeBuilder<UniqueColorGenerator>& type) {
    type.Base<engine::Component>().Factory();
    DescribeConstruct(type, &UniqueColorGenerator::Construct);
}

void UniqueColorGenerator::Construct(IPlayerProgressManager* progressManager) { this->progressManager = progressManager; }

float UniqueColorGenerator::Hue() const { return Record(progressManager).UniqueColorGeneratorHue; }

void UniqueColorGenerator::SetHue(float hue) { Record(progressManager).UniqueColorGeneratorHue = hue; }

engine::Color UniqueColorGenerator::GetNextColor() {
    SetHue(Hue() + GoldenRatioConjugate);
    // Wraps the hue back below 1: from 0.9 the step gives 1.518, which is stored as 0.518.
    SetHue(std::fmod(Hue(), 1.0f));
    float brightness = engine::Random::Range(minBrightness, maxBrightness);
    engine::Color color = engine::Color::HSVToRGB(Hue(), saturation, brightness);
    color.a = 1.0f;
    return color;
}

// The next colour after this has hue 0.618, since GetNextColor steps before it reads.
void UniqueColorGenerator::Clear() { SetHue(0.0f); }

void UniqueColorGenerator::VisitFields(engine::FieldVisitor& visitor) {
    visitor.Field("saturation", saturation);
    visitor.Field("minBrightness", minBrightness);
    visitor.Field("maxBrightness", maxBrightness);
}

}  // namespace lawn
