#pragma once
// Hands out the mowers' brush colours: hues a golden-ratio step apart, so neighbours in the
// sequence stay far apart on the colour wheel. The hue lives in the save record, so the sequence
// goes on across restarts.
#include "engine/math/Color.h"
#include "engine/object/Component.h"
#include "engine/types/TypeRegistry.h"
#include "game/core/services/IInjectable.h"

namespace lawn {

class IPlayerProgressManager;

class UniqueColorGenerator : public engine::Component, public IInjectable {
public:
    static constexpr float GoldenRatioConjugate = 0.618034f;

    static void DescribeType(engine::TypeBuilder<UniqueColorGenerator>& type);

    float saturation = 0.8f;
    float minBrightness = 0.5f;
    float maxBrightness = 1.0f;

    // InvalidOperationError before the save record is there.
    float Hue() const;
    void SetHue(float hue);

    engine::Color GetNextColor();
    void Clear();

    void VisitFields(engine::FieldVisitor& visitor) override;

private:
    void Construct(IPlayerProgressManager* progressManager);

    IPlayerProgressManager* progressManager = nullptr;
};

}  // namespace lawn
