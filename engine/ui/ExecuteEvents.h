#pragma once
// Delivery of UI events to the handler interfaces of EventInterfaces.h. Handlers are taken from
// the enabled components of an active object in component order; the list is taken before the
// first call, so a handler may destroy objects or components. An exception from a handler is
// logged with the object's name, and delivery goes on.
#include <string_view>
#include <vector>

#include "engine/object/Ref.h"
#include "engine/object/SceneObject.h"
#include "engine/scene/Engine.h"

namespace engine::ExecuteEvents {

template <class Handler>
bool CanHandle(const SceneObject& object) {
    if (!object.activeInHierarchy()) return false;
    for (const auto& component : object.Components())
        if (dynamic_cast<Handler*>(component.get()) && component->IsAlive() && component->isActiveAndEnabled())
            return true;
    return false;
}

// The nearest object, from `start` up its parents, with a handler; null when none.
template <class Handler>
SceneObject* GetEventHandler(SceneObject* start) {
    for (SceneObject* o = start; o; o = o->parent())
        if (CanHandle<Handler>(*o)) return o;
    return nullptr;
}

// Calls `call(handler)` for each handler on the object; true when it had any.
template <class Handler, class Call>
bool Execute(SceneObject* target, std::string_view what, Call&& call) {
    if (!target || !target->IsAlive() || !CanHandle<Handler>(*target)) return false;
    std::vector<Ref<Component>> handlers;
    for (const auto& component : target->Components())
        if (dynamic_cast<Handler*>(component.get()) && component->IsAlive() && component->isActiveAndEnabled())
            handlers.emplace_back(component.get());
    for (auto& ref : handlers) {
        Component* component = ref.Get();
        if (!component || !component->isActiveAndEnabled()) continue;
        auto* handler = dynamic_cast<Handler*>(component);
        InvokeLogged(what, component->sceneObject().name, [&] { call(*handler); });
    }
    return true;
}

// Execute on the nearest object with a handler; returns that object, or null.
template <class Handler, class Call>
SceneObject* ExecuteHierarchy(SceneObject* start, std::string_view what, Call&& call) {
    SceneObject* target = GetEventHandler<Handler>(start);
    if (target) Execute<Handler>(target, what, call);
    return target;
}

}  // namespace engine::ExecuteEvents
