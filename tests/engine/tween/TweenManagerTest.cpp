/*
 * Tests how the tween manager is tied to an Engine: when in a frame it steps, which clock feeds
 * each time base, and what is left when the engine goes. Tweens are made through the static Tweens
 * functions, which reach the current manager, and engine frames move them. Small components record
 * or create things from inside the frame. The last test works without an engine and checks how an
 * installed manager replaces the default one.
 */
#include "engine/tween/TweenManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <utility>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/object/Component.h"
#include "engine/object/SceneObject.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tweens.h"

namespace engine {
namespace {

// Records a value in both update phases. The two pointers are not owned and are read without a
// null check, so they must be set before the first frame and outlive the component.
struct Watcher : Component {
    const float* value = nullptr;
    std::vector<std::string>* seen = nullptr;
    void Update() override { seen->push_back("Update " + std::to_string(*value)); }
    void LateUpdate() override { seen->push_back("LateUpdate " + std::to_string(*value)); }
};

struct Starter : Component {
    std::function<void()> onFirstUpdate;
    void Update() override {
        // The function is moved out and the member cleared before the call, so it runs in one
        // frame only.
        if (onFirstUpdate) std::exchange(onFirstUpdate, nullptr)();
    }
};

class EngineTweensTest : public ::testing::Test {
protected:
    // Declared before the engine, so it is built first and destroyed last and outlives the
    // engine's own teardown.
    LogCapture log;
    std::unique_ptr<Engine> engine = std::make_unique<Engine>();
};

TEST_F(EngineTweensTest, TheEnginesManagerStepsTweensAfterLateUpdate) {
    float x = 0.0f;
    std::vector<std::string> seen;
    auto* watcher = engine->sceneManager().GetActiveScene().CreateRoot("W")->AddComponent<Watcher>();
    watcher->value = &x;
    watcher->seen = &seen;
    Tweens::To([&] { return x; }, [&](float v) { x = v; }, 1.0f, 1.0f).SetEase(Ease::Linear);
    engine->Frame(0.25);
    engine->Frame(0.25);
    // In the first frame both phases still read 0, because the tween moves after them. The second
    // frame therefore shows 0.25 in both, while x ends at 0.5.
    EXPECT_EQ(seen, (std::vector<std::string>{"Update 0.000000", "LateUpdate 0.000000", "Update 0.250000",
                                              "LateUpdate 0.250000"}));
    EXPECT_FLOAT_EQ(x, 0.5f);
}

TEST_F(EngineTweensTest, TimeBasesFollowTheEnginesClocks) {
    float scaled = 0.0f, unscaled = 0.0f, real = 0.0f;
    // Going to 10 in 10 s linearly makes each value equal to the seconds its clock has passed.
    Tweens::To([&] { return scaled; }, [&](float v) { scaled = v; }, 10.0f, 10.0f).SetEase(Ease::Linear);
    Tweens::To([&] { return unscaled; }, [&](float v) { unscaled = v; }, 10.0f, 10.0f)
        .SetEase(Ease::Linear)
        .SetUpdate(TimeBase::Unscaled);
    Tweens::To([&] { return real; }, [&](float v) { real = v; }, 10.0f, 10.0f)
        .SetEase(Ease::Linear)
        .SetUpdate(TimeBase::Real);
    engine->time().SetTimeScale(0.0f);
    engine->Frame(1.0);  // a long frame: unscaled time is capped, real time is not
    EXPECT_EQ(scaled, 0.0f);
    EXPECT_FLOAT_EQ(unscaled, engine->time().maximumDeltaTime());
    EXPECT_FLOAT_EQ(real, 1.0f);
    engine->time().SetTimeScale(2.0f);
    engine->Frame(0.25);
    // The frame of 0.25 s counts double at time scale 2. Real time ignores the scale and adds 0.25
    // to the 1 s it already had.
    EXPECT_FLOAT_EQ(scaled, 0.5f);
    EXPECT_FLOAT_EQ(real, 1.25f);
}

TEST_F(EngineTweensTest, TweensMadeInAComponentsUpdateMoveInThatFrameOnEveryClock) {
    float values[3] = {0.0f, 0.0f, 0.0f};
    auto* starter = engine->sceneManager().GetActiveScene().CreateRoot("S")->AddComponent<Starter>();
    starter->onFirstUpdate = [&] {
        const TimeBase bases[3] = {TimeBase::Scaled, TimeBase::Unscaled, TimeBase::Real};
        // The index is captured by value because the getters and setters are still called after
        // the loop has ended.
        for (int i = 0; i < 3; ++i)
            Tweens::To([&values, i] { return values[i]; }, [&values, i](float v) { values[i] = v; }, 1.0f, 1.0f)
                .SetEase(Ease::Linear)
                .SetUpdate(bases[i]);
    };
    engine->Frame(0.25);
    // Update runs before the manager's step, so the new tweens take part in the same frame with
    // its full delta.
    for (float v : values) EXPECT_FLOAT_EQ(v, 0.25f);
    engine->Frame(0.25);
    for (float v : values) EXPECT_FLOAT_EQ(v, 0.5f);
}

TEST_F(EngineTweensTest, TheManagerGoesWithItsEngineWithoutRunningCallbacks) {
    int callbacks = 0;
    float x = 0.0f;
    Tween tween = Tweens::To([&] { return x; }, [&](float v) { x = v; }, 1.0f, 1.0f)
                      .OnKill([&] { ++callbacks; })
                      .OnComplete([&] { ++callbacks; });
    engine->Frame(0.1);
    engine.reset();
    // The handle outlives the manager and must still answer, reporting an inactive tween.
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(callbacks, 0);
    engine = std::make_unique<Engine>();
    EXPECT_EQ(TweenManager::Current().ActiveCount(), 0u);
    // A call with no delay waits for the next step of the new engine's manager; it does not run on
    // the spot.
    Tweens::DelayedCall(0.0f, [&] { ++callbacks; });
    engine->Frame(0.1);
    EXPECT_EQ(callbacks, 1);
}

TEST(TweenManagerCurrentTest, AnInstalledManagerWinsUntilItGoes) {
    TweenManager& unattached = TweenManager::Current();
    {
        TweenManager mine;
        TweenManager* previous = TweenManager::SetCurrent(&mine);
        EXPECT_EQ(&TweenManager::Current(), &mine);
        // The fallback manager is not reported as an installed one, so the previous pointer is
        // null.
        EXPECT_EQ(previous, nullptr);
    }
    // Nothing puts the old manager back by hand: the destructor of mine has to withdraw it, or
    // Current would return a dangling reference.
    EXPECT_EQ(&TweenManager::Current(), &unattached);
}

}  // namespace
}  // namespace engine
