/*
 * Owns the root objects of one scene in order and hands out raw pointers to them. Destruction goes
 * through DestroyImmediate while the scene is loaded, so callbacks run; an unloaded scene just
 * frees its roots. Moving a root means DetachRoot on the old scene, then AttachRoot on the new
 * one.
 */
#include "engine/scene/Scene.h"

#include "engine/log/Log.h"
#include "engine/object/Lifecycle.h"
#include "engine/object/SceneObject.h"

namespace engine {

Scene::Scene(std::string name_) : name(std::move(name_)) {}

Scene::~Scene() {
    if (loaded_) DestroyAllRoots();
    roots_.clear();
}

std::vector<SceneObject*> Scene::Roots() const {
    std::vector<SceneObject*> roots;
    roots.reserve(roots_.size());
    for (auto& root : roots_) roots.push_back(root.get());
    return roots;
}

SceneObject* Scene::CreateRoot(std::string rootName, bool active) {
    roots_.push_back(std::unique_ptr<SceneObject>(new SceneObject(std::move(rootName), this, nullptr, active)));
    return roots_.back().get();
}

SceneObject* Scene::FindRoot(std::string_view rootName) const {
    for (auto& root : roots_)
        if (root->name == rootName) return root.get();
    return nullptr;
}

void Scene::DestroyAllRoots() {
    // Callbacks of the dying objects may create new roots; give them a few rounds.
    for (int round = 0; round < 8 && !roots_.empty(); ++round)
        for (SceneObject* root : Roots()) DestroyImmediate(root);
    if (!roots_.empty()) {
        LogWarning("Scene '" + name + "': objects kept being created while it was destroyed");
        bool wasLoaded = loaded_;
        // Leftovers are freed with the scene marked unloaded, so they get no callbacks and cannot
        // create yet more roots.
        loaded_ = false;
        roots_.clear();
        loaded_ = wasLoaded;
    }
}

std::unique_ptr<SceneObject> Scene::DetachRoot(SceneObject* root) {
    for (auto it = roots_.begin(); it != roots_.end(); ++it)
        if (it->get() == root) {
            // Ownership leaves the slot first, so erase drops an empty pointer and not the object.
            auto holder = std::move(*it);
            roots_.erase(it);
            return holder;
        }
    return nullptr;
}

void Scene::AttachRoot(std::unique_ptr<SceneObject> root) {
    // Every object stores its scene, so the whole hierarchy is repointed, not just the root.
    std::vector<SceneObject*> stack{root.get()};
    while (!stack.empty()) {
        SceneObject* o = stack.back();
        stack.pop_back();
        o->scene_ = this;
        for (auto& c : o->children_) stack.push_back(c.get());
    }
    root->parent_ = nullptr;
    roots_.push_back(std::move(root));
}

}  // namespace engine
