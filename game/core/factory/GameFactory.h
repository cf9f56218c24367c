#pragma once
// Spawns the two gameplay roots from the templates named in GameConfig: the city map, then the
// camera target, which the player's virtual camera is set to follow. The target starts over the
// last bought area, so the first frame of a new or a restored game shows the play.
#include <functional>

#include "engine/object/Ref.h"
#include "engine/routine/Task.h"
#include "engine/types/TypeRegistry.h"
#include "game/core/factory/IGameFactory.h"

namespace engine {
class Transform;
}

namespace lawn {

class IAssetsProvider;
class IConfigsProvider;
class ICameraManager;

class GameFactory : public IGameFactory {
public:
    static void DescribeType(engine::TypeBuilder<GameFactory>& type);

    // A failing step is logged and ends the start-up without onComplete.
    void Initialize(std::function<void()> onComplete) override;
    lawn::Map* Map() const override { return map.Get(); }
    CameraTargetMover* CameraTarget() const override { return cameraTarget.Get(); }
    engine::Task<void> Initialize() override;

    void Load() override {}
    void Save() override {}

private:
    void Construct(IAssetsProvider* assetsProvider, IConfigsProvider* configsProvider, ICameraManager* cameraManager);
    static engine::Task<void> InitializeAsync(GameFactory* factory, std::function<void()> onComplete);
    engine::Task<void> SpawnCity();
    engine::Task<void> SpawnCameraTarget();
    void PlaceOverCurrentArea(engine::Transform& target) const;

    IAssetsProvider* assetsProvider = nullptr;
    IConfigsProvider* configsProvider = nullptr;
    ICameraManager* cameraManager = nullptr;
    engine::Ref<lawn::Map> map;
    engine::Ref<CameraTargetMover> cameraTarget;
};

}  // namespace lawn
