#include "engine/ui/RectTransform.h"

#include <limits>

#include "engine/object/SceneObject.h"
#include "engine/types/FieldVisitor.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/UISystem.h"

namespace engine {

namespace {

RectTransform* ParentRectTransform(const Transform& transform) { return RectTransform::Of(transform.parent()); }

}  // namespace

RectTransform* RectTransform::Of(const SceneObject& object) { return Of(&object.transform()); }

RectTransform& RectTransform::Ensure(SceneObject& object) {
    if (auto* rect = Of(object)) return *rect;
    return *object.ReplaceTransform<RectTransform>();
}

Rect RectTransform::ParentRect() const {
    const RectTransform* parent = ParentRectTransform(*this);
    return parent ? parent->rect() : Rect();
}

// The parent's position is its lower-left corner, so a parent 200 wide with a central pivot starts
// at x = -100. Anchors 0.25 and 0.75 with pivot 0 give the fraction 0.25 and the reference x =
// -50.
Vector2 RectTransform::AnchorReference() const {
    Rect parent = ParentRect();
    Vector2 fraction(anchorMin_.x + (anchorMax_.x - anchorMin_.x) * pivot_.x,
                     anchorMin_.y + (anchorMax_.y - anchorMin_.y) * pivot_.y);
    return parent.Position() + parent.Size() * fraction;
}

// Const because getters call it too; the members it writes are mutable. A local position equal to
// the last synced one means nobody moved the object, so the anchored position is kept even if the
// parent's rectangle has changed.
void RectTransform::Absorb() const {
    Vector3 local = localPosition();
    if (synced_ && local.Equals(syncedLocal_)) return;
    anchoredPosition_ = Vector2(local.x, local.y) - AnchorReference();
    syncedLocal_ = local;
    synced_ = true;
}

void RectTransform::Apply() {
    Vector2 at = AnchorReference() + anchoredPosition_;
    // Anchors place only x and y; the depth set on the Transform is kept.
    Vector3 local(at.x, at.y, localPosition().z);
    SetLocalPosition(local);
    syncedLocal_ = local;
    synced_ = true;
}

void RectTransform::AbsorbDescendants() const {
    for (std::size_t i = 0; i < ChildCount(); ++i)
        if (auto* child = Of(GetChild(i))) {
            child->Absorb();
            child->AbsorbDescendants();
        }
}

void RectTransform::ApplyDescendants() {
    for (std::size_t i = 0; i < ChildCount(); ++i)
        if (auto* child = Of(GetChild(i))) {
            child->Apply();
            child->ApplyDescendants();
        }
}

template <class Change>
void RectTransform::ChangeRect(Change&& change) {
    Absorb();
    AbsorbDescendants();
    change();
    Apply();
    ApplyDescendants();
    LayoutRebuilder::MarkLayoutForRebuild(*this);
}

void RectTransform::SetAnchorMin(Vector2 value) {
    if (value.Equals(anchorMin_)) return;
    ChangeRect([&] { anchorMin_ = value; });
}

void RectTransform::SetAnchorMax(Vector2 value) {
    if (value.Equals(anchorMax_)) return;
    ChangeRect([&] { anchorMax_ = value; });
}

void RectTransform::SetPivot(Vector2 value) {
    if (value.Equals(pivot_)) return;
    ChangeRect([&] { pivot_ = value; });
}

void RectTransform::SetSizeDelta(Vector2 value) {
    if (value.Equals(sizeDelta_)) return;
    ChangeRect([&] { sizeDelta_ = value; });
}

Vector2 RectTransform::anchoredPosition() const {
    Absorb();
    return anchoredPosition_;
}

void RectTransform::SetAnchoredPosition(Vector2 value) {
    Absorb();
    if (value.Equals(anchoredPosition_)) return;
    anchoredPosition_ = value;
    // Descendants need no update: their local positions depend on this rectangle's size and pivot,
    // not on where it sits.
    Apply();
}

Vector2 RectTransform::offsetMin() const { return anchoredPosition() - sizeDelta_ * pivot_; }

Vector2 RectTransform::offsetMax() const { return anchoredPosition() + sizeDelta_ * (Vector2::One() - pivot_); }

// Moves the lower-left corner and leaves the upper-right one. With pivot 0.5, size 100 and
// anchored position 0, setting -30 gives offset 20, size 80 and position 10, so offsetMax is still
// 10 + 40 = 50.
void RectTransform::SetOffsetMin(Vector2 value) {
    Vector2 offset = value - offsetMin();
    if (offset.Equals(Vector2::Zero())) return;
    ChangeRect([&] {
        sizeDelta_ -= offset;
        anchoredPosition_ += offset * (Vector2::One() - pivot_);
    });
}

void RectTransform::SetOffsetMax(Vector2 value) {
    Vector2 offset = value - offsetMax();
    if (offset.Equals(Vector2::Zero())) return;
    ChangeRect([&] {
        sizeDelta_ += offset;
        anchoredPosition_ += offset * pivot_;
    });
}

// In a 200 by 100 parent, anchors (0, 0) and (1, 1) with sizeDelta (-20, -20) give 180 by 80,
// starting at (-90, -40) for a central pivot.
Rect RectTransform::rect() const {
    Vector2 size = ParentRect().Size() * (anchorMax_ - anchorMin_) + sizeDelta_;
    return Rect(-pivot_ * size, size);
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
    Rect r = rect();
    float x0 = r.x, y0 = r.y, x1 = r.x + r.width, y1 = r.y + r.height;
    return {Vector3(x0, y0, 0.0f), Vector3(x0, y1, 0.0f), Vector3(x1, y1, 0.0f), Vector3(x1, y0, 0.0f)};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    Absorb();
    auto corners = GetLocalCorners();
    for (auto& corner : corners) corner = TransformPoint(corner);
    return corners;
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    int i = static_cast<int>(axis);
    Vector2 delta = sizeDelta_;
    // The stretch between the anchors already supplies part of the length: for 160 in a parent of
    // 200 with anchors 0.25 and 0.75, sizeDelta becomes 60.
    delta[i] = size - ParentRect().Size()[i] * (anchorMax_[i] - anchorMin_[i]);
    SetSizeDelta(delta);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    int i = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
    bool fromEnd = edge == Edge::Top || edge == Edge::Right;
    float anchor = fromEnd ? 1.0f : 0.0f;
    // With both anchors on the edge, sizeDelta is the full size. Top, inset 10, size 40 and pivot
    // 0.5 give -10 - 20 = -30, which puts the top side 10 below the parent's. The other axis is
    // untouched.
    ChangeRect([&] {
        anchorMin_[i] = anchor;
        anchorMax_[i] = anchor;
        sizeDelta_[i] = size;
        anchoredPosition_[i] = fromEnd ? -inset - size * (1.0f - pivot_[i]) : inset + size * pivot_[i];
    });
}

void RectTransform::OnTransformParentChanged(bool worldPositionStays) {
    // A kept world position gives the anchored position in the new parent; otherwise the
    // anchored position stays and the local position follows.
    if (worldPositionStays) synced_ = false;
    Absorb();
    Apply();
    ApplyDescendants();
}

void RectTransform::OnTreeChanged(Transform* formerParent) {
    if (UISystem* ui = UISystem::Current()) ui->TreeChanged();
    if (IsAlive()) LayoutRebuilder::MarkLayoutForRebuild(*this);
    if (RectTransform* former = Of(formerParent); former && former->IsAlive())
        LayoutRebuilder::MarkLayoutForRebuild(*former);
}

void RectTransform::VisitFields(FieldVisitor& visitor) {
    if (visitor.IsWriting()) {
        Vector2 anchored = anchoredPosition();
        visitor.Field("anchorMin", anchorMin_);
        visitor.Field("anchorMax", anchorMax_);
        visitor.Field("pivot", pivot_);
        visitor.Field("anchoredPosition", anchored);
        visitor.Field("sizeDelta", sizeDelta_);
        return;
    }
    // The tree builder has set the local position already, but a parent loaded since may have
    // moved it; the data's own position is the one that counts.
    Vector3 position = localPosition();
    visitor.Field("position", position);
    Vector2 minimum = anchorMin_, maximum = anchorMax_, pivot = pivot_, size = sizeDelta_;
    constexpr float kUnset = std::numeric_limits<float>::quiet_NaN();
    Vector2 anchored(kUnset, kUnset);
    visitor.Field("anchorMin", minimum);
    visitor.Field("anchorMax", maximum);
    visitor.Field("pivot", pivot);
    visitor.Field("anchoredPosition", anchored);
    visitor.Field("sizeDelta", size);
    AbsorbDescendants();
    anchorMin_ = minimum;
    anchorMax_ = maximum;
    pivot_ = pivot;
    sizeDelta_ = size;
    SetLocalPosition(position);
    if (Mathf::IsFinite(anchored.x) && Mathf::IsFinite(anchored.y))
        anchoredPosition_ = anchored;
    else
        anchoredPosition_ = Vector2(position.x, position.y) - AnchorReference();
    Apply();
    ApplyDescendants();
    LayoutRebuilder::MarkLayoutForRebuild(*this);
}

}  // namespace engine
