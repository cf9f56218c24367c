#pragma once
// A small text bubble that pops up, hides itself after a delay of real time and, when asked, at
// the first press anywhere on the screen.
#include <string>

#include "engine/tween/Tween.h"
#include "engine/types/TypeRegistry.h"
#include "game/core/services/IInjectable.h"
#include "game/ui/showhide/CanvasGroupFader.h"

namespace engine {
class Label;
}

namespace lawn {

class IInputController;

class InfoPopup : public CanvasGroupFader, public IInjectable {
public:
    static void DescribeType(engine::TypeBuilder<InfoPopup>& type);
    void VisitFields(engine::FieldVisitor& visitor) override;

    using CanvasGroupFader::Hide;
    using CanvasGroupFader::Show;
    void SetText(const std::string& value);
    void Show(const std::string& value);
    void Show(float duration) override;
    void ShowNow() override;
    // Restarts the countdown to Hide(); does nothing when autoHideDelay is 0 or less.
    void StartAutoHide();

    engine::Label* text = nullptr;
    bool hideWithClick = false;
    float autoHideDelay = 0.0f;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void Construct(IInputController* inputController);

    IInputController* inputController = nullptr;
    engine::Tween autoHideTween;
};

}  // namespace lawn
