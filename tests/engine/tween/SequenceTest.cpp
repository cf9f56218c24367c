/*
 * Drives sequences through hand-picked time steps and compares the tracked values and the recorded
 * callback names with a timeline worked out by hand. Tweens are built by the manager and then
 * handed to a sequence, which from then on owns their timing and their life. The tests cover
 * placement, nesting, looping, large steps that cross several items, and the ways a sequence can
 * end. Building has to be finished before the first step, because a started sequence refuses
 * changes.
 */
#include "engine/tween/Sequence.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/tween/TweenManager.h"
#include "tests/engine/tween/TweenTestSupport.h"

namespace engine::testing {
namespace {

class SequenceTest : public TweenFixture {
protected:
    // Linear easing keeps the value proportional to time, so expected values can be read straight
    // off the timeline.
    Tween Linear(Tracked& t, float end, float duration) {
        return tweens.To(t.Getter(), t.Setter(), end, duration).SetEase(Ease::Linear);
    }
    Tracked x, y, z;
    std::vector<std::string> calls;
    // The returned callback holds a copy of the name but only a pointer to the fixture, so it must
    // not run after the test object is gone.
    auto Note(std::string what) {
        return [this, what] { calls.push_back(what); };
    }
};

TEST_F(SequenceTest, AppendJoinInsertAndIntervalsPlaceTweensOnTheTimeline) {
    // Join starts y together with the tween appended before it, at 0. Insert leaves the end of the
    // timeline at 2, so the interval brings it to 2.5, where the callback sits.
    Sequence s = tweens.CreateSequence()
                     .Append(Linear(x, 1.0f, 1.0f))
                     .Join(Linear(y, 1.0f, 0.5f))
                     .Append(Linear(x, 0.0f, 1.0f))       // 1 .. 2
                     .Insert(0.5f, Linear(z, 1.0f, 1.0f))  // 0.5 .. 1.5
                     .AppendInterval(0.5f)
                     .AppendCallback(Note("end"))
                     .OnComplete(Note("complete"));
    EXPECT_FLOAT_EQ(s.Duration(), 2.5f);
    std::vector<Vector3> seen;
    for (int i = 0; i < 5; ++i) {
        Step(0.5f);
        seen.push_back({x.value, y.value, z.value});
    }
    // z begins at 0.5, so the first sample still shows 0, the second at 1.0 s is halfway, and the
    // third at 1.5 s has arrived.
    std::vector<Vector3> expected{{0.5f, 1.0f, 0.0f}, {1.0f, 1.0f, 0.5f}, {0.5f, 1.0f, 1.0f}, {0.0f, 1.0f, 1.0f},
                                  {0.0f, 1.0f, 1.0f}};
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(calls, (std::vector<std::string>{"end", "complete"}));
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, ANestedSequenceAndANestedDelayTakeTheirPlace) {
    // The outer timeline is a pause to 0.5, inner until 1.5, the delay until 2, y until 3 and z
    // until 4. An endless loop would leave the sequence without an end, so it is cut to one pass
    // with a warning.
    Sequence inner = tweens.CreateSequence().Append(Linear(x, 1.0f, 1.0f));
    Sequence outer = tweens.CreateSequence()
                         .AppendInterval(0.5f)
                         .Append(inner)
                         .Append(Linear(y, 1.0f, 1.0f).SetDelay(0.5f))  // a gap of 0.5 s, then 2 .. 3
                         .Append(Linear(z, 1.0f, 1.0f).SetLoops(-1));    // plays once
    EXPECT_TRUE(log.Contains("endless", LogLevel::Warning));
    EXPECT_FLOAT_EQ(outer.Duration(), 4.0f);
    EXPECT_EQ(tweens.ActiveCount(), 1u);  // nested tweens are the sequence's
    Step(1.0f);
    EXPECT_FLOAT_EQ(x.value, 0.5f);
    Step(0.75f);
    EXPECT_EQ(x.value, 1.0f);
    // At 1.75 s the playhead is inside y's delay, and the setter must not have been called even
    // once.
    EXPECT_EQ(y.writes, 0);
    Step(0.75f);
    EXPECT_FLOAT_EQ(y.value, 0.5f);
    Step(1.5f);
    EXPECT_EQ(z.value, 1.0f);
    EXPECT_FALSE(outer.IsActive());
}

TEST_F(SequenceTest, CallbacksRunOnceEachInTimelineOrderWhateverTheStep) {
    // 0.25 lands exactly on the callback times, 0.3 steps over them, and 5.0 crosses the whole 2 s
    // timeline in one update.
    for (float step : {0.25f, 0.3f, 5.0f}) {
        SCOPED_TRACE(step);
        calls.clear();
        tweens.CreateSequence()
            .InsertCallback(1.0f, Note("b"))
            .InsertCallback(0.0f, Note("a"))
            .Append(Linear(x, 1.0f, 2.0f).OnComplete(Note("tween done")))
            .AppendCallback(Note("end"))
            .InsertCallback(1.0f, Note("b2"))
            .OnStart(Note("start"))
            .OnComplete(Note("complete"));
        for (int i = 0; i < 20; ++i) Step(step);
        EXPECT_EQ(calls, (std::vector<std::string>{"start", "a", "b", "b2", "tween done", "end", "complete"}));
        EXPECT_EQ(tweens.ActiveCount(), 0u);
    }
}

TEST_F(SequenceTest, RestartLoopsRewindFirstAndRunEachCallbackOncePerCycle) {
    std::vector<float> seenByCallback, values;
    int done = 0;
    tweens.CreateSequence()
        .AppendCallback([&] { seenByCallback.push_back(x.value); })
        .Append(Linear(x, 1.0f, 1.0f))
        .SetLoops(3)
        .OnComplete([&] { ++done; });
    for (int i = 0; i < 7; ++i) {
        Step(0.5f);
        values.push_back(x.value);
    }
    // The step that ends a cycle also begins the next one. The callback at 0 must see x already
    // rewound to 0, not the 1 the finished cycle left behind.
    EXPECT_EQ(seenByCallback, (std::vector<float>{0.0f, 0.0f, 0.0f}));
    // At 1 s and 2 s the restart wins over the end value. At 3 s no cycle follows, so x stays at
    // 1.
    EXPECT_EQ(values, (std::vector<float>{0.5f, 0.0f, 0.5f, 0.0f, 0.5f, 1.0f, 1.0f}));
    EXPECT_EQ(done, 1);
}

TEST_F(SequenceTest, YoyoLoopsPlayBackwardsAndPassEachCallbackOncePerCycle) {
    std::vector<int> callbackSteps;
    int stepIndex = 0;
    tweens.CreateSequence()
        .Append(Linear(x, 1.0f, 1.0f))
        .InsertCallback(0.25f, [&] { callbackSteps.push_back(stepIndex); })
        .SetLoops(2, LoopType::Yoyo);
    std::vector<float> values;
    for (stepIndex = 1; stepIndex <= 8; ++stepIndex) {
        Step(0.25f);
        values.push_back(x.value);
    }
    EXPECT_EQ(values, (std::vector<float>{0.25f, 0.5f, 0.75f, 1.0f, 0.75f, 0.5f, 0.25f, 0.0f}));
    // Step 1 passes 0.25 going forward. Step 7 is at 1.75 s, which is 0.25 on the way back.
    EXPECT_EQ(callbackSteps, (std::vector<int>{1, 7}));
}

TEST_F(SequenceTest, TheStartDelayIsNotRepeatedAndAPrependedIntervalShiftsEverything) {
    x.value = -1.0f;
    int starts = 0;
    Sequence s = tweens.CreateSequence()
                     .Append(Linear(x, 1.0f, 1.0f).OnStart([&] { ++starts; }))
                     .PrependInterval(0.5f)
                     .SetDelay(1.0f)
                     .SetLoops(2);
    // One cycle is the 0.5 interval plus the 1 s tween; neither the delay nor the second loop is
    // counted.
    EXPECT_FLOAT_EQ(s.Duration(false), 1.5f);
    std::vector<float> values;
    for (int i = 0; i < 8; ++i) {
        Step(0.5f);
        values.push_back(x.value);
        if (i == 2) {
            EXPECT_EQ(starts, 1);  // reached at 1.5 s: delay 1, interval 0.5
        }
    }
    // The tween reads its start of -1 at 1.5 s and is halfway at 2.0. At 2.5 the loop restarts and
    // rewinds x, the interval runs again until 3.0, and the second pass ends at 4.0.
    EXPECT_EQ(values, (std::vector<float>{-1.0f, -1.0f, -1.0f, 0.0f, -1.0f, -1.0f, 0.0f, 1.0f}));
    EXPECT_EQ(starts, 1);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, ALargeStepHandsChainedValuesOnInTimelineOrder) {
    tweens.CreateSequence().Append(Linear(x, 1.0f, 1.0f)).Append(Linear(x, 5.0f, 1.0f));
    // The first tween has to land on 1 before the second reads its start, which makes the second
    // run from 1 to 5 and stand at 3 halfway.
    Step(1.5f);
    EXPECT_FLOAT_EQ(x.value, 3.0f);

    tweens.KillAll();
    y.value = 0.0f;
    tweens.CreateSequence().Append(Linear(y, 1.0f, 1.0f)).Append(Linear(y, 5.0f, 1.0f)).SetLoops(2, LoopType::Yoyo);
    Step(3.5f);  // forward to 5, then back through the second tween to the middle of the first
    EXPECT_FLOAT_EQ(y.value, 0.5f);
}

TEST_F(SequenceTest, ASequenceCannotChangeOnceStartedAndATweenSitsInOneSequenceOnly) {
    Tween nested = Linear(x, 1.0f, 1.0f);
    Sequence s = tweens.CreateSequence().Append(nested);
    // A nested tween belongs to one sequence, and its own settings are locked from then on. A
    // sequence cannot hold itself either.
    EXPECT_THROW(tweens.CreateSequence().Append(nested), InvalidOperationError);
    EXPECT_THROW(s.Append(s), InvalidOperationError);
    EXPECT_THROW(nested.SetLoops(2), InvalidOperationError);
    Tween running = Linear(y, 1.0f, 1.0f);
    Step(0.1f);
    // The step above has started both s and running, so s takes no more items and running can no
    // longer be nested.
    EXPECT_THROW(s.AppendInterval(1.0f), InvalidOperationError);
    EXPECT_THROW(tweens.CreateSequence().Append(running), InvalidOperationError);
    nested.Kill();  // goes with its sequence only
    EXPECT_TRUE(nested.IsActive());
    s.Kill();
    EXPECT_FALSE(nested.IsActive());
}

TEST_F(SequenceTest, KillingTheSequenceFromItsOwnCallbackStopsEverythingAfterIt) {
    int killed = 0;
    tweens.CreateSequence()
        .SetId("seq")
        .AppendCallback([&] { tweens.Kill("seq"); })
        .AppendCallback(Note("after"))
        .Append(Linear(x, 1.0f, 1.0f))
        .OnComplete(Note("complete"))
        .OnKill([&] { ++killed; });
    // OnKill still runs after an explicit kill, unlike the later callback, the tween and
    // OnComplete, though all of them except the end of the tween lie within this step.
    Step(0.5f);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(x.writes, 0);
    EXPECT_EQ(killed, 1);
}

TEST_F(SequenceTest, AnEndlessSequenceOfNoLengthRunsOncePerUpdate) {
    int count = 0;
    // A cycle of zero length uses up no time, so looping until the step is spent would never
    // finish.
    tweens.CreateSequence().AppendCallback([&] { ++count; }).SetLoops(-1);
    Step(0.1f, 3);
    EXPECT_EQ(count, 3);
}

TEST_F(SequenceTest, ATweenHandedToADeadSequenceDiesToo) {
    Sequence s = tweens.CreateSequence();
    s.Kill();
    Tween t = Linear(x, 1.0f, 1.0f);
    // Without this the tween would be left to run on its own, since the sequence that should have
    // driven it is gone.
    s.Append(t);
    Step(0.5f);
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(x.writes, 0);
}

struct Thing : Object {};

TEST_F(SequenceTest, TheDeathOfANestedTweensTargetKillsTheSequenceSilently) {
    auto thing = std::make_unique<Thing>();
    Sequence s = tweens.CreateSequence()
                     .Append(Linear(x, 1.0f, 1.0f).SetTarget(thing.get()))
                     .AppendCallback(Note("callback"))
                     .OnComplete(Note("complete"))
                     .OnKill(Note("killed"));
    Step(0.5f);
    DestroyImmediate(thing.get());
    int writes = x.writes;
    Step(1.0f);
    EXPECT_EQ(x.writes, writes);
    // Not even OnKill runs here: the death of a target, unlike a call to Kill, is silent for the
    // whole sequence.
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(s.IsActive());
}

}  // namespace
}  // namespace engine::testing
