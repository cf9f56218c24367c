#pragma once
// A multiplier picker: an arrow swings along an arc in real time until stopped; where it stands
// picks the multiplier.
#include <vector>

#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/object/Component.h"
#include "engine/types/TypeRegistry.h"

namespace engine {
class Image;
class Transform;
}  // namespace engine

namespace lawn {

class TapOnTimeView : public engine::Component {
public:
    struct MultiplierRange {
        // Minimum and maximum position, both included.
        engine::Vector2 normalizedRange;
        int multiplier = 1;
        void VisitFields(engine::FieldVisitor& visitor);
    };

    static void DescribeType(engine::TypeBuilder<TapOnTimeView>& type);
    void VisitFields(engine::FieldVisitor& visitor) override;

    bool IsActive() const { return isActive; }
    void PlayArrow();
    // The arrow stays where it is.
    void StopArrow();
    void ResetPosition();
    // The displayed position: the easing curve at the raw position, clamped to 0..1.
    float NormalizedPosition() const;
    // 1 in the middle of the arc, 0 at both ends.
    float Power() const;
    // -1 (logged) when the position falls in no range.
    int GetCurrentMultiplier() const;
    engine::Vector3 GetArcWorldPosition(float t);

    engine::Image* arrow = nullptr;
    engine::Transform* arcStart = nullptr;
    engine::Transform* arcStop = nullptr;
    // Positions per second.
    float speed = 1.0f;
    float arcHeight = 1.0f;
    engine::AnimationCurve arrowEasing = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    float rotationOffset = 0.0f;
    std::vector<MultiplierRange> multipliers;

protected:
    void Start() override;
    void Update() override;

private:
    float normalizedPosition = 0.0f;
    bool isDirectionLeft = false;
    bool isActive = false;
};

}  // namespace lawn
