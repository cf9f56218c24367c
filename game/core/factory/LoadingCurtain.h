#pragma once
// The screen-covering curtain of start-up. Its visibility is the canvas group's opacity; fades
// take the curtain itself as tween id, so a new fade stops the previous one. Fades run in
// unscaled time: a paused game (time scale 0) must not leave the screen covered.
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/types/TypeRegistry.h"
#include "engine/ui/CanvasGroup.h"
#include "game/ui/Loader.h"

namespace lawn {

class LoadingCurtain : public engine::Component {
public:
    static constexpr float FadeDuration = 0.2f;

    static void DescribeType(engine::TypeBuilder<LoadingCurtain>& type);
    void VisitFields(engine::FieldVisitor& visitor) override;

    // Full opacity at once; a fade already running goes on.
    void ShowNow();
    // Stops the running fade and fades out from the current opacity.
    void Hide();
    void Show();
    void HideNow();

    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<Loader> loader;

protected:
    void OnDisable() override;
    void OnDestroy() override;

private:
    void FadeTo(float alpha);
};

}  // namespace lawn
