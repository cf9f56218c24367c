/*
 * Exercises single tweens on a manager stepped by hand: value types, delays, loops, kills, ids,
 * targets, time bases and callbacks. A tween reads its start through a getter, writes through a
 * setter, and is reached later through a handle or by id or target. The tests count writes and
 * callbacks as well as checking values, because a tween that has ended must do nothing more.
 * Several tests call back into the manager from a running callback, where the order of creation
 * and the end of the step decide the result.
 */
#include "engine/tween/Tween.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/tween/TweenManager.h"
#include "tests/engine/tween/TweenTestSupport.h"

namespace engine::testing {
namespace {

class TweenTest : public TweenFixture {
protected:
    Tween Linear(Tracked& t, float end, float duration) {
        return tweens.To(t.Getter(), t.Setter(), end, duration).SetEase(Ease::Linear);
    }
};

// step times steps reaches the duration only up to rounding, or passes it, as 3 steps of 0.7 do
// for 2.0.
struct StepCase {
    float duration;
    float step;
    int steps;
};

TEST_F(TweenTest, FloatStepsThatAddUpToTheDurationFinishOnTheLastStepExactly) {
    // Sums such as sixty times 1/60 in float can end just below or above the duration. The tween
    // must still finish on the last listed step, not one earlier or later.
    for (StepCase c : {StepCase{0.3f, 0.1f, 3}, StepCase{1.0f, 1.0f / 60.0f, 60}, StepCase{0.2f, 0.02f, 10},
                       StepCase{0.5f, 1.0f / 30.0f, 15}, StepCase{2.0f, 0.7f, 3}}) {
        SCOPED_TRACE(c.duration);
        // The callbacks capture these locals by reference, so the tween has to be finished before
        // the lambda returns.
        auto run = [&] {
            Tracked x{0.1f};
            std::vector<float> seen;
            int completions = 0;
            tweens.To(x.Getter(), [&](float v) { seen.push_back(v); }, 0.7f, c.duration)
                .OnComplete([&] { ++completions; });
            for (int i = 0; i < c.steps - 1; ++i) Step(c.step);
            EXPECT_EQ(completions, 0);
            Step(c.step);
            EXPECT_EQ(completions, 1);
            // One step more than needed: an extra write would make seen longer than c.steps.
            Step(c.step);
            return seen;
        };
        std::vector<float> first = run();
        EXPECT_EQ(first, run());  // reproducible to the bit
        ASSERT_EQ(first.size(), static_cast<std::size_t>(c.steps));
        // The end value itself is written, not an interpolation that might miss 0.7f in the last
        // bit.
        EXPECT_EQ(first.back(), 0.7f);
    }
}

TEST_F(TweenTest, TheDefaultEaseIsOutQuad) {
    Tracked x;
    tweens.To(x.Getter(), x.Setter(), 1.0f, 1.0f);
    Step(0.5f);
    // OutQuad gives 1 - (1 - 0.5)^2 = 0.75 at half time.
    EXPECT_FLOAT_EQ(x.value, 0.75f);
}

TEST_F(TweenTest, EveryValueTypeInterpolatesAndLandsOnItsEnd) {
    double d = 1.0;
    Vector2 v2{1.0f, 2.0f};
    Vector3 v3{1.0f, 2.0f, 3.0f};
    Color c{0.0f, 0.0f, 0.0f, 0.0f};
    Quaternion q = Quaternion::Identity();
    // The end is an int here and is converted to the double the getter returns.
    tweens.To([&] { return d; }, [&](double v) { d = v; }, 3, 1.0f).SetEase(Ease::Linear);
    tweens.To([&] { return v2; }, [&](Vector2 v) { v2 = v; }, Vector2(3.0f, 0.0f), 1.0f).SetEase(Ease::Linear);
    tweens.To([&] { return v3; }, [&](Vector3 v) { v3 = v; }, Vector3(0.1f, 0.2f, 0.3f), 1.0f);
    tweens.To([&] { return c; }, [&](Color v) { c = v; }, Color(0.3f, 0.6f, 0.9f, 1.0f), 1.0f);
    tweens.To([&] { return q; }, [&](Quaternion v) { q = v; }, Quaternion::Euler(0.0f, 90.0f, 0.0f), 1.0f)
        .SetEase(Ease::Linear);
    Step(0.5f);
    EXPECT_DOUBLE_EQ(d, 2.0);
    EXPECT_FLOAT_EQ(v2.x, 2.0f);
    EXPECT_FLOAT_EQ(v2.y, 1.0f);
    EXPECT_EQ(q, Quaternion::Euler(0.0f, 45.0f, 0.0f));
    Step(0.5f);
    EXPECT_EQ(d, 3.0);
    EXPECT_TRUE(v2.Equals(Vector2(3.0f, 0.0f)));
    EXPECT_TRUE(v3.Equals(Vector3(0.1f, 0.2f, 0.3f)));
    EXPECT_TRUE(c.Equals(Color(0.3f, 0.6f, 0.9f, 1.0f)));
    Quaternion end = Quaternion::Euler(0.0f, 90.0f, 0.0f);
    // Compared component by component without tolerance, so the last write must be the end
    // rotation itself and not a near result of the interpolation.
    EXPECT_TRUE(q.x == end.x && q.y == end.y && q.z == end.z && q.w == end.w);
}

TEST_F(TweenTest, IntsAreInterpolatedInDoubleAndRoundedHalfToEven) {
    int i = 0;
    std::vector<int> seen;
    // The end becomes 10 before the tween runs. Kept as 10.4, the first quarter would be 2.6 and
    // round to 3.
    tweens.To([&] { return i; }, [&](int v) { seen.push_back(i = v); }, 10.4f, 1.0f).SetEase(Ease::Linear);
    Step(0.25f, 4);
    EXPECT_EQ(seen, (std::vector<int>{2, 5, 8, 10}));  // 2.5 -> 2, 7.5 -> 8; the end converts to 10
}

TEST_F(TweenTest, TheStartValueIsReadWhenTheDelayIsOver) {
    Tracked x;
    int starts = 0;
    Linear(x, 10.0f, 1.0f).SetDelay(0.5f).OnStart([&] { ++starts; });
    Step(0.3f);
    EXPECT_EQ(x.writes, 0);
    EXPECT_EQ(starts, 0);
    // A change made during the delay counts as the new start, because nothing has been read yet.
    x.value = 4.0f;
    Step(0.3f);  // 0.2 s of delay left, then 0.1 s into the tween
    EXPECT_EQ(starts, 1);
    // 0.1 s into the way from 4 to 10 is 4 + 0.1 * 6 = 4.6. The time left over from the delay is
    // not lost.
    EXPECT_NEAR(x.value, 4.6f, 1e-5f);
    Step(1.0f);
    EXPECT_EQ(x.value, 10.0f);
    EXPECT_EQ(starts, 1);
}

TEST_F(TweenTest, KillNeverRunsTheCompletionAndKillTrueRunsItFirst) {
    std::vector<std::string> calls;
    Tracked x, y;
    Tween plain = Linear(x, 1.0f, 1.0f).OnComplete([&] { calls.push_back("x done"); }).OnKill([&] {
        calls.push_back("x killed");
    });
    Tween completing = Linear(y, 1.0f, 1.0f).OnComplete([&] { calls.push_back("y done"); }).OnKill([&] {
        calls.push_back("y killed");
    });
    Step(0.5f);
    plain.Kill();
    // Kill(true) jumps to the end value, then runs the completion, then the kill callback. A plain
    // Kill leaves the value where it was.
    completing.Kill(true);
    EXPECT_EQ(calls, (std::vector<std::string>{"x killed", "y done", "y killed"}));
    EXPECT_FLOAT_EQ(x.value, 0.5f);
    EXPECT_EQ(y.value, 1.0f);
    EXPECT_FALSE(plain.IsActive());
    EXPECT_FALSE(completing.IsActive());
    Step(1.0f);
    plain.Kill(true);  // a dead handle does nothing
    EXPECT_EQ(calls.size(), 3u);
    EXPECT_FLOAT_EQ(x.value, 0.5f);
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(TweenTest, KillTrueOnAnEndlessLoopEndsTheCurrentCycle) {
    Tracked x;
    int done = 0;
    // An endless loop has no final end, so completing it means finishing the cycle it is in. At
    // 1.25 s that is the return trip of the yoyo, which ends at 0 and not at 1.
    Linear(x, 1.0f, 1.0f).SetLoops(-1, LoopType::Yoyo).SetId("spin").OnComplete([&] { ++done; });
    Step(1.25f);  // on the way back
    EXPECT_EQ(tweens.Kill("spin", true), 1);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(x.value, 0.0f);
}

TEST_F(TweenTest, EachTimeBaseMovesByItsOwnDelta) {
    // Update takes the scaled, unscaled and real deltas in that order. Two rounds of 0, 0.1 and
    // 0.4 bring the values to 0, 0.2 and 0.8, and SetUpdate(true) means the same as Unscaled.
    Tracked scaled, unscaled, byFlag, real;
    Linear(scaled, 1.0f, 1.0f);
    Linear(unscaled, 1.0f, 1.0f).SetUpdate(TimeBase::Unscaled);
    Linear(byFlag, 1.0f, 1.0f).SetUpdate(true);
    Linear(real, 1.0f, 1.0f).SetUpdate(TimeBase::Real);
    // Time scale 0: scaled time stands still, the others run.
    tweens.Update(0.0f, 0.1f, 0.4f);
    tweens.Update(0.0f, 0.1f, 0.4f);
    EXPECT_EQ(scaled.value, 0.0f);
    EXPECT_FLOAT_EQ(unscaled.value, 0.2f);
    EXPECT_FLOAT_EQ(byFlag.value, 0.2f);
    EXPECT_FLOAT_EQ(real.value, 0.8f);
    tweens.Update(0.5f, 0.0f, 0.0f);
    EXPECT_FLOAT_EQ(scaled.value, 0.5f);
}

TEST_F(TweenTest, CallbacksMayKillAndCreateTweensOfTheSameIdMidUpdate) {
    Tracked a, b, c;
    int calls = 0;
    // Declared outside the callback so that the handle to the tween made inside it can be checked
    // later.
    Tween created;
    // a was created before b and moves first, so b can be killed before its turn in the same
    // update. The second call kills a itself, after it has already written 0.2.
    Linear(a, 1.0f, 1.0f).SetId(1).OnUpdate([&] {
        if (++calls == 1) {
            EXPECT_EQ(tweens.Kill(7), 1);  // b, which has not moved yet in this update
            created = Linear(c, 1.0f, 1.0f).SetId(7);
        } else {
            tweens.Kill(1);  // itself
        }
    });
    Tween killed = Linear(b, 1.0f, 1.0f).SetId(7).OnUpdate([&] { ADD_FAILURE() << "b moved after being killed"; });
    Step(0.1f);
    EXPECT_EQ(b.writes, 0);
    EXPECT_EQ(c.writes, 0);  // new tweens first move in the next update
    EXPECT_TRUE(tweens.IsTweening(7));
    Step(0.1f);
    EXPECT_FLOAT_EQ(c.value, 0.1f);
    EXPECT_FLOAT_EQ(a.value, 0.2f);
    EXPECT_FALSE(tweens.IsTweening(1));
    Step(0.1f);
    EXPECT_FLOAT_EQ(a.value, 0.2f);
    EXPECT_TRUE(created.IsActive());
    EXPECT_FALSE(killed.IsActive());
}

TEST_F(TweenTest, ACompletionMayKillItsIdAndStartANewTweenUnderIt) {
    Tracked x;
    int kills = 0;
    Linear(x, 1.0f, 0.5f).SetId("pop").OnKill([&] { ++kills; }).OnComplete([&] {
        // The id still belongs to the tween that is completing. Killing it here, with the
        // automatic kill still to come, must run OnKill just once and must not take the new tween
        // of the same id along.
        tweens.Kill("pop");
        Linear(x, 0.0f, 0.5f).SetId("pop");
    });
    Step(0.5f);
    EXPECT_EQ(kills, 1);
    EXPECT_TRUE(tweens.IsTweening("pop"));
    Step(0.25f);
    // The new tween starts from the 1 that the old one reached, so half of its 0.5 s brings it to
    // 0.5.
    EXPECT_FLOAT_EQ(x.value, 0.5f);
}

struct Thing : Object {};

TEST_F(TweenTest, ATweenDiesWithItsTargetWithoutCallbacksOrWrites) {
    auto thing = std::make_unique<Thing>();
    Tracked x;
    int callbacks = 0;
    Tween tween = Linear(x, 1.0f, 1.0f)
                      .SetTarget(thing.get())
                      .OnUpdate([&] { ++callbacks; })
                      .OnComplete([&] { ++callbacks; })
                      .OnKill([&] { ++callbacks; });
    Step(0.25f);
    EXPECT_TRUE(tweens.IsTweening(thing.get()));
    // OnUpdate has already counted the first step, so later checks compare with these numbers and
    // not with 0.
    int writes = x.writes, seen = callbacks;
    DestroyImmediate(thing.get());
    EXPECT_FALSE(tweens.IsTweening(thing.get()));
    EXPECT_FALSE(tween.IsActive());
    // Completing through a dead handle, or by the key of a destroyed target, must not write the
    // end value either.
    tween.Complete();
    EXPECT_EQ(tweens.Kill(thing.get(), true), 0);
    Step(1.0f);
    EXPECT_EQ(x.writes, writes);
    EXPECT_EQ(callbacks, seen);
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

// Has a virtual table and a field so that it takes up room at the front of Both.
struct Interface {
    virtual ~Interface() = default;
    int pad = 0;
};
// Object is the second base, so a Both* and the Object* of the same instance hold different
// addresses. An id made from the raw address would fail to match between the two.
struct Both : Interface, Object {};

TEST_F(TweenTest, IdsOfDifferentKindsNeverMatchAndObjectsMatchAsIdOrTarget) {
    Thing thing;
    Both both;
    Tracked x;
    Linear(x, 1.0f, 1.0f).SetId(5);
    Linear(x, 1.0f, 1.0f).SetId("5");
    Linear(x, 1.0f, 1.0f).SetId(&thing);
    Linear(x, 1.0f, 1.0f).SetTarget(&thing);
    Linear(x, 1.0f, 1.0f).SetId(std::string("12_shake"));
    Linear(x, 1.0f, 1.0f).SetId(&both);
    EXPECT_EQ(tweens.Kill("5"), 1);
    EXPECT_TRUE(tweens.IsTweening(5));
    // The width of the integer type plays no part in a match: 5L + 1 is simply 6 and finds
    // nothing, while 5LL further down finds the tween with the int id 5.
    EXPECT_FALSE(tweens.IsTweening(5L + 1));
    // The string is put together at run time, so it can match only by its text and not by its
    // address.
    EXPECT_EQ(tweens.Kill(std::to_string(12) + "_shake"), 1);
    EXPECT_EQ(tweens.Kill(&thing), 2);  // the id and the target
    EXPECT_EQ(tweens.Kill(static_cast<Object*>(&both)), 1);  // keyed by its Object, whatever the pointer's type
    EXPECT_EQ(tweens.Kill(5LL), 1);
    EXPECT_EQ(tweens.ActiveCount(), 0u);
    EXPECT_EQ(tweens.Kill(TweenId()), 0);
}

TEST_F(TweenTest, CompletePauseAndPlayById) {
    Tracked x, y;
    int done = 0;
    Linear(x, 1.0f, 1.0f).SetId(3).OnComplete([&] { ++done; });
    Linear(y, 1.0f, 1.0f).SetId(4);
    Step(0.25f);
    EXPECT_EQ(tweens.Pause(4), 1);
    EXPECT_TRUE(tweens.IsTweening(4));
    // The second argument asks for tweens that are playing, which leaves out a paused one that is
    // otherwise still alive.
    EXPECT_FALSE(tweens.IsTweening(4, true));
    EXPECT_EQ(tweens.Complete(3), 1);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(x.value, 1.0f);
    EXPECT_FALSE(tweens.IsTweening(3));
    Step(0.25f);
    // The step above must not move y while it is paused, and the skipped time is not made up after
    // Play.
    EXPECT_FLOAT_EQ(y.value, 0.25f);
    tweens.Play(4);
    Step(0.25f);
    EXPECT_FLOAT_EQ(y.value, 0.5f);
}

TEST_F(TweenTest, LoopsRestartOrYoyoForTheirCount) {
    struct Case {
        LoopType type;
        std::vector<float> values;
    };
    // A step that lands on the end of a Restart cycle already shows the next one, so 1 s gives 0
    // and only the last cycle shows 1. Yoyo has no jump there: it reaches 1, returns to 0 and ends
    // on 1.
    for (Case c : {Case{LoopType::Restart, {0.5f, 0.0f, 0.5f, 0.0f, 0.5f, 1.0f}},
                   Case{LoopType::Yoyo, {0.5f, 1.0f, 0.5f, 0.0f, 0.5f, 1.0f}}}) {
        Tracked x;
        int done = 0;
        Tween t = Linear(x, 1.0f, 1.0f).SetLoops(3, c.type).OnComplete([&] { ++done; });
        std::vector<float> values;
        for (int i = 0; i < 6; ++i) {
            Step(0.5f);
            values.push_back(x.value);
        }
        EXPECT_EQ(values, c.values);
        EXPECT_EQ(done, 1);
        EXPECT_FALSE(t.IsActive());
    }
    Tracked endless;
    Tween t = Linear(endless, 1.0f, 0.5f).SetLoops(-1);
    Step(0.2f, 100);
    EXPECT_TRUE(t.IsPlaying());
    // 100 steps of 0.2 s are 20 s, or 40 cycles of 0.5 s. Rounding in the steps must not cost a
    // cycle.
    EXPECT_EQ(t.CompletedLoops(), 40);
    EXPECT_TRUE(std::isinf(t.Duration()));
}

TEST_F(TweenTest, FromRelativeAndSnapping) {
    Tracked from{5.0f}, fromRelative{5.0f}, relative{5.0f}, snapped;
    // From starts at the given value and runs to the one the property had, here from 0 to 5.
    // From(true) adds the given value to it first, so it runs from 7 to 5.
    Linear(from, 0.0f, 1.0f).From();
    Linear(fromRelative, 2.0f, 1.0f).From(true);
    EXPECT_EQ(from.value, 0.0f);  // shown at once
    EXPECT_EQ(fromRelative.value, 7.0f);
    Linear(relative, 2.0f, 1.0f).SetRelative();
    std::vector<float> steps;
    tweens.To(snapped.Getter(), [&](float v) { steps.push_back(v); }, 10.0f, 1.0f).SetEase(Ease::Linear).SetSnapping();
    Step(0.25f, 4);
    EXPECT_EQ(from.value, 5.0f);
    EXPECT_EQ(fromRelative.value, 5.0f);
    EXPECT_EQ(relative.value, 7.0f);
    // Snapping rounds halves to the even number, so 2.5 becomes 2 and 7.5 becomes 8.
    EXPECT_EQ(steps, (std::vector<float>{2.0f, 5.0f, 8.0f, 10.0f}));
}

TEST_F(TweenTest, AThrowingCallbackIsLoggedAndKillsOnlyItsTween) {
    Tracked x, y;
    Tween bad = Linear(x, 1.0f, 1.0f).SetId("bad").OnUpdate([] { throw std::runtime_error("boom"); });
    Linear(y, 1.0f, 1.0f);
    Step(0.5f);
    EXPECT_TRUE(log.Contains("boom", LogLevel::Error));
    EXPECT_FALSE(bad.IsActive());
    Step(0.25f);
    EXPECT_FLOAT_EQ(y.value, 0.75f);
    // The value is written before OnUpdate runs, so the throwing tween keeps its 0.5. Its
    // neighbour goes on in the same update and in the next.
    EXPECT_FLOAT_EQ(x.value, 0.5f);
}

TEST_F(TweenTest, WithoutAutoKillACompletedTweenStaysUntilKilledAndCanRestart) {
    Tracked x;
    int done = 0;
    Tween t = Linear(x, 1.0f, 1.0f).SetId("kept").SetAutoKill(false).SetDelay(0.5f).OnComplete([&] { ++done; });
    Step(1.5f);
    EXPECT_TRUE(t.IsActive());
    EXPECT_TRUE(t.IsComplete());
    EXPECT_FALSE(t.IsPlaying());
    // A finished tween that is kept is still active as a handle but no longer counts as tweening.
    EXPECT_FALSE(tweens.IsTweening("kept"));
    Step(1.0f);
    EXPECT_EQ(done, 1);
    // Restart rewinds to the start value and plays the delay again, so the end is reached 1.5 s
    // later and OnComplete runs a second time.
    t.Restart();
    EXPECT_EQ(x.value, 0.0f);  // rewound at once
    Step(0.5f);                // the delay again
    EXPECT_EQ(x.value, 0.0f);
    Step(0.5f);
    EXPECT_FLOAT_EQ(x.value, 0.5f);
    Step(0.5f);
    EXPECT_EQ(done, 2);
    t.Kill();
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, CompleteOrKillFromTheTweensOwnCallbackWaitsForTheStepToEnd) {
    Tracked x, y;
    int xDone = 0, yDone = 0, yKilled = 0;
    // Declared first and captured by reference, because the callbacks need handles that exist only
    // once the chains below have returned.
    Tween tx, ty;
    tx = Linear(x, 1.0f, 1.0f).OnUpdate([&] { tx.Complete(); }).OnComplete([&] { ++xDone; });
    ty = Linear(y, 1.0f, 1.0f)
             .SetAutoKill(false)
             .OnUpdate([&] { ty.Kill(true); })
             .OnComplete([&] { ++yDone; })
             .OnKill([&] { ++yKilled; });
    Step(0.25f);
    // The request made at 0.25 is carried out before the update returns, so both values already
    // stand at the end. Auto-kill is off for y, so its removal comes from Kill(true) alone.
    EXPECT_EQ(x.value, 1.0f);
    EXPECT_EQ(y.value, 1.0f);
    EXPECT_EQ(xDone, 1);
    EXPECT_EQ(yDone, 1);
    EXPECT_EQ(yKilled, 1);
    EXPECT_FALSE(tx.IsActive());
    EXPECT_FALSE(ty.IsActive());
}

TEST_F(TweenTest, DelayedCallsRunOnceAndNeverWhenKilledFirst) {
    std::vector<std::string> calls;
    tweens.DelayedCall(0.5f, [&] { calls.push_back("scaled"); });
    tweens.DelayedCall(0.5f, [&] { calls.push_back("unscaled"); }).SetUpdate(true);
    Tween cancelled = tweens.DelayedCall(0.5f, [&] { calls.push_back("cancelled"); }).SetId("hide");
    // No delay still means waiting for an update, but one with a scaled delta of 0 is enough.
    tweens.DelayedCall(0.0f, [&] { calls.push_back("now"); });
    tweens.Update(0.0f, 0.25f, 0.25f);
    EXPECT_EQ(calls, std::vector<std::string>{"now"});
    tweens.Kill("hide");
    tweens.Update(0.0f, 0.25f, 0.25f);
    // The unscaled call has had 0.25 twice by now. The scaled one has had no time at all and falls
    // due in the next update; the one after that shows that nothing runs twice.
    EXPECT_EQ(calls, (std::vector<std::string>{"now", "unscaled"}));
    tweens.Update(0.5f, 0.5f, 0.5f);
    tweens.Update(0.5f, 0.5f, 0.5f);
    EXPECT_EQ(calls, (std::vector<std::string>{"now", "unscaled", "scaled"}));
    EXPECT_FALSE(cancelled.IsActive());
}

TEST_F(TweenTest, UpdateFromInsideACallbackIsRefused) {
    Tracked x;
    Linear(x, 1.0f, 1.0f).OnUpdate([&] { tweens.Update(0.5f, 0.5f, 0.5f); });
    Step(0.25f);
    // Had the inner update of 0.5 been let through, x would stand at 0.75.
    EXPECT_FLOAT_EQ(x.value, 0.25f);
    EXPECT_TRUE(log.Contains("inside a tween callback", LogLevel::Error));
}

TEST_F(TweenTest, ADurationOrDelayThatIsNotATimeCountsAsZero) {
    Tracked x, y;
    Linear(x, 1.0f, -2.0f);
    Linear(y, 1.0f, std::numeric_limits<float>::quiet_NaN()).SetDelay(-1.0f);
    // With everything counted as zero, a step of no time is enough to finish both tweens.
    Step(0.0f);
    EXPECT_EQ(x.value, 1.0f);
    EXPECT_EQ(y.value, 1.0f);
    // One warning each for x's negative duration, y's NaN duration and y's negative delay.
    EXPECT_EQ(log.Count(LogLevel::Warning), 3u);
}

}  // namespace
}  // namespace engine::testing
