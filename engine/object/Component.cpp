/*
 * Lets a component be switched on and off and run routines. The callbacks are left to Lifecycle
 * and the routines to the running engine. With no engine running, starting a routine is refused
 * and stopping one does nothing.
 */
#include "engine/object/Component.h"

#include "engine/log/Log.h"
#include "engine/object/Lifecycle.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/scene/Engine.h"

namespace engine {

Component::Component() = default;

Component::~Component() {
    // Routines hold `this`; none may outlive the component however it goes.
    if (Engine* engine = Engine::TryCurrent(); engine && engine->routines().HasRoutines(this))
        engine->routines().StopAll(this);
}

Transform& Component::transform() const { return owner_->transform(); }

void Component::SetEnabled(bool value) {
    if (enabled_ == value) return;
    enabled_ = value;
    // Before a component has an owner only the flag is stored; a transform's flag triggers no
    // callbacks.
    if (owner_ && owner_->transform_ != this) Lifecycle::RefreshComponent(*this);
}

// live_ changes before the callbacks run, so this is already true inside OnEnable and already
// false inside OnDisable.
bool Component::isActiveAndEnabled() const { return live_; }

RoutineHandle Component::StartCoroutine(Routine routine) {
    Engine* engine = Engine::TryCurrent();
    // enabled_ is not tested: a disabled component on an active object may start routines.
    if (!engine || destroying_ || !owner_ || owner_->destroying_ || !owner_->activeInHierarchy()) {
        LogError("Cannot start a routine on '" + (owner_ ? owner_->name : std::string()) +
                 "': the object is inactive or being destroyed");
        return {};
    }
    return engine->routines().Start(std::move(routine), this, owner_->name);
}

void Component::StopCoroutine(const RoutineHandle& handle) {
    if (Engine* engine = Engine::TryCurrent()) engine->routines().Stop(handle, this);
}

void Component::StopAllCoroutines() {
    if (Engine* engine = Engine::TryCurrent()) engine->routines().StopAll(this);
}

void Component::DestroyNow() { Lifecycle::DestroyComponent(*this); }

}  // namespace engine
