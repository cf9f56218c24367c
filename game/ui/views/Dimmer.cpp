/*
 * Fades a background image in and out and keeps its scene object active only while needed. The
 * alpha found at initialisation is the level that Show fades up to. The image's pointer serves as
 * tween id, so a new fade can kill the one before it.
 */
#include "game/ui/views/Dimmer.h"

#include "engine/object/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/types/FieldVisitor.h"
#include "engine/ui/Image.h"
#include "engine/ui/UITweens.h"

namespace lawn {

namespace {
constexpr float FadeDuration = 0.2f;
}

void Dimmer::DescribeType(engine::TypeBuilder<Dimmer>& type) { type.Base<engine::Component>().Factory(); }

void Dimmer::VisitFields(engine::FieldVisitor& visitor) { visitor.Field("bg", bg); }

void Dimmer::Start() { Initialize(); }

void Dimmer::Initialize() {
    if (bg) initialDimmerAlpha = bg->color().a;
    sceneObject().SetActive(false);
}

void Dimmer::Show() {
    if (!bg) return;
    // Also cancels a running Hide's completion, which would deactivate the object just shown.
    engine::Tweens::Kill(bg);
    sceneObject().SetActive(true);
    engine::Color color = bg->color();
    color.a = 0.0f;
    bg->SetColor(color);
    engine::TweenFade(*bg, initialDimmerAlpha, FadeDuration).SetId(bg);
}

void Dimmer::Hide() {
    if (!bg) return;
    engine::Tweens::Kill(bg);
    engine::TweenFade(*bg, 0.0f, FadeDuration).SetId(bg).OnComplete([this] { sceneObject().SetActive(false); });
}

// Follows the alpha on screen, so it stays true while a Hide is still fading.
bool Dimmer::IsShown() const { return bg && bg->color().a > 0.0f; }

void Dimmer::OnDestroy() {
    if (bg) engine::Tweens::Kill(bg);
}

}  // namespace lawn
