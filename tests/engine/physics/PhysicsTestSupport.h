#pragma once
// A fixture owning an engine with one loaded scene, and helpers that place colliders in it.
#include <gtest/gtest.h>

#include <string>

#include "engine/log/Log.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"

namespace engine::testing {

class PhysicsFixture : public ::testing::Test {
protected:
    SceneObject* Place(const std::string& name, Vector3 position, int layer = 0) {
        SceneObject* object = scene.CreateRoot(name);
        object->layer = layer;
        object->transform().SetPosition(position);
        return object;
    }
    template <class T>
    T* Add(const std::string& name, Vector3 position, int layer = 0) {
        return Place(name, position, layer)->AddComponent<T>();
    }

    Engine engine;
    LogCapture log;
    Scene& scene = engine.sceneManager().LoadScene("physics");
};

}  // namespace engine::testing
