#pragma once
// Sizes its rectangle to the box around its children (their world corners seen from here).
#include <string>
#include <vector>

#include "engine/object/Component.h"
#include "engine/types/TypeRegistry.h"

namespace engine {
class RectTransform;
}

namespace lawn {

class FitToChildrenSize : public engine::Component {
public:
    enum class FitType { TopChildren = 0, AllChildren = 1, ContentSizeFitter = 2 };
    enum class OrientationType { Both = 0, Horizontal = 1, Vertical = 2 };

    static void DescribeType(engine::TypeBuilder<FitToChildrenSize>& type);
    void VisitFields(engine::FieldVisitor& visitor) override;

    // ArgumentOutOfRangeError for a fitType outside the three kinds.
    void UpdateSize();

    FitType fitType = FitType::TopChildren;
    OrientationType orientation = OrientationType::Both;
    // Children of this name (a background sized with the rest) are not counted.
    std::string childNameToIgnore = "Bg";
    bool autoUpdate = false;

protected:
    void Awake() override;
    void Update() override;

private:
    void Initialize();
    std::vector<engine::RectTransform*> CountedChildren() const;

    engine::RectTransform* rectTransform = nullptr;
    bool isInitialized = false;
};

}  // namespace lawn
