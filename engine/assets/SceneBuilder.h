#pragma once
// Scenes from content: installs the scene manager's builder so that loading a scene by name
// builds the roots of the "Scene" asset with that "name". An unknown name fails the load. Assets
// that the scene's fields point at stay loaded as long as the loader. The loader must outlive the
// installation (uninstall with scenes.SetSceneBuilder({})).
namespace engine {

class AssetLoader;
class SceneManager;

void InstallSceneBuilder(SceneManager& scenes, AssetLoader& loader);

}  // namespace engine
