/*
 * Switches between virtual cameras by giving the chosen one a higher priority than the rest.
 * Cameras can be registered before or after Initialize, which only supplies the main and UI
 * cameras.
 */
#include "game/city/CameraManager.h"

#include <string>

#include "engine/core/Errors.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"

namespace lawn {

void CameraManager::DescribeType(engine::TypeBuilder<CameraManager>& type) { (void)type; }

// The camera must not be null. Its id is copied here and stays taken even after the camera is
// gone.
void CameraManager::AddVirtualCamera(VirtualCamera* virtualCamera) {
    for (auto& [id, camera] : virtualCameras)
        if (id == virtualCamera->Id)
            throw engine::ArgumentError("An item with the same key has already been added. Key: " +
                                        std::to_string(static_cast<int>(id)));
    virtualCameras.emplace_back(virtualCamera->Id, engine::Ref<VirtualCamera>(virtualCamera));
}

void CameraManager::SelectVirtualCamera(VirtualCamera* virtualCamera) {
    if (auto* agent = mainCamera.Get()) agent->SetCurrentVirtualCameraPriority(IdlePriority);
    for (auto& [id, camera] : virtualCameras)
        if (auto* live = camera.Get()) live->SetPriority(IdlePriority);
    // Raised last, because the loop above has just lowered this camera too if it is registered.
    virtualCamera->SetPriority(SelectedPriority);
}

// An unknown id leaves every registered camera idle, without an error.
void CameraManager::SelectVirtualCamera(VirtualCameraId cameraId) {
    for (auto& [id, camera] : virtualCameras)
        if (auto* live = camera.Get()) live->SetPriority(id == cameraId ? SelectedPriority : IdlePriority);
}

void CameraManager::Initialize(CameraAgent* camera) {
    mainCamera = engine::Ref<CameraAgent>(camera);
    // Cleared first, so a second call with a childless camera does not keep the old UI camera.
    uiCamera = {};
    engine::Transform& transform = camera->transform();
    if (transform.ChildCount() > 0)
        uiCamera = engine::Ref<engine::Camera>(transform.GetChild(0)->GetComponent<engine::Camera>());
}

// Throws only for an unknown id; a registered camera that has since gone gives null.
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
