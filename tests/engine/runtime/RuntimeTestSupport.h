/*
 * Lets a test step an engine by hand and read back, in order, what its components were told. A
 * Probe writes a tagged line for a callback and then runs the hook set for it, if there is one, so
 * a test can act in the middle of a callback. The fixture advances the engine with Frame, and the
 * journal is compared and emptied with Take.
 */
#pragma once
// Shared fixtures for the runtime tests: a component that writes each callback it receives into
// a journal, and a fixture owning an engine with a log capture.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/log/Log.h"
#include "engine/object/Component.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

namespace engine::testing {

struct Journal {
    std::vector<std::string> lines;
    void Add(std::string line) { lines.push_back(std::move(line)); }
    // The lines so far, clearing the journal.
    std::vector<std::string> Take() { return std::exchange(lines, {}); }
};

class Probe : public Component {
public:
    Probe(Journal& journal_, std::string tag_, int order_ = 0)
        : journal(&journal_), tag(std::move(tag_)), order(order_) {}

    Journal* journal;
    std::string tag;
    int order;
    std::function<void(Probe&)> onAwake, onEnable, onStart, onUpdate, onLateUpdate, onDisable, onDestroy;
    std::function<void(Probe&, bool)> onFocus;

    int ExecutionOrder() const override { return order; }

protected:
    void Awake() override { Note("Awake", onAwake); }
    void OnEnable() override { Note("OnEnable", onEnable); }
    void Start() override { Note("Start", onStart); }
    void Update() override { Note("Update", onUpdate); }
    void LateUpdate() override { Note("LateUpdate", onLateUpdate); }
    void OnDisable() override { Note("OnDisable", onDisable); }
    void OnDestroy() override { Note("OnDestroy", onDestroy); }
    void OnApplicationFocus(bool hasFocus) override {
        journal->Add(tag + ".Focus(" + (hasFocus ? "true" : "false") + ")");
        if (onFocus) onFocus(*this, hasFocus);
    }

private:
    void Note(const char* what, const std::function<void(Probe&)>& hook) {
        // The line goes in before the hook runs, so whatever the hook writes comes after it.
        journal->Add(tag + "." + what);
        if (hook) {
            auto copy = hook;  // the hook may destroy this component
            copy(*this);
        }
    }
};

class RuntimeTest : public ::testing::Test {
protected:
    // Members are destroyed in reverse order: the engine goes first, while the journal and the log
    // capture still exist for what its teardown writes.
    LogCapture log;
    Journal journal;
    Engine engine;

    Scene& scene() { return engine.sceneManager().GetActiveScene(); }
    Probe* AddProbe(SceneObject* object, const std::string& tag, int order = 0) {
        return object->AddComponent<Probe>(journal, tag, order);
    }
    // For tests where the length of a step doesn't matter; those that count time call engine.Frame
    // themselves.
    void Frame() { engine.Frame(1.0 / 60.0); }
};

using Lines = std::vector<std::string>;

}  // namespace engine::testing
