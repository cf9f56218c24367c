/*
 * Holds a panel inside a margin rectangle by measuring its four corners on the screen and turning
 * the pixel correction back into a move in the panel's own plane. Awake records the position to
 * start from, and LateUpdate runs Clamp each frame. Clamp begins again at that recorded position,
 * so corrections do not build up and the panel returns once there is room.
 */
#include "game/ui/layout/KeepOnScreen.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "engine/input/Screen.h"
#include "engine/math/Vector3.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/render/Camera.h"
#include "engine/types/FieldVisitor.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace lawn {

namespace {

// Two passes make up for the perspective of a tilted panel.
constexpr int kPasses = 2;

// How far [lo, hi] must move to lie within [min, max], or to be centred there when it is wider.
float Shift(float lo, float hi, float min, float max) {
    // A range wider than the room overhangs equally on both sides: [0, 300] in [10, 210] moves by
    // 110 - 150 = -40. Otherwise at most one term below is nonzero: [-20, 80] in [10, 200] moves
    // by 30.
    if (hi - lo > max - min) return (min + max) * 0.5f - (lo + hi) * 0.5f;
    return std::max(0.0f, min - lo) + std::min(0.0f, max - hi);
}

}  // namespace

void KeepOnScreen::DescribeType(engine::TypeBuilder<KeepOnScreen>& type) { type.Base<engine::Component>().Factory(); }

void KeepOnScreen::VisitFields(engine::FieldVisitor& visitor) { visitor.Field("margins", margins); }

void KeepOnScreen::Awake() {
    if (auto* rect = engine::RectTransform::Of(sceneObject())) home = rect->anchoredPosition();
}

void KeepOnScreen::LateUpdate() { Clamp(); }

bool KeepOnScreen::Clamp() {
    engine::RectTransform* rect = engine::RectTransform::Of(sceneObject());
    const engine::Canvas* canvas = sceneObject().GetComponentInParent<engine::Canvas>();
    const engine::Camera* camera = canvas ? canvas->eventCamera() : nullptr;
    if (!rect || !camera) return false;
    const engine::Transform* parent = transform().parent();
    // Points of the panel's plane, in its parent's space, as the screen shows them.
    auto screen = [&](engine::Vector2 local) -> std::optional<engine::Vector2> {
        const engine::Vector3 point(local.x, local.y, transform().localPosition().z);
        const engine::Vector3 shown = camera->WorldToScreenPoint(parent ? parent->TransformPoint(point) : point);
        // Written as a negation so that a NaN depth is refused along with points at or behind the
        // camera.
        if (!(shown.z > 0.0f)) return std::nullopt;
        return engine::Vector2(shown.x, shown.y);
    };
    const float width = static_cast<float>(engine::Screen::width()), height = static_cast<float>(engine::Screen::height());
    // Screen y grows upwards, so the bottom margin w sets the lower edge. On a 1000 by 500 screen,
    // margins (0.1, 0.2, 0.1, 0) leave x 100 to 900 and y 0 to 400.
    const engine::Rect area = engine::Rect::MinMaxRect(margins.x * width, margins.w * height, width - margins.z * width,
                                                       height - margins.y * height);
    const engine::Rect box = rect->rect();
    engine::Vector2 centre = home;
    for (int pass = 0; pass < kPasses; ++pass) {
        const std::array<engine::Vector2, 4> corners = {
            centre + engine::Vector2(box.XMin(), box.YMin()), centre + engine::Vector2(box.XMin(), box.YMax()),
            centre + engine::Vector2(box.XMax(), box.YMax()), centre + engine::Vector2(box.XMax(), box.YMin())};
        engine::Vector2 lo(INFINITY, INFINITY), hi(-INFINITY, -INFINITY);
        for (const engine::Vector2& corner : corners) {
            const auto point = screen(corner);
            if (!point) return false;
            lo = engine::Vector2::Min(lo, *point);
            hi = engine::Vector2::Max(hi, *point);
        }
        const engine::Vector2 shift(Shift(lo.x, hi.x, area.XMin(), area.XMax()), Shift(lo.y, hi.y, area.YMin(), area.YMax()));
        if (shift == engine::Vector2::Zero()) break;
        // What a step of one unit along each local axis does on the screen, inverted.
        const auto origin = screen(centre), alongX = screen(centre + engine::Vector2(1.0f, 0.0f)),
                   alongY = screen(centre + engine::Vector2(0.0f, 1.0f));
        if (!origin || !alongX || !alongY) return false;
        const engine::Vector2 a = *alongX - *origin, b = *alongY - *origin;
        // Cramer's rule for u * a + v * b = shift. With a = (2, 0), b = (0, 2) and shift = (30, 0)
        // the determinant is 4 and the panel moves 60 / 4 = 15 units along x. Near zero, the plane
        // is seen edge-on and the system has no usable solution.
        const float determinant = a.x * b.y - a.y * b.x;
        if (!(std::fabs(determinant) > 1e-6f)) return false;
        centre = centre + engine::Vector2((shift.x * b.y - shift.y * b.x) / determinant,
                                          (a.x * shift.y - a.y * shift.x) / determinant);
    }
    // Reached only when every projection worked; the early returns leave the panel where it was.
    rect->SetAnchoredPosition(centre);
    return true;
}

}  // namespace lawn
