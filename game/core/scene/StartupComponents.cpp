/*
 * Implements small components that do their one action from an engine callback. Three act in
 * Awake, while DeactivateOnStart acts in Start, either at once or through a routine that waits one
 * frame.
 */
#include "game/core/scene/StartupComponents.h"

#include "engine/scene/Engine.h"
#include "engine/scene/SceneManager.h"
#include "engine/types/FieldVisitor.h"

namespace lawn {

void DeactivateOnAwake::DescribeType(engine::TypeBuilder<DeactivateOnAwake>& type) {
    type.Base<engine::Component>().Factory();
}

void DeactivateOnAwake::Awake() { sceneObject().SetActive(false); }

void DeactivateOnStart::DescribeType(engine::TypeBuilder<DeactivateOnStart>& type) {
    type.Base<engine::Component>().Factory();
}

void DeactivateOnStart::VisitFields(engine::FieldVisitor& visitor) { visitor.Field("skipOneFrame", skipOneFrame); }

void DeactivateOnStart::Start() {
    if (skipOneFrame)
        StartCoroutine(DeactivateNextFrame());
    else
        sceneObject().SetActive(false);
}

// Start runs this only when skipOneFrame is set. The object is still active while the routine is
// suspended, and deactivating it is the last step, so nothing here depends on resuming afterwards.
engine::Routine DeactivateOnStart::DeactivateNextFrame() {
    co_await engine::NextFrame{};
    sceneObject().SetActive(false);
}

void DestroyOnLoad::DescribeType(engine::TypeBuilder<DestroyOnLoad>& type) {
    type.Base<engine::Component>().Factory();
}

void DestroyOnLoad::Awake() { engine::Destroy(&sceneObject()); }

void KeepAcrossScenes::DescribeType(engine::TypeBuilder<KeepAcrossScenes>& type) {
    type.Base<engine::Component>().Factory();
}

void KeepAcrossScenes::Awake() { engine::Engine::Current().sceneManager().DontDestroyOnLoad(&sceneObject()); }

}  // namespace lawn
