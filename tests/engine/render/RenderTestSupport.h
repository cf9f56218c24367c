#pragma once
// Shared pieces of the render, gpu and paint tests: an engine with a log capture, and a fresh
// temporary directory.
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "engine/log/Log.h"
#include "engine/object/SceneObject.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "tests/support/TempDir.h"

namespace engine::testing {

class EngineTest : public ::testing::Test {
protected:
    LogCapture log;
    Engine engine;

    Scene& scene() { return engine.sceneManager().GetActiveScene(); }
    void Frame() { engine.Frame(1.0 / 60.0); }
};

using TempDir = lawntest::TempDir;

}  // namespace engine::testing
