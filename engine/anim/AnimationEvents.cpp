/*
 * Keeps a table from function name to the component classes that receive it, and calls them for
 * one object. Add fills the table with one entry per class and name. Send copies the matching
 * entries and the object's component list, then offers the event to each component until one entry
 * matches.
 */
#include "engine/anim/AnimationEvents.h"

#include <map>
#include <vector>

#include "engine/object/Ref.h"
#include "engine/object/SceneObject.h"
#include "engine/scene/Engine.h"

namespace engine {
namespace {

struct Receiver {
    std::type_index type;
    AnimationEvents::Invoker invoke;
};

// The engine registry of event receivers, by function name, in registration order.
std::map<std::string, std::vector<Receiver>, std::less<>>& Receivers() {
    static std::map<std::string, std::vector<Receiver>, std::less<>> receivers;
    return receivers;
}

}  // namespace

void AnimationEvents::Add(std::string functionName, std::type_index type, Invoker invoke) {
    std::vector<Receiver>& list = Receivers()[std::move(functionName)];
    for (const Receiver& r : list)
        if (r.type == type) return;
    list.push_back({type, std::move(invoke)});
}

int AnimationEvents::Send(SceneObject& object, std::string_view functionName) {
    auto found = Receivers().find(functionName);
    if (found == Receivers().end()) return 0;
    // Copies: a receiver may register more, add components or destroy some.
    std::vector<Receiver> receivers = found->second;
    // Held as refs so that a component destroyed by an earlier receiver reads as null below and is
    // skipped.
    std::vector<Ref<Component>> components;
    for (auto& component : object.Components()) components.emplace_back(component.get());
    std::string what = "animation event '" + std::string(functionName) + "'";
    int received = 0;
    for (auto& ref : components) {
        for (const Receiver& receiver : receivers) {
            Component* component = ref.Get();
            if (!component) break;
            // The invoker sets this before it calls the method, so a receiver that throws still
            // counts as received.
            bool matched = false;
            InvokeLogged(what, object.name, [&] { receiver.invoke(*component, matched); });
            if (matched) {
                ++received;
                break;
            }
        }
    }
    return received;
}

}  // namespace engine
