#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/object/Transform.h"
#include "tests/engine/anim/AnimTestSupport.h"

namespace engine::testing {
namespace {

using Journal = std::vector<std::string>;

// Idle (looping) -> Open on "Hide" from any state; Idle <-> Run on the "Speed" float; Open ends
// back in Idle by exit time.
const char* kBoxController = R"({
  "parameters": [{"name": "Show", "type": "Trigger"}, {"name": "Hide", "type": "Trigger"},
                 {"name": "Speed", "type": "Float", "defaultFloat": 0}],
  "defaultState": "Idle",
  "states": [
    {"name": "Idle", "clip": {"name": "IdleClip", "length": 1, "loop": true},
     "transitions": [{"to": "Run", "conditions": [{"parameter": "Speed", "mode": "Greater", "threshold": 0.1}]}]},
    {"name": "Run", "clip": {"name": "RunClip", "length": 0.5, "loop": true},
     "transitions": [{"to": "Idle", "conditions": [{"parameter": "Speed", "mode": "Less", "threshold": 0.1}]}]},
    {"name": "Open", "clip": {"name": "OpenClip", "length": 1.2,
       "events": [{"time": 1.1, "function": "B"}, {"time": 0.4, "function": "A"}]},
     "transitions": [{"to": "Idle", "hasExitTime": true, "exitTime": 1}]}
  ],
  "anyStateTransitions": [{"to": "Open", "canTransitionToSelf": false,
                           "conditions": [{"parameter": "Hide", "mode": "Trigger"}]}]
})";

// One looping state with events at both ends of the clip and two inside.
const char* kLoopController = R"({
  "parameters": [],
  "states": [{"name": "Spin", "clip": {"name": "SpinClip", "length": 1, "loop": true,
    "events": [{"time": 0.75, "function": "B"}, {"time": 0, "function": "Start"},
               {"time": 1, "function": "End"}, {"time": 0.25, "function": "A"}]}}]
})";

// A walk that covers 2 units forward in each one-second pass, half a unit in its first half.
const char* kWalkController = R"({
  "parameters": [],
  "states": [{"name": "Walk", "clip": {"name": "WalkClip", "length": 1, "loop": true,
    "rootPositions": [{"time": 1, "position": [0, 0, 2]}, {"time": 0, "position": [0, 0, 0]},
                      {"time": 0.5, "position": [0, 0, 0.5]}]}},
             {"name": "Step", "clip": {"name": "StepClip", "length": 1,
    "rootPositions": [{"time": 0, "position": [0, 0, 0]}, {"time": 1, "position": [1, 0, 0]}]}}]
})";

// Takes the root motion and keeps it.
class MoveTaker : public Component, public IAnimatorMoveHandler {
public:
    void OnAnimatorMove() override { taken += GetComponent<Animator>()->deltaPosition(); }
    Vector3 taken;
};

using AnimatorTest = AnimFixture;

TEST_F(AnimatorTest, RootMotionMovesTheObjectByItsClipsDisplacementInItsOwnAxes) {
    Use(kWalkController);
    object->transform().SetRotation(Quaternion::Euler(0, 90, 0));  // its forward is the world's +x
    animator->Step(0.5f);
    EXPECT_EQ(object->transform().position(), Vector3::Zero());  // not applied unless asked
    EXPECT_EQ(animator->deltaPosition(), Vector3(0.5f, 0, 0));

    animator->applyRootMotion = true;
    animator->Step(0.5f);  // the rest of the first pass
    EXPECT_EQ(object->transform().position(), Vector3(1.5f, 0, 0));
    animator->Step(1.25f);  // a whole pass and a quarter of the next
    EXPECT_EQ(object->transform().position(), Vector3(3.75f, 0, 0));
    EXPECT_EQ(animator->deltaPosition(), Vector3(2.25f, 0, 0));

    // A clip that does not loop holds at its end.
    animator->Play("Step");
    object->transform().SetPosition(Vector3::Zero());
    animator->Step(3.0f);
    EXPECT_EQ(object->transform().position(), Vector3(0, 0, -1));
    animator->Step(1.0f);
    EXPECT_EQ(object->transform().position(), Vector3(0, 0, -1));
}

TEST_F(AnimatorTest, AnOnAnimatorMoveHandlerTakesOverTheRootMotion) {
    Use(kWalkController);
    auto* taker = object->AddComponent<MoveTaker>();
    animator->applyRootMotion = true;
    animator->Step(1.0f);
    EXPECT_EQ(taker->taken, Vector3(0, 0, 2));
    EXPECT_EQ(object->transform().position(), Vector3::Zero());
    taker->SetEnabled(false);
    animator->Step(0.5f);
    EXPECT_EQ(object->transform().position(), Vector3(0, 0, 0.5f));
}

TEST_F(AnimatorTest, TriggerTakesTheTransitionOnceAndIsConsumed) {
    Use(kBoxController);
    EXPECT_EQ(State(), "Idle");
    animator->SetTrigger("Show");  // no transition uses it: it stays set
    engine.Frame(0.1);
    EXPECT_EQ(State(), "Idle");
    EXPECT_TRUE(animator->GetTrigger("Show"));

    animator->SetTrigger(Animator::StringToHash("Hide"));
    engine.Frame(0.1);
    EXPECT_EQ(State(), "Open");
    EXPECT_FALSE(animator->GetTrigger("Hide"));
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo().normalizedTime, 0.1f / 1.2f, 1e-5f);
    // Set again while in Open: the any-state transition may not restart Open.
    animator->SetTrigger("Hide");
    engine.Frame(0.1);
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo().normalizedTime, 0.2f / 1.2f, 1e-5f);

    animator->ResetTrigger("Hide");
    EXPECT_FALSE(animator->GetTrigger("Hide"));
}

TEST_F(AnimatorTest, FloatConditionsAndExitTime) {
    Use(kBoxController);
    animator->SetFloat("Speed", 0.1f);  // not above the threshold
    engine.Frame(0.1);
    EXPECT_EQ(State(), "Idle");
    animator->SetFloat(Animator::StringToHash("Speed"), 0.5f);
    engine.Frame(0.1);
    EXPECT_EQ(State(), "Run");
    EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 0.5f);
    animator->SetFloat("Speed", 0.0f);
    engine.Frame(0.1);
    EXPECT_EQ(State(), "Idle");

    animator->Play("Open");
    EXPECT_EQ(State(), "Open");
    for (int i = 0; i < 3; ++i) engine.Frame(0.3);  // 0.9 of 1.2 s: not yet at the end
    EXPECT_EQ(State(), "Open");
    engine.Frame(0.3);  // reaches 1.2
    engine.Frame(0.01);  // exit time seen
    EXPECT_EQ(State(), "Idle");
}

TEST_F(AnimatorTest, EventsFireOnceWhenPassedInTimeOrderAndTheClipHoldsAtItsEnd) {
    Use(kBoxController);
    animator->SetTrigger("Hide");
    engine.Frame(1.0 / 60.0);
    EXPECT_TRUE(Take().empty());
    for (int frame = 0; frame < 23; ++frame) engine.Frame(1.0 / 60.0);  // 24 frames: exactly 0.4 s
    EXPECT_EQ(Take(), Journal{"A"});
    // One step past the end: B once, and nothing more while the clip holds.
    animator->Step(5.0f);
    EXPECT_EQ(Take(), Journal{"B"});
    EXPECT_GE(animator->GetCurrentAnimatorStateInfo().normalizedTime, 1.0f);
}

TEST(AnimatorLoopTest, LoopingEventsFireOnEveryPassWhateverTheStep) {
    // 2.6 s of a 1 s loop: passes 0, 1 and the first part of 2. End of one pass and Start of the
    // next share a time and keep that order.
    const Journal expected = {"Start", "A", "B", "End", "Start", "A", "B", "End", "Start", "A"};
    struct StepCase {
        float step;
        int count;
    };
    for (StepCase c : {StepCase{1.0f / 60.0f, 156}, StepCase{0.1f, 26}, StepCase{0.2f, 13}, StepCase{1.0f, 2},
                       StepCase{2.6f, 1}}) {
        Engine engine;
        LogCapture log;
        Scene& scene = engine.sceneManager().LoadScene("anim");
        auto controller = ControllerFromJson(kLoopController);
        EventRecorder::RegisterEvents();
        SceneObject* object = scene.CreateRoot("Spinner");
        Journal journal;
        object->AddComponent<EventRecorder>()->journal = &journal;
        auto* animator = object->AddComponent<Animator>();
        animator->SetController(controller.get());
        for (int i = 0; i < c.count; ++i) animator->Step(c.step);
        if (c.step == 1.0f) animator->Step(0.6f);
        EXPECT_EQ(journal, expected) << "step " << c.step;
        EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo().normalizedTime, 2.6f, 1e-4f);
    }
}

TEST_F(AnimatorTest, ScaledTimeDrivesTheClip) {
    Use(kLoopController);
    engine.time().SetTimeScale(0.0f);
    engine.RunFrames(10);
    EXPECT_EQ(Take(), Journal{"Start"});  // time 0 is passed on entry, even when paused
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo().normalizedTime, 0.0f);
    engine.time().SetTimeScale(2.0f);
    engine.Frame(0.2);
    EXPECT_EQ(Take(), Journal{"A"});
    animator->speed = 0.5f;
    engine.Frame(0.3);  // 0.4 + 0.3 x 2 x 0.5 = 0.7
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo().normalizedTime, 0.7f, 1e-5f);
}

TEST_F(AnimatorTest, EventsReachEveryComponentWithTheMethodAndSurviveAThrowingOne) {
    Use(kLoopController);
    auto* second = object->AddComponent<EventRecorder>();
    second->journal = &journal;
    second->tag = "2:";
    second->SetEnabled(false);  // disabled components still receive
    recorder->onA = [] { throw std::runtime_error("broken receiver"); };
    animator->Step(0.5f);
    EXPECT_EQ(Take(), (Journal{"Start", "2:Start", "A", "2:A"}));
    EXPECT_TRUE(log.Contains("broken receiver", LogLevel::Error));

    // A function nobody registered is reported, and the animation goes on.
    auto lonely = ControllerFromJson(R"({"states": [{"name": "S", "clip": {"length": 1, "loop": true,
        "events": [{"time": 0.5, "function": "Nobody"}]}}]})");
    animator->SetController(lonely.get());
    animator->Step(0.6f);
    EXPECT_TRUE(log.Contains("Animation event 'Nobody' of state 'S' on 'Box' has no receiver", LogLevel::Warning));
}

TEST_F(AnimatorTest, HandlerThatChangesTheStateOrHidesTheObjectDropsTheRestOfTheFrame) {
    Use(kLoopController);
    recorder->onA = [this] { animator->Play("Spin"); };
    animator->Step(0.9f);  // Start, A (restarts), B dropped
    EXPECT_EQ(Take(), (Journal{"Start", "A"}));
    animator->Step(0.3f);  // the restarted pass: Start, A (restarts again)
    EXPECT_EQ(Take(), (Journal{"Start", "A"}));

    recorder->onA = [this] { object->SetActive(false); };
    animator->Play("Spin");
    animator->Step(0.9f);
    EXPECT_EQ(Take(), (Journal{"Start", "A"}));
}

TEST_F(AnimatorTest, DisablingRewindsButTriggersSetWhileInactiveAreKept) {
    Use(kBoxController);
    animator->SetFloat("Speed", 3.0f);
    engine.Frame(0.1);
    ASSERT_EQ(State(), "Run");
    object->SetActive(false);
    EXPECT_EQ(State(), "Idle");
    EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 0.0f);
    animator->SetTrigger("Hide");
    engine.Frame(0.1);  // inactive: no update
    EXPECT_EQ(State(), "Idle");
    object->SetActive(true);
    engine.Frame(0.1);
    EXPECT_EQ(State(), "Open");
}

TEST_F(AnimatorTest, UnknownNamesAreReportedAndIgnored) {
    Use(kBoxController);
    animator->SetTrigger("Jump");
    animator->SetFloat("Hide", 1.0f);  // a trigger, not a float
    animator->Play("Fly");
    EXPECT_EQ(State(), "Idle");
    EXPECT_TRUE(log.Contains("parameter 'Jump' does not exist", LogLevel::Warning));
    EXPECT_TRUE(log.Contains("parameter 'Hide' does not exist as a Float", LogLevel::Warning));
    EXPECT_TRUE(log.Contains("state 'Fly' does not exist", LogLevel::Warning));
    EXPECT_FALSE(animator->HasState("Fly"));
    EXPECT_TRUE(animator->HasState("Open"));
}

}  // namespace
}  // namespace engine::testing
