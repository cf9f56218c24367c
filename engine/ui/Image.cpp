/*
 * Turns a sprite or a plain colour into mesh geometry over a rectangle, and reports the sprite's
 * size to the layout. PopulateMesh takes the area from DrawingRect and the texture area from the
 * sprite, then emits one quad, a cropped strip, or a fan of triangles from AddRadialFill. The
 * fan's outline comes from ExitPoint and the rectangle's corners, and UvAt gives each point the
 * texture position it would have in the full quad. pixelsPerUnit converts sprite pixels to canvas
 * units for SetNativeSize and the preferred sizes alike.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <array>
#include <limits>
#include <vector>

#include "engine/math/Mathf.h"
#include "engine/render/Sprite.h"
#include "engine/types/FieldVisitor.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

// Linear map from area to uv: with area.x 10 and width 100, p.x 35 gives u 0.25, a quarter of the
// way across uv. An area with no width or height maps to uv's near edge instead of dividing by
// zero.
Vector2 UvAt(const Rect& area, const Rect& uv, Vector2 p) {
    float u = area.width != 0.0f ? (p.x - area.x) / area.width : 0.0f;
    float v = area.height != 0.0f ? (p.y - area.y) / area.height : 0.0f;
    return Vector2(uv.x + u * uv.width, uv.y + v * uv.height);
}

// Where a ray from `from` (inside or on the edge of the area) leaves it.
Vector2 ExitPoint(const Rect& area, Vector2 from, Vector2 direction) {
    constexpr float kTiny = 1e-6f;
    // Only the sides the direction heads towards are tried, and the nearest one wins. A direction
    // with no usable component leaves t infinite, which the check below turns into 0, so the
    // result is `from` itself.
    float t = std::numeric_limits<float>::infinity();
    if (direction.x > kTiny) t = Mathf::Min(t, (area.XMax() - from.x) / direction.x);
    if (direction.x < -kTiny) t = Mathf::Min(t, (area.XMin() - from.x) / direction.x);
    if (direction.y > kTiny) t = Mathf::Min(t, (area.YMax() - from.y) / direction.y);
    if (direction.y < -kTiny) t = Mathf::Min(t, (area.YMin() - from.y) / direction.y);
    if (!Mathf::IsFinite(t) || t < 0.0f) t = 0.0f;
    return from + direction * t;
}

float AngleOf(Vector2 v) { return Mathf::Atan2(v.y, v.x) * Mathf::Rad2Deg; }

// Degrees in [0, 360).
float Wrap360(float degrees) {
    // The second check keeps the upper bound exclusive even if Repeat rounds up to 360 for a tiny
    // negative angle.
    float wrapped = Mathf::Repeat(degrees, 360.0f);
    return wrapped >= 360.0f ? 0.0f : wrapped;
}

}  // namespace

void Image::SetSprite(Sprite* value) {
    if (sprite_.Get() == value) return;
    sprite_ = Ref<Sprite>(value);
    // A new sprite can change the preferred size, so the layout has to be worked out again;
    // setting the same sprite returns before this.
    MarkLayout();
}

// The layout is not marked, since no preferred size depends on the fill amount.
void Image::SetFillAmount(float value) { fillAmount_ = Mathf::Clamp01(value); }

Texture* Image::mainTexture() const { return sprite_ ? sprite_->texture() : nullptr; }

// A sprite at 200 pixels per unit on a canvas with reference 100 gives 2. A missing sprite or
// canvas counts as 100, and a reference that is not positive gives 1 so that nothing divides by
// it.
float Image::pixelsPerUnit() const {
    float spritePixels = sprite_ ? sprite_->pixelsPerUnit() : 100.0f;
    const Canvas* owner = canvas();
    float reference = owner ? owner->referencePixelsPerUnit : 100.0f;
    return reference > 0.0f ? spritePixels / reference : 1.0f;
}

void Image::SetNativeSize() {
    RectTransform* rect = rectTransform();
    if (!sprite_ || !rect) return;
    float ppu = pixelsPerUnit();
    // sizeDelta equals the size only while both anchors coincide, so they are brought together
    // before it is set. At 2 pixels per canvas unit a 200 x 100 sprite gives 100 x 50.
    rect->SetAnchorMax(rect->anchorMin());
    rect->SetSizeDelta(sprite_->rect().Size() / ppu);
}

float Image::preferredWidth() const {
    // Sliced and tiled images are meant to be stretched, so they ask for no room of their own.
    if (!sprite_ || type == Type::Sliced || type == Type::Tiled) return 0.0f;
    return sprite_->rect().width / pixelsPerUnit();
}

float Image::preferredHeight() const {
    if (!sprite_ || type == Type::Sliced || type == Type::Tiled) return 0.0f;
    return sprite_->rect().height / pixelsPerUnit();
}

Rect Image::DrawingRect() const {
    const RectTransform* rect = rectTransform();
    Rect area = rect ? rect->rect() : Rect();
    if (!preserveAspect || !sprite_ || type != Type::Simple) return area;
    Vector2 size = sprite_->rect().Size();
    // Written as negated comparisons so that NaN sizes leave here too, before any ratio is formed.
    if (!(size.x > 0.0f && size.y > 0.0f) || !(area.width > 0.0f && area.height > 0.0f)) return area;
    float spriteRatio = size.x / size.y, areaRatio = area.width / area.height;
    Vector2 pivot = rect->pivot();
    // A sprite wider in proportion than the area keeps the full width and loses height; otherwise
    // it keeps the height. A square sprite in a 200 x 100 area becomes 100 wide, and a pivot of
    // 0.5 moves it 50 to the right.
    if (spriteRatio > areaRatio) {
        float height = area.width / spriteRatio;
        area.y += (area.height - height) * pivot.y;
        area.height = height;
    } else {
        float width = area.height * spriteRatio;
        area.x += (area.width - width) * pivot.x;
        area.width = width;
    }
    return area;
}

void Image::PopulateMesh(UIMesh& mesh) const {
    mesh.Clear();
    Rect area = DrawingRect();
    Rect uv = sprite_ ? sprite_->textureRect01() : Rect(0.0f, 0.0f, 1.0f, 1.0f);
    if (type != Type::Filled) {
        mesh.AddQuad(area, color_, uv);
        return;
    }
    // The mesh is already cleared, so an empty fill leaves nothing to draw.
    if (fillAmount_ <= 0.0f) return;
    if (fillMethod == FillMethod::Horizontal || fillMethod == FillMethod::Vertical) {
        int axis = fillMethod == FillMethod::Horizontal ? 0 : 1;
        bool fromEnd = fillOrigin == 1;  // Right, Top
        Rect part = area, partUv = uv;
        // Position and texture are cut by the same fraction, so the sprite is cropped and not
        // squeezed. Filling 0.25 of a width of 200 from the right gives a strip 50 wide, moved by
        // 150.
        float length = (axis == 0 ? area.width : area.height) * fillAmount_;
        float uvLength = (axis == 0 ? uv.width : uv.height) * fillAmount_;
        if (axis == 0) {
            part.x += fromEnd ? area.width - length : 0.0f;
            partUv.x += fromEnd ? uv.width - uvLength : 0.0f;
            part.width = length;
            partUv.width = uvLength;
        } else {
            part.y += fromEnd ? area.height - length : 0.0f;
            partUv.y += fromEnd ? uv.height - uvLength : 0.0f;
            part.height = length;
            partUv.height = uvLength;
        }
        mesh.AddQuad(part, color_, partUv);
        return;
    }
    AddRadialFill(mesh, area, uv);
}

void Image::AddRadialFill(UIMesh& mesh, const Rect& area, const Rect& uv) const {
    Vector2 lo = area.Min(), hi = area.Max(), mid = area.Center();
    Vector2 center;
    Vector2 start;  // direction the sweep starts in, before the clockwise choice
    float range = 360.0f;
    // Clockwise sweeps turn the start direction the negative way.
    auto turn = [&](Vector2 v, bool clockwise) { return clockwise ? Vector2(v.y, -v.x) : Vector2(-v.y, v.x); };
    switch (fillMethod) {
        case FillMethod::Radial90: {
            range = 90.0f;
            static constexpr std::array<std::array<float, 2>, 4> kCorners = {{{0, 0}, {0, 1}, {1, 1}, {1, 0}}};
            auto corner = kCorners[static_cast<std::size_t>(fillOrigin >= 0 && fillOrigin < 4 ? fillOrigin : 0)];
            center = Vector2(corner[0] == 0 ? lo.x : hi.x, corner[1] == 0 ? lo.y : hi.y);
            // The two edges leaving the corner, inwards; the sweep goes from one to the other.
            Vector2 alongX(corner[0] == 0 ? 1.0f : -1.0f, 0.0f), alongY(0.0f, corner[1] == 0 ? 1.0f : -1.0f);
            // The sign of the cross product tells which way the turn from alongX to alongY goes.
            // At the bottom-left corner it is +1, counter-clockwise, so a clockwise fill starts
            // along Y and sweeps down to X.
            bool xFirstIsClockwise = (alongX.x * alongY.y - alongX.y * alongY.x) < 0.0f;
            start = fillClockwise == xFirstIsClockwise ? alongX : alongY;
            break;
        }
        case FillMethod::Radial180: {
            range = 180.0f;
            static constexpr std::array<std::array<float, 2>, 4> kNormals = {{{0, -1}, {-1, 0}, {0, 1}, {1, 0}}};
            auto n = kNormals[static_cast<std::size_t>(fillOrigin >= 0 && fillOrigin < 4 ? fillOrigin : 0)];
            Vector2 outward(n[0], n[1]);
            center = Vector2(n[0] < 0 ? lo.x : n[0] > 0 ? hi.x : mid.x, n[1] < 0 ? lo.y : n[1] > 0 ? hi.y : mid.y);
            // Turning the outward normal gives the direction along the edge. For Bottom,
            // clockwise, (0, -1) becomes (-1, 0): the sweep starts at the left and passes over the
            // top to the right.
            start = turn(outward, fillClockwise);
            break;
        }
        default: {
            // Indexed in the order of Origin360, which differs from that of Origin180: here 1 is
            // Right and 3 is Left.
            static constexpr std::array<std::array<float, 2>, 4> kStarts = {{{0, -1}, {1, 0}, {0, 1}, {-1, 0}}};
            auto d = kStarts[static_cast<std::size_t>(fillOrigin >= 0 && fillOrigin < 4 ? fillOrigin : 0)];
            center = mid;
            start = Vector2(d[0], d[1]);
            break;
        }
    }
    // With origin Top, clockwise, at 0.25 on a square, the start is at 90 degrees and the end at
    // 0. The outline becomes top middle, top-right corner and right middle, which makes two
    // triangles.
    float sweep = range * fillAmount_;
    float startAngle = AngleOf(start);
    float endAngle = fillClockwise ? startAngle - sweep : startAngle + sweep;
    Vector2 end(Mathf::Cos(endAngle * Mathf::Deg2Rad), Mathf::Sin(endAngle * Mathf::Deg2Rad));

    // The outline: the start point, the corners passed on the way, the end point.
    struct Point {
        float along;
        Vector2 p;
    };
    std::vector<Point> outline{{0.0f, ExitPoint(area, center, start)}};
    for (Vector2 corner : {lo, Vector2(lo.x, hi.y), hi, Vector2(hi.x, lo.y)}) {
        Vector2 d = corner - center;
        // In a Radial90 fill one corner is the centre itself and has no angle.
        if (d.SqrMagnitude() < 1e-12f) continue;
        float angle = AngleOf(d);
        float along = Wrap360(fillClockwise ? startAngle - angle : angle - startAngle);
        // Strict on both sides: a corner exactly at the start or the end of the sweep is already
        // covered by that outline point.
        if (along > 0.0f && along < sweep) outline.push_back({along, corner});
    }
    // The start point stays first; only the corners are ordered, because the loop above visits
    // them in a fixed order whatever the start.
    std::sort(outline.begin() + 1, outline.end(), [](const Point& a, const Point& b) { return a.along < b.along; });
    outline.push_back(
        {sweep, fillAmount_ >= 1.0f && range == 360.0f ? outline.front().p : ExitPoint(area, center, end)});

    auto c = mesh.AddVertex(Vector3(center.x, center.y, 0.0f), color_, UvAt(area, uv, center));
    for (std::size_t i = 0; i + 1 < outline.size(); ++i) {
        Vector2 a = outline[i].p, b = outline[i + 1].p;
        auto va = mesh.AddVertex(Vector3(a.x, a.y, 0.0f), color_, UvAt(area, uv, a));
        auto vb = mesh.AddVertex(Vector3(b.x, b.y, 0.0f), color_, UvAt(area, uv, b));
        mesh.AddTriangle(c, va, vb);
    }
}

void Image::VisitFields(FieldVisitor& visitor) {
    Graphic::VisitFields(visitor);
    visitor.Field("sprite", sprite_);
    visitor.Field("type", type);
    visitor.Field("fillMethod", fillMethod);
    visitor.Field("fillOrigin", fillOrigin);
    visitor.Field("fillClockwise", fillClockwise);
    // Reading goes through a local copy and the setter, so a stored value outside [0, 1] is
    // clamped.
    float amount = fillAmount_;
    visitor.Field("fillAmount", amount);
    if (visitor.IsReading()) SetFillAmount(amount);
    visitor.Field("preserveAspect", preserveAspect);
}

}  // namespace engine
