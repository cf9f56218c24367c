/*
 * Stores local values only and derives world values by walking the chain of parents, so a moved
 * parent needs no update of its descendants. The world setters run the other way, turning a world
 * value into one relative to the parent. Sibling and parent changes move the owning pointer
 * between the lists of parents or scenes, then announce the new place through OnTreeChanged;
 * SetParent refreshes the lifecycle last, when the tree is consistent again.
 */
#include "engine/object/Transform.h"

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "engine/object/Lifecycle.h"
#include "engine/object/SceneObject.h"
#include "engine/scene/Scene.h"

namespace engine {

namespace {
// Apply one level's local transform to a point, and undo it. A zero scale axis maps to 0
// rather than to infinity.
Vector3 Apply(const Transform& t, Vector3 p) {
    // Scale, then rotation, then offset. With scale 2, no rotation and position (5, 0, 0), the
    // point (1, 0, 0) becomes (7, 0, 0).
    return t.localRotation() * Vector3::Scale(t.localScale(), p) + t.localPosition();
}
float SafeDivide(float a, float b) { return b == 0.0f ? 0.0f : a / b; }
Vector3 InverseScale(Vector3 scale, Vector3 p) {
    return {SafeDivide(p.x, scale.x), SafeDivide(p.y, scale.y), SafeDivide(p.z, scale.z)};
}
Vector3 Unapply(const Transform& t, Vector3 p) {
    // The steps of Apply in reverse: offset, rotation, scale. In the same example x goes from 7 to
    // (7 - 5) / 2 = 1.
    return InverseScale(t.localScale(), Quaternion::Inverse(t.localRotation()) * (p - t.localPosition()));
}
}  // namespace

Transform* Transform::parent() const {
    SceneObject* p = sceneObject().parent();
    return p ? &p->transform() : nullptr;
}

std::size_t Transform::ChildCount() const { return sceneObject().ChildCount(); }

Transform* Transform::GetChild(std::size_t index) const { return &sceneObject().GetChild(index)->transform(); }

bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->parent())
        if (t == &ancestor) return true;
    return false;
}

Transform& Transform::root() const {
    const Transform* t = this;
    while (t->parent()) t = t->parent();
    return const_cast<Transform&>(*t);
}

// Takes one name per round: "Panel/Button" gives part "Panel" and leaves "Button" for the next.
// The first child of a matching name is taken without backtracking, so a Button under a second
// Panel is not found. An empty path returns this transform, and a trailing slash is ignored.
Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty()) {
        std::size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        const Transform* next = nullptr;
        for (auto& child : current->sceneObject().Children())
            if (child->name == part) {
                next = &child->transform();
                break;
            }
        if (!next) return nullptr;
        current = next;
    }
    return const_cast<Transform*>(current);
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    Vector3 p = local;
    for (const Transform* t = this; t; t = t->parent()) p = Apply(*t, p);
    return p;
}

// Root first, as the chain applies them the other way round; recursion spares a list per call.
Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    const Transform* p = parent();
    return Unapply(*this, p ? p->InverseTransformPoint(world) : world);
}

Vector3 Transform::TransformVector(Vector3 local) const {
    Vector3 v = local;
    // Unlike TransformPoint this leaves out the positions, so a vector does not depend on where
    // the objects stand.
    for (const Transform* t = this; t; t = t->parent()) v = t->localRotation() * Vector3::Scale(t->localScale(), v);
    return v;
}

Vector3 Transform::InverseTransformVector(Vector3 world) const {
    const Transform* p = parent();
    const Vector3 v = p ? p->InverseTransformVector(world) : world;
    return InverseScale(localScale(), Quaternion::Inverse(localRotation()) * v);
}

Vector3 Transform::InverseTransformDirection(Vector3 world) const { return Quaternion::Inverse(rotation()) * world; }

Vector3 Transform::position() const {
    Transform* p = parent();
    // localPosition_ is in the parent's space, so the chain starts at the parent; the object's own
    // rotation and scale play no part.
    return p ? p->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(Vector3 world) {
    Transform* p = parent();
    // Where the chain above has a zero scale on an axis, the local coordinate becomes 0, and
    // position() will not give back the value set.
    localPosition_ = p ? p->InverseTransformPoint(world) : world;
}

Quaternion Transform::rotation() const {
    Quaternion q = localRotation_;
    // Parents multiply from the left, so the innermost rotation is applied first.
    for (const Transform* t = parent(); t; t = t->parent()) q = t->localRotation_ * q;
    return q;
}

void Transform::SetRotation(Quaternion world) {
    Transform* p = parent();
    // Solves world = parent * local for local, hence the inverse on the left.
    localRotation_ = p ? Quaternion::Inverse(p->rotation()) * world : world;
}

Vector3 Transform::lossyScale() const {
    Vector3 s = localScale_;
    for (const Transform* t = parent(); t; t = t->parent()) s = Vector3::Scale(t->localScale_, s);
    return s;
}

void Transform::SetPositionAndRotation(Vector3 world, Quaternion worldRotation) {
    SetPosition(world);
    SetRotation(worldRotation);
}

Matrix4x4 Transform::localToWorldMatrix() const {
    Matrix4x4 m = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
    for (const Transform* t = parent(); t; t = t->parent())
        m = Matrix4x4::TRS(t->localPosition_, t->localRotation_, t->localScale_) * m;
    return m;
}

void Transform::Translate(Vector3 delta, bool relativeToSelf) {
    // A delta relative to the object is rotated but not scaled, so its length is in world units
    // even under a scaled parent.
    SetPosition(position() + (relativeToSelf ? TransformDirection(delta) : delta));
}

void Transform::Rotate(Vector3 eulerDegrees, bool relativeToSelf) {
    Quaternion r = Quaternion::Euler(eulerDegrees);
    if (relativeToSelf)
        localRotation_ = localRotation_ * r;
    else
        SetRotation(r * rotation());
}

void Transform::LookAt(Vector3 worldTarget, Vector3 worldUp) {
    Vector3 forwardDir = worldTarget - position();
    // A target at the object's own position gives no direction, so the rotation is left as it is.
    if (forwardDir.SqrMagnitude() == 0.0f) return;
    SetRotation(Quaternion::LookRotation(forwardDir, worldUp));
}

int Transform::GetSiblingIndex() const {
    SceneObject& self = sceneObject();
    if (SceneObject* p = self.parent()) {
        auto& list = p->Children();
        for (std::size_t i = 0; i < list.size(); ++i)
            if (list[i].get() == &self) return static_cast<int>(i);
    } else if (Scene* scene = self.scene()) {
        auto roots = scene->Roots();
        for (std::size_t i = 0; i < roots.size(); ++i)
            if (roots[i] == &self) return static_cast<int>(i);
    }
    // Also the answer for an object with neither parent nor scene.
    return 0;
}

void Transform::SetSiblingIndex(int index) {
    SceneObject& self = sceneObject();
    std::vector<std::unique_ptr<SceneObject>>* list = nullptr;
    if (SceneObject* p = self.parent_)
        list = &p->children_;
    else if (Scene* scene = self.scene_)
        list = &scene->roots_;
    if (!list || list->empty()) return;
    int from = GetSiblingIndex();
    // Clamping turns the huge index passed by SetAsLastSibling into the last position.
    int to = std::clamp(index, 0, static_cast<int>(list->size()) - 1);
    if (from == to) return;
    auto moving = std::move((*list)[from]);
    // The target index counts positions after the removal: moving A to 2 in A, B, C, D leaves B,
    // C, D and then gives B, C, A, D. The largest index equals the shortened size, which inserts
    // at the end.
    list->erase(list->begin() + from);
    list->insert(list->begin() + to, std::move(moving));
    OnTreeChanged(parent());
}

void Transform::SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    SceneObject& self = sceneObject();
    SceneObject* target = newParent ? &newParent->sceneObject() : nullptr;
    if (self.destroying_ || (target && target->destroying_))
        throw InvalidOperationError("Cannot change the parent of '" + self.name + "' while it is destroyed");
    // Same parent: the object keeps its sibling index and no hook or callback runs.
    if (target == self.parent_) return;
    if (newParent && newParent->IsChildOf(*this))
        throw InvalidOperationError("Cannot parent '" + self.name + "' under itself or its own descendant");

    // All of this is read before the move, because activation and world values follow from the
    // parent chain and would afterwards describe the new place.
    bool wasActive = self.activeInHierarchy();
    Transform* formerParent = parent();
    Vector3 worldPosition = position();
    Quaternion worldRotation = rotation();
    Vector3 worldScale = lossyScale();

    // Owns the object while it is in neither list; the branches below must hand it on, or it would
    // be freed on return.
    std::unique_ptr<SceneObject> holder;
    if (SceneObject* oldParent = self.parent_) {
        auto& siblings = oldParent->children_;
        for (auto it = siblings.begin(); it != siblings.end(); ++it)
            if (it->get() == &self) {
                holder = std::move(*it);
                siblings.erase(it);
                break;
            }
    } else if (self.scene_) {
        holder = self.scene_->DetachRoot(&self);
    } else {
        throw InvalidOperationError("'" + self.name + "' has no owner");
    }

    if (target) {
        self.parent_ = target;
        target->children_.push_back(std::move(holder));
        if (target->scene_ != self.scene_) {
            // Each object stores its own scene pointer, so the whole subtree has to be switched,
            // not just its top.
            std::vector<SceneObject*> stack{&self};
            while (!stack.empty()) {
                SceneObject* o = stack.back();
                stack.pop_back();
                o->scene_ = target->scene_;
                for (auto& c : o->children_) stack.push_back(c.get());
            }
        }
    } else {
        self.parent_ = nullptr;
        self.scene_->AttachRoot(std::move(holder));
    }

    if (worldPositionStays) {
        SetPosition(worldPosition);
        SetRotation(worldRotation);
        // World scale 2 under a parent of scale 4 gives local scale 0.5; an axis on which the
        // parent's scale is 0 gets 0.
        Vector3 parentScale = target ? target->transform().lossyScale() : Vector3(1.0f, 1.0f, 1.0f);
        localScale_ = {SafeDivide(worldScale.x, parentScale.x), SafeDivide(worldScale.y, parentScale.y),
                       SafeDivide(worldScale.z, parentScale.z)};
    }
    OnTransformParentChanged(worldPositionStays);
    OnTreeChanged(formerParent);
    // Only a change of activation concerns the lifecycle; an unchanged one may be mid-way
    // through its own activation walk, which must keep its order.
    if (self.activeInHierarchy() != wasActive) Lifecycle::Refresh(self);
}

}  // namespace engine
