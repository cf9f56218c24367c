/*
 * Casts rays and spheres into small scenes and checks which collider is hit, how far away, and
 * with what point and normal. Most tests use a fixture whose engine holds one scene, and place
 * colliders along the z axis in front of a shared ray from the origin. A row of three colliders
 * serves the tests for layer masks, distance limits and changes to the scene between casts.
 * Expected distances follow from each shape's position and size, so moving or resizing a collider
 * means working them out again.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "tests/engine/physics/PhysicsTestSupport.h"

namespace engine {
namespace {

using testing::PhysicsFixture;

const Ray kForward({0, 0, 0}, {0, 0, 1});

std::string NameOf(const RaycastHit& hit) { return hit.collider ? hit.collider->sceneObject().name : "none"; }

// Three colliders in a row along +z: a box (layer 0), a box (layer 3) and a sphere (layer 0).
class RowFixture : public PhysicsFixture {
protected:
    // The front faces lie at 5 - 0.5 = 4.5, 10 - 1 = 9 and 15 - 1 = 14. The order of creation
    // matters too, since tests take the first root of the scene to be the near box.
    RowFixture() {
        Add<BoxCollider>("near", {0, 0, 5}, 0);
        Add<BoxCollider>("far", {0, 0, 10}, 3)->size = {2, 2, 2};
        Add<SphereCollider>("ball", {0, 0, 15}, 0)->radius = 1.0f;
    }

    // The name and distance of the closest hit, or "none".
    std::string Cast(int mask, float maxDistance = Mathf::Infinity) {
        RaycastHit hit;
        if (!Physics::Raycast(kForward, hit, maxDistance, mask)) return "none";
        // Cutting to four characters turns 4.500000 into 4.50 and 14.000000 into 14.0, which is
        // why the expected texts differ in decimals.
        return NameOf(hit) + " " + std::to_string(hit.distance).substr(0, 4);
    }
};

struct MaskCase {
    const char* name;
    int mask;
    float maxDistance;
    const char* expected;
};

class RaycastMaskTest : public RowFixture, public ::testing::WithParamInterface<MaskCase> {};

TEST_P(RaycastMaskTest, ClosestHitOnTheMaskedLayers) {
    EXPECT_EQ(Cast(GetParam().mask, GetParam().maxDistance), GetParam().expected);
}

// The distance limit is inclusive: 4.5 reaches the near box and 4.4 does not. A negative or NaN
// limit hits nothing.
const MaskCase kMasks[] = {
    {"AllLayers", Physics::kAllLayers, Mathf::Infinity, "near 4.50"},
    {"DefaultLayers", Physics::kDefaultRaycastLayers, Mathf::Infinity, "near 4.50"},
    {"OnlyLayerThree", 1 << 3, Mathf::Infinity, "far 9.00"},
    {"MaskedOneBeyondTheLimit", 1 << 3, 8.9f, "none"},
    {"NoLayerInMask", 1 << 5, Mathf::Infinity, "none"},
    {"EmptyMask", 0, Mathf::Infinity, "none"},
    {"ShortOfTheFirst", Physics::kAllLayers, 4.4f, "none"},
    {"ExactlyAtTheFirst", Physics::kAllLayers, 4.5f, "near 4.50"},
    {"NegativeDistance", Physics::kAllLayers, -1.0f, "none"},
    {"NaNDistance", Physics::kAllLayers, std::nanf(""), "none"},
};

// The case name becomes part of the test name, so it must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Masks, RaycastMaskTest, ::testing::ValuesIn(kMasks),
                         [](const ::testing::TestParamInfo<MaskCase>& info) { return std::string(info.param.name); });

TEST_F(RowFixture, HitCarriesPointNormalAndCollider) {
    RaycastHit hit;
    // The ray is shifted but still within the half unit of the box, so the point keeps the shift
    // and the normal faces back along the ray.
    ASSERT_TRUE(Physics::Raycast(Ray({0.2f, 0.1f, 0}, {0, 0, 1}), hit));
    EXPECT_EQ(NameOf(hit), "near");
    EXPECT_EQ(hit.point, Vector3(0.2f, 0.1f, 4.5f));
    EXPECT_EQ(hit.normal, Vector3(0, 0, -1));
    EXPECT_EQ(hit.transform(), &hit.collider->transform());
}

TEST_F(RowFixture, InactiveDisabledAndDestroyedCollidersAreIgnored) {
    SceneObject* near = scene.Roots()[0];
    near->SetActive(false);
    // Layer 0 leaves out the far box, so the ball is next in line once the near box is gone.
    EXPECT_EQ(Cast(1 << 0), "ball 14.0");
    near->SetActive(true);
    EXPECT_EQ(Cast(1 << 0), "near 4.50");

    near->GetComponent<BoxCollider>()->SetEnabled(false);
    EXPECT_EQ(Cast(1 << 0), "ball 14.0");
    near->GetComponent<BoxCollider>()->SetEnabled(true);

    DestroyImmediate(near);
    EXPECT_EQ(Cast(Physics::kAllLayers), "far 9.00");
    // Moving a collider is seen by the next cast.
    scene.Roots()[0]->transform().SetPosition({0, 0, 20});
    // The far box, now the first root, has its front at 19, behind the ball's 14.
    EXPECT_EQ(Cast(Physics::kAllLayers), "ball 14.0");
}

TEST_F(RowFixture, LayerChangeIsSeenAtOnce) {
    scene.Roots()[0]->layer = 3;
    EXPECT_EQ(Cast(1 << 0), "ball 14.0");
    EXPECT_EQ(Cast(1 << 3), "near 4.50");
}

TEST_F(RowFixture, RaycastAllListsEachColliderNearestFirst) {
    std::vector<std::string> names;
    for (const RaycastHit& hit : Physics::RaycastAll(kForward)) names.push_back(NameOf(hit));
    EXPECT_EQ(names, (std::vector<std::string>{"near", "far", "ball"}));
    // On layer 0 the near box is in reach at 4.5, while the ball at 14 lies past the limit.
    EXPECT_EQ(Physics::RaycastAll(kForward, 9.5f, 1 << 0).size(), 1u);
}

TEST_F(PhysicsFixture, CastStartingInsideAColliderFindsTheNextOne) {
    // This box reaches from -2 to 2 on each axis and so contains the start of the cast, which must
    // not count as a hit.
    Add<BoxCollider>("around", {0, 0, 0})->size = {4, 4, 4};
    Add<BoxCollider>("ahead", {0, 0, 8});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(kForward, hit));
    EXPECT_EQ(NameOf(hit), "ahead");
    ASSERT_TRUE(Physics::SphereCast(kForward, 1.0f, hit));
    EXPECT_EQ(NameOf(hit), "ahead");
}

TEST_F(PhysicsFixture, SphereCastReachesWhatTheRayPasses) {
    Add<BoxCollider>("beside", {1.2f, 0, 5});
    RaycastHit hit;
    EXPECT_FALSE(Physics::Raycast(kForward, hit));
    ASSERT_TRUE(Physics::SphereCast(kForward, 1.0f, hit));
    EXPECT_EQ(NameOf(hit), "beside");
    // The box begins at x = 0.7, so a sphere of radius 1 centred on the ray meets its edge while
    // still sqrt(1 - 0.49) = 0.714 short of the front face, at a distance of about 3.786. The
    // normal points from that edge to the sphere's centre.
    const float gap = std::sqrt(1.0f - 0.49f);
    EXPECT_NEAR(hit.distance, 4.5f - gap, 1e-5f);
    EXPECT_EQ(hit.point, Vector3(0.7f, 0, 4.5f));
    EXPECT_EQ(hit.normal, Vector3(-0.7f, 0, -gap));
    // A radius of 0.6 stays short of the edge at 0.7. A negative radius throws instead of counting
    // as a miss.
    EXPECT_FALSE(Physics::SphereCast(kForward, 0.6f, hit));
    EXPECT_THROW(Physics::SphereCast(kForward, -1.0f, hit), ArgumentOutOfRangeError);
}

TEST_F(PhysicsFixture, BoxesTurnAndScaleWithTheirObject) {
    auto* box = Add<BoxCollider>("turned", {0, 0, 10});
    box->transform().SetEulerAngles({0, 45, 0});
    box->transform().SetLocalScale({2, 2, 2});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(kForward, hit));
    // Scaled by 2 the box has a half side of 1, and turned by 45 degrees its corner faces the ray,
    // so the hit comes at 10 - 1.414 = 8.586. The height is not affected by the turn.
    EXPECT_NEAR(hit.distance, 10.0f - std::sqrt(2.0f), 1e-4f);
    EXPECT_NEAR(box->bounds().extents.x, std::sqrt(2.0f), 1e-5f);
    EXPECT_NEAR(box->bounds().extents.y, 1.0f, 1e-6f);
    // Past the corner of the unturned box, but inside the turned one.
    ASSERT_TRUE(Physics::Raycast(Ray({1.2f, 0, 0}, {0, 0, 1}), hit));
    // On the slanted face each unit of x puts the hit one unit further away, so x = 1.2 gives
    // 9.786.
    EXPECT_NEAR(hit.distance, 10.0f - std::sqrt(2.0f) + 1.2f, 1e-4f);
    EXPECT_EQ(hit.normal, Vector3(std::sqrt(0.5f), 0, -std::sqrt(0.5f)));
}

TEST_F(PhysicsFixture, TriggersAreHitUnlessIgnored) {
    Add<SphereCollider>("trigger", {0, 0, 3})->isTrigger = true;
    Add<SphereCollider>("solid", {0, 0, 6});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(kForward, hit));
    EXPECT_EQ(NameOf(hit), "trigger");
    // Triggers count as hits by default; a caller has to ask for them to be left out.
    ASSERT_TRUE(Physics::Raycast(kForward, hit, Mathf::Infinity, Physics::kAllLayers, QueryTriggerInteraction::Ignore));
    EXPECT_EQ(NameOf(hit), "solid");
}

TEST_F(PhysicsFixture, CapsulesAndCharacterControllersAreHit) {
    auto* lying = Add<CapsuleCollider>("lying", {0, 0, 5});
    lying->direction = 0;  // along x: the ray meets its side, radius 0.5
    auto* walker = Add<CharacterController>("walker", {0, 1, 0});
    walker->transform().SetEulerAngles({90, 0, 0});  // stays upright: from y 0 to 2
    RaycastHit hit;
    // The walker's side is half a unit in front of its axis, so the ray from z = -5 hits at 4.5,
    // inside the limit of 5.
    ASSERT_TRUE(Physics::Raycast(Ray({0, 1, -5}, {0, 0, 1}), hit, 5.0f));
    EXPECT_EQ(NameOf(hit), "walker");
    EXPECT_NEAR(hit.distance, 4.5f, 1e-5f);
    ASSERT_TRUE(Physics::Raycast(Ray({0, 10, 0}, {0, -1, 0}), hit));
    // The top is at y = 2 despite the rotation, so a ray from 10 travels 8.
    EXPECT_NEAR(hit.distance, 8.0f, 1e-5f);
    ASSERT_TRUE(Physics::Raycast(Ray({0.3f, 3, 5}, {0, -1, 0}), hit));
    EXPECT_EQ(NameOf(hit), "lying");
    // The capsule lies at y = 0 with radius 0.5, so its top is 2.5 below the start at y = 3.
    EXPECT_NEAR(hit.distance, 2.5f, 1e-5f);
    EXPECT_EQ(lying->bounds().Size(), Vector3(2, 1, 1));
}

TEST_F(PhysicsFixture, LayerMasksCoverAllThirtyTwoLayers) {
    Add<SphereCollider>("top", {0, 0, 3}, 31);
    // Layer 40 has no bit in a 32 bit mask, so this ball is not found even with the mask for all
    // layers, and the count below stays at 1.
    Add<SphereCollider>("odd", {0, 0, 6}, 40);
    RaycastHit hit;
    // Layer 31 is the top bit, which makes the mask a negative int; it must still select the
    // layer.
    ASSERT_TRUE(Physics::Raycast(kForward, hit, Mathf::Infinity, 1 << 31));
    EXPECT_EQ(NameOf(hit), "top");
    EXPECT_EQ(Physics::RaycastAll(kForward, Mathf::Infinity, Physics::kAllLayers).size(), 1u);
    EXPECT_FALSE(Physics::InLayerMask(-1, Physics::kAllLayers));
    EXPECT_FALSE(Physics::InLayerMask(2, Physics::kDefaultRaycastLayers));
}

TEST_F(PhysicsFixture, DegenerateRaysMiss) {
    Add<SphereCollider>("ball", {0, 0, 3});
    Ray still;
    still.direction = Vector3::Zero();
    RaycastHit hit;
    EXPECT_FALSE(Physics::Raycast(still, hit));
    Ray lost;
    lost.origin = {std::nanf(""), 0, 0};
    EXPECT_FALSE(Physics::Raycast(lost, hit));
    Ray unnormalised;
    // The direction has length 4, yet the distance must come out in world units: 3 - 0.5 = 2.5,
    // not 2.5 / 4.
    unnormalised.direction = {0, 0, 4};
    ASSERT_TRUE(Physics::Raycast(unnormalised, hit));
    EXPECT_NEAR(hit.distance, 2.5f, 1e-6f);
}

// No fixture is used here, so no engine exists. Reading falls back to misses and defaults, while
// changing a setting throws because there is nothing to hold it.
TEST(PhysicsWithoutEngine, QueriesMissAndSettingsKeepTheirDefaults) {
    RaycastHit hit;
    EXPECT_FALSE(Physics::Raycast(kForward, hit));
    EXPECT_TRUE(Physics::RaycastAll(kForward).empty());
    EXPECT_EQ(Physics::gravity(), Physics::kDefaultGravity);
    EXPECT_THROW(Physics::SetGroundHeight(1.0f), InvalidOperationError);
}

}  // namespace
}  // namespace engine
