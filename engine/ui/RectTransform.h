#pragma once
// A Transform for UI: a rectangle placed relative to the rectangle of its parent.
//
// The rectangle's corners follow two anchors, fractions of the parent's rectangle (anchorMin,
// anchorMax); sizeDelta is how much bigger the rectangle is than the distance between the
// anchors, and anchoredPosition is where its pivot sits relative to the anchor reference point
// (the point between the anchors chosen by the pivot). A parent without a rectangle (a plain
// Transform) counts as a rectangle of size zero at its origin.
//
// The local position of the Transform is kept in step at once: changing a rectangle re-places
// its descendants, and a local position set through the plain Transform calls (tweens, world
// moves, SetParent keeping the world position) is taken over as the new anchored position. A
// SetParent that does not keep the world position keeps the anchored position instead, so the
// rectangle lands on its anchors in the new parent.
#include <array>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/object/Transform.h"

namespace engine {

class RectTransform : public Transform {
public:
    RectTransform() { isRectTransform_ = true; }
    // The transform as a rect transform, or null for a plain one.
    static RectTransform* Of(Transform* transform) {
        return transform && transform->IsRectTransform() ? static_cast<RectTransform*>(transform) : nullptr;
    }
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Edge { Left = 0, Right = 1, Top = 2, Bottom = 3 };

    Vector2 anchorMin() const { return anchorMin_; }
    void SetAnchorMin(Vector2 value);
    Vector2 anchorMax() const { return anchorMax_; }
    void SetAnchorMax(Vector2 value);
    Vector2 pivot() const { return pivot_; }
    void SetPivot(Vector2 value);
    Vector2 anchoredPosition() const;
    void SetAnchoredPosition(Vector2 value);
    Vector2 sizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vector2 value);
    // The lower-left and upper-right corners relative to the lower-left and upper-right anchors.
    Vector2 offsetMin() const;
    void SetOffsetMin(Vector2 value);
    Vector2 offsetMax() const;
    void SetOffsetMax(Vector2 value);

    // In the object's local space: the pivot is at the origin.
    Rect rect() const;
    // Bottom-left, top-left, top-right, bottom-right.
    std::array<Vector3, 4> GetLocalCorners() const;
    std::array<Vector3, 4> GetWorldCorners() const;

    // Makes the rectangle `size` long along the axis without moving the anchors.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors the rectangle to one edge of the parent, `inset` from it and `size` long.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    // The parent's rectangle in the parent's local space; empty at the origin for a parent
    // without one, or for a root.
    Rect ParentRect() const;

    // The object's Transform as a RectTransform, or null when it is a plain Transform.
    static RectTransform* Of(const SceneObject& object);
    // The object's RectTransform, replacing a plain Transform first (keeping its local values).
    static RectTransform& Ensure(SceneObject& object);

    // Fields: anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta. Data that gives no
    // anchoredPosition places the rectangle by the transform's "position".
    void VisitFields(FieldVisitor& visitor) override;

protected:
    void OnTransformParentChanged(bool worldPositionStays) override;
    // Marks for the next UI pass the layouts this rectangle and its former parent belong to.
    void OnTreeChanged(Transform* formerParent) override;

private:
    // Where the pivot sits, in the parent's local space, when anchoredPosition is zero.
    Vector2 AnchorReference() const;
    // Takes over a local position set from outside as the anchored position.
    void Absorb() const;
    // Writes the local position from the anchored position.
    void Apply();
    // A change of this rectangle: every descendant first takes over outside moves (measured
    // against the rectangles as they were), then everything is re-placed.
    template <class Change>
    void ChangeRect(Change&& change);
    void AbsorbDescendants() const;
    void ApplyDescendants();

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100.0f, 100.0f};
    mutable Vector2 anchoredPosition_;
    mutable Vector3 syncedLocal_;
    mutable bool synced_ = false;
};

}  // namespace engine
