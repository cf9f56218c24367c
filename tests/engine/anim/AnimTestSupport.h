/*
 * Turns JSON text into a playing animator whose events can be read back as a list of strings. A
 * test calls `Use` first, which builds the controller, the object and its components; before that
 * the fixture's pointers are null. Frames or steps then make the animator call the recorder's
 * methods by their registered names, and each call lands in the shared journal that `Take` hands
 * over.
 */
#pragma once
// Controllers from JSON text, a component that records the animation events it receives, and a
// fixture with an engine, a scene and an object carrying an Animator and the recorder.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/anim/AnimationEvents.h"
#include "engine/anim/Animator.h"
#include "engine/anim/RuntimeAnimatorController.h"
#include "engine/log/Log.h"
#include "engine/object/SceneObject.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/types/FieldVisitor.h"

namespace engine::testing {

// The fields are read first because `OnAfterDeserialize` works on them. A controller that breaks
// the rules leaves here as an ArgumentError, which the tests of bad controllers rely on.
inline std::unique_ptr<RuntimeAnimatorController> ControllerFromJson(const std::string& text) {
    auto controller = std::make_unique<RuntimeAnimatorController>();
    controller->name = "test";
    nlohmann::json data = nlohmann::json::parse(text);
    FieldVisitor reader = FieldVisitor::Reader(data, "asset 'test'");
    controller->VisitFields(reader);
    controller->OnAfterDeserialize();
    return controller;
}

class EventRecorder : public Component {
public:
    // Not owned, and used without a check, so it must be set before the first event arrives.
    // Several recorders may share one journal, told apart by `tag`.
    std::vector<std::string>* journal = nullptr;
    std::string tag;
    std::function<void()> onA;

    void A() { Note("A", onA); }
    void B() { Note("B", nullptr); }
    void Start_() { Note("Start", nullptr); }
    void End() { Note("End", nullptr); }

    static void RegisterEvents() {
        AnimationEvents::Register<EventRecorder>("A", &EventRecorder::A);
        AnimationEvents::Register<EventRecorder>("B", &EventRecorder::B);
        AnimationEvents::Register<EventRecorder>("Start", &EventRecorder::Start_);
        AnimationEvents::Register<EventRecorder>("End", &EventRecorder::End);
    }

private:
    void Note(const char* what, const std::function<void()>& then) {
        // Noted before the callback runs, so the event stays in the journal even if the callback
        // throws or changes the state.
        journal->push_back(tag + what);
        if (then) then();
    }
};

class AnimFixture : public ::testing::Test {
protected:
    void Use(const std::string& controllerJson) {
        controller = ControllerFromJson(controllerJson);
        EventRecorder::RegisterEvents();
        object = scene.CreateRoot("Box");
        recorder = object->AddComponent<EventRecorder>();
        recorder->journal = &journal;
        animator = object->AddComponent<Animator>();
        animator->SetController(controller.get());
    }
    std::string State() { return animator->GetCurrentAnimatorStateInfo().name; }
    // Empties the journal as it returns it, so each check sees just the events since the last one.
    std::vector<std::string> Take() { return std::exchange(journal, {}); }

    Engine engine;
    LogCapture log;
    Scene& scene = engine.sceneManager().LoadScene("anim");
    std::unique_ptr<RuntimeAnimatorController> controller;
    SceneObject* object = nullptr;
    EventRecorder* recorder = nullptr;
    Animator* animator = nullptr;
    std::vector<std::string> journal;
};

}  // namespace engine::testing
