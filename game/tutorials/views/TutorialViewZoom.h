/*
 * A playable hint for a two-finger gesture, set up by a second finger and a start and end point
 * for each finger. Without the full set it plays with no movement.
 */
#pragma once
// Two fingers pinching in and out, with a hint text.
#include <string>

#include "engine/types/TypeRegistry.h"
#include "game/tutorials/views/TutorialView.h"

namespace engine {
class Label;
}

namespace lawn {

class TutorialViewZoom : public TutorialView {
public:
    static void DescribeType(engine::TypeBuilder<TutorialViewZoom>& type);
    void VisitFields(engine::FieldVisitor& visitor) override;

    void SetText(const std::string& value);
    void Play() override;
    void Stop() override;

    // Partner of the finger inherited from the base view; the two move in the same sequence.
    engine::RectTransform* finger2 = nullptr;
    engine::RectTransform* finder1StartPoint = nullptr;
    engine::RectTransform* finder1EndPoint = nullptr;
    engine::RectTransform* finder2StartPoint = nullptr;
    engine::RectTransform* finder2EndPoint = nullptr;
    engine::Label* text = nullptr;
};

}  // namespace lawn
