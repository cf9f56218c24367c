/*
 * Keeps the lists of enabled colliders and bodies and steps the bodies from a frame hook on the
 * engine. Two file-level pointers name the current world and the engine it was made for. ForEngine
 * sets them, the destructor clears them, and Current answers only when they match the running
 * engine.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <memory>

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Engine.h"

namespace engine {
namespace {

// The engine registry of worlds: the one bound to the running engine.
PhysicsWorld* engineWorld = nullptr;
const Engine* engineOfWorld = nullptr;

template <class T>
void Erase(std::vector<Ref<T>>& list, const T& item) {
    // Refs whose object is gone are dropped in the same pass.
    list.erase(std::remove_if(list.begin(), list.end(),
                              [&item](const Ref<T>& ref) { return !ref || ref.Get() == &item; }),
               list.end());
}

}  // namespace

PhysicsWorld::~PhysicsWorld() {
    // A world that has since been replaced must leave the pointers to its successor alone.
    if (engineWorld == this) {
        engineWorld = nullptr;
        engineOfWorld = nullptr;
    }
}

PhysicsWorld& PhysicsWorld::ForEngine(Engine& engine) {
    if (engineWorld && engineOfWorld == &engine) return *engineWorld;
    // The frame hook owns the world, so it goes when the engine drops its hooks.
    auto world = std::make_shared<PhysicsWorld>();
    engineWorld = world.get();
    engineOfWorld = &engine;
    Engine* owner = &engine;
    engine.AddFrameHook(FramePhase::Update, [world, owner] { world->Step(owner->time().deltaTime()); });
    return *engineWorld;
}

PhysicsWorld* PhysicsWorld::Current() {
    Engine* engine = Engine::TryCurrent();
    if (!engine || engineOfWorld != engine) return nullptr;
    return engineWorld;
}

void PhysicsWorld::Add(Collider& collider) {
    // Erasing first prevents a double entry; an item added again moves to the end.
    Erase(colliders_, collider);
    colliders_.emplace_back(&collider);
}

void PhysicsWorld::Remove(Collider& collider) { Erase(colliders_, collider); }

void PhysicsWorld::Add(Rigidbody& body) {
    Erase(bodies_, body);
    bodies_.emplace_back(&body);
}

void PhysicsWorld::Remove(Rigidbody& body) { Erase(bodies_, body); }

void PhysicsWorld::Step(float deltaTime) {
    // The loop runs over a copy, so bodies joining or leaving meanwhile cannot invalidate it.
    std::vector<Ref<Rigidbody>> snapshot = bodies_;
    for (auto& ref : snapshot)
        if (Rigidbody* body = ref.Get(); body && body->isActiveAndEnabled()) body->Step(deltaTime, gravity);
}

}  // namespace engine
