/*
 * Owns the loaded scenes and replaces them on a load. LoadSceneAsync queues an operation stamped
 * with the current frame, CompleteDueLoads picks those whose latency has passed, and Complete
 * builds the new scene, destroys the old ones and wakes the new objects; LoadScene goes straight
 * to Complete. The persistent scene is held apart from scenes_, so a load does not unload it.
 * Callbacks run in the middle of these steps and may create scenes or request loads, so the lists
 * are moved out first or walked by index.
 */
#include "engine/scene/SceneManager.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/core/Errors.h"
#include "engine/log/Log.h"
#include "engine/object/Lifecycle.h"
#include "engine/object/Ref.h"
#include "engine/object/SceneObject.h"
#include "engine/scene/Engine.h"

namespace engine {

namespace {
std::string Describe(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown exception";
    }
}
}  // namespace

SceneManager::SceneManager(Engine& engine) : engine_(engine) {
    persistent_ = std::make_unique<Scene>("DontDestroyOnLoad");
    persistent_->loaded_ = true;
    persistent_->manager_ = this;
    // Gives active_ a target from the start, since GetActiveScene() dereferences it without a
    // check.
    Scene& initial = CreateScene("");
    active_ = &initial;
}

SceneManager::~SceneManager() {
    UnloadAll();
    scenes_.clear();
    persistent_.reset();
}

void SceneManager::SetActiveScene(Scene& scene) {
    if (&scene == persistent_.get() || !scene.isLoaded() || scene.manager_ != this)
        throw InvalidOperationError("Scene '" + scene.name + "' cannot be the active scene");
    active_ = &scene;
}

std::vector<Scene*> SceneManager::LoadedScenes() const {
    std::vector<Scene*> list;
    for (auto& s : scenes_) list.push_back(s.get());
    list.push_back(persistent_.get());
    return list;
}

// With duplicate names the first in load order wins, and the persistent scene is tried last.
Scene* SceneManager::GetSceneByName(std::string_view name) const {
    for (Scene* s : LoadedScenes())
        if (s->name == name) return s;
    return nullptr;
}

Scene& SceneManager::CreateScene(std::string name) {
    auto scene = std::make_unique<Scene>(std::move(name));
    scene->loaded_ = true;
    scene->manager_ = this;
    scenes_.push_back(std::move(scene));
    // The scene is held by unique_ptr, so this reference stays valid when scenes_ grows.
    return *scenes_.back();
}

void SceneManager::DontDestroyOnLoad(SceneObject* object) {
    if (!object || !object->IsAlive()) throw ArgumentError("DontDestroyOnLoad: no object");
    if (object->parent()) {
        LogWarning("DontDestroyOnLoad only works for root objects: '" + object->name + "'");
        return;
    }
    if (object->scene() == persistent_.get()) return;
    MoveSceneObjectToScene(object, *persistent_);
}

void SceneManager::MoveSceneObjectToScene(SceneObject* object, Scene& scene) {
    if (!object || !object->IsAlive()) throw ArgumentError("MoveSceneObjectToScene: no object");
    if (object->parent()) throw InvalidOperationError("Only root objects move between scenes: '" + object->name + "'");
    if (scene.manager_ != this || !scene.isLoaded())
        throw InvalidOperationError("Scene '" + scene.name + "' is not a loaded scene");
    // Going on would detach the root and append it again, changing its place in the root order.
    if (object->scene() == &scene) return;
    // Both scenes are loaded, so nothing changes for the object's lifecycle.
    auto holder = object->scene()->DetachRoot(object);
    scene.AttachRoot(std::move(holder));
}

void SceneManager::SetLoadLatencyFrames(int frames) {
    if (frames < 0) throw ArgumentOutOfRangeError("frames", std::to_string(frames));
    latency_ = frames;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string name) {
    auto operation = std::make_shared<AsyncOperation>();
    operation->sceneName = std::move(name);
    pending_.push_back({operation, engine_.time().frameCount()});
    return operation;
}

Scene& SceneManager::LoadScene(std::string name) {
    AsyncOperation operation;
    operation.sceneName = std::move(name);
    // The operation can live on the stack because Complete finishes it before returning. A failed
    // build has by then been logged and raised through OnLoadFailed; the null result turns it into
    // an exception as well.
    Scene* scene = Complete(operation);
    if (!scene) throw InvalidOperationError("Scene '" + operation.sceneName + "' could not be loaded");
    return *scene;
}

void SceneManager::CompleteDueLoads() {
    if (pending_.empty()) return;
    long long now = engine_.time().frameCount();
    // Moved out because callbacks run by Complete may request loads, which would grow the vector
    // under the loop. When several loads are due, they complete in request order and each replaces
    // the scene before it.
    auto loads = std::move(pending_);
    pending_.clear();
    std::vector<PendingLoad> waiting;
    for (auto& load : loads) {
        long long elapsed = now - load.requestFrame;
        // latency_ is read now, so changing it also affects loads already waiting. With latency 3
        // and a request in frame 10, progress is 0.3 in frame 11 and 0.6 in frame 12, and the load
        // completes in frame 13. Latency 0 takes this branch, so the division below does not see
        // zero.
        if (elapsed >= latency_) {
            Complete(*load.operation);
        } else {
            load.operation->progress = 0.9f * static_cast<float>(elapsed) / static_cast<float>(latency_);
            waiting.push_back(std::move(load));
        }
    }
    // Loads requested by the new scenes' callbacks go after the ones still waiting.
    waiting.insert(waiting.end(), std::make_move_iterator(pending_.begin()), std::make_move_iterator(pending_.end()));
    pending_ = std::move(waiting);
}

Scene* SceneManager::Complete(AsyncOperation& operation) {
    auto scene = std::make_unique<Scene>(operation.sceneName);
    scene->manager_ = this;
    std::exception_ptr error;
    // The builder runs before the old scenes are touched. If it throws, the partly built scene is
    // still owned by the local pointer and is freed on return.
    try {
        if (builder_) builder_(*scene);
    } catch (...) {
        error = std::current_exception();
    }
    Scene* built = nullptr;
    if (error) {
        const std::string message = "Scene '" + operation.sceneName + "' could not be loaded: " + Describe(error);
        LogError(message);
        operation.failed = true;
        InvokeLogged("scene load failure handler", operation.sceneName, [&] { OnLoadFailed.Invoke(message); });
    } else {
        // Taken out first: the dying objects' callbacks may create scenes of their own.
        auto old = std::move(scenes_);
        scenes_.clear();
        // Roots of all old scenes go before any of those Scene objects is freed, so an active_
        // that points at one stays valid during these callbacks. Scenes the callbacks create land
        // in the emptied scenes_ and are kept.
        for (std::size_t i = 0; i < old.size(); ++i) old[i]->DestroyAllRoots();
        old.clear();
        scene->loaded_ = true;
        built = scene.get();
        scenes_.push_back(std::move(scene));
        active_ = built;
        // Waking one root may destroy another, so refs are held and checked instead of raw
        // pointers.
        std::vector<Ref<SceneObject>> roots;
        for (SceneObject* root : built->Roots()) roots.emplace_back(root);
        for (auto& root : roots)
            if (SceneObject* o = root.Get()) Lifecycle::Refresh(*o);
    }
    // Reached after a failed build too, so a caller waiting for isDone is released either way.
    operation.progress = 1.0f;
    operation.isDone = true;
    InvokeLogged("completed", operation.sceneName, [&] { operation.completed.Invoke(); });
    return built;
}

void SceneManager::UnloadAll() {
    // Operations dropped here are not marked done, and their completed event is not raised.
    pending_.clear();
    // By index, since destroy callbacks may create scenes and grow the vector; those are then
    // visited too. loaded_ is cleared in a later pass because the callbacks run only while a scene
    // is loaded. The Scene objects stay in place, so the destructor can call this again after
    // Shutdown.
    for (std::size_t i = 0; i < scenes_.size(); ++i) scenes_[i]->DestroyAllRoots();
    persistent_->DestroyAllRoots();
    for (auto& s : scenes_) s->loaded_ = false;
    persistent_->loaded_ = false;
}

}  // namespace engine
