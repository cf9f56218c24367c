#pragma once
// A scene: a name and ordered root objects it owns. Scenes made by the SceneManager are loaded
// (their objects live: lifecycle callbacks run). A scene constructed directly is a detached
// holder that is never loaded (templates): its objects get no callbacks and are never active in
// the hierarchy.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SceneObject;
class SceneManager;

class Scene {
public:
    explicit Scene(std::string name);
    // Destroys the remaining objects (with their callbacks when loaded).
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    std::string name;

    bool isLoaded() const { return loaded_; }
    SceneManager* manager() const { return manager_; }

    // A snapshot: safe to iterate while objects are created or destroyed.
    std::vector<SceneObject*> Roots() const;
    std::size_t RootCount() const { return roots_.size(); }
    // A new root, last in root order. Active by default; in a loaded scene it is live at once.
    SceneObject* CreateRoot(std::string name, bool active = true);
    // The first root with that name.
    SceneObject* FindRoot(std::string_view name) const;

    // Destroys every root now, in root order (OnDisable / OnDestroy when loaded).
    void DestroyAllRoots();

private:
    friend class SceneObject;
    friend class SceneManager;
    friend class Transform;
    friend struct Lifecycle;

    std::unique_ptr<SceneObject> DetachRoot(SceneObject* root);
    void AttachRoot(std::unique_ptr<SceneObject> root);

    bool loaded_ = false;
    SceneManager* manager_ = nullptr;
    std::vector<std::unique_ptr<SceneObject>> roots_;
};

}  // namespace engine
