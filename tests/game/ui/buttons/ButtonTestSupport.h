#pragma once
// A button on an overlay canvas, pressed through the engine's event system by a scripted touch
// device, with the engine's own frame loop (routines, tweens) stepped at a fixed rate.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "engine/input/Input.h"
#include "engine/input/ScriptedInputDevice.h"
#include "engine/log/Log.h"
#include "engine/types/FieldVisitor.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "game/ui/buttons/BaseButton.h"
#include "game/ui/buttons/ButtonTypes.h"
#include "tests/engine/ui/UITestSupport.h"

namespace lawn::test {

// 1/128 s: every sum of steps is exact, so frame times can be compared without tolerance.
inline constexpr double kFrame = 1.0 / 128.0;

// Notes a button's events as they are raised.
struct ButtonEvents {
    explicit ButtonEvents(BaseButton& button) {
        tokens.push_back(button.OnClickDown.Subscribe([this] { lines.push_back("OnClickDown"); }));
        tokens.push_back(button.OnClickUp.Subscribe([this] { lines.push_back("OnClickUp"); }));
        tokens.push_back(button.OnClickUpInactive.Subscribe([this] { lines.push_back("OnClickUpInactive"); }));
        tokens.push_back(button.OnIntractabilityChanged.Subscribe(
            [this](bool on) { lines.push_back(on ? "Interactive" : "NonInteractive"); }));
    }
    std::vector<std::string> Take() { return std::exchange(lines, {}); }

    std::vector<std::string> lines;
    std::vector<engine::Subscription> tokens;
};

class ButtonFixture : public engine::uitest::UITest {
protected:
    // The button's rectangle: 200 x 100 in the middle of the 800 x 600 screen.
    static constexpr engine::Vector2 kCenter{400.0f, 300.0f};
    static constexpr engine::Vector2 kOutside{700.0f, 550.0f};

    ButtonFixture() {
        // Buttons that take services are injected through their registered descriptors.
        RegisterButtonTypes();
        device->SetMousePresent(false);
        engine::Input::SetDevice(device);
        scene->CreateRoot("EventSystem")->AddComponent<engine::EventSystem>();
        canvas = MakeOverlayCanvas();
    }
    ~ButtonFixture() override { engine::Input::SetDevice(nullptr); }

    // An inactive object with a raycast image, so that a test wires its button before Awake.
    engine::RectTransform* MakeButtonObject(engine::RectTransform* parent = nullptr,
                                            const std::string& name = "Button") {
        engine::RectTransform* rect = MakeRect(parent ? *parent : RectOf(*canvas), name,
                                               {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100}});
        rect->sceneObject().SetActive(false);
        image = rect->sceneObject().AddComponent<engine::Image>();
        return rect;
    }

    // Reads fields the way a template does.
    static void ReadFields(engine::Component& component, const nlohmann::json& data) {
        auto visitor = engine::FieldVisitor::Reader(data, "test");
        component.VisitFields(visitor);
    }

    void Frames(int count) { engine.RunFrames(count, kFrame); }
    // Runs frames until at least `seconds` have passed.
    void Run(double seconds) { engine.RunFor(seconds, kFrame); }
    double Now() const { return engine.time().realtimeSinceStartupAsDouble(); }

    std::shared_ptr<engine::ScriptedInputDevice> device = std::make_shared<engine::ScriptedInputDevice>();
    engine::LogCapture log;
    engine::Canvas* canvas = nullptr;
    engine::Image* image = nullptr;
};

}  // namespace lawn::test
