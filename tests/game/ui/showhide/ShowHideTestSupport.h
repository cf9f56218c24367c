#pragma once
// An engine with one loaded scene and a tween manager of its own, stepped by hand, so that every
// show/hide test controls each time base exactly.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "engine/log/Log.h"
#include "engine/object/SceneObject.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/TweenManager.h"
#include "game/ui/showhide/ShowerHider.h"

namespace lawn::testing {

// Counts a fader's events as they are raised.
struct EventCounter {
    explicit EventCounter(ShowerHider& fader) {
        shownToken = fader.OnShown.Subscribe([this] { ++shown; });
        hiddenToken = fader.OnHidden.Subscribe([this] { ++hidden; });
    }
    int shown = 0;
    int hidden = 0;
    engine::Subscription shownToken;
    engine::Subscription hiddenToken;
};

class ShowHideFixture : public ::testing::Test {
public:
    engine::SceneObject* Root(std::string name, bool active = true) { return scene->CreateRoot(std::move(name), active); }

protected:
    ShowHideFixture() : previous(engine::TweenManager::SetCurrent(&tweens)) {
        scene = &engine.sceneManager().LoadScene("ShowHide");
    }
    ~ShowHideFixture() override { engine::TweenManager::SetCurrent(previous); }

    // Scaled and unscaled time both move by `seconds`.
    void Step(float seconds) { tweens.Update(seconds, seconds, seconds); }
    // A frame with the game paused (time scale 0): only unscaled and real time move.
    void StepPaused(float seconds) { tweens.Update(0.0f, seconds, seconds); }

    engine::LogCapture log;
    engine::Engine engine;
    engine::TweenManager tweens;
    engine::TweenManager* previous;
    engine::Scene* scene = nullptr;
};

}  // namespace lawn::testing
