#pragma once
// Shared pieces of the asset tests: registered test component and config kinds, a journal of
// lifecycle callbacks, and a temporary content root.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/assets/ScriptableObject.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/types/AssetReference.h"
#include "engine/types/FieldVisitor.h"

namespace engine::testing {

// Lifecycle callbacks of every Recorder, process-wide; tests clear it first.
std::vector<std::string>& Journal();

// Notes its callbacks as "<tag>.<callback>"; Awake also notes what its target field points to,
// so a test sees whether fields were loaded before Awake.
class Recorder : public Component {
public:
    std::string tag;
    Ref<SceneObject> target;

    void VisitFields(FieldVisitor& v) override {
        v.Field("tag", tag);
        v.Field("target", target);
    }

protected:
    void Awake() override;
    void OnEnable() override { Journal().push_back(tag + ".OnEnable"); }
    void OnDisable() override { Journal().push_back(tag + ".OnDisable"); }
};

// References of every kind a component can hold.
class Linker : public Component {
public:
    float speed = 1.5f;
    Ref<SceneObject> object;
    Ref<Recorder> recorder;
    Ref<Transform> transformRef;
    Linker* raw = nullptr;
    std::vector<Ref<Component>> many;
    AssetReference asset;
    ScriptableObject* config = nullptr;

    void VisitFields(FieldVisitor& v) override {
        v.Field("speed", speed);
        v.Field("object", object);
        v.Field("recorder", recorder);
        v.Field("transform", transformRef);
        v.Field("raw", raw);
        v.Field("many", many);
        v.Field("asset", asset);
        v.Field("config", config);
    }
};

// A derived transform kind with a field of its own, as a UI rect transform would be.
class TestRectTransform : public Transform {
public:
    Vector2 anchor{0.5f, 0.5f};
    void VisitFields(FieldVisitor& v) override { v.Field("anchor", anchor); }
};

// A dictionary kept as two lists, rebuilt after reading: the pattern configs use.
struct ListDictionary {
    std::vector<std::int32_t> keyData;
    std::vector<std::string> valueData;
    std::map<std::int32_t, std::string> entries;

    void VisitFields(FieldVisitor& v) {
        v.Field("keyData", keyData);
        v.Field("valueData", valueData);
    }
    void OnBeforeSerialize() {
        keyData.clear();
        valueData.clear();
        for (const auto& [key, value] : entries) {
            keyData.push_back(key);
            valueData.push_back(value);
        }
    }
    void OnAfterDeserialize() {
        entries.clear();
        for (std::size_t i = 0; i < keyData.size() && i < valueData.size(); ++i) entries[keyData[i]] = valueData[i];
    }
};

class TestConfig : public ScriptableObject {
public:
    static int loads;  // OnAfterDeserialize calls, to see how often the file was read

    std::int32_t lives = 3;
    double factor = 0.5;
    std::string title = "untitled";
    ListDictionary names;
    AssetReference prefab;
    std::vector<TestConfig*> items;
    bool afterDeserializeSawFields = false;

    void VisitFields(FieldVisitor& v) override {
        v.Field("lives", lives);
        v.Field("factor", factor);
        v.Field("title", title);
        v.Field("names", names);
        v.Field("prefab", prefab);
        v.Field("items", items);
    }
    void OnAfterDeserialize() override {
        ++loads;
        afterDeserializeSawFields = !names.entries.empty() || lives != 3;
    }
};

// Registers the kinds above and the engine's own (idempotent).
void RegisterTestTypes();

// A content root in a fresh temporary directory, removed afterwards.
class TempContent {
public:
    TempContent();
    ~TempContent();
    TempContent(const TempContent&) = delete;
    TempContent& operator=(const TempContent&) = delete;

    const std::filesystem::path& Root() const { return root_; }
    void Write(const std::string& relativePath, const std::string& text) const;

private:
    std::filesystem::path root_;
};

// tests/engine/assets/fixtures in the source tree.
std::filesystem::path FixturesRoot();

}  // namespace engine::testing
