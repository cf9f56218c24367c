/*
 * Covers the way from scene objects to a live mesh: NavMeshSource components describe boxes,
 * NavMeshSurface gathers them and builds, and the mesh can be queried and walked while the surface
 * is enabled. The fixture lays out a ground slab with a building on it, and its tests switch the
 * surface or the building off and watch what queries and an agent make of it. Two smaller tests
 * check the geometry of a single box and the creation of the components by name.
 */
#include <gtest/gtest.h>

#include "engine/math/Quaternion.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshData.h"
#include "engine/nav/NavMeshSource.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/nav/NavTypes.h"
#include "engine/types/TypeRegistry.h"
#include "tests/engine/nav/NavTestSupport.h"

namespace engine::testing {
namespace {

// A city block: 30 x 30 ground slab (top at y = 0) and a 6 x 6 building in its middle.
class NavMeshSurfaceTest : public ::testing::Test {
protected:
    // The position is the centre of the box: the ground at y = -0.5 with height 1 has its top at
    // 0.
    NavMeshSource* AddBox(const char* name, Vector3 position, Vector3 size, bool walkable) {
        SceneObject* object = scene.CreateRoot(name);
        object->transform().SetPosition(position);
        auto* source = object->AddComponent<NavMeshSource>();
        source->size = size;
        source->walkable = walkable;
        return source;
    }

    void SetUp() override {
        AddBox("Ground", {15, -0.5f, 15}, {30, 1, 30}, true);
        building = AddBox("Building", {15, 4, 15}, {6, 8, 6}, false);
        // Comes last because the surface builds its mesh without an explicit call, and the sources
        // must exist by then.
        surface = scene.CreateRoot("Navigation")->AddComponent<NavMeshSurface>();
    }

    // Must be declared before scene, whose initializer uses it; members are initialized in order
    // of declaration.
    Engine engine;
    LogCapture log;
    Scene& scene = engine.sceneManager().LoadScene("city");
    NavMeshSource* building = nullptr;
    NavMeshSurface* surface = nullptr;
};

TEST_F(NavMeshSurfaceTest, BuildsFromTheScenesSourcesAndShowsTheMeshWhileLive) {
    ASSERT_TRUE(surface->navMeshData());
    NavMeshHit hit;
    ASSERT_TRUE(NavMesh::SamplePosition({15, 0, 15}, 1024, hit));
    // The building reaches 3 units from its centre, and the agent radius adds 0.5.
    EXPECT_GE(hit.distance, 3.5f);  // out of the footprint and the agent radius beyond
    EXPECT_NEAR(hit.position.y, 0.0f, 1e-4f);

    SceneObject* object = scene.CreateRoot("Mower");
    object->transform().SetPosition({15, 0, 5});
    auto* agent = object->AddComponent<NavMeshAgent>();
    agent->speed = 5.0f;
    ASSERT_TRUE(agent->SetDestination({15, 0, 25}));
    std::vector<Vector3> corners = agent->RemainingCorners();
    // RemainingCorners leaves out the agent's position, so it is put in front to have the first
    // leg checked as well.
    corners.insert(corners.begin(), agent->transform().position());
    for (std::size_t i = 1; i < corners.size(); ++i)
        for (int s = 0; s <= 100; ++s) {
            Vector3 p = Vector3::LerpUnclamped(corners[i - 1], corners[i], s / 100.0f);
            EXPECT_FALSE(p.x > 12 && p.x < 18 && p.z > 12 && p.z < 18) << "through the building";
        }

    // Disabling hides the mesh from queries and agents at once; enabling shows it again and puts
    // the agent back without a frame in between.
    surface->SetEnabled(false);
    EXPECT_FALSE(NavMesh::SamplePosition({15, 0, 15}, 1024, hit));
    EXPECT_FALSE(agent->isOnNavMesh());
    surface->SetEnabled(true);
    EXPECT_TRUE(agent->isOnNavMesh());
}

TEST_F(NavMeshSurfaceTest, RebuildOnALiveSurfaceTakesOverAndAgentsCarryOn) {
    SceneObject* object = scene.CreateRoot("Mower");
    object->transform().SetPosition({15, 0, 5});
    auto* agent = object->AddComponent<NavMeshAgent>();
    agent->speed = 5.0f;
    ASSERT_TRUE(agent->SetDestination({15, 0, 25}));
    // At speed 5 this is about 0.8 units, so the rebuild meets an agent that is on its way around
    // the building.
    engine.RunFrames(10);

    // The building goes: the straight line is open now.
    building->SetEnabled(false);
    surface->BuildNavMesh();
    EXPECT_TRUE(agent->isOnNavMesh());
    // The agent plans again by itself: SetDestination isn't called a second time.
    ASSERT_TRUE(agent->hasPath());
    EXPECT_EQ(agent->RemainingCorners().size(), 1u);  // straight to the end
    NavMeshHit hit;
    ASSERT_TRUE(NavMesh::SamplePosition({15, 0, 15}, 1024, hit));
    // The building's centre is now part of the walkable surface.
    EXPECT_EQ(hit.distance, 0.0f);

    // Up to 1000 frames allow some 83 units for a walk of about 20, so the limit only ends a run
    // that has gone wrong.
    for (int frame = 0; frame < 1000 && agent->remainingDistance() >= 0.05f; ++frame) engine.Frame(1.0 / 60.0);
    EXPECT_TRUE(agent->transform().position().Equals(agent->destination()));
    EXPECT_NEAR(agent->destination().z, 25.0f, 1e-4f);
}

TEST(NavMeshSourceTest, BoxFacesOutwardInWorldSpace) {
    Engine engine;
    Scene& scene = engine.sceneManager().LoadScene("s");
    SceneObject* object = scene.CreateRoot("Slab");
    object->transform().SetPosition({1, 2, 3});
    object->transform().SetRotation(Quaternion::Euler(0, 90, 0));
    object->transform().SetLocalScale({-1, 1, 1});  // a mirror must not turn the faces inward
    auto* source = object->AddComponent<NavMeshSource>();
    source->size = {4, 2, 4};
    NavMeshBuildSource built = source->BuildSource();
    // A box has 8 corners and 6 faces of two triangles each, which makes 12 * 3 = 36 indices.
    ASSERT_EQ(built.vertices.size(), 8u);
    ASSERT_EQ(built.indices.size(), 36u);
    Vector3 centre(1, 2, 3);
    int up = 0;
    for (std::size_t i = 0; i < built.indices.size(); i += 3) {
        Vector3 a = built.vertices[built.indices[i]], b = built.vertices[built.indices[i + 1]],
                c = built.vertices[built.indices[i + 2]];
        // The normal follows from the order of the corners. A face looks outward when the normal
        // points the same way as the line from the box's centre to the middle of the triangle.
        Vector3 normal = Vector3::Cross(b - a, c - a);
        EXPECT_GT(Vector3::Dot(normal, (a + b + c) / 3.0f - centre), 0.0f);
        if (normal.y > 0.0f) {
            ++up;
            // The top lies at the centre's height plus half the box's: 2 + 1 = 3.
            EXPECT_NEAR(a.y, 3.0f, 1e-5f);
        }
    }
    // Only the two triangles of the top may face up.
    EXPECT_EQ(up, 2);
}

TEST(NavTypesTest, ComponentsAreCreatedByName) {
    // The types have to be registered before the registry can create them by name.
    RegisterNavTypes();
    auto& registry = TypeRegistry::Instance();
    EXPECT_NE(registry.Create<NavMeshAgent>("NavMeshAgent"), nullptr);
    EXPECT_NE(registry.Create<NavMeshSurface>("NavMeshSurface"), nullptr);
    EXPECT_NE(registry.Create<NavMeshSource>("NavMeshSource"), nullptr);
}

}  // namespace
}  // namespace engine::testing
