/*
 * Moves the curtain's opacity by tween or directly, with the spinner started and stopped
 * alongside. Show and Hide share FadeTo, which starts from whatever opacity the group has at that
 * moment.
 */
#include "game/core/factory/LoadingCurtain.h"

#include "engine/tween/Tweens.h"
#include "engine/types/FieldVisitor.h"

namespace lawn {

void LoadingCurtain::DescribeType(engine::TypeBuilder<LoadingCurtain>& type) { type.Base<engine::Component>().Factory(); }

void LoadingCurtain::VisitFields(engine::FieldVisitor& visitor) {
    visitor.Required("canvasGroup", canvasGroup);
    visitor.Required("loader", loader);
}

void LoadingCurtain::ShowNow() {
    canvasGroup->SetAlpha(1.0f);
    loader->Play();
}

void LoadingCurtain::Hide() {
    engine::Tweens::Kill(this);
    FadeTo(0.0f);
    loader->Stop();
}

void LoadingCurtain::Show() {
    engine::Tweens::Kill(this);
    FadeTo(1.0f);
    loader->Play();
}

void LoadingCurtain::HideNow() { canvasGroup->SetAlpha(0.0f); }

void LoadingCurtain::FadeTo(float alpha) {
    // The lambdas hold their own handle to the group instead of reaching through the curtain; once
    // it is empty, a step reads 0 and writes nothing.
    engine::Ref<engine::CanvasGroup> group = canvasGroup;
    engine::Tweens::To([group] { return group ? group->alpha() : 0.0f; },
                       [group](float value) {
                           if (auto* target = group.Get()) target->SetAlpha(value);
                       },
                       alpha, FadeDuration)
        .SetId(this)
        .SetTarget(group.Get())
        .SetUpdate(engine::TimeBase::Unscaled);
}

void LoadingCurtain::OnDisable() {
    // Teardown may already have emptied the handle, so the spinner is stopped only if it still
    // exists.
    if (auto* spinner = loader.Get()) spinner->Stop();
}

void LoadingCurtain::OnDestroy() { engine::Tweens::Kill(this); }

}  // namespace lawn
