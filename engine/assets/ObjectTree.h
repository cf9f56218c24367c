#pragma once
// Object trees as data, the form templates, scenes and clones share:
//   {"name": "...", "active": true, "layer": 0, "id": "<local id>",
//    "transform": {"type": "<Transform kind>", "position": [x, y, z],
//                  "rotation": [x, y, z, w] | "euler": [x, y, z], "scale": [x, y, z], ...},
//    "components": [{"type": "<registered name>", "id": "<local id>", "enabled": true,
//                    "fields": {...}}],
//    "children": [<object>, ...]}
// Every key is optional except a component's "type". Building runs in two passes: first every
// object and component of every root is created (so every local id is known), then the fields
// are read, so references may point forward and across roots.
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/object/Ref.h"

namespace engine {

class Component;
class Scene;
class SceneObject;
class TreeReferences;
class AssetResolver;

class TreeBuilder {
public:
    // `source` names the data in errors ("template 'ui/Popup'"). The data handed to AddRoot
    // must stay alive until LoadFields has run.
    TreeBuilder(std::string source, TreeReferences& references);

    // Pass one: the objects and components of one tree, as the last root of `scene`. The root's
    // active flag is the data's unless `rootActive` overrides it.
    SceneObject* AddRoot(const nlohmann::json& data, Scene& scene, std::optional<bool> rootActive = std::nullopt);
    // Pass two: every component's fields (and a derived transform's), in build order.
    void LoadFields();
    // Lets fields point at assets ({"$asset": id}).
    void SetAssetResolver(AssetResolver* assets) { assets_ = assets; }

private:
    struct PendingFields {
        Ref<Component> component;
        const nlohmann::json* fields;
        std::string context;
    };

    SceneObject* Build(const nlohmann::json& data, Scene& scene, SceneObject* parent, std::optional<bool> activeOverride);
    void BuildTransform(const nlohmann::json& data, SceneObject& object, const std::string& where);
    void BuildComponent(const nlohmann::json& data, SceneObject& object, const std::string& where);
    void BindLocalId(const nlohmann::json& data, Object& object, const std::string& where);

    std::string source_;
    TreeReferences& references_;
    AssetResolver* assets_ = nullptr;
    std::vector<PendingFields> pending_;
};

// Writes a live tree as data. Every object and component gets a local id bound in `references`,
// so references inside the tree are written by local id. Component kinds must be registered.
void WriteObjectTree(SceneObject& root, TreeReferences& references, nlohmann::json& out);

}  // namespace engine
