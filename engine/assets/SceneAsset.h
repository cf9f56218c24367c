#pragma once
// A loaded scene description: its name and root object trees, kept as data and built into a
// scene each time the scene is loaded.
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "engine/object/Object.h"

namespace engine {

class AssetResolver;
class Scene;

class SceneAsset : public Object {
public:
    SceneAsset(std::string id, std::string sceneName, std::shared_ptr<const nlohmann::json> roots);
    ~SceneAsset() override;

    const std::string& id() const { return id_; }
    const std::string& sceneName() const { return sceneName_; }
    std::size_t RootCount() const;

    // Adds the roots to `scene` with the data's own active flags; references may cross roots.
    // Asset pointers in fields load through `assets`. On an error the roots already added are
    // removed again.
    void BuildInto(Scene& scene, AssetResolver* assets = nullptr) const;

private:
    std::string id_;
    std::string sceneName_;
    std::shared_ptr<const nlohmann::json> roots_;  // a JSON array of objects
};

}  // namespace engine
