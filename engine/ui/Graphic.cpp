/*
 * Looks up the canvas and the raycast filters by walking the parents at each call, so a moved
 * graphic needs no update here. Tint fades run as tweens that write tint_. Their id is built from
 * the instance id, which lets a new fade or OnDestroy kill the one in progress.
 */
#include "engine/ui/Graphic.h"

#include <string>

#include "engine/render/Material.h"
#include "engine/tween/Tweens.h"
#include "engine/types/FieldVisitor.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ICanvasRaycastFilter.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

TweenId CrossFadeId(const Graphic& graphic) { return TweenId("ui.crossfade." + std::to_string(graphic.InstanceId())); }

}  // namespace

void Graphic::SetMaterial(Material* value) { material_ = Ref<Material>(value); }

Material* Graphic::materialForRendering() { return GetModifiedMaterial(material_.Get()); }

RectTransform* Graphic::rectTransform() const { return RectTransform::Of(sceneObject()); }

Canvas* Graphic::canvas() const {
    for (const SceneObject* o = &sceneObject(); o; o = o->parent())
        for (Canvas* c : o->GetComponents<Canvas>())
            if (c->enabled()) return c;
    return nullptr;
}

void Graphic::CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha) {
    // Killed before anything else, so an older fade cannot overwrite a tint that is set at once
    // below.
    Tweens::Kill(CrossFadeId(*this));
    // Keeps the alpha the killed fade had reached, not the one it was heading for.
    if (!useAlpha) target.a = tint_.a;
    if (!(duration > 0.0f)) {
        tint_ = target;
        return;
    }
    // The tween holds a Ref, not `this`: once the graphic is gone, the setter does nothing.
    Ref<Graphic> self(this);
    Tweens::To([self] { return self ? self->tint_ : Color::White(); },
               [self](Color value) {
                   if (Graphic* graphic = self.Get()) graphic->tint_ = value;
               },
               target, duration)
        .SetId(CrossFadeId(*this))
        .SetTarget(this)
        .SetUpdate(ignoreTimeScale ? TimeBase::Unscaled : TimeBase::Scaled);
}

void Graphic::CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
    // The target takes the current tint, so a colour fade in progress stops at the colour it has
    // reached.
    Color target = tint_;
    target.a = alpha;
    CrossFadeColor(target, duration, ignoreTimeScale, true);
}

Color Graphic::EffectiveColor() const {
    Color c = color_ * tint_;
    // Alphas multiply: colour 0.8, tint 0.5 and groups 0.5 give 0.2.
    c.a *= CanvasGroup::GroupAlpha(sceneObject());
    return c;
}

bool Graphic::Raycast(Vector2 screenPoint, const Camera* eventCamera) const {
    // Once set, it skips only the canvas groups met later; masks and other filters further up can
    // still veto the point.
    bool ignoreParentGroups = false;
    for (const SceneObject* o = &sceneObject(); o; o = o->parent()) {
        for (const auto& component : o->Components()) {
            auto* filter = dynamic_cast<const ICanvasRaycastFilter*>(component.get());
            if (!filter || !component->IsAlive() || !component->isActiveAndEnabled()) continue;
            // Canvas groups are judged by their fields here, and their IsRaycastLocationValid is
            // not called. A group's own blocksRaycasts is tested before its ignoreParentGroups
            // takes effect.
            if (auto* group = dynamic_cast<const CanvasGroup*>(component.get())) {
                if (ignoreParentGroups) continue;
                if (!group->blocksRaycasts) return false;
                if (group->ignoreParentGroups) ignoreParentGroups = true;
                continue;
            }
            if (!filter->IsRaycastLocationValid(screenPoint, eventCamera)) return false;
        }
    }
    return true;
}

void Graphic::PopulateMesh(UIMesh& mesh) const {
    mesh.Clear();
    if (const RectTransform* rect = rectTransform()) mesh.AddQuad(rect->rect(), color_, Rect(0.0f, 0.0f, 1.0f, 1.0f));
}

void Graphic::MarkLayout() {
    if (RectTransform* rect = rectTransform()) LayoutRebuilder::MarkLayoutForRebuild(*rect);
}

void Graphic::OnDestroy() { Tweens::Kill(CrossFadeId(*this)); }

void Graphic::VisitFields(FieldVisitor& visitor) {
    visitor.Field("color", color_);
    visitor.Field("raycastTarget", raycastTarget);
    visitor.Field("material", material_);
}

}  // namespace engine
