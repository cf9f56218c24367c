/*
 * Keeps one process-wide loader pointer, not owned here, behind a lookup, a throwing lookup and a
 * setter.
 */
#include "engine/assets/Assets.h"

#include <utility>

#include "engine/core/Errors.h"

namespace engine {

namespace {
AssetLoader*& Installed() {
    static AssetLoader* loader = nullptr;
    return loader;
}
}  // namespace

AssetLoader* Assets::Loader() { return Installed(); }

AssetLoader& Assets::RequireLoader() {
    if (!Installed()) throw InvalidOperationError("No asset loader is installed");
    return *Installed();
}

// Passing null uninstalls the loader, after which RequireLoader throws.
AssetLoader* Assets::SetLoader(AssetLoader* loader) { return std::exchange(Installed(), loader); }

}  // namespace engine
