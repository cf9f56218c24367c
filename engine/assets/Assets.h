#pragma once
// The asset loader of the run. Whoever owns the loader (the app, a test fixture) installs it;
// services that are created without arguments find it here.
namespace engine {

class AssetLoader;

class Assets {
public:
    static AssetLoader* Loader();
    // InvalidOperationError when none is installed.
    static AssetLoader& RequireLoader();
    // Returns the previous one.
    static AssetLoader* SetLoader(AssetLoader* loader);
};

// Installs a loader for a scope and puts the previous one back afterwards.
class ScopedAssetLoader {
public:
    explicit ScopedAssetLoader(AssetLoader& loader) : previous_(Assets::SetLoader(&loader)) {}
    ~ScopedAssetLoader() { Assets::SetLoader(previous_); }
    ScopedAssetLoader(const ScopedAssetLoader&) = delete;
    ScopedAssetLoader& operator=(const ScopedAssetLoader&) = delete;

private:
    AssetLoader* previous_;
};

}  // namespace engine
