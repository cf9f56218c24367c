/*
 * Runs the callbacks that follow from a change of activation, and tears objects down. Refresh
 * walks an object's components and then its children; RefreshComponent compares the flags left by
 * earlier calls (awoken_, live_) with the present state and runs only the callbacks that bridge
 * the gap. DestroyObject sets destroying_ across the tree first, which makes it count as not live,
 * so the same walk delivers OnDisable. Callbacks can destroy what is being walked, so pointers are
 * held as Ref and tested again after a call.
 */
#include "engine/object/Lifecycle.h"

#include <vector>

#include "engine/log/Log.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"

namespace engine {

bool Lifecycle::Call(Component& component, std::string_view what, void (Component::*callback)()) {
    std::string name = component.owner_->name;  // the callback may destroy the object
    return InvokeLogged(what, name, [&] { (component.*callback)(); });
}

bool Lifecycle::IsLiveObject(const SceneObject& object) {
    return !object.destroying_ && object.activeInHierarchy();
}

void Lifecycle::RefreshComponent(Component& component) {
    SceneObject& object = *component.owner_;
    if (object.transform_ == &component) return;  // transforms take no part in the lifecycle
    Ref<Component> self(&component);

    bool active = IsLiveObject(object) && !component.destroying_;
    if (active && !component.awoken_) {
        // Set before the call, so that a refresh triggered from inside Awake does not run Awake
        // again.
        component.awoken_ = true;
        Call(component, "Awake", &Component::Awake);
        if (!self) return;
        // Awake may have switched the object off or begun its destruction; with the old value
        // OnEnable would still run.
        active = IsLiveObject(object) && !component.destroying_;
    }
    bool wanted = active && component.enabled_;
    if (wanted && !component.live_) {
        component.live_ = true;
        if (Engine* engine = Engine::TryCurrent()) {
            engine->RegisterLive(component);
            if (!component.started_) engine->QueueStart(component);
        }
        Call(component, "OnEnable", &Component::OnEnable);
        if (!self) return;
    } else if (!wanted && component.live_) {
        component.live_ = false;
        if (Engine* engine = Engine::TryCurrent()) engine->UnregisterLive(component);
        Call(component, "OnDisable", &Component::OnDisable);
        if (!self) return;
    }
    // Disabling a component alone leaves its routines running; they end when the object goes
    // inactive or when either is being destroyed.
    if (!IsLiveObject(object) || component.destroying_) component.StopAllCoroutines();
}

void Lifecycle::Refresh(SceneObject& object) {
    Ref<SceneObject> self(&object);
    std::vector<Ref<Component>> components;
    components.reserve(object.components_.size());
    // Index 0 is the Transform. Walking a copy of handles lets callbacks add or remove components
    // without upsetting the loop; one added meanwhile is refreshed by AddComponent itself.
    for (std::size_t i = 1; i < object.components_.size(); ++i) components.emplace_back(object.components_[i].get());
    for (auto& ref : components) {
        Component* component = ref.Get();
        if (component && component->owner_ == &object) RefreshComponent(*component);
        if (!self) return;
    }
    // Listed only after the component callbacks, so children created by those are visited too; a
    // child moved elsewhere before its turn is skipped by the parent check.
    std::vector<Ref<SceneObject>> children;
    children.reserve(object.children_.size());
    for (auto& child : object.children_) children.emplace_back(child.get());
    for (auto& ref : children) {
        SceneObject* child = ref.Get();
        if (child && child->parent_ == &object) Refresh(*child);
        if (!self) return;
    }
}

namespace {
// For A with children B and D, where B holds C, the order is C, B, D, A.
void CollectPostOrder(SceneObject& object, std::vector<Ref<SceneObject>>& out) {
    for (auto& child : object.Children()) CollectPostOrder(*child, out);
    out.emplace_back(&object);
}
}  // namespace

void Lifecycle::DestroyObject(SceneObject& object) {
    if (!object.IsAlive() || object.destroying_) return;
    for (SceneObject* p = object.parent_; p; p = p->parent_)
        if (p->destroying_) return;  // goes with its ancestor

    std::vector<Ref<SceneObject>> postOrder;
    CollectPostOrder(object, postOrder);
    // Flagging the whole tree before the first callback makes CreateChild, AddComponent and
    // SetParent throw on its objects, so postOrder stays complete.
    for (auto& ref : postOrder) {
        ref->destroying_ = true;
        for (auto& c : ref->components_) c->destroying_ = true;
    }
    Ref<SceneObject> self(&object);

    Refresh(object);  // OnDisable, parents first; ends routines
    for (auto& ref : postOrder) {
        SceneObject* o = ref.Get();
        if (!o) continue;
        std::vector<Ref<Component>> components;
        for (std::size_t i = 1; i < o->components_.size(); ++i) components.emplace_back(o->components_[i].get());
        for (auto& cref : components) {
            Component* c = cref.Get();
            if (c && c->awoken_) Call(*c, "OnDestroy", &Component::OnDestroy);
        }
    }
    if (!self) return;  // freed by someone's callback on the way

    // Death is marked only after the OnDestroy pass, so that code can still reach other members of
    // the tree through their handles.
    for (auto& ref : postOrder) {
        SceneObject* o = ref.Get();
        if (!o) continue;
        for (auto& c : o->components_) {
            c->StopAllCoroutines();
            c->MarkDead();
        }
        o->MarkDead();
    }
    object.transform_->OnTreeChanged(object.parent_ ? object.parent_->transform_ : nullptr);
    std::unique_ptr<SceneObject> holder;
    if (SceneObject* parent = object.parent_) {
        auto& siblings = parent->children_;
        for (auto it = siblings.begin(); it != siblings.end(); ++it) {
            if (it->get() == &object) {
                // Ownership leaves the list before the destructors run, so they find the siblings
                // without this object. Once holder is reset, the reference passed in dangles.
                holder = std::move(*it);
                siblings.erase(it);
                break;
            }
        }
    } else if (object.scene_) {
        holder = object.scene_->DetachRoot(&object);
    }
    holder.reset();
}

void Lifecycle::DestroyComponent(Component& component) {
    SceneObject& object = *component.owner_;
    if (object.transform_ == &component)
        throw InvalidOperationError("A Transform cannot be destroyed on its own; destroy its scene object");
    if (!component.IsAlive() || component.destroying_ || object.destroying_) return;
    Ref<Component> self(&component);
    component.destroying_ = true;
    RefreshComponent(component);
    if (!self) return;
    if (component.awoken_) Call(component, "OnDestroy", &Component::OnDestroy);
    if (!self) return;
    component.StopAllCoroutines();
    component.MarkDead();
    auto& list = object.components_;
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->get() == &component) {
            std::unique_ptr<Component> holder = std::move(*it);
            list.erase(it);
            // The cache holds raw pointers to components, so it is cleared before holder frees
            // this one at the end of the block.
            object.ForgetComponentTypes();
            break;
        }
    }
}

void Lifecycle::CallFocus(Component& component, bool hasFocus) {
    std::string name = component.owner_->name;
    InvokeLogged("OnApplicationFocus", name, [&] { component.OnApplicationFocus(hasFocus); });
}

void Lifecycle::CallStart(Component& component) {
    // Set first, so that a component which disables and re-enables itself in Start is not queued
    // for a second one.
    component.started_ = true;
    Call(component, "Start", &Component::Start);
}

void Lifecycle::CallUpdate(Component& component, bool late) {
    if (late)
        Call(component, "LateUpdate", &Component::LateUpdate);
    else
        Call(component, "Update", &Component::Update);
}

}  // namespace engine
