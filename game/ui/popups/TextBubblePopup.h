#pragma once
// The tutorials' speech bubble: a text, an optional dimmer behind it and a close button that may
// appear only after a delay.
#include <string>

#include "engine/tween/Tween.h"
#include "engine/types/TypeRegistry.h"
#include "game/ui/popups/UIPopup.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace lawn {

class TextBubblePopup : public UIPopup {
public:
    static void DescribeType(engine::TypeBuilder<TextBubblePopup>& type);
    void VisitFields(engine::FieldVisitor& visitor) override;

    using UIPopup::Show;
    // A delay of 0 or less shows the close button at once; a later delayed show replaces a
    // pending appearance.
    void Show(const std::string& text, bool showDimmer, bool showCloseButton, float closeButtonShowDelay);

    engine::Image* dimmer = nullptr;
    engine::Image* speakerIcon = nullptr;
    engine::Label* speakerText = nullptr;

protected:
    void OnDestroy() override;

    engine::Tween closeButtonTween;
};

}  // namespace lawn
