/*
 * Implements the objects that loaded templates and scenes are kept as. A template owns a holder
 * scene, while a scene asset shares read-only JSON roots and turns them into live objects on
 * demand. BuildInto creates the trees of all roots before it reads fields.
 */
#include <nlohmann/json.hpp>

#include "engine/assets/ObjectTree.h"
#include "engine/assets/SceneAsset.h"
#include "engine/assets/TemplateAsset.h"
#include "engine/assets/TreeReferences.h"
#include "engine/object/SceneObject.h"
#include "engine/scene/Scene.h"

namespace engine {

TemplateAsset::TemplateAsset(std::string id) : holder_(std::make_unique<Scene>("template " + id)) {
    name = std::move(id);
}

TemplateAsset::~TemplateAsset() = default;

SceneAsset::SceneAsset(std::string id, std::string sceneName, std::shared_ptr<const nlohmann::json> roots)
    : id_(std::move(id)), sceneName_(std::move(sceneName)), roots_(std::move(roots)) {
    name = sceneName_;
}

SceneAsset::~SceneAsset() = default;

std::size_t SceneAsset::RootCount() const { return roots_->size(); }

void SceneAsset::BuildInto(Scene& scene, AssetResolver* assets) const {
    // Marks where the new roots begin, so a failure with 2 roots already present destroys from the
    // back until 2 remain.
    std::size_t rootsBefore = scene.RootCount();
    TreeReferences references;
    TreeBuilder builder("scene '" + sceneName_ + "'", references);
    builder.SetAssetResolver(assets);
    try {
        for (const auto& root : *roots_) builder.AddRoot(root, scene);
        builder.LoadFields();
    } catch (...) {
        while (scene.RootCount() > rootsBefore) DestroyImmediate(scene.Roots().back());
        throw;
    }
}

}  // namespace engine
