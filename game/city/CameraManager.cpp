#include "game/city/CameraManager.h"

#include <string>

#include "engine/core/Errors.h"

namespace lawn {

namespace {
constexpr int SelectedPriority = 8;
constexpr int IdlePriority = 4;
}  // namespace

void CameraManager::DescribeType(engine::TypeBuilder<CameraManager>& type) {}

void CameraManager::AddVirtualCamera(VirtualCamera* virtualCamera) {
    for (auto& [id, camera] : virtualCameras)
        if (id == virtualCamera->Id)
            throw engine::ArgumentError("An item with the same key has already been added. Key: " +
                                        std::to_string(static_cast<int>(id)));
    virtualCameras.emplace_back(virtualCamera->Id, engine::Ref<VirtualCamera>(virtualCamera));
}

void CameraManager::SelectVirtualCamera(VirtualCameraId cameraId) {
    for (auto& [id, camera] : virtualCameras)
        if (auto* live = camera.Get()) live->SetPriority(id == cameraId ? SelectedPriority : IdlePriority);
}

void CameraManager::Initialize(CameraAgent* camera) { mainCamera = engine::Ref<CameraAgent>(camera); }

VirtualCamera* CameraManager::GetVirtualCamera(VirtualCameraId id) const {
    for (auto& [key, camera] : virtualCameras)
        if (key == id) return camera.Get();
    throw engine::KeyNotFoundError("The given key '" + std::to_string(static_cast<int>(id)) +
                                   "' was not present in the dictionary.");
}

VirtualCamera* CameraManager::TryGetVirtualCamera(VirtualCameraId id) const {
    for (auto& [key, camera] : virtualCameras)
        if (key == id) return camera.Get();
    return nullptr;
}

}  // namespace lawn
