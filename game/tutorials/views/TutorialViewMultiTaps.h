/*
 * Callers show the view at a world position and may swap its text, while the view itself counts
 * presses and hides once they exceed the limit. The count belongs to the instance and carries over
 * from one showing to the next.
 */
#pragma once
// A tapping hand over a world position that hides itself after a number of presses.
#include <string>

#include "engine/math/Vector3.h"
#include "engine/types/TypeRegistry.h"
#include "game/tutorials/views/TutorialView.h"

namespace engine {
class Label;
}

namespace lawn {

class IUIFactory;
class ICameraManager;

class TutorialViewMultiTaps : public TutorialView {
public:
    static void DescribeType(engine::TypeBuilder<TutorialViewMultiTaps>& type);
    void VisitFields(engine::FieldVisitor& visitor) override;

    using CanvasGroupFader::Show;
    // The using declaration above keeps the inherited Show overloads visible next to this one,
    // which ends by calling the plain Show().
    void Show(engine::Vector3 worldPosition);
    void SetText(const std::string& value);
    void ResetText();
    int CurrentTapsCount() const { return currentTapsCount; }

    void Play() override;
    void Stop() override;

    engine::RectTransform* clickSplash = nullptr;
    engine::Label* textField = nullptr;
    // Scale of the finger at the moment of the press; it returns to 1 on the way back.
    float fingerScaleMultiplier = 0.8f;
    float circleScaleMultiplier = 1.0f;
    int tapsAmountToHide = 5;

protected:
    void Initialize() override;
    void Update() override;

private:
    void Construct(IUIFactory* uiFactory, ICameraManager* cameraManager);

    engine::RectTransform* rectTransform = nullptr;
    IUIFactory* uiFactory = nullptr;
    ICameraManager* cameraManager = nullptr;
    int currentTapsCount = 0;
    std::string initialText;
};

}  // namespace lawn
