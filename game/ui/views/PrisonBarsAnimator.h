#pragma once
// Two bars that slide in from both sides and meet in the middle once enabled, in scaled time;
// disabled, they jump back outside.
#include "engine/object/Component.h"
#include "engine/types/TypeRegistry.h"

namespace engine {
class RectTransform;
}

namespace lawn {

class PrisonBarsAnimator : public engine::Component {
public:
    static void DescribeType(engine::TypeBuilder<PrisonBarsAnimator>& type);
    void VisitFields(engine::FieldVisitor& visitor) override;

    void OpenBarsNow();
    void PlayCloseBarsAnimation();

    engine::RectTransform* left = nullptr;
    engine::RectTransform* right = nullptr;
    float delay = 0.5f;
    float duration = 0.5f;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    int tweenId = 0;
};

}  // namespace lawn
