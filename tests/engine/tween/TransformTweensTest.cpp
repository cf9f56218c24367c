/*
 * Runs the transform tweens against real scene objects and checks rotation, scale, position and
 * path results at chosen moments. The tweens are created through free functions and the Tweens
 * front end, and the fixture's Step moves them, so both work on the same manager. Linear easing is
 * set wherever a value is checked midway. The last test destroys an object while its tweens run
 * and expects them to vanish without callbacks.
 */
#include "engine/tween/TransformTweens.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tweens.h"
#include "tests/engine/tween/TweenTestSupport.h"

namespace engine::testing {
namespace {

// Compares without tolerance and tells q from -q, although both describe the same rotation, so it
// holds only if the stored start value itself came back.
bool SameBits(Quaternion a, Quaternion b) { return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w; }

class TransformTweensTest : public TweenFixture {
protected:
    // The order of these members matters: each initializer uses the one before it, and the object
    // belongs to the scene.
    Scene scene{"tweens"};
    SceneObject* object = scene.CreateRoot("Object");
    Transform& transform = object->transform();
};

TEST_F(TransformTweensTest, FastBeyond360TurnsFullCirclesWhileFastTakesTheShortWay) {
    Tween spin = TweenLocalRotate(transform, {0.0f, 0.0f, -360.0f}, 1.0f, RotateMode::FastBeyond360)
                     .SetEase(Ease::Linear)
                     .SetLoops(-1);
    // A full turn in 1 s makes each quarter second worth -90 degrees. A shortest-way rotation
    // would see -360 as no turn at all.
    for (float z : {-90.0f, -180.0f, -270.0f}) {
        Step(0.25f);
        EXPECT_EQ(transform.localRotation(), Quaternion::Euler(0.0f, 0.0f, z)) << z;
    }
    Step(0.5f);  // through the restart, a quarter into the next turn
    EXPECT_EQ(transform.localRotation(), Quaternion::Euler(0.0f, 0.0f, -90.0f));
    spin.Kill();

    SceneObject* other = scene.CreateRoot("Other");
    Transform& fast = other->transform();
    Transform& beyond = scene.CreateRoot("Beyond")->transform();
    // From 350 to 10 the short way is 20 degrees up through 360, so halfway is 360, the identity.
    // Taken as plain numbers it is 340 degrees down, and halfway is 180.
    fast.SetLocalEulerAngles({0.0f, 0.0f, 350.0f});
    beyond.SetLocalEulerAngles({0.0f, 0.0f, 350.0f});
    TweenLocalRotate(fast, {0.0f, 0.0f, 10.0f}, 1.0f).SetEase(Ease::Linear);
    TweenLocalRotate(beyond, {0.0f, 0.0f, 10.0f}, 1.0f, RotateMode::FastBeyond360).SetEase(Ease::Linear);
    Step(0.5f);
    EXPECT_EQ(fast.localRotation(), Quaternion::Identity());                     // 350 -> 360
    EXPECT_EQ(beyond.localRotation(), Quaternion::Euler(0.0f, 0.0f, 180.0f));  // 350 -> 10 the long way
}

TEST_F(TransformTweensTest, PunchesSwingAndSettleExactlyWhereTheyStarted) {
    Vector3 startScale{2.0f, 2.0f, 2.0f};
    Quaternion startRotation = Quaternion::Euler(0.0f, 0.0f, 30.0f);
    transform.SetLocalScale(startScale);
    transform.SetLocalRotation(startRotation);
    PunchScale(transform, {0.5f, 0.5f, 0.5f}, 0.8f, 3, 1.0f).SetEase(Ease::Linear);
    PunchRotation(transform, {0.0f, 0.0f, 5.0f}, 0.8f, 7, 1.0f).SetEase(Ease::Linear);
    // lowest starts above any scale the punch can reach, so the first sample replaces it.
    float highest = 0.0f, lowest = 10.0f, widestTurn = 0.0f;
    // 80 steps of 0.01 s cover the 0.8 s duration. The samples may fall beside the true peak of 2
    // + 0.5, which is why the checks on the extremes allow a small tolerance.
    for (int i = 0; i < 80; ++i) {
        Step(0.01f);
        highest = std::max(highest, transform.localScale().x);
        lowest = std::min(lowest, transform.localScale().x);
        widestTurn = std::max(widestTurn, Quaternion::Angle(transform.localRotation(), startRotation));
    }
    EXPECT_NEAR(highest, 2.5f, 0.01f);
    EXPECT_LT(lowest, 2.0f);
    EXPECT_NEAR(widestTurn, 5.0f, 0.1f);
    // Adding a last offset to the start could leave a rounding error behind, and repeated punches
    // would then let the transform drift.
    EXPECT_TRUE(transform.localScale().Equals(startScale));
    EXPECT_TRUE(SameBits(transform.localRotation(), startRotation));
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(TransformTweensTest, MovesScalesAndPathsReachTheirEnds) {
    Transform& parent = scene.CreateRoot("Parent")->transform();
    parent.SetLocalPosition({10.0f, 0.0f, 0.0f});
    // Passing false keeps the local position at 0 instead of recomputing it to -10 to hold the
    // world position.
    transform.SetParent(&parent, false);
    transform.SetLocalScale({1.0f, 2.0f, 3.0f});
    TweenScaleX(transform, 5.0f, 1.0f).SetEase(Ease::Linear);
    TweenLocalMoveY(transform, -4.0f, 1.0f).SetEase(Ease::Linear);
    Step(0.5f);
    // y is changed from 2 to 7 in the middle of the X tween. It must still be 7 at the end, which
    // shows that the tween writes x without restoring the y it started with.
    transform.SetLocalScale({transform.localScale().x, 7.0f, 3.0f});  // other axes are left alone
    EXPECT_FLOAT_EQ(transform.localPosition().y, -2.0f);
    Step(0.5f);
    EXPECT_TRUE(transform.localScale().Equals(Vector3(5.0f, 7.0f, 3.0f)));
    EXPECT_TRUE(transform.localPosition().Equals(Vector3(0.0f, -4.0f, 0.0f)));

    TweenMove(transform, {12.0f, 1.0f, 0.0f}, 1.0f);
    Step(1.0f);
    EXPECT_EQ(transform.position(), Vector3(12.0f, 1.0f, 0.0f));
    // The target was given in world space, and the parent stands at x = 10, so 12 becomes 2
    // locally.
    EXPECT_EQ(transform.localPosition(), Vector3(2.0f, 1.0f, 0.0f));

    // The path begins at the current local position (2, 1, 0), which makes the legs 1 and 2 units
    // long and the speed one unit per second.
    TweenLocalMoveAlongPath(transform, {{3.0f, 1.0f, 0.0f}, {3.0f, 3.0f, 0.0f}}, 3.0f).SetEase(Ease::Linear);
    Step(1.5f);  // 1.5 of the 3 units: the first leg and a quarter of the second
    EXPECT_EQ(transform.localPosition(), Vector3(3.0f, 1.5f, 0.0f));
    Step(1.5f);
    EXPECT_TRUE(transform.localPosition().Equals(Vector3(3.0f, 3.0f, 0.0f)));
}

TEST_F(TransformTweensTest, TweensOfADestroyedTransformDieWithItAndKillByTargetFindsThem) {
    int callbacks = 0;
    TweenScale(transform, 3.0f, 1.0f).OnKill([&] { ++callbacks; }).OnComplete([&] { ++callbacks; });
    // The sequence has no target of its own; it dies later because the tween nested in it is bound
    // to the transform.
    Tween sequence = Tweens::NewSequence().Append(TweenLocalMoveX(transform, 5.0f, 1.0f)).AppendCallback([&] {
        ++callbacks;
    });
    Transform& other = scene.CreateRoot("Other")->transform();
    TweenScale(other, 2.0f, 1.0f);
    TweenLocalMove(other, Vector3::One(), 1.0f);
    Step(0.25f);
    const TweenId gone = &transform;  // keyed before it goes
    EXPECT_TRUE(Tweens::IsTweening(gone));
    EXPECT_EQ(Tweens::Kill(&other), 2);  // both of its tweens, as a target
    DestroyImmediate(object);
    EXPECT_FALSE(Tweens::IsTweening(gone));
    Step(1.0f);  // must not touch the destroyed transform
    // Neither OnKill, OnComplete nor the sequence's callback may run when the target is destroyed.
    EXPECT_EQ(callbacks, 0);
    EXPECT_FALSE(sequence.IsActive());
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

}  // namespace
}  // namespace engine::testing
