#pragma once
// "Better than N%" under a bar, with an arrow at N along it.
#include "engine/object/Component.h"
#include "engine/types/TypeRegistry.h"

namespace engine {
class Label;
class RectTransform;
}  // namespace engine

namespace lawn {

class BetterThanBar : public engine::Component {
public:
    static void DescribeType(engine::TypeBuilder<BetterThanBar>& type);
    void VisitFields(engine::FieldVisitor& visitor) override;

    void SetPercent(float value);
    void SetGood();
    void SetDecent();
    void SetBad();

    engine::RectTransform* bar = nullptr;
    engine::RectTransform* arrow = nullptr;
    engine::Label* text = nullptr;
};

}  // namespace lawn
