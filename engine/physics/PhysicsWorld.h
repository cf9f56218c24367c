#pragma once
// The colliders and rigid bodies of one engine, and its physics settings. Colliders and bodies
// join when they are enabled and leave when they are disabled, so the lists hold exactly the live
// ones, in the order they were enabled.
//
// The world steps once per frame, in frame phase 3 right after the components' Update and the
// OnUpdate event, by the frame's scaled deltaTime: forces added in Update move bodies in the same
// frame, and cameras following them in LateUpdate see where they are now. Forces added later in
// the frame (routines, LateUpdate) wait for the next step. A paused game (time scale 0) moves
// nothing.
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"

namespace engine {

class Collider;
class Engine;
class Rigidbody;

class PhysicsWorld {
public:
    PhysicsWorld() = default;
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // The engine's world, created on first use and stepped every frame from then on.
    static PhysicsWorld& ForEngine(Engine& engine);
    // The running engine's world, or null when there is none yet.
    static PhysicsWorld* Current();

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Add(Rigidbody& body);
    void Remove(Rigidbody& body);

    const std::vector<Ref<Collider>>& colliders() const { return colliders_; }

    // Moves every live body by `deltaTime` seconds, in the order they were enabled.
    void Step(float deltaTime);

    Vector3 gravity{0.0f, -9.81f, 0.0f};
    float groundHeight = 0.0f;

private:
    std::vector<Ref<Collider>> colliders_;
    std::vector<Ref<Rigidbody>> bodies_;
};

}  // namespace engine
