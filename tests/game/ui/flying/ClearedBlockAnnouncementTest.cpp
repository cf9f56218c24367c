// What a cleared block shows: the "CLEARED" text with its reward above it and the level-up burst.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/log/Log.h"
#include "engine/object/SceneObject.h"
#include "engine/scene/Scene.h"
#include "engine/object/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "game/ui/IEffectsFactory.h"
#include "game/ui/IFlyingItemsSpawner.h"
#include "game/ui/effects/ParticlesEffect.h"
#include "tests/game/city/map/MapTestSupport.h"

namespace lawn::test {
namespace {

using engine::Vector3;

// One spawn request as the five-argument form received it, including the values the shorter forms
// fill in.
struct SpawnCall {
    FlyingItemId id;
    Vector3 position;
    std::string text;
    engine::Color color;
    float duration;
};

// Every overload ends in the five-argument one, so a single list holds all requests in order and
// one flag makes any form fail.
class RecordingSpawner : public IFlyingItemsSpawner {
public:
    FlyingItem* SpawnFlyingItem(FlyingItemId id, Vector3 worldPosition, std::string text, engine::Color color,
                                float duration) override {
        // Recorded before the throw, so a failing request still leaves its entry.
        calls.push_back({id, worldPosition, std::move(text), color, duration});
        if (fails) throw engine::KeyNotFoundError("no template for that id");
        // Even a successful spawn yields null, so the block has to manage without the item.
        return nullptr;
    }
    FlyingItem* SpawnFlyingItem(FlyingItemId id, Vector3 worldPosition) override {
        // Transparent black and a zero duration stand for omitted arguments. They differ from the
        // white and 1.5 s the payment test expects, so a call through a shorter form would fail
        // there.
        return SpawnFlyingItem(id, worldPosition, "", engine::Color(0, 0, 0, 0), 0.0f);
    }
    FlyingItem* SpawnFlyingItem(FlyingItemId id, Vector3 worldPosition, std::string text) override {
        return SpawnFlyingItem(id, worldPosition, std::move(text), engine::Color(0, 0, 0, 0), 0.0f);
    }
    FlyingItem* SpawnFlyingItem(FlyingItemId id, Vector3 worldPosition, std::string text,
                                engine::Color color) override {
        return SpawnFlyingItem(id, worldPosition, std::move(text), color, 0.0f);
    }
    std::vector<SpawnCall> calls;
    bool fails = false;
};

// Hands out one effect, or a faulted request.
class OneEffect : public IEffectsFactory {
public:
    void Initialize(std::function<void()>) override {}
    bool IsReady() const override { return true; }
    // The task is already finished when returned, either with the effect or with an exception, so
    // the caller has no frame to wait for the outcome. The id is noted in both cases.
    engine::Task<ParticlesEffect*> GetEffect(EffectsId id) override {
        requests.push_back(id);
        if (!effect) return engine::Task<ParticlesEffect*>::FromException(std::make_exception_ptr(std::runtime_error("none")));
        return engine::Task<ParticlesEffect*>::FromResult(effect);
    }
    // Null until a test sets it, which means requests fail by default.
    ParticlesEffect* effect = nullptr;
    std::vector<EffectsId> requests;
};

// One area with two blocks, of which the first is under test and is wired to the recording fakes.
// The burst is built but not handed to the factory, so each test chooses whether the effect can be
// delivered.
class ClearedBlockAnnouncementTest : public MapFixture {
protected:
    void SetUp() override {
        Area& area = AddArea(AreaId::Area1, 0.0f);
        block = &AddSquare(area, 1, 0.0f, 0.0f, 2.0f);
        AddSquare(area, 2, 2.0f, 2.0f, 2.0f);  // keeps the area from clearing with the first block
        // The fakes must be in place before the city starts, because the block may use them from
        // then on.
        ConstructWith(*block, {&effects, &spawner, &currencies, &configs, &income});
        StartCity();
        // Drops whatever was requested during startup, so a test can compare the whole list with
        // its own single request.
        effects.requests.clear();
        auto* burstObject = scene->CreateRoot("Burst", false);
        auto* system = burstObject->AddComponent<engine::ParticleSystem>();
        system->playOnAwake = false;
        burst = burstObject->AddComponent<ParticlesEffect>();
    }

    Block* block = nullptr;
    RecordingSpawner spawner;
    OneEffect effects;
    ParticlesEffect* burst = nullptr;
    engine::LogCapture log;
};

TEST_F(ClearedBlockAnnouncementTest, ThePaymentShowsTheRewardFourUnitsUpAndPlaysTheBurstHalfAUnitUp) {
    effects.effect = burst;
    // Both offsets are measured from this point: the text at y + 4 and the burst at y + 0.5.
    const Vector3 at = block->transform().position();
    block->GetCompletionReward();

    ASSERT_EQ(paid.size(), 1u);
    ASSERT_EQ(spawner.calls.size(), 1u);
    const SpawnCall& call = spawner.calls[0];
    EXPECT_EQ(call.id, FlyingItemId::CurrencyTextOnly);
    EXPECT_EQ(call.position, at + Vector3(0, 4, 0));
    EXPECT_EQ(call.text, "CLEARED\n" + paid[0].ToSingleLineStringWithPlus());
    // Checks the plus sign literally, since the line above takes its expected text from the same
    // formatter and would not notice a missing sign.
    EXPECT_EQ(call.text.rfind("CLEARED\n+", 0), 0u);
    EXPECT_TRUE(call.color.Equals(engine::Color::White()));
    EXPECT_FLOAT_EQ(call.duration, 1.5f);

    EXPECT_EQ(effects.requests, std::vector<EffectsId>{EffectsId::LevelUpBurstBlue});
    EXPECT_TRUE(burst->sceneObject().activeSelf());
    EXPECT_EQ(burst->transform().position(), at + Vector3(0, 0.5f, 0));
    EXPECT_TRUE(burst->IsPlaying());
}

// Neither a text that cannot be spawned nor an effect that cannot be delivered may undo the
// payment's record, or the block would be paid again on the next frame.
TEST_F(ClearedBlockAnnouncementTest, AFailedTextOrEffectStillRecordsThePaymentOnce) {
    // The effect is left null as well, so both halves of the announcement fail in this one
    // payment.
    spawner.fails = true;
    block->GetCompletionReward();
    EXPECT_TRUE(block->IsRewardReceived());
    EXPECT_TRUE(log.Contains("could not show its cleared text", engine::LogLevel::Error));
    EXPECT_FALSE(burst->sceneObject().activeSelf());
    // Gives the block three more frames in which a lost record would lead to a second payment.
    Frames(3);
    EXPECT_EQ(paid.size(), 1u);
}

}  // namespace
}  // namespace lawn::test
