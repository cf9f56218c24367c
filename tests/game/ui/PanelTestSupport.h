#pragma once
// An engine with one loaded scene, stepped frame by frame at a fixed rate, and the real time
// controller, for the windows and popups of the UI root built in code.
#include <gtest/gtest.h>

#include <string>

#include "engine/log/Log.h"
#include "engine/object/SceneObject.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/GameTypes.h"
#include "game/core/time/TimeController.h"

namespace lawn::test {

// A child with a rectangle, as every object of a UI template has.
inline engine::SceneObject* UIObject(engine::SceneObject& parent, const std::string& name) {
    engine::SceneObject* object = parent.CreateChild(name);
    engine::RectTransform::Ensure(*object);
    return object;
}

class PanelFixture : public ::testing::Test {
protected:
    // 1/64 s: sums of steps stay exact.
    static constexpr double kStep = 1.0 / 64.0;

    PanelFixture() {
        RegisterGameTypes();
        scene = &engine.sceneManager().LoadScene("panels");
    }

    // An inactive object with a rectangle and a canvas group, so that a test wires the panel
    // before its Awake.
    engine::SceneObject* Panel(const std::string& name) {
        engine::SceneObject* object = scene->CreateRoot(name, false);
        engine::RectTransform::Ensure(*object);
        object->AddComponent<engine::CanvasGroup>();
        return object;
    }
    static engine::CanvasGroup& Group(const engine::SceneObject& object) {
        return *object.GetComponent<engine::CanvasGroup>();
    }

    void Frames(int count) { engine.RunFrames(count, kStep); }
    void Run(double seconds) { engine.RunFor(seconds, kStep); }
    float TimeScale() { return engine.time().timeScale(); }

    engine::LogCapture log;
    engine::Engine engine;
    engine::Scene* scene = nullptr;
    TimeController timeController;
};

}  // namespace lawn::test
