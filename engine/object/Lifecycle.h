#pragma once
// Engine-internal: the activation walk and the destroy sequence that drive component callbacks.
#include <functional>
#include <string_view>

namespace engine {

class Component;
class SceneObject;
class Engine;

struct Lifecycle {
    // Brings every component of the object and its descendants in line with whether it is live
    // now: Awake, OnEnable, OnDisable as needed; ends routines of objects no longer active.
    static void Refresh(SceneObject& object);
    static void RefreshComponent(Component& component);
    static void DestroyObject(SceneObject& object);
    static void DestroyComponent(Component& component);
    static void CallFocus(Component& component, bool hasFocus);
    static void CallStart(Component& component);
    static void CallUpdate(Component& component, bool late);

private:
    static bool Call(Component& component, std::string_view what, void (Component::*callback)());
    static bool IsLiveObject(const SceneObject& object);
};

}  // namespace engine
