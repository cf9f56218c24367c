/*
 * Clones a live tree by writing it to JSON and building new objects from that data. Two reference
 * tables share the same tokens: one maps them to the originals, the other to the copies. Both
 * overload families go through Build, which writes, creates, fills, places and finally activates
 * the clone.
 */
#include "engine/assets/Instantiate.h"

#include <nlohmann/json.hpp>

#include "engine/assets/ObjectTree.h"
#include "engine/assets/TreeReferences.h"
#include "engine/core/Errors.h"
#include "engine/object/Component.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"

namespace engine {

namespace {

struct Clone {
    SceneObject* root = nullptr;
    TreeReferences originalIds{true};
    TreeReferences cloneIds;
};

void Build(Clone& clone, SceneObject& original, Scene& scene, Transform* parent, bool worldPositionStays) {
    if (!original.IsAlive()) throw InvalidOperationError("Cannot instantiate a destroyed object");
    nlohmann::json data;
    // The builder keeps pointers into this JSON, so it has to outlive LoadFields. Writing also
    // fills originalIds, which the next step reads.
    WriteObjectTree(original, clone.originalIds, data);
    clone.cloneIds.AdoptOutside(clone.originalIds);

    TreeBuilder builder("clone of '" + original.name + "'", clone.cloneIds);
    SceneObject* root = builder.AddRoot(data, scene, false);
    try {
        builder.LoadFields();
        Transform& transform = root->transform();
        // The new root has no parent yet, so its local pose is its world pose. An original at
        // world x 5 gives local x 5, and SetParent then converts it for the new parent.
        if (worldPositionStays) {
            const Transform& from = original.transform();
            transform.SetLocalPosition(from.position());
            transform.SetLocalRotation(from.rotation());
            transform.SetLocalScale(from.lossyScale());
        }
        if (parent) transform.SetParent(parent, worldPositionStays);
    } catch (...) {
        DestroyImmediate(root);
        throw;
    }
    clone.root = root;
    clone.root->SetActive(original.activeSelf());
}

Scene& TargetScene(Transform* parent) {
    if (parent) {
        if (Scene* scene = parent->sceneObject().scene()) return *scene;
        throw InvalidOperationError("Cannot instantiate under a parent that is in no scene");
    }
    return Engine::Current().sceneManager().GetActiveScene();
}

}  // namespace

SceneObject* Instantiate(SceneObject& original, Transform* parent, bool worldPositionStays) {
    Clone clone;
    Build(clone, original, TargetScene(parent), parent, worldPositionStays);
    return clone.root;
}

SceneObject* Instantiate(SceneObject& original, Scene& scene) {
    Clone clone;
    Build(clone, original, scene, nullptr, false);
    return clone.root;
}

Component* Instantiate(Component& original, Transform* parent, bool worldPositionStays) {
    Clone clone;
    Build(clone, original.sceneObject(), TargetScene(parent), parent, worldPositionStays);
    // The token bound for the original names its copy in the other table. Transforms get no token
    // of their own when written, so the match may be the object, whose transform is then returned.
    Object* counterpart = clone.cloneIds.Resolve(clone.originalIds.TokenOf(original));
    if (auto* component = dynamic_cast<Component*>(counterpart)) return component;
    if (auto* object = dynamic_cast<SceneObject*>(counterpart)) return &object->transform();
    return nullptr;
}

}  // namespace engine
