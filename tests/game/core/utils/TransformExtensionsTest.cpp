/*
 * Checks the helpers that search, walk and copy parts of the object hierarchy. The fixture builds
 * the small tree drawn below, and the tests compare the order and depth at which nodes are found,
 * mostly through their names. The last test places copies of an object on a circle and works out
 * their positions by hand. Many expectations depend on the order in which the children were
 * created.
 */
#include "game/core/utils/TransformExtensions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/object/Component.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/types/EngineTypes.h"
#include "game/core/utils/SceneComponentExtensions.h"

namespace lawn {
namespace {

using engine::SceneObject;
using engine::Transform;

// Has no data of its own; the searches find it by its type alone.
class Marker : public engine::Component {};

// root
// ├── A
// │   ├── A1
// │   └── A2
// └── B
//     └── B1
class TransformTreeTest : public ::testing::Test {
protected:
    // The order of creation is the order of the siblings, so moving a line here changes what the
    // searches and walks below should return.
    TransformTreeTest() {
        root = engine.sceneManager().GetActiveScene().CreateRoot("root");
        a = root->CreateChild("A");
        a1 = a->CreateChild("A1");
        a2 = a->CreateChild("A2");
        b = root->CreateChild("B");
        b1 = b->CreateChild("B1");
    }

    // The name is captured by value, so the returned matcher stays valid after the argument is
    // gone.
    static TransformExtensions::TransformMatch Named(std::string name) {
        return [name](Transform& t) { return t.sceneObject().name == name; };
    }
    static std::vector<std::string> NamesOf(const std::vector<Transform*>& transforms) {
        std::vector<std::string> names;
        for (Transform* t : transforms) names.push_back(t ? t->sceneObject().name : "null");
        return names;
    }

    engine::Engine engine;
    // Plain pointers to objects of the scene held by engine; nothing here deletes them.
    SceneObject *root, *a, *a1, *a2, *b, *b1;
};

using Names = std::vector<std::string>;

TEST_F(TransformTreeTest, Searches) {
    EXPECT_EQ(&TransformExtensions::GetRootTransform(a1->transform()), &root->transform());
    EXPECT_EQ(&TransformExtensions::GetRootTransform(root->transform()), &root->transform());

    // Matches names of one letter, which in this tree fits just the two direct children.
    auto anyName = [](Transform& t) { return t.sceneObject().name.size() == 1; };
    EXPECT_EQ(NamesOf(TransformExtensions::FindChildren(root->transform(), anyName)), (Names{"A", "B"}));
    EXPECT_EQ(TransformExtensions::FindChild(root->transform(), Named("B")), &b->transform());
    EXPECT_EQ(TransformExtensions::FindChild(root->transform(), Named("A1")), nullptr);  // not a direct child

    // Unlike FindChild, the recursive search also tests the transform it starts from.
    EXPECT_EQ(TransformExtensions::FindChildRecursive(root->transform(), Named("root")), &root->transform());
    EXPECT_EQ(TransformExtensions::FindChildRecursive(root->transform(), Named("B1")), &b1->transform());
    EXPECT_EQ(TransformExtensions::FindChildRecursive(root->transform(), Named("C")), nullptr);
    // Depth first: A's subtree before B.
    auto second = [](Transform& t) { return t.sceneObject().name.size() == 2; };
    EXPECT_EQ(TransformExtensions::FindChildRecursive(root->transform(), second), &a1->transform());
}

TEST_F(TransformTreeTest, WalksInBothOrders) {
    Names visited;
    auto record = [&](Transform& t) { visited.push_back(t.sceneObject().name); };
    TransformExtensions::ForEachChildRecursively(root->transform(), record);
    EXPECT_EQ(visited, (Names{"A", "A1", "A2", "B", "B1"}));
    visited.clear();
    // With true, children come before their parent, which suits work that must finish below a node
    // first. The starting transform is left out in both orders.
    TransformExtensions::ForEachChildRecursively(root->transform(), record, true);
    EXPECT_EQ(visited, (Names{"A1", "A2", "A", "B1", "B"}));
}

TEST_F(TransformTreeTest, PositionsAndTopChildComponents) {
    // A1 sits at (0, 2, 0) inside A, which is at (1, 0, 0), so the expected (1, 2, 0) shows that
    // world positions are returned. The result keeps the order of the input.
    a->transform().SetLocalPosition({1, 0, 0});
    a1->transform().SetLocalPosition({0, 2, 0});
    const std::vector<Transform*> transforms{&a1->transform(), &root->transform()};
    std::vector<engine::Vector3> positions = TransformExtensions::GetPositionsArray(transforms);
    ASSERT_EQ(positions.size(), 2u);
    EXPECT_EQ(positions[0], engine::Vector3(1, 2, 0));
    EXPECT_EQ(positions[1], engine::Vector3(0, 0, 0));

    EXPECT_EQ(TransformExtensions::GetComponentInTopChildren<Marker>(root->transform()), nullptr);
    b1->AddComponent<Marker>();
    EXPECT_EQ(TransformExtensions::GetComponentInTopChildren<Marker>(root->transform()), nullptr);  // too deep
    // B gets its marker before A does, yet A's is expected: the order of the children decides, not
    // the time of adding.
    Marker* onB = b->AddComponent<Marker>();
    Marker* onA = a->AddComponent<Marker>();
    EXPECT_EQ(TransformExtensions::GetComponentInTopChildren<Marker>(root->transform()), onA);

    // The root's own marker must not appear in the list, as only its direct children are searched.
    Marker* onRoot = root->AddComponent<Marker>();
    EXPECT_EQ(SceneComponentExtensions::GetComponentsInTopChildren<Marker>(*onRoot),
              (std::vector<Marker*>{onA, onB}));
    EXPECT_TRUE(SceneComponentExtensions::GetComponentsInTopChildren<Marker>(*onA).empty());
}

TEST_F(TransformTreeTest, InstantiateAroundPoint) {
    engine::RegisterEngineTypes();  // cloning builds components by their registered kinds
    engine::Scene& scene = engine.sceneManager().GetActiveScene();
    SceneObject* original = scene.CreateRoot("Coin");
    // The original is turned so that the check for an unrotated copy means something; a copy that
    // kept the rotation would be 45 degrees off.
    original->transform().SetRotation(engine::Quaternion::Euler(0, 45, 0));
    std::size_t before = scene.RootCount();
    // The centre is (1, 7, 1), the radius 2 and the count 4. The centre's height of 7 is ignored.
    SceneComponentExtensions::InstantiateAroundPoint(*original, {1, 7, 1}, 2, 4);
    std::vector<SceneObject*> roots = scene.Roots();
    ASSERT_EQ(roots.size(), before + 4);
    // 90, 180, 270 and 360 degrees, always at height 0.5.
    const engine::Vector3 expected[] = {{1, 0.5f, 3}, {-1, 0.5f, 1}, {1, 0.5f, -1}, {3, 0.5f, 1}};
    // New roots are appended, so the copies start at index before. Copy i stands at (i + 1) * 360
    // / 4 degrees, with the cosine on x and the sine on z: the first, at 90 degrees, is (1 + 0, 1
    // + 2) = (1, 3).
    for (std::size_t i = 0; i < 4; ++i) {
        Transform& copy = roots[before + i]->transform();
        EXPECT_EQ(copy.position(), expected[i]) << i;
        EXPECT_EQ(engine::Quaternion::Angle(copy.rotation(), engine::Quaternion::Identity()), 0.0f);
    }
    // A count of zero or less creates nothing and raises no error.
    SceneComponentExtensions::InstantiateAroundPoint(*original, {0, 0, 0}, 1, 0);
    SceneComponentExtensions::InstantiateAroundPoint(*original, {0, 0, 0}, 1, -3);
    EXPECT_EQ(scene.RootCount(), before + 4);
    SceneComponentExtensions::InstantiateAroundPoint(*original, {0, 0, 0}, 1, 3);
    EXPECT_EQ(scene.RootCount(), before + 7);
}

}  // namespace
}  // namespace lawn
