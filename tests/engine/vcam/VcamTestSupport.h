#pragma once
// A fixture owning an engine with one loaded scene, a real camera with a brain, and helpers that
// place virtual cameras.
#include <gtest/gtest.h>

#include <string>

#include "engine/log/Log.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"  // Camera.h inlines a handle to it
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/vcam/CameraBrain.h"
#include "engine/vcam/VirtualCamera.h"

namespace engine::testing {

class VcamFixture : public ::testing::Test {
protected:
    VcamFixture() {
        SceneObject* object = scene.CreateRoot("Main Camera");
        camera = object->AddComponent<Camera>();
        brain = object->AddComponent<CameraBrain>();
    }

    // A callback that threw is only logged by the frame loop; no test expects one.
    void TearDown() override { EXPECT_EQ(log.Count(LogLevel::Error), 0u); }

    // A camera standing still at `position` (no follow target), looking along `rotation`.
    VirtualCamera* AddCamera(const std::string& name, int priority, Vector3 position = {},
                             Quaternion rotation = Quaternion::Identity()) {
        SceneObject* object = scene.CreateRoot(name);
        object->transform().SetPositionAndRotation(position, rotation);
        auto* vcam = object->AddComponent<VirtualCamera>();
        vcam->SetPriority(priority);
        return vcam;
    }
    Transform* AddTarget(const std::string& name, Vector3 position) {
        SceneObject* object = scene.CreateRoot(name);
        object->transform().SetPosition(position);
        return &object->transform();
    }

    void Step(int frames = 1) { engine.RunFrames(frames, kStep); }
    Vector3 Shown() const { return camera->transform().position(); }

    static constexpr double kStep = 0.1;

    Engine engine;
    LogCapture log;
    Scene& scene = engine.sceneManager().LoadScene("vcam");
    Camera* camera = nullptr;
    CameraBrain* brain = nullptr;
};

}  // namespace engine::testing
