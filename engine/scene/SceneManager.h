#pragma once
// The engine's scenes: the active scene, other loaded scenes, and the persistent scene that
// keeps objects across single-mode loads.
//
// LoadSceneAsync(name) (single mode) returns at once. The load completes at the start of the
// routine phase (4) of the frame `loadLatencyFrames` frames after the request (default 1; 0:
// the first routine phase from now). Meanwhile `progress` climbs from 0 toward 0.9. On
// completion: the scene is built by the scene builder (while not yet loaded, so its objects get
// no callbacks mid-build), every scene but the persistent one is unloaded (objects destroyed,
// OnDisable / OnDestroy), the new scene becomes loaded and active and its objects get Awake and
// OnEnable in hierarchy order, then `progress` = 1, `isDone` = true and `completed` is raised.
// A routine that waits for isDone therefore sees it in the same phase, before any Start of the
// new objects. A builder that throws leaves the loaded scenes as they were: the error is logged,
// the operation ends with isDone and `failed` set.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/events/Event.h"
#include "engine/scene/Scene.h"

namespace engine {

class Engine;
class SceneObject;

struct AsyncOperation {
    float progress = 0.0f;
    bool isDone = false;
    bool failed = false;
    std::string sceneName;
    Event<> completed;
};

class SceneManager {
public:
    explicit SceneManager(Engine& engine);
    ~SceneManager();
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;

    Engine& engine() const { return engine_; }

    // There is always an active scene: an empty one named "" until something is loaded.
    Scene& GetActiveScene() const { return *active_; }
    void SetActiveScene(Scene& scene);  // must be loaded and not the persistent scene
    Scene& PersistentScene() const { return *persistent_; }
    // Loaded scenes in load order, the persistent scene last.
    std::vector<Scene*> LoadedScenes() const;
    Scene* GetSceneByName(std::string_view name) const;  // a loaded scene, persistent included

    // A new empty loaded scene beside the others (not made active).
    Scene& CreateScene(std::string name);
    // Moves a root object (with its hierarchy) into the persistent scene. Logs a warning and
    // does nothing for an object that is not a root.
    void DontDestroyOnLoad(SceneObject* object);
    // Moves a root into another loaded scene, last in root order.
    void MoveSceneObjectToScene(SceneObject* object, Scene& scene);

    using SceneBuilder = std::function<void(Scene&)>;
    // Fills a scene being loaded from its name. With no builder, scenes load empty.
    void SetSceneBuilder(SceneBuilder builder) { builder_ = std::move(builder); }
    void SetLoadLatencyFrames(int frames);  // ArgumentOutOfRangeError below 0
    int loadLatencyFrames() const { return latency_; }

    std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string name);
    // Loads now, the same way; the app's first scene and tests.
    Scene& LoadScene(std::string name);
    // Raised with the logged message when a scene could not be built.
    Event<const std::string&> OnLoadFailed;

    // Engine internals: complete due loads (start of phase 4) and tear down.
    void CompleteDueLoads();
    void UnloadAll();

private:
    struct PendingLoad {
        std::shared_ptr<AsyncOperation> operation;
        long long requestFrame;
    };
    Scene* Complete(AsyncOperation& operation);

    Engine& engine_;
    std::vector<std::unique_ptr<Scene>> scenes_;  // loaded, not persistent
    std::unique_ptr<Scene> persistent_;
    Scene* active_ = nullptr;
    SceneBuilder builder_;
    int latency_ = 1;
    std::vector<PendingLoad> pending_;
};

}  // namespace engine
