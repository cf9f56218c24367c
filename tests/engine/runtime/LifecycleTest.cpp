/*
 * Pins down when components get their lifecycle callbacks and in what order, through activation,
 * enabling, destruction, moves between scenes and callbacks that throw. Probes write
 * "tag.Callback" lines to the fixture's journal; the tests drive the engine with Frame() or direct
 * calls and compare the lines from Take() with an exact list. Take() also empties the journal, so
 * a bare call after the setup keeps those lines out of the next comparison. Hooks such as onUpdate
 * let a test act from inside a running callback.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/object/Ref.h"
#include "tests/engine/runtime/RuntimeTestSupport.h"

namespace engine::testing {
namespace {

using LifecycleTest = RuntimeTest;

TEST_F(LifecycleTest, AwakeWaitsUntilTheObjectBecomesActiveThenStartPrecedesTheFirstUpdate) {
    SceneObject* root = scene().CreateRoot("Root", false);
    SceneObject* child = root->CreateChild("Child");
    AddProbe(root, "R");
    AddProbe(child, "C");
    // The child's own flag is on, but its inactive parent holds it back, so a whole frame passes
    // without a callback.
    Frame();
    EXPECT_TRUE(journal.Take().empty());

    root->SetActive(true);
    // Activation finishes one object before going deeper: R is awake and enabled before C wakes,
    // so C's Awake can count on its parent.
    EXPECT_EQ(journal.Take(), (Lines{"R.Awake", "R.OnEnable", "C.Awake", "C.OnEnable"}));

    Frame();
    // A frame runs in phases across all components: the pending Starts, then the Updates, then the
    // LateUpdates. The next frame has no Start lines, as Start runs once.
    EXPECT_EQ(journal.Take(), (Lines{"R.Start", "C.Start", "R.Update", "C.Update", "R.LateUpdate", "C.LateUpdate"}));
    Frame();
    EXPECT_EQ(journal.Take(), (Lines{"R.Update", "C.Update", "R.LateUpdate", "C.LateUpdate"}));
}

TEST_F(LifecycleTest, AddingToAnActiveObjectAwakesAndEnablesInsideAddComponent) {
    SceneObject* root = scene().CreateRoot("Root");
    Probe* probe = AddProbe(root, "P");
    // Both callbacks have run by the time AddComponent returns, so values set through the returned
    // pointer come too late for Awake.
    EXPECT_EQ(journal.Take(), (Lines{"P.Awake", "P.OnEnable"}));
    EXPECT_TRUE(probe->isActiveAndEnabled());
}

TEST_F(LifecycleTest, ADisabledComponentIsAwokenButNotEnabledUntilItIsEnabled) {
    SceneObject* root = scene().CreateRoot("Root", false);
    Probe* probe = AddProbe(root, "P");
    probe->SetEnabled(false);
    root->SetActive(true);
    Frame();
    // Awake follows the activity of the object, while OnEnable and Start also need the component's
    // own flag.
    EXPECT_EQ(journal.Take(), (Lines{"P.Awake"}));

    // OnEnable runs inside SetEnabled itself; Start is left for the next frame.
    probe->SetEnabled(true);
    EXPECT_EQ(journal.Take(), (Lines{"P.OnEnable"}));
    Frame();
    EXPECT_EQ(journal.Take(), (Lines{"P.Start", "P.Update", "P.LateUpdate"}));

    probe->SetEnabled(false);
    // Setting the same value again is no change, so one OnDisable is expected and not two.
    probe->SetEnabled(false);
    EXPECT_EQ(journal.Take(), (Lines{"P.OnDisable"}));
    Frame();
    EXPECT_TRUE(journal.Take().empty());
}

TEST_F(LifecycleTest, AComponentDisabledInTheFrameItWasAddedGetsNoStartUntilEnabled) {
    Probe* probe = AddProbe(scene().CreateRoot("Root"), "P");
    probe->SetEnabled(false);
    // Two frames show that Start is withheld while the component is off, not merely put off by one
    // frame.
    engine.RunFrames(2);
    EXPECT_EQ(journal.Take(), (Lines{"P.Awake", "P.OnEnable", "P.OnDisable"}));

    probe->SetEnabled(true);
    Frame();
    // OnEnable comes a second time, Awake does not, and the Start still owed runs ahead of the
    // first Update.
    EXPECT_EQ(journal.Take(), (Lines{"P.OnEnable", "P.Start", "P.Update", "P.LateUpdate"}));
}

TEST_F(LifecycleTest, ActivationChangesReachEveryDescendantButNotInactiveSubtrees) {
    SceneObject* a = scene().CreateRoot("A");
    SceneObject* b = a->CreateChild("B");
    SceneObject* c = b->CreateChild("C");
    // D is switched off by its own flag, so it stays silent both when its probe is added and when
    // A is toggled.
    SceneObject* d = a->CreateChild("D", false);
    AddProbe(a, "A");
    AddProbe(b, "B");
    AddProbe(c, "C");
    AddProbe(d, "D");
    journal.Take();

    a->SetActive(false);
    EXPECT_EQ(journal.Take(), (Lines{"A.OnDisable", "B.OnDisable", "C.OnDisable"}));
    EXPECT_FALSE(c->activeInHierarchy());
    // Switching off an ancestor leaves C's own flag alone, which is how C comes back when A is
    // switched on again.
    EXPECT_TRUE(c->activeSelf());

    a->SetActive(true);
    EXPECT_EQ(journal.Take(), (Lines{"A.OnEnable", "B.OnEnable", "C.OnEnable"}));

    d->SetActive(true);
    // D wakes now for the first time, so it gets Awake here, where B and C got just OnEnable on
    // their return.
    EXPECT_EQ(journal.Take(), (Lines{"D.Awake", "D.OnEnable"}));
}

TEST_F(LifecycleTest, ComponentsEnabledDuringUpdateStartOnTheNextFrame) {
    SceneObject* spawner = scene().CreateRoot("Spawner");
    Probe* first = AddProbe(spawner, "S");
    Frame();
    journal.Take();
    // The new component wakes inside the running Update but joins neither the Updates nor the
    // LateUpdates of this frame.
    first->onUpdate = [this](Probe&) {
        AddProbe(scene().CreateRoot("Spawned"), "N");
    };
    Frame();
    // Without this reset the next frame would spawn another object and add its lines to the list.
    first->onUpdate = nullptr;
    EXPECT_EQ(journal.Take(), (Lines{"S.Update", "N.Awake", "N.OnEnable", "S.LateUpdate"}));
    Frame();
    // N.Start comes before S.Update although S is older, since pending Starts run ahead of all
    // Updates.
    EXPECT_EQ(journal.Take(), (Lines{"N.Start", "S.Update", "N.Update", "S.LateUpdate", "N.LateUpdate"}));
}

TEST_F(LifecycleTest, UpdatesRunInExecutionOrderThenInEnableOrder) {
    SceneObject* root = scene().CreateRoot("Root");
    // The probes are added out of running order. The two with order 0 tie, and gameplay1 goes
    // first because it was enabled first.
    AddProbe(root, "gameplay1", 0);
    AddProbe(root, "camera", ExecutionOrders::Camera);
    AddProbe(root, "input", ExecutionOrders::Input);
    AddProbe(scene().CreateRoot("Other"), "gameplay2", 0);
    // This frame uses up the Starts, so the next one holds just Updates and LateUpdates.
    Frame();
    journal.Take();
    Frame();
    EXPECT_EQ(journal.Take(),
              (Lines{"input.Update", "gameplay1.Update", "gameplay2.Update", "camera.Update", "input.LateUpdate",
                     "gameplay1.LateUpdate", "gameplay2.LateUpdate", "camera.LateUpdate"}));
}

TEST_F(LifecycleTest, DestroyWaitsForTheEndOfTheFrameAndCallsDisableParentsFirstThenDestroyChildrenFirst) {
    SceneObject* a = scene().CreateRoot("A");
    SceneObject* b = a->CreateChild("B");
    SceneObject* c = a->CreateChild("C");
    AddProbe(a, "A");
    AddProbe(b, "B");
    AddProbe(c, "C");
    // The Input order makes the killer update before A, so the list can show that A, B and C still
    // run a full frame after Destroy was called.
    Probe* killer = AddProbe(scene().CreateRoot("Killer"), "K", ExecutionOrders::Input);
    Frame();
    journal.Take();

    Ref<SceneObject> refA(a), refB(b);
    killer->onUpdate = [a](Probe& self) {
        Destroy(a);
        self.onUpdate = nullptr;
    };
    Frame();
    // OnDisable goes from parent to children, OnDestroy from children to parent, so A's OnDestroy
    // comes after those of everything below it.
    EXPECT_EQ(journal.Take(), (Lines{"K.Update", "A.Update", "B.Update", "C.Update", "K.LateUpdate", "A.LateUpdate",
                                     "B.LateUpdate", "C.LateUpdate", "A.OnDisable", "B.OnDisable", "C.OnDisable",
                                     "B.OnDestroy", "C.OnDestroy", "A.OnDestroy"}));
    EXPECT_FALSE(refA);
    EXPECT_FALSE(refB);
    EXPECT_EQ(refA.Get(), nullptr);
    // A dead Ref throws when dereferenced, while Get() and the bool test report the loss quietly.
    EXPECT_THROW((void)refA->name, InvalidOperationError);
    EXPECT_EQ(scene().RootCount(), 1u);
}

TEST_F(LifecycleTest, RefStaysValidWhileTheDestroyIsPending) {
    SceneObject* a = scene().CreateRoot("A");
    Ref<SceneObject> ref(a);
    Destroy(a);
    // A Ref follows whether the object is alive, not whether its end has been requested;
    // IsDestroyPending tells the two apart.
    EXPECT_TRUE(ref);
    EXPECT_TRUE(a->IsDestroyPending());
    Destroy(a);  // a second request is ignored
    Frame();
    EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, ACallbackMayDestroyItsOwnObjectAtOnce) {
    SceneObject* a = scene().CreateRoot("A");
    SceneObject* child = a->CreateChild("Child");
    Probe* self = AddProbe(a, "A");
    AddProbe(child, "Child");
    AddProbe(a, "Second");
    Frame();
    journal.Take();
    Ref<SceneObject> ref(a);
    // Destroys the object in the middle of the Update pass, so the pass must cope with entries
    // that vanish under it.
    self->onUpdate = [](Probe& p) { DestroyImmediate(&p.sceneObject()); };
    Frame();
    EXPECT_FALSE(ref);
    // Second and Child were due after A in this frame but get neither Update nor LateUpdate.
    // Components of one object are disabled and destroyed in the order they were added.
    EXPECT_EQ(journal.Take(), (Lines{"A.Update", "A.OnDisable", "Second.OnDisable", "Child.OnDisable",
                                     "Child.OnDestroy", "A.OnDestroy", "Second.OnDestroy"}));
}

TEST_F(LifecycleTest, AnAwakeThatDestroysItsComponentLeavesAddComponentReturningNull) {
    SceneObject* a = scene().CreateRoot("A", false);
    a->SetActive(true);
    struct SelfDestroying : Component {
        void Awake() override { DestroyImmediate(this); }
    };
    // Awake runs inside AddComponent, so callers have to expect null when an Awake may destroy its
    // own component.
    EXPECT_EQ(a->AddComponent<SelfDestroying>(), nullptr);
    EXPECT_EQ(a->Components().size(), 1u);  // only the transform
}

TEST_F(LifecycleTest, DestroyingAComponentRemovesOnlyThatComponent) {
    SceneObject* a = scene().CreateRoot("A");
    Probe* first = AddProbe(a, "First");
    AddProbe(a, "Second");
    journal.Take();
    Destroy(first);
    Frame();
    // Deferred: the first still takes part in this frame.
    EXPECT_EQ(journal.Take(), (Lines{"First.Start", "Second.Start", "First.Update", "Second.Update",
                                     "First.LateUpdate", "Second.LateUpdate", "First.OnDisable", "First.OnDestroy"}));
    EXPECT_TRUE(a->IsAlive());
    ASSERT_EQ(a->GetComponents<Probe>().size(), 1u);
    EXPECT_EQ(a->GetComponent<Probe>()->tag, "Second");
    // The transform goes away with its object and cannot be destroyed on its own.
    EXPECT_THROW(Destroy(&a->transform()), InvalidOperationError);
}

TEST_F(LifecycleTest, ObjectsThatNeverWokeGetNoDestroyCallbacks) {
    SceneObject* a = scene().CreateRoot("A", false);
    AddProbe(a, "A");
    // Awake never ran here, so there is nothing to undo: neither OnDisable nor OnDestroy is
    // called.
    DestroyImmediate(a);
    EXPECT_TRUE(journal.Take().empty());
}

TEST_F(LifecycleTest, AComponentThatNeverWokeIsDestroyedWithoutCallbacks) {
    SceneObject* a = scene().CreateRoot("A", false);
    Probe* sleeper = AddProbe(a, "Sleeper");
    AddProbe(a, "Kept");
    Destroy(sleeper);
    Frame();
    EXPECT_TRUE(journal.Take().empty());
    ASSERT_EQ(a->GetComponents<Probe>().size(), 1u);

    a->SetActive(true);
    // Waking the object afterwards shows that the sleeper is really gone and that its neighbour
    // still wakes as usual.
    EXPECT_EQ(journal.Take(), (Lines{"Kept.Awake", "Kept.OnEnable"}));
}

TEST_F(LifecycleTest, AThrowingCallbackIsLoggedWithTheObjectNameAndTheFrameGoesOn) {
    SceneObject* thrower = scene().CreateRoot("Thrower");
    Probe* bad = AddProbe(thrower, "Bad");
    AddProbe(thrower, "Good");
    AddProbe(scene().CreateRoot("Other"), "Other");
    Frame();
    journal.Take();
    bad->onUpdate = [](Probe&) { throw std::runtime_error("boom"); };
    Frame();
    // The log names the object, not the component: both probes here sit on 'Thrower', and the
    // message does not tell them apart.
    EXPECT_TRUE(log.Contains("Exception in Update of 'Thrower': boom", LogLevel::Error));
    // The throw ends just that one callback: Bad stays enabled and still gets its LateUpdate in
    // the same frame.
    EXPECT_EQ(journal.Take(), (Lines{"Bad.Update", "Good.Update", "Other.Update", "Bad.LateUpdate", "Good.LateUpdate",
                                     "Other.LateUpdate"}));

    SceneObject* late = scene().CreateRoot("Late", false);
    Probe* awakeThrower = AddProbe(late, "AwakeThrower");
    awakeThrower->onAwake = [](Probe&) { throw std::logic_error("bad awake"); };
    AddProbe(late, "Next");
    late->SetActive(true);
    EXPECT_TRUE(log.Contains("Exception in Awake of 'Late': bad awake", LogLevel::Error));
    // A failed Awake does not hold back OnEnable on the same component, nor the waking of the next
    // one.
    EXPECT_EQ(journal.Take(), (Lines{"AwakeThrower.Awake", "AwakeThrower.OnEnable", "Next.Awake", "Next.OnEnable"}));
}

TEST_F(LifecycleTest, FocusReachesLiveComponentsWithThePersistentSceneLast) {
    SceneObject* kept = scene().CreateRoot("Kept");
    AddProbe(kept, "Kept");
    // Kept is made first and moved to the persistent scene, so its last place in the list cannot
    // come from creation order.
    engine.sceneManager().DontDestroyOnLoad(kept);
    SceneObject* a = scene().CreateRoot("A");
    AddProbe(a, "A");
    Probe* disabled = AddProbe(a, "Disabled");
    disabled->SetEnabled(false);
    AddProbe(a->CreateChild("Inactive", false), "Inactive");
    AddProbe(a->CreateChild("Child"), "Child");
    journal.Take();

    engine.SetFocus(false);
    // The disabled component and the one on the inactive child are passed over; the rest of the
    // active scene follows tree order.
    EXPECT_EQ(journal.Take(), (Lines{"A.Focus(false)", "Child.Focus(false)", "Kept.Focus(false)"}));
    EXPECT_FALSE(engine.hasFocus());
}

TEST_F(LifecycleTest, ObjectsOfADetachedSceneNeverGetCallbacksUntilMovedIntoALoadedOne) {
    // This scene is made directly and not loaded by the scene manager, so its objects count as
    // inactive in the hierarchy even though their own flags are all on.
    Scene holder("Templates");
    SceneObject* item = holder.CreateRoot("Item");
    AddProbe(item, "Item");
    EXPECT_FALSE(item->activeInHierarchy());
    EXPECT_TRUE(item->ActiveInTree());
    EXPECT_TRUE(journal.Take().empty());

    SceneObject* parent = scene().CreateRoot("Parent");
    // Parenting across scenes moves the object into the parent's scene, takes it off the old root
    // list and wakes it within the call.
    item->transform().SetParent(&parent->transform());
    EXPECT_EQ(item->scene(), &scene());
    EXPECT_EQ(holder.RootCount(), 0u);
    EXPECT_EQ(journal.Take(), (Lines{"Item.Awake", "Item.OnEnable"}));
}

TEST_F(LifecycleTest, ObjectsBeingDestroyedRefuseNewChildrenComponentsAndParents) {
    SceneObject* a = scene().CreateRoot("A");
    SceneObject* other = scene().CreateRoot("Other");
    Probe* probe = AddProbe(a, "A");
    int refusals = 0;
    // OnDestroy runs while the object is being torn down; anything attached at this point would
    // miss the teardown, so each attempt must throw.
    probe->onDestroy = [&](Probe& p) {
        SceneObject& o = p.sceneObject();
        try { o.CreateChild("Late"); } catch (const InvalidOperationError&) { ++refusals; }
        try { o.AddComponent<Probe>(journal, "Late"); } catch (const InvalidOperationError&) { ++refusals; }
        try { o.transform().SetParent(&other->transform()); } catch (const InvalidOperationError&) { ++refusals; }
    };
    DestroyImmediate(a);
    EXPECT_EQ(refusals, 3);
}


TEST_F(LifecycleTest, MovingAnObjectInsideItsOwnAwakeKeepsTheActivationOrder) {
    SceneObject* root = scene().CreateRoot("Root", false);
    Probe* first = AddProbe(root, "R1");
    AddProbe(root, "R2");
    AddProbe(root->CreateChild("Child"), "C");
    first->onAwake = [this](Probe& p) {
        // The move changes the object's scene while its activation is still under way. The rest
        // must carry on from the same place, with no callback lost or repeated.
        engine.sceneManager().DontDestroyOnLoad(&p.sceneObject());
        journal.Add("moved");
    };
    root->SetActive(true);
    EXPECT_EQ(journal.Take(), (Lines{"R1.Awake", "moved", "R1.OnEnable", "R2.Awake", "R2.OnEnable", "C.Awake",
                                     "C.OnEnable"}));
}

TEST_F(LifecycleTest, AComponentReEnabledDuringItsUpdateIsNotUpdatedTwice) {
    Probe* probe = AddProbe(scene().CreateRoot("Root"), "P");
    Frame();
    journal.Take();
    // Switching off and on enables the component anew while the Updates are running; it must not
    // be picked up again in the same pass. LateUpdate still comes, and Start is not repeated.
    probe->onUpdate = [](Probe& p) {
        p.SetEnabled(false);
        p.SetEnabled(true);
    };
    Frame();
    EXPECT_EQ(journal.Take(), (Lines{"P.Update", "P.OnDisable", "P.OnEnable", "P.LateUpdate"}));
}

}  // namespace
}  // namespace engine::testing
