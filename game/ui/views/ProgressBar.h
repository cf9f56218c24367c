#pragma once
// A fill bar: either a sliced image whose rectangle's anchors follow the value, or a filled image
// (straight or radial) whose fill amount does. Animated fills run in unscaled time and pop the
// bar's area with a short highlight.
#include <string>

#include "engine/math/Color.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/types/TypeRegistry.h"
#include "engine/ui/Image.h"

namespace engine {
class Label;
class RectTransform;
}  // namespace engine

namespace lawn {

class ProgressBar : public engine::Component {
public:
    enum class Type { Sliced = 0, Filled = 1, Filled360 = 2 };
    enum class Direction { LeftToRight = 0, RightToLeft = 1 };

    static void DescribeType(engine::TypeBuilder<ProgressBar>& type);
    void VisitFields(engine::FieldVisitor& visitor) override;

    engine::Ref<engine::Image> fill;
    float fillDuration = 1.0f;
    engine::Color highlightColor{1.0f, 0.0f, 1.0f, 1.0f};
    // May be unset; Text() then reads empty and SetText does nothing.
    engine::Label* text = nullptr;
    Type type = Type::Sliced;
    Direction direction = Direction::LeftToRight;
    // Sliced bars: very small values flatten the fill instead of narrowing it past its border.
    bool fixSmallValueScale = false;

    Type CurrentType() const { return type; }
    Direction CurrentDirection() const { return direction; }
    // The last value applied by UpdateFillNow.
    float NormalizedValue() const { return normalizedValue; }

    std::string Text() const;
    void SetText(const std::string& value);

    void UpdateFillNow(float normalizedValue);
    // Moves from the current value to the new one over fillDuration and pops the bar; a second
    // call starts from wherever the first had got to.
    void UpdateFillAnimated(float normalizedValue);
    void ShowProgressBarNow();
    void HideProgressBarNow();
    // The image set-up of the first initialisation stays; later fills use the new value.
    void SetType(Type value);
    void SetDirection(Direction value);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void TryInitialize();
    void FixScale(float value);
    void PlayPop();

    int fillTweenId = 0;
    int fillAreaTweenId = 0;
    engine::RectTransform* fillRect = nullptr;
    engine::RectTransform* fillArea = nullptr;
    engine::Color initialColor = engine::Color::White();
    bool isInitialized = false;
    float normalizedValue = 0.0f;
};

}  // namespace lawn
