#pragma once
// A tween manager installed as the current one, stepped by hand.
#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "engine/tween/TweenManager.h"

namespace engine::testing {

class TweenFixture : public ::testing::Test {
protected:
    TweenFixture() : previous_(TweenManager::SetCurrent(&tweens)) {}
    ~TweenFixture() override { TweenManager::SetCurrent(previous_); }

    // Every time base moves by dt.
    void Step(float dt, int times = 1) {
        for (int i = 0; i < times; ++i) tweens.Update(dt, dt, dt);
    }

    LogCapture log;
    TweenManager tweens;

private:
    TweenManager* previous_;
};

// A value with a getter and a setter that counts its writes.
struct Tracked {
    float value = 0.0f;
    int writes = 0;
    auto Getter() {
        return [this] { return value; };
    }
    auto Setter() {
        return [this](float v) {
            value = v;
            ++writes;
        };
    }
};

}  // namespace engine::testing
