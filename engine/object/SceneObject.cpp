/*
 * Builds and edits the tree of scene objects and their component lists, leaving the callbacks to
 * Lifecycle. A parent owns its children and an object owns its components, with the Transform in
 * slot 0 from the constructor on. Edits of the component list clear the type cache before other
 * code can look types up. Activation goes through Lifecycle, whose callbacks may free the very
 * object that called it.
 */
#include "engine/object/SceneObject.h"

#include <string>

#include "engine/object/Lifecycle.h"
#include "engine/object/Transform.h"
#include "engine/scene/Scene.h"

namespace engine {

int detail::NextComponentTypeSlot() {
    static int next = 0;
    return next++;
}

SceneObject::SceneObject(std::string name_, Scene* scene, SceneObject* parent, bool active)
    : activeSelf_(active), scene_(scene), parent_(parent) {
    name = std::move(name_);
    auto transform = std::make_unique<Transform>();
    transform->owner_ = this;
    transform_ = transform.get();
    components_.push_back(std::move(transform));
}

SceneObject::~SceneObject() {
    // Children before components, so a child's destructor still finds its parent intact.
    children_.clear();
    components_.clear();
}

bool SceneObject::ActiveInTree() const {
    for (const SceneObject* o = this; o; o = o->parent_)
        if (!o->activeSelf_) return false;
    return true;
}

bool SceneObject::activeInHierarchy() const { return ActiveInTree() && scene_ && scene_->isLoaded(); }

void SceneObject::SetActive(bool value) {
    if (activeSelf_ == value) return;
    activeSelf_ = value;
    // Below a parent that is not live the flag changes nothing for the lifecycle: switching it on
    // there runs no callbacks until the parent itself becomes active.
    bool parentLive = parent_ ? parent_->activeInHierarchy() : (scene_ && scene_->isLoaded());
    Ref<SceneObject> self(this);
    if (parentLive) Lifecycle::Refresh(*this);
    if (self) transform_->OnTreeChanged(parent_ ? parent_->transform_ : nullptr);
}

SceneObject* SceneObject::GetChild(std::size_t index) const {
    if (index >= children_.size()) throw ArgumentOutOfRangeError("index", std::to_string(index));
    return children_[index].get();
}

SceneObject* SceneObject::CreateChild(std::string childName, bool active) {
    if (destroying_) throw InvalidOperationError("Cannot add a child to '" + name + "' while it is destroyed");
    // The constructor is private, which rules out std::make_unique. No refresh is needed, since
    // the new child holds only a Transform.
    children_.push_back(std::unique_ptr<SceneObject>(new SceneObject(std::move(childName), scene_, this, active)));
    return children_.back().get();
}

Component* SceneObject::AddComponent(std::unique_ptr<Component> component) {
    if (!component) throw ArgumentError("AddComponent: no component");
    if (destroying_) throw InvalidOperationError("Cannot add a component to '" + name + "' while it is destroyed");
    if (dynamic_cast<Transform*>(component.get()))
        throw InvalidOperationError("'" + name + "' already has a Transform; use ReplaceTransform");
    if (component->owner_) throw InvalidOperationError("The component already belongs to an object");
    component->owner_ = this;
    Ref<Component> added(component.get());
    components_.push_back(std::move(component));
    // Cleared before the refresh because Awake may already look components up by type.
    ForgetComponentTypes();
    Lifecycle::RefreshComponent(*added.Get());
    // Null when the component was destroyed during its own Awake or OnEnable.
    return added.Get();
}

Transform* SceneObject::ReplaceTransform(std::unique_ptr<Transform> replacement) {
    if (!replacement) throw ArgumentError("ReplaceTransform: no transform");
    replacement->owner_ = this;
    replacement->localPosition_ = transform_->localPosition_;
    replacement->localRotation_ = transform_->localRotation_;
    replacement->localScale_ = transform_->localScale_;
    transform_ = replacement.get();
    // Keeps the former Transform allocated until the function returns; by then transform_ and slot
    // 0 refer to the replacement, and raw pointers to the old one dangle.
    std::unique_ptr<Component> old = std::move(components_[0]);
    components_[0] = std::move(replacement);
    ForgetComponentTypes();
    old->MarkDead();
    transform_->OnTreeChanged(parent_ ? parent_->transform_ : nullptr);
    return transform_;
}

void SceneObject::DestroyNow() { Lifecycle::DestroyObject(*this); }

}  // namespace engine
