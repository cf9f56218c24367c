// A content file as the game loads its content: indexed, loaded (a config, a template or a scene,
// by its own "type"), and then used the way the game uses it: a template cloned into a live scene,
// a scene built as the active one. The file sits beside a second config it may point at. Whatever
// the bytes, the loader either delivers the asset or fails the load with an error; it never
// crashes, hangs or throws past its callers.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/AssetLoader.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/SceneBuilder.h"
#include "engine/assets/ScriptableObject.h"
#include "engine/core/Errors.h"
#include "engine/log/Log.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneManager.h"
#include "engine/types/AssetReference.h"
#include "engine/types/EngineTypes.h"
#include "engine/types/FieldVisitor.h"
#include "engine/types/TypeRegistry.h"

namespace {

namespace fs = std::filesystem;

enum class FuzzKind : std::int32_t { First = 0, Second = 1 };

// Every kind of field a config or a component of the game is made of.
struct FuzzEntry {
    std::int32_t id = 0;
    std::string name;
    std::vector<float> values;
    engine::Vector2 point;
    void VisitFields(engine::FieldVisitor& v) {
        v.Field("id", id);
        v.Field("name", name);
        v.Field("values", values);
        v.Field("point", point);
    }
};

class FuzzConfig : public engine::ScriptableObject {
public:
    bool flag = false;
    std::int32_t count = 0;
    std::uint32_t mask = 0;
    std::int64_t big = 0;
    std::uint64_t amount = 0;
    float speed = 0.0f;
    double factor = 0.0;
    std::string title;
    FuzzKind kind = FuzzKind::First;
    engine::Vector2Int cell;
    engine::Vector3 offset;
    engine::Vector4 plane;
    engine::Quaternion turn;
    engine::Color tint;
    engine::Color32 paint;
    engine::Rect area;
    engine::AnimationCurve curve;
    std::vector<FuzzEntry> entries;
    std::vector<std::vector<std::int32_t>> grid;
    std::vector<bool> switches;
    FuzzConfig* other = nullptr;
    engine::AssetReference prefab;

    void VisitFields(engine::FieldVisitor& v) override {
        v.Field("flag", flag);
        v.Field("count", count);
        v.Field("mask", mask);
        v.Field("big", big);
        v.Field("amount", amount);
        v.Field("speed", speed);
        v.Field("factor", factor);
        v.Field("title", title);
        v.Field("kind", kind);
        v.Field("cell", cell);
        v.Field("offset", offset);
        v.Field("plane", plane);
        v.Field("turn", turn);
        v.Field("tint", tint);
        v.Field("paint", paint);
        v.Field("area", area);
        v.Field("curve", curve);
        v.Field("entries", entries);
        v.Field("grid", grid);
        v.Field("switches", switches);
        v.Field("other", other);
        v.Field("prefab", prefab);
    }
};

class FuzzComponent : public engine::Component {
public:
    float speed = 0.0f;
    std::string label;
    std::vector<FuzzEntry> entries;
    engine::Ref<engine::SceneObject> target;
    engine::Ref<engine::Transform> anchor;
    engine::Ref<FuzzComponent> peer;
    FuzzComponent* raw = nullptr;
    std::vector<engine::Ref<engine::Component>> many;
    FuzzConfig* config = nullptr;
    engine::AssetReference prefab;

    void VisitFields(engine::FieldVisitor& v) override {
        v.Field("speed", speed);
        v.Field("label", label);
        v.Field("entries", entries);
        v.Field("target", target);
        v.Field("anchor", anchor);
        v.Field("peer", peer);
        v.Field("raw", raw);
        v.Field("many", many);
        v.Field("config", config);
        v.Field("prefab", prefab);
    }
};

// The content folder of this process: the fuzzed file and the config it may point at.
fs::path ContentRoot() {
    static const fs::path root = [] {
        fs::path made = fs::temp_directory_path() / ("lawncity-fuzz-content-" + std::to_string(getpid()));
        fs::create_directories(made);
        std::ofstream(made / "other.json") << R"({"type": "FuzzConfig", "labels": ["configs"], "data": {"count": 2}})";
        return made;
    }();
    return root;
}

void Use(engine::AssetLoader& loader, engine::SceneManager& scenes, const engine::AssetEntry& entry) {
    engine::AsyncLoad handle = loader.LoadSync(entry.id);
    if (!handle.Succeeded()) return;
    if (auto* templateRoot = handle.ResultAs<engine::SceneObject>()) {
        engine::SceneObject* copy = engine::Instantiate(*templateRoot);
        engine::Destroy(copy);
    }
    loader.Release(handle);
    if (!entry.sceneName.empty()) {
        try {
            scenes.LoadScene(entry.sceneName);
        } catch (const engine::EngineError&) {
            // Refused scene data: logged, the loaded scenes stay as they were.
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::RegisterEngineTypes();
    auto& registry = engine::TypeRegistry::Instance();
    registry.Register<FuzzConfig>("FuzzConfig").Base<engine::ScriptableObject>().Factory();
    registry.Register<FuzzComponent>("FuzzComponent").Base<engine::Component>().Factory();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static engine::LogCapture quiet;
    quiet.Clear();
    const fs::path root = ContentRoot();
    {
        std::ofstream file(root / "asset.json", std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    std::unique_ptr<engine::AssetDatabase> database;
    try {
        database = std::make_unique<engine::AssetDatabase>(root);
    } catch (const engine::ArgumentError&) {
        return 0;  // an id or scene name that another file has
    }
    auto runtime = std::make_unique<engine::Engine>();
    engine::AssetLoader loader(*database);
    engine::InstallSceneBuilder(runtime->sceneManager(), loader);
    for (const engine::AssetEntry* entry : database->All()) Use(loader, runtime->sceneManager(), *entry);
    runtime->Frame(1.0 / 60.0);
    runtime.reset();
    return 0;
}
