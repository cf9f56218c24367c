// The delivery box: the drop, the tap, and the opening clip's two events.
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <vector>

#include "engine/object/SceneObject.h"
#include "engine/render/ParticleSystem.h"
#include "game/city/buildings/BuildingTypes.h"
#include "game/city/buildings/CharacterBoxTransformer.h"
#include "game/city/buildings/CharactersBoxEventsHandler.h"
#include "game/city/buildings/CharactersFactory.h"
#include "game/ui/IEffectsFactory.h"
#include "game/ui/effects/ParticlesEffect.h"
#include "tests/game/analytics/MockAnalyticsMediator.h"
#include "tests/game/city/buildings/DeliveryBoxSupport.h"
#include "tests/game/city/characters/CharacterTestSupport.h"
#include "tests/game/core/services/ServicesTestSupport.h"

namespace lawn::test {
namespace {

// Answers every request with the one prepared effect, whatever the id, or with a faulted task when
// `fail` is set. Both tasks are already finished when returned.
class FakeEffects : public IEffectsFactory {
public:
    void Initialize(std::function<void()>) override {}
    bool IsReady() const override { return true; }
    engine::Task<ParticlesEffect*> GetEffect(EffectsId id) override {
        // Logged before the failure check, so a request that fails is still counted.
        requested.push_back(id);
        if (fail) return engine::Task<ParticlesEffect*>::FromException(std::make_exception_ptr(std::runtime_error("no smoke")));
        return engine::Task<ParticlesEffect*>::FromResult(effect);
    }
    ParticlesEffect* effect = nullptr;
    bool fail = false;
    std::vector<EffectsId> requested;
};

// One worker with its box and an office to report to. The analytics mock is strict, so an event
// without an expectation fails the test; the tests that set none thereby also check that nothing
// is sent.
class CharacterBoxTransformerTest : public lawn::testing::CharacterFixture {
protected:
    CharacterBoxTransformerTest() {
        RegisterBuildingTypes();
        parts = Spawn("Mower", {10.0f, 0.0f, 10.0f});
        // `controller` has a default initializer, so it already exists when the constructor body
        // hands it to the box.
        box = AddBox(*parts.character, *controller);
        ConstructWith(*box.box, {&effects, &analytics});
        office = scene.CreateRoot("Office")->AddComponent<CharactersFactory>();
        office->Id = BuildingId::LawnMowersOffice3;
        // The unpack event takes its building id from this link; one test cuts it to reach the
        // case without an office.
        parts.character->SetFactory(office);
        engine::SceneObject* smokeObject = scene.CreateRoot("Smoke");
        smokeObject->AddComponent<engine::ParticleSystem>();
        effects.effect = smokeObject->AddComponent<ParticlesEffect>();
        unpackedToken = box.box->OnUnpackedEvent.Subscribe([this] { ++unpackedEvents; });
    }

    float Height() const { return box.box->transform().localPosition().y; }
    bool ModelShown() const { return parts.view->Model()->sceneObject().activeSelf(); }
    // Frames until the box's opening clip has raised its unpacked event (the worker is out).
    int FramesToWorkStart() { return RunUntil([this] { return parts.character->workStarts > 0; }, 240); }

    std::unique_ptr<engine::RuntimeAnimatorController> controller = DeliveryBoxController();
    lawn::testing::CharacterParts parts;
    BoxParts box;
    FakeEffects effects;
    ::testing::StrictMock<MockAnalyticsMediator> analytics;
    CharactersFactory* office = nullptr;
    int unpackedEvents = 0;
    engine::Subscription unpackedToken;
};

// Samples the height after each frame and keeps it only when it changed, so 15, 15, 14 is stored
// as 15, 14. Each kept value must be whole and the last must be 0, which checks the stepping
// without fixing how many frames a step takes.
TEST_F(CharacterBoxTransformerTest, DropsInWholeUnitsAndWaitsWithTheWorkerHidden) {
    box.box->ShowBox();
    EXPECT_FALSE(box.box->IsUnpacked());
    EXPECT_TRUE(box.hand->activeSelf());
    EXPECT_FLOAT_EQ(Height(), 15.0f);
    std::vector<float> heights;
    for (int frame = 0; frame < 60; ++frame) {
        Frames(1);
        if (heights.empty() || heights.back() != Height()) heights.push_back(Height());
    }
    ASSERT_FALSE(heights.empty());
    EXPECT_FLOAT_EQ(heights.back(), 0.0f);
    for (float height : heights) EXPECT_EQ(height, std::round(height)) << height;
    EXPECT_FALSE(ModelShown());
    EXPECT_EQ(parts.character->workStarts, 0);
    // With no tap the box stays in this state, the worker hidden and not started.
    EXPECT_EQ(box.animator->GetCurrentAnimatorStateInfo().name, "Waiting");
}

TEST_F(CharacterBoxTransformerTest, ATapDuringTheDropOpensTheBoxInMidAirAndTheWorkerStartsAtTheClipsEvent) {
    box.box->ShowBox();
    // Ten frames should leave the box between its start at 15 and the ground. The two asserts stop
    // the test if they do not, because the later check of the caught height would then prove
    // nothing.
    Frames(10);
    float caught = Height();
    ASSERT_GT(caught, 0.0f);
    ASSERT_LT(caught, 15.0f);
    // The tap reports the worker's office, once however often the box is tapped.
    EXPECT_CALL(analytics, SendWorkerUnpackedEvent(BuildingId::LawnMowersOffice3)).Times(1);
    box.box->Unpack();
    EXPECT_TRUE(box.box->IsUnpacked());
    EXPECT_FALSE(box.hand->activeSelf());
    EXPECT_EQ(parts.character->workStarts, 0);
    EXPECT_FALSE(ModelShown());

    // A second tap changes nothing.
    Frames(3);
    box.box->Unpack();
    // Counted from the second tap. More than one frame must pass, which shows that the clip starts
    // the worker and not the tap.
    int frames = FramesToWorkStart();
    ASSERT_GT(frames, 1);
    // The tap ended the drop: the box is still at the height where it was caught.
    EXPECT_FLOAT_EQ(Height(), caught);
    EXPECT_EQ(parts.character->workStarts, 1);
    EXPECT_TRUE(ModelShown());
    Frames(1);  // the effect's task continues on the next frame
    EXPECT_EQ(effects.requested, std::vector<EffectsId>{EffectsId::Smoke});
    // The smoke is placed half a unit above the box.
    EXPECT_EQ(effects.effect->transform().position(), box.box->transform().position() + engine::Vector3(0, 0.5f, 0));
    EXPECT_EQ(unpackedEvents, 1);
    EXPECT_TRUE(box.box->sceneObject().activeSelf());

    // The clip's hidden event puts the box away for good.
    EXPECT_GT(RunUntil([this] { return !box.box->sceneObject().activeSelf(); }, 240), 0);
    // The extra frames check that neither the worker's start nor the unpacked event comes a second
    // time once the box is gone.
    Frames(60);
    EXPECT_EQ(parts.character->workStarts, 1);
    EXPECT_EQ(unpackedEvents, 1);
}

// The worker's start does not depend on the effect, but the box's unpacked event does: with the
// failed task the worker starts once, the event count stays 0 and the error is logged.
TEST_F(CharacterBoxTransformerTest, AFailingEffectStillLetsTheWorkerOut) {
    effects.fail = true;
    box.box->ShowBox();
    Frames(40);
    EXPECT_CALL(analytics, SendWorkerUnpackedEvent(BuildingId::LawnMowersOffice3));
    box.box->Unpack();
    ASSERT_GT(FramesToWorkStart(), 0);
    // Gives the failed task frames in which to continue and log its error.
    Frames(2);
    EXPECT_EQ(parts.character->workStarts, 1);
    EXPECT_EQ(unpackedEvents, 0);
    EXPECT_TRUE(log.Contains("no smoke", engine::LogLevel::Error));
}

// The box still counts as unpacked. The missing office only costs the analytics event, which is
// replaced by a logged error.
TEST_F(CharacterBoxTransformerTest, ABoxWhoseWorkerHasNoOfficeOpensWithoutAnEvent) {
    parts.character->SetFactory(nullptr);
    box.box->ShowBox();
    box.box->Unpack();
    EXPECT_TRUE(box.box->IsUnpacked());
    EXPECT_TRUE(log.Contains("no unpack event sent", engine::LogLevel::Error));
}

// Hiding marks the box unpacked and switches it off at once, before a frame has run. It does not
// start the worker, even 120 frames later, so whoever hides a box this way has to start the worker
// separately.
TEST_F(CharacterBoxTransformerTest, HidingForeverNeedsNoTap) {
    box.box->ShowBox();
    box.box->HideBoxForever();
    EXPECT_TRUE(box.box->IsUnpacked());
    EXPECT_FALSE(box.box->sceneObject().activeSelf());
    EXPECT_FALSE(box.hand->activeSelf());
    Frames(120);
    EXPECT_EQ(parts.character->workStarts, 0);
}

}  // namespace
}  // namespace lawn::test
