#pragma once
// Sizes its rectangle to the text of the label on the same object, margins included.
#include <string>

#include "engine/object/Component.h"
#include "engine/types/TypeRegistry.h"

namespace engine {
class Label;
class RectTransform;
}  // namespace engine

namespace lawn {

class FitToTextSize : public engine::Component {
public:
    enum class OrientationType { Both = 0, Horizontal = 1, Vertical = 2 };
    // Text bounds at or below this are no text: the rectangle keeps its size.
    static constexpr float Error = 0.001f;

    static void DescribeType(engine::TypeBuilder<FitToTextSize>& type);
    void VisitFields(engine::FieldVisitor& visitor) override;

    void UpdateSize();

    OrientationType orientation = OrientationType::Both;
    // Refits whenever the label's text or font size changes.
    bool autoUpdate = false;

protected:
    void Awake() override;
    void Update() override;

private:
    void Initialize();

    bool isInitialized = false;
    engine::Label* textLabel = nullptr;
    engine::RectTransform* rectTransform = nullptr;
    std::string lastText;
    float lastFontSize = 0.0f;
};

}  // namespace lawn
