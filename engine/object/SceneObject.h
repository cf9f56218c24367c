#pragma once
// A node of a scene: active flag, layer, Transform (always its first component) and ordered
// components. Scene objects are created by their scene (Scene::CreateRoot) or their parent
// (SceneObject::CreateChild) and are owned by it; everybody else holds a Ref or a checked pointer.
//
// Active in the hierarchy: active itself, every ancestor active, and in a loaded scene. Objects
// of a scene that is not loaded (template holders) never get lifecycle callbacks.
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/object/Component.h"
#include "engine/object/Object.h"
#include "engine/object/Ref.h"

namespace engine {

class Scene;
class Transform;

namespace detail {
int NextComponentTypeSlot();
// A small number per type asked for, the key of the objects' component caches.
template <class T>
int ComponentTypeSlot() {
    static const int slot = NextComponentTypeSlot();
    return slot;
}
}  // namespace detail

class SceneObject final : public Object {
public:
    ~SceneObject() override;

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    // Runs Awake / OnEnable / OnDisable of this object and its descendants synchronously.
    void SetActive(bool value);

    int layer = 0;

    Transform& transform() const { return *transform_; }
    Scene* scene() const { return scene_; }
    SceneObject* parent() const { return parent_; }
    std::size_t ChildCount() const { return children_.size(); }
    SceneObject* GetChild(std::size_t index) const;
    const std::vector<std::unique_ptr<SceneObject>>& Children() const { return children_; }

    // A new child, last in sibling order, in this object's scene.
    SceneObject* CreateChild(std::string name, bool active = true);

    // Adds a component at the end; on an object active in the hierarchy its Awake and OnEnable
    // run before this returns. A second Transform is refused.
    Component* AddComponent(std::unique_ptr<Component> component);
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component");
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        Ref<T> added(component.get());
        AddComponent(std::unique_ptr<Component>(std::move(component)));
        return added.Get();  // null when its own Awake destroyed it at once
    }

    // Swaps the Transform for a derived kind (a rect transform), keeping parent, children and
    // local position, rotation and scale.
    Transform* ReplaceTransform(std::unique_ptr<Transform> replacement);
    template <class T>
    T* ReplaceTransform() {
        auto replacement = std::make_unique<T>();
        T* raw = replacement.get();
        ReplaceTransform(std::unique_ptr<Transform>(std::move(replacement)));
        return raw;
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    // The first component whose dynamic type is T or derives from it.
    template <class T>
    T* GetComponent() const {
        for (const CachedComponent& c : ComponentsOfType<T>())
            if (c.component->IsAlive()) return static_cast<T*>(c.typed);
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        CollectComponents(found);
        return found;
    }
    // Depth first, this object first. Without includeInactive, objects whose own flag or an
    // ancestor's is off are skipped with their subtrees (scene loading plays no part here).
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !ActiveInTree()) return nullptr;
        return FindInChildren<T>(includeInactive);
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        if (includeInactive || ActiveInTree()) CollectInChildren(found, includeInactive);
        return found;
    }
    // This object first, then its ancestors.
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const {
        for (const SceneObject* o = this; o; o = o->parent_)
            if (includeInactive || o->ActiveInTree())
                if (T* t = o->GetComponent<T>()) return t;
        return nullptr;
    }

    // Own flag and every ancestor's flag on, whatever the scene.
    bool ActiveInTree() const;

private:
    friend class Scene;
    friend class SceneManager;
    friend class Transform;
    friend class Component;
    friend class Engine;
    friend struct Lifecycle;

    SceneObject(std::string name, Scene* scene, SceneObject* parent, bool active);
    void DestroyNow() override;

    template <class T>
    void CollectComponents(std::vector<T*>& found) const {
        for (const CachedComponent& c : ComponentsOfType<T>())
            if (c.component->IsAlive()) found.push_back(static_cast<T*>(c.typed));
    }

    // The components that are a T, found once per type and kept until the list of components
    // changes: lookups by type (interfaces included) are a scan of a short list, not a cast of
    // every component.
    struct CachedComponent {
        Component* component;
        void* typed;  // the component as a T*
    };
    struct TypeCacheEntry {
        int slot;
        std::vector<CachedComponent> components;
    };
    template <class T>
    const std::vector<CachedComponent>& ComponentsOfType() const {
        const int slot = detail::ComponentTypeSlot<T>();
        for (const TypeCacheEntry& entry : typeCache_)
            if (entry.slot == slot) return entry.components;
        TypeCacheEntry& entry = typeCache_.emplace_back(TypeCacheEntry{slot, {}});
        for (auto& c : components_)
            if (T* t = dynamic_cast<T*>(c.get())) entry.components.push_back({c.get(), t});
        return entry.components;
    }
    void ForgetComponentTypes() const { typeCache_.clear(); }
    template <class T>
    T* FindInChildren(bool includeInactive) const {
        if (T* t = GetComponent<T>()) return t;
        for (auto& child : children_)
            if (includeInactive || child->activeSelf_)
                if (T* t = child->FindInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    void CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
        CollectComponents(found);
        for (auto& child : children_)
            if (includeInactive || child->activeSelf_) child->CollectInChildren(found, includeInactive);
    }

    bool activeSelf_ = true;
    bool destroying_ = false;
    Scene* scene_ = nullptr;
    SceneObject* parent_ = nullptr;
    Transform* transform_ = nullptr;  // components_[0]
    std::vector<std::unique_ptr<Component>> components_;
    mutable std::vector<TypeCacheEntry> typeCache_;
    std::vector<std::unique_ptr<SceneObject>> children_;
};

}  // namespace engine
