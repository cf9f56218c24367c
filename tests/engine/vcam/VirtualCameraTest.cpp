/*
 * Checks the pose a virtual camera works out for itself: following a target at an offset or
 * distance, turning to a look-at target, and damping. Each test places a camera and a target, runs
 * frames and reads State, in some cases also the transform, which must agree with it. The expected
 * numbers can be worked out by hand from the target position, the offset and the time that has
 * passed.
 */
#include "engine/vcam/VirtualCamera.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/engine/vcam/VcamTestSupport.h"

namespace engine {
namespace {

using testing::VcamFixture;

class VirtualCameraTest : public VcamFixture {};

TEST_F(VirtualCameraTest, FollowsItsTargetAtTheOffsetExactlyWithoutDamping) {
    const Quaternion tilt = Quaternion::Euler(60, 0, 0);
    VirtualCamera* vcam = AddCamera("Player", 10, {}, tilt);
    Transform* target = AddTarget("Target", {3, 0, 4});
    vcam->SetFollow(target);
    vcam->FollowOffset = {0, 60, -40};

    Step();
    // The offset is added along the world axes, (3, 0, 4) + (0, 60, -40), and is not turned by the
    // camera's tilt of 60 degrees.
    EXPECT_TRUE(vcam->State().Position.Equals({3, 60, -36}));
    EXPECT_TRUE(vcam->transform().position().Equals({3, 60, -36}));
    EXPECT_EQ(vcam->State().Rotation, tilt);  // its own rotation: following does not turn it

    // The target moves in Update and the offset changes (a zoom step): both show in the same frame.
    target->SetPosition({10, 0, -5});
    vcam->FollowOffset = {0, 61.6f, -41.2f};
    Step();
    EXPECT_TRUE(vcam->State().Position.Equals({10, 61.6f, -46.2f}));
    EXPECT_EQ(vcam->transform().rotation(), tilt);
}

TEST_F(VirtualCameraTest, WithoutATargetItStaysWhereItIsPlaced) {
    VirtualCamera* vcam = AddCamera("Still", 10, {1, 2, 3});
    Step();
    // With no target the transform is the input: moving it by hand must carry over to State
    // instead of being overwritten by the old pose.
    vcam->transform().SetPosition({4, 5, 6});
    Step();
    EXPECT_TRUE(vcam->State().Position.Equals({4, 5, 6}));
}

TEST_F(VirtualCameraTest, PositionComposerKeepsTheDistanceAlongItsForward) {
    VirtualCamera* vcam = AddCamera("Composer", 10, {}, Quaternion::Euler(90, 0, 0));  // looking straight down
    vcam->SetFollow(AddTarget("Target", {5, 0, 7}));
    vcam->Body = VirtualCamera::BodyMode::PositionComposer;
    vcam->CameraDistance = 30;
    Step();
    // The position is the target minus forward times distance. Forward is (0, -1, 0) here, so the
    // camera ends up 30 above the target.
    EXPECT_EQ(vcam->State().Position, Vector3(5, 30, 7));

    vcam->CameraDistance = 12.5f;
    Step();
    EXPECT_EQ(vcam->State().Position, Vector3(5, 12.5f, 7));
}

TEST_F(VirtualCameraTest, LooksAtItsLookAtTarget) {
    VirtualCamera* vcam = AddCamera("Quest", 10);
    Transform* target = AddTarget("Target", {2, 0, 6});
    vcam->SetFollow(target);
    vcam->SetLookAt(target);
    vcam->FollowOffset = {0, 8, -6};
    Step();
    Vector3 forward = vcam->State().Rotation * Vector3::Forward();
    // The camera stands at (2, 8, 0) and the target at (2, 0, 6). The difference (0, -8, 6) has
    // length 10, which gives (0, -0.8, 0.6).
    EXPECT_EQ(forward, Vector3(0, -0.8f, 0.6f));
    EXPECT_EQ(vcam->transform().forward(), forward);
    EXPECT_NEAR((vcam->State().Rotation * Vector3::Right()).y, 0.0f, 1e-6f);  // no roll
}

TEST_F(VirtualCameraTest, DampingClosesTheGapPerAxisAtTheSameRateAtAnyFrameRate) {
    auto run = [&](double step, int frames) {
        VirtualCamera* vcam = AddCamera("Damped", 10);
        Transform* target = AddTarget("Target", {0, 0, 0});
        vcam->SetFollow(target);
        vcam->FollowOffset = {};
        vcam->Damping = {1, 0, 2};
        // This frame settles the camera on the target at the origin, so the move below opens a gap
        // of exactly 10 on each axis.
        engine.Frame(step);
        target->SetPosition({10, 10, 10});
        std::vector<Vector3> path;
        for (int i = 0; i < frames; ++i) {
            engine.Frame(step);
            path.push_back(vcam->State().Position);
        }
        // Each run makes its own pair, so the first one is removed before the second run starts.
        Destroy(&vcam->sceneObject());
        Destroy(&target->sceneObject());
        return path;
    };

    std::vector<Vector3> coarse = run(0.1, 10);
    for (std::size_t i = 0; i < coarse.size(); ++i) {
        EXPECT_FLOAT_EQ(coarse[i].y, 10.0f);  // an undamped axis is exact
        if (i > 0) {
            EXPECT_GT(coarse[i].x, coarse[i - 1].x);
            EXPECT_GT(coarse[i].z, coarse[i - 1].z);
        }
        EXPECT_LT(coarse[i].x, 10.0f);
    }
    // 1% of the gap is left after the damping time: 1 s on x; on z, 10% after half its 2 s.
    EXPECT_NEAR(coarse.back().x, 9.9f, 1e-4f);
    // What is left of the gap is 0.01 to the power of time over damping. On z that is 0.01^(1/2) =
    // 0.1 after 1 s, so 1 of the 10 units remains.
    EXPECT_NEAR(coarse.back().z, 9.0f, 1e-4f);

    // The same second in 100 frames instead of 10. A fixed share of the gap per frame would end
    // much closer to the target here; the share has to depend on the frame's length.
    std::vector<Vector3> fine = run(0.01, 100);
    EXPECT_NEAR(fine.back().x, coarse.back().x, 1e-4f);
    EXPECT_NEAR(fine.back().z, coarse.back().z, 1e-4f);
}

TEST_F(VirtualCameraTest, DampingConvergesOntoTheTarget) {
    VirtualCamera* vcam = AddCamera("Damped", 10);
    Transform* target = AddTarget("Target", {});
    vcam->SetFollow(target);
    vcam->FollowOffset = {0, 50, 0};
    vcam->Damping = {0.5f, 0.5f, 0.5f};
    Step();
    target->SetPosition({-20, 0, 40});
    // Six seconds are twelve damping times of 0.5 s, so the remaining gap is far below what a
    // float can show at these positions.
    Step(60);
    EXPECT_EQ(vcam->State().Position, Vector3(-20, 50, 40));
}

TEST_F(VirtualCameraTest, ReEnablingJumpsOntoTheTargetDespiteDamping) {
    VirtualCamera* vcam = AddCamera("Damped", 10);
    Transform* target = AddTarget("Target", {});
    vcam->SetFollow(target);
    vcam->FollowOffset = {0, 10, 0};
    vcam->Damping = {3, 3, 3};
    Step();
    target->SetPosition({30, 0, 0});
    Step();
    // One frame of 0.1 s against a damping of 3 s closes only about a seventh of the gap.
    EXPECT_LT(vcam->State().Position.x, 30.0f);

    vcam->SetEnabled(false);
    vcam->SetEnabled(true);
    // No frame has run since the camera was enabled: enabling alone works out the pose, without
    // damping.
    EXPECT_TRUE(vcam->State().Position.Equals({30, 10, 0}));
    target->SetPosition({31, 0, 0});
    Step();  // the first frame after enabling snaps too
    EXPECT_TRUE(vcam->State().Position.Equals({31, 10, 0}));
}

}  // namespace
}  // namespace engine
