/*
 * Builds the world that the character tests run in and offers helpers to create characters and
 * advance time. The fixture loads a scene, adds the shared nav mesh and runs one frame; Spawn then
 * assembles an inactive object, links its components and activates it. Frames runs a fixed number
 * of frames, while RunUntil checks a condition after each one. Spawned characters share the
 * fixture's animator controller and its two materials.
 */
#pragma once
// A running engine with a 40 x 40 walkable square at y = 0 and a character built the way the
// templates wire it: both back-ends and the character on one object, the model (animator,
// renderer, shower, animation handler) on a child.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "engine/anim/Animator.h"
#include "engine/anim/RuntimeAnimatorController.h"
#include "engine/log/Log.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshBuilder.h"
#include "engine/nav/NavMeshData.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"
#include "game/city/characters/CharacterAnimationsHandler.h"
#include "game/city/characters/CharacterControllerMovement.h"
#include "game/city/characters/CharacterNavMeshAgentMovement.h"
#include "game/city/characters/CharacterTypes.h"
#include "game/city/characters/CharacterView.h"
#include "game/city/characters/Worker.h"
#include "game/ui/showhide/GameObjectShower.h"

namespace lawn::testing {

// The smallest concrete worker: counts its work starts and runs a routine as its own.
class TestWorker : public Worker {
public:
    int workStarts = 0;
    void StartWorkRoutine() override { ++workStarts; }

    // Stores the handle in the inherited routine member, so StopCurrentRoutine ends this work as
    // it would the worker's own.
    void RunRoutine(engine::Routine work) { routine = StartCoroutine(std::move(work)); }
    bool HoldsRoutine() const { return !routine.IsEmpty(); }
};

// One state per trigger, entered from any state; the attack clip hits at 0.5 s.
inline std::unique_ptr<engine::RuntimeAnimatorController> CharacterAnimations() {
    auto controller = std::make_unique<engine::RuntimeAnimatorController>();
    for (const char* trigger : {"Idle", "Run", "Dance", "Wave", "Attack"}) {
        engine::AnimatorControllerParameter parameter;
        parameter.name = trigger;
        parameter.type = "Trigger";
        controller->parameters.push_back(parameter);

        engine::AnimatorState state;
        state.name = trigger;
        state.clip.name = trigger;
        state.clip.length = 1.0f;
        // Attack is the one clip that plays once, and the next line relies on this flag to give it
        // alone the OnHit event.
        state.clip.loop = std::string(trigger) != "Attack";
        if (!state.clip.loop) state.clip.events.push_back({0.5f, "OnHit"});
        controller->states.push_back(state);

        engine::AnimatorTransition transition;
        transition.to = trigger;
        // A trigger for the state already playing does not restart its clip.
        transition.canTransitionToSelf = false;
        engine::AnimatorCondition condition;
        condition.parameter = trigger;
        transition.conditions.push_back(condition);
        controller->anyStateTransitions.push_back(transition);
    }
    engine::AnimatorControllerParameter speed;
    // The type is left at its default because this parameter is read as a float, not fired like
    // the triggers.
    speed.name = "Speed";
    controller->parameters.push_back(speed);
    controller->defaultState = "Idle";
    // Transitions name their states and parameters as text, so the check comes after all of them
    // have been added.
    controller->Validate();
    return controller;
}

inline std::shared_ptr<engine::NavMeshData> Square() {
    // Built on first use and then shared by later fixtures, which saves building the same mesh for
    // each test. Treat it as read-only.
    static std::shared_ptr<engine::NavMeshData> mesh = [] {
        engine::NavMeshBuildSource ground;
        ground.vertices = {{0, 0, 0}, {40, 0, 0}, {0, 0, 40}, {40, 0, 40}};
        // The two triangles share the diagonal between vertices 1 and 2, and both are wound so
        // that the cross product of their edges points up the y axis.
        ground.indices = {0, 2, 1, 1, 2, 3};
        return engine::NavMeshBuilder::Build({ground});
    }();
    return mesh;
}

// Plain pointers to components that belong to the spawned object, so they must not be deleted or
// used after that object is gone.
struct CharacterParts {
    TestWorker* character = nullptr;
    engine::CharacterController* controller = nullptr;
    engine::NavMeshAgent* agent = nullptr;
    CharacterControllerMovement* steering = nullptr;
    CharacterNavMeshAgentMovement* navigation = nullptr;
    CharacterView* view = nullptr;
    engine::Animator* animator = nullptr;
    engine::MeshRenderer* renderer = nullptr;
    CharacterAnimationsHandler* handler = nullptr;
};

class CharacterFixture : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60.0;

    CharacterFixture() {
        RegisterCharacterTypes();
        // The two materials differ in emission, 1 against 2, so a test can tell which one a value
        // came from.
        original.SetFloat(CharacterView::Emission, 1.0f);
        deactivated.SetFloat(CharacterView::Emission, 2.0f);
        engine.Frame(kFrame);  // a frame behind us, so steering has a deltaTime
    }

    CharacterParts Spawn(std::string name, engine::Vector3 position) {
        CharacterParts parts;
        // Created inactive, so none of the components wakes before the links below are set.
        engine::SceneObject* object = scene.CreateRoot(std::move(name), false);
        object->transform().SetPosition(position);
        parts.controller = object->AddComponent<engine::CharacterController>();
        parts.controller->center = {0, 1, 0};  // feet at the object's origin
        parts.agent = object->AddComponent<engine::NavMeshAgent>();
        parts.steering = object->AddComponent<CharacterControllerMovement>();
        parts.navigation = object->AddComponent<CharacterNavMeshAgentMovement>();
        parts.character = object->AddComponent<TestWorker>();
        parts.view = object->AddComponent<CharacterView>();

        engine::SceneObject* model = object->CreateChild("Model");
        parts.animator = model->AddComponent<engine::Animator>();
        // The animator receives a bare pointer while the fixture keeps ownership, so the
        // controller must not be replaced while characters use it.
        parts.animator->SetController(animations.get());
        parts.renderer = model->AddComponent<engine::MeshRenderer>();
        parts.renderer->SetSharedMaterial(&original);
        auto* shower = model->AddComponent<GameObjectShower>();
        parts.handler = model->AddComponent<CharacterAnimationsHandler>();

        // These links stand in for what a template would supply. They run both ways between the
        // character and its movements and view, so a new component usually needs a line on each
        // side.
        parts.steering->character = parts.character;
        parts.steering->characterController = parts.controller;
        parts.navigation->character = parts.character;
        parts.navigation->navMeshAgent = parts.agent;
        parts.character->characterControllerMovement = parts.steering;
        parts.character->navMeshAgentMovement = parts.navigation;
        parts.character->view = parts.view;
        parts.view->character = parts.character;
        parts.view->animator = parts.animator;
        parts.view->skinnedMeshRenderer = parts.renderer;
        parts.view->modelShower = shower;
        parts.view->originalMaterial = &original;
        parts.view->deactivatedMaterial = &deactivated;
        parts.view->animationsHandler = parts.handler;
        // Activation comes last, once the model child and all the links are in place.
        object->SetActive(true);
        return parts;
    }

    void Frames(int count) { engine.RunFrames(count, kFrame); }
    // Frames until the condition holds; the number of frames, or -1 after maxFrames.
    int RunUntil(const std::function<bool()>& condition, int maxFrames = 3000) {
        // The condition is tested after a frame and not before, so success gives at least 1 even
        // if it already held. Callers can therefore check for a result above 0. The default limit
        // of 3000 frames is 50 simulated seconds.
        for (int frame = 1; frame <= maxFrames; ++frame) {
            engine.Frame(kFrame);
            if (condition()) return frame;
        }
        return -1;
    }

    // Members are initialised in the order they are declared, so the engine has to come before the
    // scene, which is loaded through it.
    engine::Engine engine;
    engine::LogCapture log;
    engine::Scene& scene = engine.sceneManager().LoadScene("City");
    engine::NavMeshDataInstance mesh = engine::NavMesh::AddNavMeshData(Square());
    std::unique_ptr<engine::RuntimeAnimatorController> animations = CharacterAnimations();
    engine::Material original{"Lit"};
    engine::Material deactivated{"Lit"};
};

}  // namespace lawn::testing
