#pragma once
// An engine with a loaded scene, a main camera (camera, brain, agent, and a UI camera as its first
// child), a camera manager initialised with it, a scripted input device, and helpers that add
// virtual cameras and a UI panel over the top half of the screen.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/input/Input.h"
#include "engine/input/ScriptedInputDevice.h"
#include "engine/log/Log.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"  // Camera.h inlines a handle to it
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/types/FieldVisitor.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/vcam/CameraBrain.h"
#include "engine/vcam/VirtualCamera.h"
#include "game/GameTypes.h"
#include "game/city/CameraAgent.h"
#include "game/city/CameraManager.h"
#include "game/city/VirtualCamera.h"
#include "tests/game/core/services/ServicesTestSupport.h"

namespace lawn::test {

class CameraRigFixture : public ::testing::Test {
protected:
    static constexpr double kStep = 0.1;

    CameraRigFixture() {
        RegisterGameTypes();
        engine::SceneObject* object = scene.CreateRoot("Main Camera");
        mainCamera = object->AddComponent<engine::Camera>();
        brain = object->AddComponent<engine::CameraBrain>();
        agent = object->AddComponent<CameraAgent>();
        uiCamera = object->CreateChild("UI Camera")->AddComponent<engine::Camera>();
        manager.Initialize(agent);
        device->SetMousePresent(false);
        engine::Input::SetDevice(device);
    }

    // An error logged by the frame loop is a failure unless the test expects it.
    void TearDown() override {
        if (!errorsExpected) {
            EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
        }
    }

    // A registered (unless autoRegister is off) rig camera over an engine camera.
    VirtualCamera* AddCamera(VirtualCameraId id, engine::Vector3 position = {}, bool autoRegister = true) {
        engine::SceneObject* object = scene.CreateRoot("Camera " + std::to_string(static_cast<int>(id)), false);
        object->transform().SetPosition(position);
        object->AddComponent<engine::VirtualCamera>();
        auto* camera = object->AddComponent<VirtualCamera>();
        camera->Id = id;
        if (!autoRegister) SetField(*camera, "autoRegister", false);
        ConstructWith(*camera, {&manager});
        object->SetActive(true);
        return camera;
    }

    // Sets one scene field the way a scene file does.
    template <class T>
    static void SetField(engine::Component& component, const std::string& name, T value) {
        nlohmann::json data = {{name, value}};
        auto visitor = engine::FieldVisitor::Reader(data, "test");
        component.VisitFields(visitor);
    }

    // An overlay canvas whose panel covers the top half of the screen, and an event system.
    engine::RectTransform* AddTopPanel() {
        engine::SceneObject* root = scene.CreateRoot("Canvas");
        engine::RectTransform::Ensure(*root);
        root->AddComponent<engine::Canvas>();
        root->AddComponent<engine::GraphicRaycaster>();
        engine::SceneObject* panel = root->CreateChild("Panel");
        engine::RectTransform& rect = engine::RectTransform::Ensure(*panel);
        rect.SetAnchorMin({0.0f, 0.5f});
        rect.SetAnchorMax({1.0f, 1.0f});
        rect.SetSizeDelta({0.0f, 0.0f});
        rect.SetAnchoredPosition({0.0f, 0.0f});
        panel->AddComponent<engine::Image>();
        eventSystem = scene.CreateRoot("EventSystem")->AddComponent<engine::EventSystem>();
        return &rect;
    }

    void Step(int frames = 1) { engine.RunFrames(frames, kStep); }

    // Points of the default 1080 x 1920 screen, below and above its middle.
    static constexpr engine::Vector2 kScene{540.0f, 400.0f};
    static constexpr engine::Vector2 kUI{540.0f, 1500.0f};

    engine::Engine engine;
    engine::LogCapture log;
    engine::Scene& scene = engine.sceneManager().LoadScene("Main");
    std::shared_ptr<engine::ScriptedInputDevice> device = std::make_shared<engine::ScriptedInputDevice>();
    CameraManager manager;
    engine::Camera* mainCamera = nullptr;
    engine::Camera* uiCamera = nullptr;
    engine::CameraBrain* brain = nullptr;
    CameraAgent* agent = nullptr;
    engine::EventSystem* eventSystem = nullptr;
    bool errorsExpected = false;
};

}  // namespace lawn::test
