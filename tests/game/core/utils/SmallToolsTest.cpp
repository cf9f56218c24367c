// The random-child activator, the height jitter, the distance watcher, the debug time stopper
// and the faction tests.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/random/Random.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"
#include "game/core/utils/ChildrenRandomActivator.h"
#include "game/core/utils/DebugTimeStopper.h"
#include "game/core/utils/DistanceWatcher.h"
#include "game/core/utils/FractionsUtility.h"
#include "game/core/utils/PositionYRandomizer.h"

namespace lawn {
namespace {

class SmallToolsTest : public ::testing::Test {
protected:
    engine::Engine engine;
    // Must stay below engine: members are initialised in the order of declaration, and this one
    // calls into engine.
    engine::Scene& scene = engine.sceneManager().LoadScene("Tools");
};

TEST_F(SmallToolsTest, ActivateRandomLeavesExactlyTheReturnedChildActive) {
    // A single child is the edge case where the draw has no choice; four children give a real one.
    for (int children : {1, 4}) {
        SCOPED_TRACE(children);
        engine::SceneObject* root = scene.CreateRoot("Models");
        auto* activator = root->AddComponent<ChildrenRandomActivator>();
        // Children with an even index start active and the others inactive, so the activator has
        // to switch some off as well as one on.
        for (int i = 0; i < children; ++i) root->CreateChild("Model" + std::to_string(i), i % 2 == 0);
        std::vector<bool> chosen(children, false);
        // Fixed seeds make the draws repeatable. With four children, the chance that forty even
        // draws miss a given child is 0.75^40, about 1 in 100000, so forty seeds are plenty to see
        // each one chosen.
        for (std::uint32_t seed = 1; seed <= 40; ++seed) {
            engine::Random::InitState(seed);
            engine::Transform* active = activator->ActivateRandom();
            ASSERT_NE(active, nullptr);
            int activeCount = 0;
            for (int i = 0; i < children; ++i) {
                engine::SceneObject* child = root->GetChild(static_cast<std::size_t>(i));
                if (child->activeSelf()) ++activeCount;
                if (&child->transform() == active) chosen[i] = true;
            }
            EXPECT_EQ(activeCount, 1);
            EXPECT_TRUE(active->sceneObject().activeSelf());
        }
        for (int i = 0; i < children; ++i) EXPECT_TRUE(chosen[i]) << "child " << i << " never chosen";
    }
}

TEST_F(SmallToolsTest, PositionYRandomizerMovesOnlyTheHeightWithinItsRange) {
    engine::SceneObject* object = scene.CreateRoot("Piece");
    object->transform().SetPosition({3.0f, 1.0f, -2.0f});
    auto* randomizer = object->AddComponent<PositionYRandomizer>();
    randomizer->range = {-0.5f, 0.25f};
    // Each starts beyond the opposite end of the range of offsets, so the first draw replaces
    // both.
    float lowest = 1.0f, highest = -1.0f;
    for (int i = 0; i < 200; ++i) {
        // Going back to height 1 before each call makes p.y - 1 the offset of that call alone, not
        // a sum over earlier ones.
        object->transform().SetPosition({3.0f, 1.0f, -2.0f});
        randomizer->Randomize();
        engine::Vector3 p = object->transform().position();
        EXPECT_FLOAT_EQ(p.x, 3.0f);
        EXPECT_FLOAT_EQ(p.z, -2.0f);
        lowest = std::min(lowest, p.y - 1.0f);
        highest = std::max(highest, p.y - 1.0f);
    }
    EXPECT_GE(lowest, -0.5f - 1e-6f);
    EXPECT_LE(highest, 0.25f + 1e-6f);
    // Offsets of both signs must turn up. About a third of the range lies above zero, so 200 draws
    // will practically always contain some.
    EXPECT_LT(lowest, 0.0f);
    EXPECT_GT(highest, 0.0f);
}

TEST_F(SmallToolsTest, DistanceWatcherRaisesEachChangeOnce) {
    engine::SceneObject* from = scene.CreateRoot("From");
    engine::SceneObject* to = scene.CreateRoot("To");
    DistanceWatcher watcher(&from->transform(), &to->transform(), 5.0f);
    std::vector<std::string> events;
    auto reached = watcher.OnReached.Subscribe([&] { events.push_back("reached"); });
    auto away = watcher.OnAway.Subscribe([&] { events.push_back("away"); });
    // Each step lists all events so far, not just the new ones. At 5 the limit itself counts as
    // reached, 4 adds nothing because the state is the same, 6 raises "away", and 7 is silent
    // again.
    const std::vector<std::pair<float, std::vector<std::string>>> steps{
        {10.0f, {}}, {5.0f, {"reached"}}, {4.0f, {"reached"}}, {6.0f, {"reached", "away"}}, {7.0f, {"reached", "away"}}};
    for (const auto& [distance, expected] : steps) {
        // From is never moved from the origin, so the x of To is the distance.
        to->transform().SetPosition({distance, 0.0f, 0.0f});
        watcher.Update();
        EXPECT_EQ(events, expected) << "at " << distance;
    }
    // The text reports the state as of the last Update, so the watcher has to run once more after
    // the move.
    to->transform().SetPosition({5.0f, 0.0f, 0.0f});
    watcher.Update();
    EXPECT_EQ(watcher.ToString(), "IsReached = True, CurrentDist = 5, MinDistance = 5, From = From, To = To");
}

TEST_F(SmallToolsTest, ToggleTimeStopsATimeScaleOfOneAndRestoresAnyOther) {
    // Pairs of the scale before and after one toggle. Only 1 turns into 0; all the others go to 1,
    // so a slowed or sped-up game does not get its own scale back.
    const std::vector<std::pair<float, float>> cases{{1.0f, 0.0f}, {0.5f, 1.0f}, {0.0f, 1.0f}, {2.0f, 1.0f}};
    for (const auto& [before, after] : cases) {
        engine.time().SetTimeScale(before);
        DebugTimeStopper::ToggleTime();
        EXPECT_EQ(engine.time().timeScale(), after) << "from " << before;
    }
}

// A minimal IFractional whose list of sides is set directly by the test. Fractions returns a
// reference to that list, valid as long as the object lives.
class Sides : public IFractional {
public:
    explicit Sides(std::vector<FractionType> sides) : sides(std::move(sides)) {}
    const std::vector<FractionType>& Fractions() const override { return sides; }
    // Replaces the whole list, so an object with two sides is left with one.
    void SetFraction(FractionType fraction) override { sides = {fraction}; }
    std::vector<FractionType> sides;
};

TEST(FractionsUtilityTest, MembershipAndSharedSides) {
    using F = IFractional::FractionType;
    const Sides none({}), ally({F::Ally}), enemy({F::Enemy}), both({F::Ally, F::Enemy});
    EXPECT_FALSE(FractionsUtility::IsInFraction(none, F::Ally));
    EXPECT_FALSE(FractionsUtility::IsInFraction(none, F::Enemy));
    EXPECT_TRUE(FractionsUtility::IsInFraction(both, F::Enemy));
    EXPECT_FALSE(FractionsUtility::IsInFraction(ally, F::Enemy));

    // The references bind to the named constants above, which outlive the loop. Two objects match
    // when at least one side is common to both; an object without sides matches nothing, whichever
    // argument it is.
    struct Case {
        const Sides& a;
        const Sides& b;
        bool shared;
    };
    for (const Case& c : {Case{ally, enemy, false}, Case{ally, both, true}, Case{both, enemy, true},
                          Case{none, both, false}, Case{both, none, false}})
        EXPECT_EQ(FractionsUtility::IsInFraction(c.a, c.b), c.shared);
}

}  // namespace
}  // namespace lawn
