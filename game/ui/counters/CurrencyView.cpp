/*
 * Shows an amount on a label, either at once or by counting towards it frame by frame, and pops
 * the icon on request. An animated change stops the running count, starts CountTo as a coroutine
 * and then records the target in currentAmount, where the next count begins. CountTo draws its
 * in-between amounts through ShowAbbreviated, which leaves currentAmount alone. Label, icon and
 * effect are null-checked at each use, so a view lacking one still does the rest.
 */
#include "game/ui/counters/CurrencyView.h"

#include <cmath>
#include <utility>

#include "engine/math/Mathf.h"
#include "engine/math/Numeric.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Engine.h"
#include "engine/types/FieldVisitor.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/core/utils/TextExtensions.h"
#include "game/core/utils/TweenPresetExtensions.h"

namespace lawn {

namespace {

constexpr float PopDuration = 0.2f;
constexpr float PopScale = 1.35f;

// The lerp runs in single precision like the rest of the UI; the nearest whole amount, a half
// going to the even neighbour.
std::uint64_t Interpolate(std::uint64_t from, std::uint64_t to, float t) {
    const float a = static_cast<float>(from);
    const float b = static_cast<float>(to);
    // Subtracting after the conversion to float lets a count go down: 15 to 10 gives -5 here,
    // where the unsigned values would wrap. At t = 0.5 v is then 12.5, which rounds to 12.
    const float v = a + t * (b - a);
    return engine::ToAmount(static_cast<double>(std::nearbyint(v)));
}

}  // namespace

void CurrencyView::DescribeType(engine::TypeBuilder<CurrencyView>& type) { type.Base<engine::Component>().Factory(); }

void CurrencyView::VisitFields(engine::FieldVisitor& visitor) {
    visitor.Required("textField", textField);
    visitor.Required("icon", icon);
    visitor.Field("effect", effect);
    visitor.Field("AnimationTime", animationTime);
}

void CurrencyView::SetIcon(engine::Sprite* sprite) {
    if (auto* image = icon.Get()) image->SetSprite(sprite);
}

void CurrencyView::ShowIcon() {
    if (auto* image = icon.Get()) image->SetEnabled(true);
}

void CurrencyView::HideIcon() {
    if (auto* image = icon.Get()) image->SetEnabled(false);
}

engine::Image* CurrencyView::Icon() const { return icon.Get(); }

engine::Transform* CurrencyView::IconTransform() const {
    auto* image = icon.Get();
    return image ? &image->transform() : nullptr;
}

void CurrencyView::SetText(const std::string& text) {
    if (auto* label = textField.Get()) label->SetText(text);
}

void CurrencyView::SetText(std::uint64_t amount) {
    currentAmount = amount;
    ShowAbbreviated(amount);
}

// The nullptr becomes an empty std::function, which is tested before it is called.
void CurrencyView::SetTextAnimated(std::uint64_t amount) { SetText(amount, animationTime, nullptr); }

void CurrencyView::SetText(std::uint64_t value, float duration, std::function<void()> onComplete) {
    textAnimation.Stop();
    if (sceneObject().activeInHierarchy()) {
        textAnimation = StartCoroutine(CountTo(value, duration, std::move(onComplete)));
    } else {
        // An inactive view cannot run the count; it ends as a count with a hidden label does, so
        // the caller's completion is never lost.
        SetText(value);
        if (onComplete) onComplete();
    }
    // Written after StartCoroutine because CountTo takes currentAmount as its start; stored
    // earlier, a count from 10 to 50 would begin at 50 and show no movement.
    currentAmount = value;
}

engine::Routine CurrencyView::CountTo(std::uint64_t value, float duration, std::function<void()> onComplete) {
    const std::uint64_t startingValue = currentAmount;
    if (duration < 0.0f) duration = animationTime;
    float currentTime = 0.0f;
    while (currentTime <= duration) {
        // Checked on every step, so a label hidden midway ends the count at once on its target,
        // and onComplete still runs.
        if (!IsLabelLive()) {
            SetText(value);
            break;
        }
        // Time is added before drawing. With a duration of 0.5 and frames of 0.2, t goes 0.4, 0.8,
        // 1; the loop then ends at 0.6, a frame after the target was drawn.
        currentTime += engine::Engine::Current().time().unscaledDeltaTime();
        // A zero duration shows the target on the first step.
        const float t = duration > 0.0f ? engine::Mathf::Clamp01(currentTime / duration) : 1.0f;
        ShowAbbreviated(Interpolate(startingValue, value, t));
        co_await engine::NextFrame{};
    }
    if (onComplete) onComplete();
}

bool CurrencyView::IsLabelLive() const {
    auto* label = textField.Get();
    return label != nullptr && label->isActiveAndEnabled();
}

void CurrencyView::ShowAbbreviated(std::uint64_t amount) {
    if (auto* label = textField.Get()) label->SetText(TextExtensions::GetNumberWithAbbreviation(amount));
}

void CurrencyView::PlayPopupAnimation() {
    if (!sceneObject().activeInHierarchy()) return;
    popupAnimation.Kill();
    if (engine::Transform* iconTransform = IconTransform()) {
        popupAnimation = TweenPresetExtensions::PopupAnimation(*iconTransform, PopDuration, PopScale, 0.0f);
        popupAnimation.SetUpdate(true);
    }
    // The particles play even when there is no icon to pop.
    if (auto* particles = effect.Get()) particles->Play();
}

void CurrencyView::OnDestroy() {
    textAnimation.Stop();
    popupAnimation.Kill();
}

}  // namespace lawn
