/*
 * Checks that physics components can be created by name from the type registry and filled from
 * JSON data. Load joins the two steps: the registry makes the object, then VisitFields runs over
 * it with a reader. The same VisitFields with a writer produces JSON again. RegisterPhysicsTypes
 * must run before a name is looked up, so each test calls it first.
 */
#include "engine/physics/PhysicsTypes.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <typeindex>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/types/FieldVisitor.h"
#include "engine/types/TypeRegistry.h"

namespace engine {
namespace {

// The label given to the reader names the component that the data belongs to. A FieldError raised
// while reading passes through to the caller, and the half-filled object is freed.
template <class T>
std::unique_ptr<T> Load(const std::string& type, const nlohmann::json& data) {
    auto object = TypeRegistry::Instance().Create<T>(type);
    auto reader = FieldVisitor::Reader(data, "component '" + type + "'");
    object->VisitFields(reader);
    return object;
}

TEST(PhysicsTypesTest, EveryKindIsCreatedByNameUnderItsBase) {
    RegisterPhysicsTypes();
    // The second call checks that registering again does no harm, which the other tests rely on
    // when they share a process.
    RegisterPhysicsTypes();
    auto& registry = TypeRegistry::Instance();
    for (const char* name : {"BoxCollider", "SphereCollider", "CapsuleCollider", "CharacterController"}) {
        const TypeInfo* info = registry.Find(name);
        ASSERT_NE(info, nullptr) << name;
        EXPECT_EQ(info->baseType, std::type_index(typeid(Collider))) << name;
        // The created object is a temporary that dies at the end of this statement, so its pointer
        // is only compared with null.
        EXPECT_NE(dynamic_cast<Collider*>(registry.Create(name).get()), nullptr) << name;
    }
    EXPECT_EQ(registry.Get(typeid(Rigidbody)).baseType, std::type_index(typeid(Component)));
    EXPECT_EQ(registry.Get(typeid(Collider)).baseType, std::type_index(typeid(Component)));
    // Collider is known to the registry as a base, but it cannot be created by name.
    EXPECT_THROW(registry.Create("Collider"), InvalidOperationError);
}

TEST(PhysicsTypesTest, FieldsLoadFromData) {
    RegisterPhysicsTypes();
    auto box = Load<BoxCollider>("BoxCollider", {{"center", {1, 2, 3}}, {"size", {4, 5, 6}}, {"isTrigger", true}});
    EXPECT_EQ(box->center, Vector3(1, 2, 3));
    EXPECT_EQ(box->size, Vector3(4, 5, 6));
    EXPECT_TRUE(box->isTrigger);

    auto capsule = Load<CapsuleCollider>("CapsuleCollider", {{"radius", 0.25}, {"height", 3}, {"direction", 2}});
    EXPECT_FLOAT_EQ(capsule->radius, 0.25f);
    EXPECT_EQ(capsule->direction, 2);

    auto controller = Load<CharacterController>("CharacterController", {{"detectCollisions", false}, {"height", 1.5}});
    EXPECT_FALSE(controller->detectCollisions);
    EXPECT_FLOAT_EQ(controller->height, 1.5f);
    // The data names no radius, so this is the default, kept as it was; angularDrag and
    // isKinematic below are checked the same way.
    EXPECT_FLOAT_EQ(controller->radius, 0.5f);

    auto body = Load<Rigidbody>("Rigidbody", {{"mass", 4}, {"drag", 2.5}, {"useGravity", false}});
    EXPECT_FLOAT_EQ(body->mass(), 4.0f);
    EXPECT_FLOAT_EQ(body->drag(), 2.5f);
    EXPECT_FLOAT_EQ(body->angularDrag(), 0.05f);
    EXPECT_FALSE(body->useGravity);
    EXPECT_FALSE(body->isKinematic);

    nlohmann::json out;
    auto writer = FieldVisitor::Writer(out, "out");
    body->VisitFields(writer);
    EXPECT_EQ(out["mass"], 4.0);
    // This field was absent from the input, yet the writer stores it with its current value.
    EXPECT_EQ(out["isKinematic"], false);
}

TEST(PhysicsTypesTest, ImpossibleValuesInDataAreFieldErrors) {
    RegisterPhysicsTypes();
    // Mass may not be zero, drag may not be negative, and a capsule's direction stops at 2, the
    // value loaded without error above.
    EXPECT_THROW(Load<Rigidbody>("Rigidbody", {{"mass", 0}}), FieldError);
    EXPECT_THROW(Load<Rigidbody>("Rigidbody", {{"drag", -1}}), FieldError);
    EXPECT_THROW(Load<Rigidbody>("Rigidbody", {{"angularDrag", "NaN"}}), FieldError);
    EXPECT_THROW(Load<CapsuleCollider>("CapsuleCollider", {{"direction", 3}}), FieldError);
}

}  // namespace
}  // namespace engine
