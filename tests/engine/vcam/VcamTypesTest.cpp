/*
 * Checks that the camera components can be made from their registered names and filled from JSON.
 * Load asks the registry for an object and passes a reader through its VisitFields; the last part
 * passes a writer through the same method to get JSON back. No engine or scene is needed, but each
 * test registers the types first, since the registry is shared state that it cannot assume to be
 * filled.
 */
#include "engine/vcam/VcamTypes.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <typeindex>

#include "engine/types/FieldVisitor.h"
#include "engine/types/TypeRegistry.h"
#include "engine/vcam/CameraBrain.h"
#include "engine/vcam/VirtualCamera.h"

namespace engine {
namespace {

// The caller owns the result, which is attached to no scene object. The type must be registered
// before the call, because the created object is used without a check. Fields missing from the
// data keep the values the constructor gave them.
template <class T>
std::unique_ptr<T> Load(const std::string& type, const nlohmann::json& data) {
    auto object = TypeRegistry::Instance().Create<T>(type);
    auto reader = FieldVisitor::Reader(data, "component '" + type + "'");
    object->VisitFields(reader);
    return object;
}

TEST(VcamTypesTest, BothKindsAreCreatedByName) {
    RegisterVcamTypes();
    // Registering twice must be harmless, since each test here registers the types for itself
    // within one process.
    RegisterVcamTypes();
    auto& registry = TypeRegistry::Instance();
    for (const char* name : {"vcam.VirtualCamera", "CameraBrain"}) {
        const TypeInfo* info = registry.Find(name);
        ASSERT_NE(info, nullptr) << name;
        EXPECT_EQ(info->baseType, std::type_index(typeid(Component))) << name;
    }
    EXPECT_NE(dynamic_cast<VirtualCamera*>(registry.Create("vcam.VirtualCamera").get()), nullptr);
    EXPECT_NE(dynamic_cast<CameraBrain*>(registry.Create("CameraBrain").get()), nullptr);
}

TEST(VcamTypesTest, FieldsLoadFromDataAndKeepTheirDefaultsOtherwise) {
    RegisterVcamTypes();
    // Body is given as a number, and 1 selects PositionComposer. Lens is given in part: the near
    // plane is left out and must keep its 0.3 while the two named fields change.
    auto vcam = Load<VirtualCamera>("vcam.VirtualCamera", {{"Priority", 8},
                                                           {"Body", 1},
                                                           {"FollowOffset", {0, 100, -75}},
                                                           {"CameraDistance", 42},
                                                           {"Damping", {0.5, 0, 1}},
                                                           {"Lens", {{"FieldOfView", 30}, {"FarClipPlane", 2000}}}});
    EXPECT_EQ(vcam->Priority(), 8);
    EXPECT_EQ(vcam->Body, VirtualCamera::BodyMode::PositionComposer);
    EXPECT_TRUE(vcam->FollowOffset.Equals({0, 100, -75}));
    EXPECT_FLOAT_EQ(vcam->CameraDistance, 42.0f);
    EXPECT_TRUE(vcam->Damping.Equals({0.5f, 0, 1}));
    EXPECT_FLOAT_EQ(vcam->Lens.FieldOfView, 30.0f);
    EXPECT_FLOAT_EQ(vcam->Lens.FarClipPlane, 2000.0f);
    EXPECT_FLOAT_EQ(vcam->Lens.NearClipPlane, 0.3f);
    EXPECT_EQ(vcam->Follow(), nullptr);

    auto brain = Load<CameraBrain>("CameraBrain", {{"DefaultBlend", {{"Style", 0}, {"Time", 0.5}}}, {"IgnoreTimeScale", true}});
    EXPECT_EQ(brain->DefaultBlend.Style, BlendStyle::Cut);
    EXPECT_FLOAT_EQ(brain->DefaultBlend.Time, 0.5f);
    EXPECT_TRUE(brain->IgnoreTimeScale);

    // An empty object sets nothing, so this shows the defaults: a 2 s EaseInOut in scaled time.
    auto defaults = Load<CameraBrain>("CameraBrain", nlohmann::json::object());
    EXPECT_EQ(defaults->DefaultBlend.Style, BlendStyle::EaseInOut);
    EXPECT_FLOAT_EQ(defaults->DefaultBlend.Time, 2.0f);
    EXPECT_FALSE(defaults->IgnoreTimeScale);

    nlohmann::json out;
    auto writer = FieldVisitor::Writer(out, "out");
    vcam->VisitFields(writer);
    EXPECT_EQ(out["Priority"], 8);
    EXPECT_EQ(out["Lens"]["FieldOfView"], 30.0);
    // A follow target that is not set is written as an explicit null.
    EXPECT_TRUE(out["Follow"].is_null());
}

}  // namespace
}  // namespace engine
