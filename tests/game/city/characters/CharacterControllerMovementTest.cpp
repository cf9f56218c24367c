/*
 * Drives the MoveAndAutoStop coroutine with a target set by hand and records its move and stop
 * callbacks. Since the follower never moves, the distance depends on the target alone, and the
 * number of callbacks shows the decision taken on each pass. The last test checks LookAtNow
 * directly.
 */
#include "game/city/characters/CharacterControllerMovement.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/game/city/characters/CharacterTestSupport.h"

namespace lawn {
namespace {

using engine::Vector3;

// Follows a target that the test moves by hand, recording instead of moving: the follower stays
// at (5, 0, 5).
class MoveAndAutoStopTest : public testing::CharacterFixture {
protected:
    MoveAndAutoStopTest() : parts(Spawn("Follower", {5, 0, 5})) {}

    // The target is read through a lambda on each pass, so changing the member steers a coroutine
    // that is already running. The first pass runs inside this call.
    void Follow(Vector3 start) {
        target = start;
        parts.steering->StartCoroutine(parts.steering->MoveAndAutoStop(
            [this] { return target; }, 1.0f, [this](Vector3 direction) { moves.push_back(direction); },
            [this] { ++stops; }));
    }
    void Clear() {
        moves.clear();
        stops = 0;
    }

    testing::CharacterParts parts;
    Vector3 target;
    std::vector<Vector3> moves;
    int stops = 0;
};

struct StartCase {
    float distance;
    int movesPerStep;
    int stopsPerStep;
};

TEST_F(MoveAndAutoStopTest, ASteadyTargetMovesBeyondThreeTimesTheMinimumAndStopsInsideIt) {
    // With a minimum of 1 it moves beyond 3 and stops inside 1: 5 and 3.2 move, 2.5 and 1.5 do
    // neither, 0.5 stops.
    for (StartCase c : {StartCase{5.0f, 1, 0}, StartCase{3.2f, 1, 0}, StartCase{2.5f, 0, 0}, StartCase{1.5f, 0, 0},
                        StartCase{0.5f, 0, 1}}) {
        SCOPED_TRACE(c.distance);
        // A coroutine left from the previous case would add its own callbacks to the counts.
        parts.steering->StopAllCoroutines();
        Clear();
        Follow({5.0f + c.distance, 3.0f, 5.0f});  // the target's height does not count
        Frames(4);
        // Five passes: one at the start and one for each of the four frames.
        EXPECT_EQ(moves.size(), static_cast<std::size_t>(5 * c.movesPerStep));
        EXPECT_EQ(stops, 5 * c.stopsPerStep);
        for (Vector3 direction : moves) EXPECT_TRUE(direction.Equals({1, 0, 0}));
    }
}

TEST_F(MoveAndAutoStopTest, BetweenTheBoundsTheLastDecisionHolds) {
    Follow({10, 0, 5});
    Frames(2);
    ASSERT_EQ(moves.size(), 3u);
    target = {7.5f, 0, 5};  // 2.5 away: neither starts nor stops
    Clear();
    Frames(60);
    EXPECT_EQ(moves.size(), 60u);
    EXPECT_EQ(stops, 0);

    target = {5.5f, 0, 5};
    ASSERT_GT(RunUntil([&] { return stops > 0; }), 0);
    target = {7.5f, 0, 5};
    Clear();
    Frames(60);
    EXPECT_TRUE(moves.empty());
    EXPECT_EQ(stops, 0);
}

TEST_F(MoveAndAutoStopTest, TheDirectionIsSmoothedTowardsTheTarget) {
    Follow({15, 0, 5});
    target = {5, 0, 15};
    // Drops the move recorded at the start, which still pointed along x.
    Clear();
    Frames(1);
    // 0.7 of the old direction (10, 0, 0) and 0.3 of the new (0, 0, 10).
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_EQ(moves[0], Vector3(7, 0, 3).Normalized());
}

TEST_F(MoveAndAutoStopTest, LookAtNowFacesTheDirectionUnlessItIsZero) {
    parts.steering->LookAtNow({1, 0, 0});
    EXPECT_EQ(parts.character->transform().forward(), Vector3(1, 0, 0));
    parts.steering->LookAtNow(Vector3::Zero());
    EXPECT_EQ(parts.character->transform().forward(), Vector3(1, 0, 0));
}

}  // namespace
}  // namespace lawn
