#pragma once
// A content root written by the test, an asset loader over it installed for the run, and
// component kinds that report when and how they were injected.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/AssetLoader.h"
#include "engine/assets/Assets.h"
#include "engine/log/Log.h"
#include "engine/object/Component.h"
#include "engine/object/SceneObject.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/types/TypeRegistry.h"
#include "game/GameTypes.h"
#include "game/core/services/IInjectable.h"
#include "game/core/services/Injection.h"
#include "game/core/time/ITimeController.h"
#include "tests/game/core/save/SaveTestSupport.h"

namespace lawn::testing {

// Notes how its Construct found it: whether the object was already live, and whether Awake had run.
class InjectionProbe : public engine::Component, public IInjectable {
public:
    static void DescribeType(engine::TypeBuilder<InjectionProbe>& type) {
        type.Base<engine::Component>().Factory();
        DescribeConstruct(type, &InjectionProbe::Construct);
    }

    int constructs = 0;
    bool liveWhenConstructed = false;
    bool awokenBeforeConstruct = false;
    bool awoken = false;

protected:
    void Awake() override { awoken = true; }

private:
    void Construct() {
        ++constructs;
        liveWhenConstructed = sceneObject().activeInHierarchy();
        awokenBeforeConstruct = awoken;
    }
};

// A component nobody asks for by this class.
class PlainPart : public engine::Component {};

// Its Construct needs a service, so injecting it without a locator fails.
class NeedsTime : public engine::Component, public IInjectable {
public:
    static void DescribeType(engine::TypeBuilder<NeedsTime>& type) {
        type.Base<engine::Component>().Factory();
        DescribeConstruct(type, &NeedsTime::Construct);
    }

private:
    void Construct(ITimeController* timeController) { (void)timeController; }
};

inline void RegisterTestAssetTypes() {
    RegisterGameTypes();
    auto& types = engine::TypeRegistry::Instance();
    types.Describe<InjectionProbe>("TestInjectionProbe");
    types.Register<PlainPart>("TestPlainPart").Base<engine::Component>().Factory();
    types.Describe<NeedsTime>("TestNeedsTime");
}

// Write the content first, then Open the loader over it.
class AssetsFixture : public ::testing::Test {
protected:
    AssetsFixture() {
        RegisterTestAssetTypes();
        engine.sceneManager().LoadScene("Test");
    }

    void Write(const std::string& relativePath, const std::string& text) {
        auto path = content.Path() / relativePath;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << text;
    }
    // A template whose root carries the given components (registered names).
    void WriteTemplate(const std::string& id, bool active, const std::string& components,
                       const std::string& children = "[]") {
        Write(id + ".json", R"({"type": "Template", "root": {"name": ")" + id + R"(", "active": )" +
                                (active ? "true" : "false") + R"(, "components": [)" + components +
                                R"(], "children": )" + children + "}}");
    }
    void Open(int latencyFrames = 1) {
        database = std::make_unique<engine::AssetDatabase>(content.Path());
        loader = std::make_unique<engine::AssetLoader>(*database);
        loader->SetLatencyFrames(latencyFrames);
        installed = std::make_unique<engine::ScopedAssetLoader>(*loader);
    }
    void Frames(int count) { engine.RunFrames(count); }

    engine::Engine engine;
    engine::LogCapture log;
    TempDir content;
    std::unique_ptr<engine::AssetDatabase> database;
    std::unique_ptr<engine::AssetLoader> loader;
    std::unique_ptr<engine::ScopedAssetLoader> installed;
};

}  // namespace lawn::testing
