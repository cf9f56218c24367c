/*
 * Shows the current mission and plays its completion effect. Button taps are passed on through
 * OnClick while the view is enabled. PlayCompleteAnimation and HideView share two flags: a hide
 * requested during the success animation is postponed, and the animation's delayed call carries it
 * out.
 */
#include "game/progression/missions/MissionsView.h"

#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "engine/types/FieldVisitor.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/core/utils/TextExtensions.h"
#include "game/ui/attract/AttractAnimationCanvasGroupFadePop.h"
#include "game/ui/buttons/HyperCasualButton.h"
#include "game/ui/views/ProgressBar.h"

namespace lawn {

namespace {

// In seconds. This timer alone decides when the success animation counts as over; the cover and
// the effect are not asked.
constexpr float kSuccessAnimationDuration = 0.5f;

}  // namespace

void MissionsView::DescribeType(engine::TypeBuilder<MissionsView>& type) { type.Base<CanvasGroupFader>().Factory(); }

void MissionsView::VisitFields(engine::FieldVisitor& visitor) {
    CanvasGroupFader::VisitFields(visitor);
    visitor.Required("icon", icon);
    visitor.Required("description", description);
    visitor.Required("progressBar", progressBar);
    visitor.Required("button", button);
    visitor.Required("successCover", successCover);
    visitor.Required("effect", effect);
}

// The subscription lasts until OnDisable resets it, so a disabled view reports no taps.
void MissionsView::OnEnable() {
    if (button) buttonClick = button->OnClickUp.Subscribe([this] { RaiseClick(); });
}

void MissionsView::OnDisable() { buttonClick.Reset(); }

// The delayed call captures this view, so it must be killed before the view goes away, or it would
// run on a destroyed object.
void MissionsView::OnDestroy() {
    successAnimation.Kill();
    CanvasGroupFader::OnDestroy();
}

void MissionsView::RaiseClick() { OnClick.Invoke(); }

void MissionsView::Initialize(engine::Sprite* iconSprite, const std::string& text, int currentProgress,
                              int maxProgress) {
    SetIcon(iconSprite);
    SetDescription(text);
    SetProgress(currentProgress, maxProgress);
}

// With 3 of 12 steps the fill is 0.25; without the casts, integer division would give 0.
void MissionsView::SetProgress(int current, int max) {
    if (!progressBar) return;
    progressBar->SetText(TextExtensions::GetNumberWithAbbreviation(static_cast<float>(current)) + "/" +
                         TextExtensions::GetNumberWithAbbreviation(static_cast<float>(max)));
    // A mission without steps to do counts as done rather than filling the bar with NaN.
    float fill = max > 0 ? static_cast<float>(current) / static_cast<float>(max) : 1.0f;
    progressBar->UpdateFillAnimated(fill);
}

void MissionsView::SetIcon(engine::Sprite* iconSprite) {
    if (icon) icon->SetSprite(iconSprite);
}

void MissionsView::SetDescription(const std::string& text) {
    if (description) description->SetText(text);
}

void MissionsView::PlayCompleteAnimation() {
    if (successCover) successCover->StartAnimation();
    if (effect) effect->Play();
    isAnimating = true;
    // Drops the timer of an earlier play. If a second play starts 0.3 s after the first, the old
    // timer would otherwise clear isAnimating at 0.5 s instead of 0.8 s.
    successAnimation.Kill();
    // Real time: a paused game must not hold the view up.
    successAnimation = engine::Tweens::DelayedCall(kSuccessAnimationDuration, [this] {
                           isAnimating = false;
                           if (hideWhenAnimationEnds) Hide();
                       })
                           .SetUpdate(true)
                           .SetTarget(this);
}

// Hiding straight away would cut the success animation short, so while it runs only the wish is
// recorded.
void MissionsView::HideView() {
    if (!isAnimating) {
        Hide();
        return;
    }
    hideWhenAnimationEnds = true;
}

}  // namespace lawn
