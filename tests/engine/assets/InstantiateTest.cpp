/*
 * Exercises cloning of object trees and single components, taking sources both from templates
 * loaded out of asset files and from objects built by hand in a live scene. The fixture loads the
 * scene in which parentless clones appear. The test components write their Awake and OnEnable
 * calls to a shared journal, so the tests can tell not only what a clone contains but also when it
 * woke and which fields it saw at that moment. Most checks compare pointers, because the central
 * rule is that a reference inside the cloned tree moves to the copy while one leading outside
 * stays as it was.
 */
#include "engine/assets/Instantiate.h"

#include <gtest/gtest.h>

#include "AssetTestSupport.h"
#include "engine/assets/AssetLoader.h"
#include "engine/core/Errors.h"
#include "engine/log/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

namespace engine::testing {
namespace {

class InstantiateTest : public ::testing::Test {
protected:
    InstantiateTest() {
        // The component kinds have to be known before data is loaded or objects are cloned; the
        // last test shows that cloning a tree with an unregistered kind throws.
        RegisterTestTypes();
        // The journal is shared between tests, so entries left by an earlier one would upset the
        // exact comparisons made here.
        Journal().clear();
        scene = &engine.sceneManager().LoadScene("Level");
    }

    LogCapture log;
    Engine engine;
    // Must be declared before the loader, which is constructed from it. Members are built in this
    // order and destroyed in reverse, so the database also outlives the loader.
    AssetDatabase database{FixturesRoot()};
    AssetLoader loader{database};
    Scene* scene = nullptr;
};

TEST_F(InstantiateTest, TemplateIsADormantTreeBuiltFromItsData) {
    AsyncLoad load = loader.LoadSync("templates/Worker");
    auto* worker = load.ResultAs<SceneObject>();
    ASSERT_NE(worker, nullptr) << load.Error();
    EXPECT_EQ(worker->name, "Worker");
    // A template keeps its own active flag while counting as inactive in the hierarchy. That is
    // why loading it wakes nothing and the journal stays empty.
    EXPECT_TRUE(worker->activeSelf());
    EXPECT_FALSE(worker->activeInHierarchy());
    EXPECT_TRUE(Journal().empty());

    const Transform& transform = worker->transform();
    EXPECT_TRUE(transform.localPosition().Equals(Vector3(1, 2, 3)));
    EXPECT_TRUE(transform.localScale().Equals(Vector3(2, 2, 2)));
    EXPECT_NEAR(transform.localEulerAngles().y, 90.0f, 1e-3f);

    ASSERT_EQ(worker->ChildCount(), 1u);
    SceneObject* wheel = worker->GetChild(0);
    EXPECT_EQ(wheel->layer, 3);
    EXPECT_FALSE(wheel->activeSelf());

    auto* linker = worker->GetComponent<Linker>();
    ASSERT_NE(linker, nullptr);
    EXPECT_FALSE(linker->enabled());
    EXPECT_EQ(linker->speed, 4.5f);
    EXPECT_EQ(linker->object.Get(), worker);
    EXPECT_EQ(linker->recorder.Get(), wheel->GetComponent<Recorder>());
    EXPECT_EQ(linker->transformRef.Get(), &wheel->transform());
    ASSERT_EQ(linker->many.size(), 2u);
    EXPECT_EQ(linker->many[0].Get(), worker->GetComponent<Recorder>());
    // An entry that resolves to nothing still takes its place in the list, so the size stays 2 and
    // later entries would not shift.
    EXPECT_EQ(linker->many[1].Get(), nullptr);
    EXPECT_EQ(worker->GetComponent<Recorder>()->target.Get(), wheel);

    // The config it points at is loaded for it and stays loaded as long as the template.
    ASSERT_NE(linker->config, nullptr);
    EXPECT_EQ(linker->config->name, "game");
    EXPECT_EQ(loader.ReferenceCount("configs/game"), 1);
    loader.Release(load);
    EXPECT_FALSE(loader.IsLoaded("configs/game"));
}

// What the game's provider does: deactivate the template, clone, (inject,) activate the clone as
// the template was, restore the template.
TEST_F(InstantiateTest, CloneOfADeactivatedTemplateWaitsForItsActivation) {
    auto* worker = loader.LoadSync("templates/Worker").ResultAs<SceneObject>();
    ASSERT_NE(worker, nullptr);
    // The flag is saved because the clone copies whatever activeSelf the template has at that
    // moment. It is needed twice afterwards, once for the clone and once to put the template back.
    bool wasActive = worker->activeSelf();
    // Without this the clone would be active as soon as it is built, and its Awake would run
    // before the caller could finish setting it up.
    worker->SetActive(false);
    SceneObject* clone = Instantiate(*worker);
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(clone->scene(), scene);
    EXPECT_FALSE(clone->activeSelf());
    EXPECT_TRUE(Journal().empty());

    auto* cloneLinker = clone->GetComponent<Linker>();
    SceneObject* cloneWheel = clone->GetChild(0);
    EXPECT_EQ(cloneLinker->object.Get(), clone);
    EXPECT_EQ(cloneLinker->recorder.Get(), cloneWheel->GetComponent<Recorder>());
    EXPECT_EQ(cloneLinker->transformRef.Get(), &cloneWheel->transform());
    EXPECT_FALSE(cloneLinker->enabled());
    EXPECT_FALSE(cloneWheel->activeSelf());
    // The config is an asset and not part of the tree, so both linkers point at the same one
    // instead of the clone getting a copy.
    EXPECT_EQ(cloneLinker->config, worker->GetComponent<Linker>()->config);

    // This is the step that wakes the clone. The same call on the template only sets its own flag,
    // since it stays inactive in the hierarchy, and so the journal holds one set of entries and
    // not two.
    clone->SetActive(wasActive);
    worker->SetActive(wasActive);
    EXPECT_TRUE(worker->activeSelf());
    EXPECT_FALSE(worker->activeInHierarchy());
    // Fields are in place before Awake; the inactive wheel and the disabled linker stay quiet.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"worker.Awake->Wheel", "worker.OnEnable"}));

    // Writing to the clone must not reach the template, or every later clone would start from the
    // changed value.
    cloneLinker->speed = 99.0f;
    EXPECT_EQ(worker->GetComponent<Linker>()->speed, 4.5f);
}

TEST_F(InstantiateTest, ReferencesInsideTheTreeAreRemappedAndOutsideOnesKept) {
    SceneObject* outside = scene->CreateRoot("Outside");
    auto* outsideRecorder = outside->AddComponent<Recorder>();
    outsideRecorder->tag = "outside";

    SceneObject* original = scene->CreateRoot("Original");
    SceneObject* child = original->CreateChild("Child");
    auto* childRecorder = child->AddComponent<Recorder>();
    childRecorder->tag = "child";
    // A reference held inside the tree that leads out of it; the clone's recorder must still point
    // at the same outside object.
    childRecorder->target = Ref<SceneObject>(outside);
    auto* linker = original->AddComponent<Linker>();
    linker->object = Ref<SceneObject>(outside);
    linker->recorder = Ref<Recorder>(childRecorder);
    linker->transformRef = Ref<Transform>(&outside->transform());
    // A plain pointer to the component itself. It has to be remapped like the Ref fields,
    // otherwise the clone would point back into the original.
    linker->raw = linker;
    // The list mixes an inside component, an outside one and an inside transform, so each element
    // must be remapped or kept on its own merits.
    linker->many = {Ref<Component>(childRecorder), Ref<Component>(outsideRecorder), Ref<Component>(&child->transform())};
    linker->asset = AssetReference("templates/Worker");
    // Drops whatever the set-up journalled, leaving only the calls made by the clone.
    Journal().clear();

    SceneObject* clone = Instantiate(*original);
    ASSERT_NE(clone, nullptr);
    auto* cloneLinker = clone->GetComponent<Linker>();
    SceneObject* cloneChild = clone->GetChild(0);
    auto* cloneRecorder = cloneChild->GetComponent<Recorder>();
    ASSERT_NE(cloneLinker, linker);
    EXPECT_EQ(cloneLinker->object.Get(), outside);
    EXPECT_EQ(cloneLinker->transformRef.Get(), &outside->transform());
    EXPECT_EQ(cloneLinker->recorder.Get(), cloneRecorder);
    EXPECT_EQ(cloneLinker->raw, cloneLinker);
    ASSERT_EQ(cloneLinker->many.size(), 3u);
    EXPECT_EQ(cloneLinker->many[0].Get(), cloneRecorder);
    EXPECT_EQ(cloneLinker->many[1].Get(), outsideRecorder);
    EXPECT_EQ(cloneLinker->many[2].Get(), &cloneChild->transform());
    EXPECT_EQ(cloneLinker->asset.id, "templates/Worker");
    EXPECT_EQ(cloneRecorder->target.Get(), outside);
    EXPECT_EQ(cloneRecorder->tag, "child");
    // Built inactive, activated once whole: Awake already sees the loaded fields.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"child.Awake->Outside", "child.OnEnable"}));
    // Remapping works on the copy alone, so the original's references must still lead to its own
    // child.
    EXPECT_EQ(linker->recorder.Get(), childRecorder);
}

TEST_F(InstantiateTest, ACloneOfAComponentIsItsCounterpart) {
    SceneObject* original = scene->CreateRoot("Original");
    auto* linker = original->AddComponent<Linker>();
    linker->speed = 7.0f;
    // Cloning a component copies the whole object it sits on and returns the matching component of
    // the copy. Having no parent, that copy becomes the last root of the scene.
    Linker* clone = Instantiate(*linker);
    ASSERT_NE(clone, nullptr);
    EXPECT_NE(clone, linker);
    EXPECT_EQ(clone->speed, 7.0f);
    EXPECT_EQ(&clone->sceneObject(), scene->Roots().back());
}

TEST_F(InstantiateTest, ParentAndWorldPositionStays) {
    SceneObject* oldParent = scene->CreateRoot("OldParent");
    oldParent->transform().SetLocalPosition({0, 5, 0});
    SceneObject* original = oldParent->CreateChild("Original");
    original->transform().SetLocalPosition({1, 0, 0});
    SceneObject* newParent = scene->CreateRoot("NewParent");
    newParent->transform().SetLocalPosition({10, 0, 0});

    // With true the world position is kept. The original stands at (0,5,0) + (1,0,0) = (1,5,0),
    // and the clone stays there although its new parent is at (10,0,0).
    SceneObject* kept = Instantiate(*original, &newParent->transform(), true);
    EXPECT_EQ(kept->parent(), newParent);
    EXPECT_TRUE(kept->transform().position() == Vector3(1, 5, 0));

    // With false the local position is kept, so (1,0,0) under a parent at (10,0,0) gives the world
    // position (11,0,0).
    SceneObject* local = Instantiate(*original, &newParent->transform(), false);
    EXPECT_EQ(local->parent(), newParent);
    EXPECT_TRUE(local->transform().localPosition() == Vector3(1, 0, 0));
    EXPECT_TRUE(local->transform().position() == Vector3(11, 0, 0));
    EXPECT_EQ(newParent->ChildCount(), 2u);
}

TEST_F(InstantiateTest, DerivedTransformKindsAndTheirFieldsAreBuiltAndCloned) {
    TempContent content;
    // The "$ref" names an object by its local id, but the field holds a transform. It therefore
    // resolves to that object's transform, here the derived kind named in the data.
    content.Write("panel.json", R"({"type": "Template", "root": {"name": "Panel", "id": "panel",
        "transform": {"type": "TestRectTransform", "position": [1, 2, 3], "anchor": [0, 1]},
        "components": [{"type": "TestLinker", "fields": {"transform": {"$ref": "panel"}}}]}})");
    AssetDatabase tempDatabase(content.Root());
    AssetLoader tempLoader(tempDatabase);
    AsyncLoad load = tempLoader.LoadSync("panel");
    auto* panel = load.ResultAs<SceneObject>();
    ASSERT_NE(panel, nullptr) << load.Error();
    auto* rect = dynamic_cast<TestRectTransform*>(&panel->transform());
    ASSERT_NE(rect, nullptr);
    EXPECT_TRUE(rect->anchor.Equals(Vector2(0, 1)));
    EXPECT_TRUE(rect->localPosition().Equals(Vector3(1, 2, 3)));
    EXPECT_EQ(panel->GetComponent<Linker>()->transformRef.Get(), rect);

    SceneObject* clone = Instantiate(*panel);
    // The cast fails if the clone was given a plain transform, which would also lose the anchor
    // field.
    auto* cloneRect = dynamic_cast<TestRectTransform*>(&clone->transform());
    ASSERT_NE(cloneRect, nullptr);
    EXPECT_TRUE(cloneRect->anchor.Equals(Vector2(0, 1)));
    EXPECT_TRUE(cloneRect->localPosition().Equals(Vector3(1, 2, 3)));
    EXPECT_EQ(clone->GetComponent<Linker>()->transformRef.Get(), cloneRect);
}

// Nothing here registers this kind, which is what makes cloning an object that carries it fail.
class Unregistered : public Component {};

TEST_F(InstantiateTest, AFailedCloneLeavesNothingBehind) {
    SceneObject* original = scene->CreateRoot("Original");
    original->AddComponent<Linker>();
    // Placed on a child so that the root itself could be cloned; a half-built copy left in the
    // scene would then show up as an additional root.
    original->CreateChild("Child")->AddComponent<Unregistered>();
    std::size_t roots = scene->RootCount();
    EXPECT_THROW(Instantiate(*original), InvalidOperationError);
    EXPECT_EQ(scene->RootCount(), roots);
}

}  // namespace
}  // namespace engine::testing
