#pragma once
// Position, rotation and scale of a scene object relative to its parent, and the hierarchy seen
// from the transform side. It is always the first component of its object and cannot be
// destroyed on its own. It takes no part in the lifecycle (no callbacks, no Update). World
// values are computed from the chain of parents on demand.
#include <cstddef>
#include <string_view>

#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/object/Component.h"

namespace engine {

class Transform : public Component {
public:
    Transform() = default;

    // A rect transform (engine/ui) rather than a plain one.
    bool IsRectTransform() const { return isRectTransform_; }

    Transform* parent() const;
    // Moves the object under another parent (nullptr: a root of its current scene), last in
    // sibling order, into the parent's scene. Keeps the world position, rotation and (as far as
    // a non-uniform scale allows) scale when worldPositionStays. Activation callbacks run when
    // the move changes whether the object is active in the hierarchy. Parenting under itself or
    // a descendant is an InvalidOperationError.
    void SetParent(Transform* newParent, bool worldPositionStays = true);

    std::size_t ChildCount() const;
    Transform* GetChild(std::size_t index) const;  // ArgumentOutOfRangeError past the end
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);  // clamped to the sibling range
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    // A descendant by name or by a path of names ("Panel/Button").
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform& ancestor) const;  // true for itself
    Transform& root() const;

    Vector3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 value) { localPosition_ = value; }
    Quaternion localRotation() const { return localRotation_; }
    void SetLocalRotation(Quaternion value) { localRotation_ = value; }
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(Vector3 value) { localScale_ = value; }
    Vector3 localEulerAngles() const { return localRotation_.EulerAngles(); }
    void SetLocalEulerAngles(Vector3 degrees) { localRotation_ = Quaternion::Euler(degrees); }

    Vector3 position() const;
    void SetPosition(Vector3 world);
    Quaternion rotation() const;
    void SetRotation(Quaternion world);
    Vector3 eulerAngles() const { return rotation().EulerAngles(); }
    void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }
    // Product of the scales up the chain (exact without rotated non-uniform scales).
    Vector3 lossyScale() const;
    void SetPositionAndRotation(Vector3 world, Quaternion rotation);

    Vector3 forward() const { return rotation() * Vector3(0.0f, 0.0f, 1.0f); }
    Vector3 right() const { return rotation() * Vector3(1.0f, 0.0f, 0.0f); }
    Vector3 up() const { return rotation() * Vector3(0.0f, 1.0f, 0.0f); }

    // Local point / direction / vector to world and back.
    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;
    Vector3 TransformDirection(Vector3 local) const { return rotation() * local; }
    Vector3 InverseTransformDirection(Vector3 world) const;
    Vector3 TransformVector(Vector3 local) const;
    Vector3 InverseTransformVector(Vector3 world) const;

    Matrix4x4 localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const { return localToWorldMatrix().Inverse(); }

    void Translate(Vector3 delta, bool relativeToSelf = true);
    void Rotate(Vector3 eulerDegrees, bool relativeToSelf = true);
    void LookAt(Vector3 worldTarget, Vector3 worldUp = Vector3(0.0f, 1.0f, 0.0f));

protected:
    // Runs at the end of SetParent, after the move and before activation callbacks, so that
    // derived kinds (rect transforms) can re-anchor themselves to the new parent.
    virtual void OnTransformParentChanged(bool worldPositionStays) { (void)worldPositionStays; }
    // Runs when the object's place in the tree changed: its own active flag, a new parent or
    // sibling index, its destruction, or this transform taking over the object; with the
    // parent it had before (the current one when that did not change). Rect transforms mark
    // the layouts that change with it.
    virtual void OnTreeChanged(Transform* formerParent) { (void)formerParent; }

    // Set by the rect transform, so that telling one needs no cast.
    bool isRectTransform_ = false;

private:
    friend struct Lifecycle;
    friend class SceneObject;

    Vector3 localPosition_{};
    Quaternion localRotation_{};
    Vector3 localScale_{1.0f, 1.0f, 1.0f};
};

}  // namespace engine
