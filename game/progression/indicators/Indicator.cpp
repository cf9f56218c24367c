/*
 * Steers an arrow towards its target, once per frame and only while a target is set. Update
 * flattens the target and icon positions to the arrow's own height, so turning, distance text and
 * icon visibility all ignore height differences. Derived indicators add their own step through
 * OnUpdate.
 */
#include "game/progression/indicators/Indicator.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/math/Numeric.h"
#include "engine/math/Quaternion.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/types/FieldVisitor.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/ui/attract/AttractAnimationScale.h"
#include "game/ui/showhide/CanvasGroupFader.h"

namespace lawn {

namespace {

engine::Vector3 AtHeight(engine::Vector3 point, float height) { return {point.x, height, point.z}; }

}  // namespace

void Indicator::DescribeType(engine::TypeBuilder<Indicator>& type) { type.Base<engine::Component>(); }

void Indicator::VisitFields(engine::FieldVisitor& visitor) {
    visitor.Field("icons", icons);
    visitor.Required("distanceText", distanceText);
    visitor.Field("attractAnimation", attractAnimation);
    visitor.Field("targetRadius", targetRadius);
}

// Collected once, so images added to the hierarchy later are not tinted by SetColor. The weak
// references let SetColor skip images destroyed since.
void Indicator::Awake() {
    for (engine::Image* image : sceneObject().GetComponentsInChildren<engine::Image>(false)) images.emplace_back(image);
}

// Update returns early without a target and so would never hide the icons; they have to go here.
void Indicator::SetTarget(engine::Transform* target) {
    this->target = target;
    if (!target && icons) icons->HideNow();
}

void Indicator::SetColor(engine::Color color) {
    for (const auto& image : images)
        if (engine::Image* alive = image.Get()) alive->SetColor(color);
}

// The IsPlaying test lets callers repeat this without restarting a running animation.
void Indicator::TryStartAttractAnimation() {
    if (attractAnimation && !attractAnimation->IsPlaying()) attractAnimation->StartAnimation();
}

void Indicator::TryStopAttractAnimation() {
    if (attractAnimation && attractAnimation->IsPlaying()) attractAnimation->StopAnimation();
}

void Indicator::Update() {
    engine::Transform* aim = target.Get();
    if (!aim) return;
    const engine::Vector3 p = transform().position();
    const engine::Vector3 t = AtHeight(aim->position(), p.y);
    const engine::Vector3 i = icons ? AtHeight(icons->transform().position(), p.y) : p;

    const engine::Vector3 toTarget = t - p;
    // A zero direction has no rotation; the arrow keeps its last one.
    if (toTarget.Magnitude() > 0.0f) transform().SetRotation(engine::Quaternion::LookRotation(toTarget));

    // Counts down to the edge of the radius, not the centre: 5 units away with radius 2 reads
    // "3m", and anywhere inside reads "0m".
    const float distance = std::max(toTarget.Magnitude() - targetRadius, 0.0f);
    if (distanceText) distanceText->SetText(std::to_string(engine::ToAmount(std::round(distance))) + "m");

    // Measured from the icons rather than the arrow, and left unclamped; exactly 0 counts as
    // reached. Checking IsShown means a fade is requested only when the state has to change.
    const float iconsDistance = (t - i).Magnitude() - targetRadius;
    if (icons) {
        if (iconsDistance <= 0.0f && icons->IsShown())
            icons->Hide();
        else if (iconsDistance > 0.0f && !icons->IsShown())
            icons->Show();
    }
    OnUpdate();
}

}  // namespace lawn
