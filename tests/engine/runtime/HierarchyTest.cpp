/*
 * Checks how scene objects answer component lookups, and how sibling order, reparenting,
 * world-space setters and transform replacement act on the tree and its poses. The tests build
 * small trees in the fixture's active scene, change them through SceneObject and Transform, and
 * read the result back at once; a deferred Destroy is the exception and needs a Frame() to show.
 * Where callbacks matter, probes note them in the journal, which is emptied with Take() before the
 * step under test.
 */
#include <gtest/gtest.h>

#include "engine/object/Ref.h"
#include "tests/engine/runtime/RuntimeTestSupport.h"

namespace engine::testing {
namespace {

// The id tells instances apart in the expected lists, since lookups by base type hand back Marker
// pointers for both kinds.
struct Marker : Component {
    int id = 0;
};
// Derived so that a lookup for Marker has to find it too, while a lookup for SpecialMarker has to
// pass over plain Markers.
struct SpecialMarker : Marker {};

using HierarchyTest = RuntimeTest;

TEST_F(HierarchyTest, ComponentQueriesFollowDynamicTypesDepthFirstSelfFirst) {
    SceneObject* root = scene().CreateRoot("Root");
    SceneObject* a = root->CreateChild("A");
    SceneObject* a1 = a->CreateChild("A1");
    // Created inactive, so B and B1 below it drop out of searches that do not ask for inactive
    // objects.
    SceneObject* b = root->CreateChild("B", false);
    SceneObject* b1 = b->CreateChild("B1");
    // Components are added out of tree order, so the order of the results must come from the walk
    // and not from creation time.
    a1->AddComponent<Marker>()->id = 3;
    a->AddComponent<SpecialMarker>()->id = 2;
    b->AddComponent<Marker>()->id = 4;
    b1->AddComponent<Marker>()->id = 5;
    root->AddComponent<Marker>()->id = 1;
    root->AddComponent<SpecialMarker>()->id = 6;

    // With several matches on one object the first added wins: id 1 went on before id 6, though
    // both are Markers.
    EXPECT_EQ(root->GetComponent<Marker>()->id, 1);
    EXPECT_EQ(root->GetComponent<SpecialMarker>()->id, 6);
    EXPECT_EQ(root->GetComponents<Marker>().size(), 2u);
    EXPECT_EQ(root->GetComponent<Probe>(), nullptr);
    EXPECT_EQ(root->GetComponent<Transform>(), &root->transform());
    // Both directions start with the object itself: A answers with its own 2, not with A1's 3
    // below or the root's 1 above.
    EXPECT_EQ(a->GetComponentInChildren<Marker>()->id, 2);
    EXPECT_EQ(a->GetComponentInParent<Marker>()->id, 2);
    // A1 holds just a plain Marker, so the search climbs on, stops at A and does not reach the
    // root's 6.
    EXPECT_EQ(a1->GetComponentInParent<SpecialMarker>()->id, 2);
    // The starting object gets no exemption: B has a Marker of its own, yet being inactive it
    // yields null unless true is passed.
    EXPECT_EQ(b->GetComponentInChildren<Marker>(), nullptr);
    EXPECT_EQ(b->GetComponentInChildren<Marker>(true)->id, 4);

    auto ids = [](const std::vector<Marker*>& list) {
        std::vector<int> out;
        for (auto* m : list) out.push_back(m->id);
        return out;
    };
    // Depth first means A1's 3 comes straight after A's 2, before the walk turns to B.
    EXPECT_EQ(ids(root->GetComponentsInChildren<Marker>()), (std::vector<int>{1, 6, 2, 3}));
    EXPECT_EQ(ids(root->GetComponentsInChildren<Marker>(true)), (std::vector<int>{1, 6, 2, 3, 4, 5}));
    // The path is relative to the transform asked, so it leaves out "Root"; a missing step gives
    // null and does not throw.
    EXPECT_EQ(root->transform().Find("A/A1"), &a1->transform());
    EXPECT_EQ(root->transform().Find("A/Nope"), nullptr);
}

// Lookups are answered from a per-object list kept by type: it must follow every change of the
// object's components, also after a lookup of the same type has been answered.
TEST_F(HierarchyTest, ComponentQueriesFollowAddsDestroysAndTransformSwaps) {
    SceneObject* object = scene().CreateRoot("Object");
    // Asking before anything is added matters: an empty answer that was kept would hide the
    // component added next.
    EXPECT_EQ(object->GetComponent<Marker>(), nullptr);
    auto* first = object->AddComponent<Marker>();
    EXPECT_EQ(object->GetComponent<Marker>(), first);
    auto* second = object->AddComponent<SpecialMarker>();
    EXPECT_EQ(object->GetComponents<Marker>(), (std::vector<Marker*>{first, second}));
    DestroyImmediate(first);
    EXPECT_EQ(object->GetComponent<Marker>(), second);
    Destroy(second);
    EXPECT_EQ(object->GetComponent<Marker>(), second) << "a deferred destroy waits for the end of the frame";
    Frame();
    EXPECT_EQ(object->GetComponent<Marker>(), nullptr);
    Transform* plain = object->GetComponent<Transform>();
    // Transform was looked up just before, so a kept answer would still point at the replaced one.
    Transform* swapped = object->ReplaceTransform<Transform>();
    EXPECT_NE(swapped, plain);
    EXPECT_EQ(object->GetComponent<Transform>(), swapped);
}

TEST_F(HierarchyTest, SiblingOrderCanBeChanged) {
    SceneObject* root = scene().CreateRoot("Root");
    SceneObject* a = root->CreateChild("A");
    SceneObject* b = root->CreateChild("B");
    SceneObject* c = root->CreateChild("C");
    // The children go from A, B, C to C, A, B here, and to C, B, A once A is made last.
    c->transform().SetSiblingIndex(0);
    EXPECT_EQ(root->transform().GetChild(0), &c->transform());
    EXPECT_EQ(a->transform().GetSiblingIndex(), 1);
    a->transform().SetAsLastSibling();
    EXPECT_EQ(root->GetChild(2), a);
    EXPECT_EQ(root->GetChild(1), b);
    // Three children make 0 to 2 the valid indices, so 3 is the first one refused.
    EXPECT_THROW(root->transform().GetChild(3), ArgumentOutOfRangeError);
    // Roots have a sibling order as well, although they have no parent transform to keep it.
    scene().CreateRoot("Second")->transform().SetAsFirstSibling();
    EXPECT_EQ(scene().Roots().front()->name, "Second");
}

TEST_F(HierarchyTest, ReparentingKeepsTheWorldPoseAndRunsActivationCallbacks) {
    SceneObject* parent = scene().CreateRoot("Parent");
    parent->transform().SetLocalPosition({10.0f, 0.0f, 0.0f});
    parent->transform().SetLocalRotation(Quaternion::Euler(0.0f, 90.0f, 0.0f));
    parent->transform().SetLocalScale({2.0f, 2.0f, 2.0f});
    SceneObject* item = scene().CreateRoot("Item");
    item->transform().SetLocalPosition({10.0f, 0.0f, 4.0f});

    // By default the world pose is kept, so the local position, rotation and scale must all be
    // worked out anew against the parent.
    item->transform().SetParent(&parent->transform());
    EXPECT_EQ(item->parent(), parent);
    EXPECT_EQ(scene().RootCount(), 1u);
    EXPECT_TRUE(item->transform().position() == Vector3(10.0f, 0.0f, 4.0f));
    EXPECT_TRUE(item->transform().rotation() == Quaternion::Identity());
    EXPECT_TRUE(item->transform().lossyScale() == Vector3(1.0f, 1.0f, 1.0f));
    // Yaw 90 takes forward to right: the local offset is along -x, scaled by 1/2.
    EXPECT_TRUE(item->transform().localPosition() == Vector3(-2.0f, 0.0f, 0.0f));
    EXPECT_TRUE(parent->transform().InverseTransformPoint(parent->transform().TransformPoint({1, 2, 3})) ==
                Vector3(1.0f, 2.0f, 3.0f));

    // Passing false keeps the local values instead, so the old local offset (-2, 0, 0) now reads
    // as the world position.
    item->transform().SetParent(nullptr, false);
    EXPECT_TRUE(item->transform().position() == Vector3(-2.0f, 0.0f, 0.0f));
    EXPECT_EQ(scene().RootCount(), 2u);

    SceneObject* hidden = scene().CreateRoot("Hidden", false);
    AddProbe(item, "Item");
    journal.Take();
    // Item's own active flag stays on, but under an inactive parent it is no longer active in the
    // hierarchy, hence OnDisable.
    item->transform().SetParent(&hidden->transform());
    EXPECT_EQ(journal.Take(), (Lines{"Item.OnDisable"}));
    // Item is now a child of Hidden, so this would close a loop in the tree; making an object its
    // own parent is the shortest such loop.
    EXPECT_THROW(hidden->transform().SetParent(&item->transform()), InvalidOperationError);
    EXPECT_THROW(hidden->transform().SetParent(&hidden->transform()), InvalidOperationError);
}

TEST_F(HierarchyTest, WorldSettersAndMatrixAgreeWithTheChain) {
    SceneObject* root = scene().CreateRoot("Root");
    root->transform().SetLocalPosition({1.0f, 2.0f, 3.0f});
    root->transform().SetLocalRotation(Quaternion::Euler(30.0f, 45.0f, 0.0f));
    // The uneven scale together with the rotation makes the setters below undo the whole parent
    // chain, not just subtract a position.
    root->transform().SetLocalScale({1.0f, 2.0f, 1.0f});
    SceneObject* child = root->CreateChild("Child");
    child->transform().SetPosition({5.0f, 5.0f, 5.0f});
    EXPECT_TRUE(child->transform().position() == Vector3(5.0f, 5.0f, 5.0f));
    child->transform().SetRotation(Quaternion::Euler(0.0f, 10.0f, 0.0f));
    EXPECT_TRUE(child->transform().rotation() == Quaternion::Euler(0.0f, 10.0f, 0.0f));

    Vector3 local(0.5f, -1.0f, 2.0f);
    // The fourth component is 1 so that the matrix applies its translation, as is right for a
    // point.
    Vector4 viaMatrix = child->transform().localToWorldMatrix() * Vector4(local.x, local.y, local.z, 1.0f);
    EXPECT_TRUE(Vector3(viaMatrix.x, viaMatrix.y, viaMatrix.z) == child->transform().TransformPoint(local));
}

TEST_F(HierarchyTest, ReplacingTheTransformKeepsTheHierarchyAndLocalPose) {
    struct RectLike : Transform {};
    SceneObject* root = scene().CreateRoot("Root");
    SceneObject* child = root->CreateChild("Child");
    root->transform().SetLocalPosition({1.0f, 2.0f, 3.0f});
    Ref<Transform> old(&root->transform());
    RectLike* rect = root->ReplaceTransform<RectLike>();
    // The old transform is destroyed by the swap, so raw pointers to it must not be kept across
    // ReplaceTransform.
    EXPECT_FALSE(old);
    EXPECT_EQ(&root->transform(), rect);
    EXPECT_EQ(root->GetComponent<RectLike>(), rect);
    EXPECT_TRUE(rect->localPosition() == Vector3(1.0f, 2.0f, 3.0f));
    EXPECT_EQ(child->transform().parent(), rect);
    // An object has exactly one transform; another type comes in through ReplaceTransform, not by
    // adding a second.
    EXPECT_THROW(root->AddComponent<Transform>(), InvalidOperationError);
}

}  // namespace
}  // namespace engine::testing
