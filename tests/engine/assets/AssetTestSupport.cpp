/*
 * Implements the helpers behind the asset tests: a process-wide journal, type registration and
 * content folders on disk.
 */
#include "AssetTestSupport.h"

#include <atomic>
#include <fstream>
#include <random>

#include "engine/types/EngineTypes.h"
#include "engine/types/TypeRegistry.h"

namespace engine::testing {

std::vector<std::string>& Journal() {
    // Created on first use and kept for the whole process, so entries carry over between tests
    // until cleared.
    static std::vector<std::string> journal;
    return journal;
}

void Recorder::Awake() {
    SceneObject* t = target.Get();
    Journal().push_back(tag + ".Awake" + (t ? "->" + t->name : std::string()));
}

int TestConfig::loads = 0;

void RegisterTestTypes() {
    // Comes first because the kinds below name engine kinds as their bases.
    RegisterEngineTypes();
    auto& registry = TypeRegistry::Instance();
    registry.Register<Recorder>("TestRecorder").Base<Component>().Factory();
    registry.Register<Linker>("TestLinker").Base<Component>().Factory();
    registry.Register<TestRectTransform>("TestRectTransform").Base<Transform>().Factory();
    registry.Register<TestConfig>("TestConfig").Base<ScriptableObject>().Factory();
}

TempContent::TempContent() {
    static std::atomic<int> serial{0};
    std::random_device seed;
    // The random part separates processes running at the same time; the serial separates instances
    // within one process.
    root_ = std::filesystem::temp_directory_path() /
            ("lawn-assets-" + std::to_string(seed()) + "-" + std::to_string(serial++));
    std::filesystem::create_directories(root_);
}

TempContent::~TempContent() {
    // With an error code, a failed removal does not throw from the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
}

void TempContent::Write(const std::string& relativePath, const std::string& text) const {
    auto path = root_ / relativePath;
    std::filesystem::create_directories(path.parent_path());
    // Truncating lets a test replace a file it wrote earlier.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

std::filesystem::path FixturesRoot() {
    return std::filesystem::path(LAWN_SOURCE_DIR) / "tests" / "engine" / "assets" / "fixtures";
}

}  // namespace engine::testing
