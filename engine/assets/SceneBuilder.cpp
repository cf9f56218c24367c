/*
 * Installs the callback that fills a scene from the scene asset matching its name. It loads the
 * asset blocking, builds its roots and drops the handle on success and failure alike. Assets that
 * fields point at use the persistent resolver, so they outlast that release.
 */
#include "engine/assets/SceneBuilder.h"

#include "engine/assets/AssetLoader.h"
#include "engine/assets/SceneAsset.h"
#include "engine/core/Errors.h"
#include "engine/scene/SceneManager.h"

namespace engine {

void InstallSceneBuilder(SceneManager& scenes, AssetLoader& loader) {
    // Captures the loader by reference, so it must outlive the installed callback.
    scenes.SetSceneBuilder([&loader](Scene& scene) {
        const AssetEntry* entry = loader.database().FindScene(scene.name);
        if (!entry) throw KeyNotFoundError("no scene asset is named '" + scene.name + "'");
        AsyncLoad handle = loader.LoadSync(entry->id);
        if (!handle.Succeeded()) throw InvalidOperationError(handle.Error());
        try {
            auto* asset = handle.ResultAs<SceneAsset>();
            if (!asset) throw InvalidCastError("asset '" + entry->id + "' is not a scene");
            asset->BuildInto(scene, &loader.PersistentResolver());
        } catch (...) {
            loader.Release(handle);
            throw;
        }
        loader.Release(handle);
    });
}

}  // namespace engine
