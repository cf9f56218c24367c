#pragma once
// A fill bar over a filled UI image: the fill amount follows the last value given.
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/types/TypeRegistry.h"
#include "engine/ui/Image.h"

namespace lawn {

class ProgressBar : public engine::Component {
public:
    static void DescribeType(engine::TypeBuilder<ProgressBar>& type);
    void VisitFields(engine::FieldVisitor& visitor) override;

    engine::Ref<engine::Image> fill;

    // The last value applied by UpdateFillNow.
    float NormalizedValue() const { return normalizedValue; }
    // The image clamps the amount it draws to 0..1; the value is kept as given.
    void UpdateFillNow(float value);

private:
    float normalizedValue = 0.0f;
};

}  // namespace lawn
