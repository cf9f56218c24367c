/*
 * Keeps a collider listed in the physics world from enable to disable. Enabling needs a current
 * engine, while disabling simply skips the removal when no world is current.
 */
#include "engine/physics/Collider.h"

#include "engine/object/SceneObject.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Engine.h"
#include "engine/types/FieldVisitor.h"

namespace engine {

int Collider::layer() const { return sceneObject().layer; }

void Collider::VisitFields(FieldVisitor& visitor) { visitor.Field("isTrigger", isTrigger); }

void Collider::OnEnable() { PhysicsWorld::ForEngine(Engine::Current()).Add(*this); }

void Collider::OnDisable() {
    if (PhysicsWorld* world = PhysicsWorld::Current()) world->Remove(*this);
}

}  // namespace engine
