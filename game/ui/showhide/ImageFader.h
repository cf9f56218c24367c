#pragma once
// Fades a UI image in and out by its alpha; the image may sit on another object than the fader.
// Every finished show puts the image back on its initial colour, also after a show in another
// colour, which therefore holds only while it runs. Hide ends with the image's object
// deactivated. Scaled game time.
#include <functional>

#include "engine/math/Color.h"
#include "engine/object/Ref.h"
#include "engine/render/Sprite.h"  // engine/ui/Image.h uses it complete
#include "engine/ui/Image.h"
#include "game/ui/showhide/ShowerHider.h"

namespace lawn {

class ImageFader : public ShowerHider {
public:
    using Action = std::function<void()>;

    static void DescribeType(engine::TypeBuilder<ImageFader>& type);
    void VisitFields(engine::FieldVisitor& visitor) override;

    using ShowerHider::Hide;
    using ShowerHider::Show;
    // Fades the alpha up to the initial colour's alpha.
    void Show(float duration) override;
    // Tweens the whole colour to `color`, then returns to the initial colour.
    void Show(engine::Color color, float duration);
    void Show(engine::Color color);
    // Runs the default show (raising OnShown), then replaces its fade with a fixed 0.3 s one;
    // `onComplete` runs after the colour is reset.
    void Show(Action onComplete);
    void Hide(float duration) override;
    void ShowNow() override;
    void HideNow() override;

    engine::Ref<engine::Image> image;

protected:
    void Initialize() override;

    void ResetColor();

    engine::Color initialColor;

private:
    // From-zero reset, activation of the image's object and the kill that every show begins with.
    void BeginShow();
    engine::Sequence ShowSequence(engine::Tween fade);
};

}  // namespace lawn
