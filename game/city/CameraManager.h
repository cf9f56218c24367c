/*
 * Holds the registered virtual cameras and the two real ones as references that are checked on
 * use, so a camera may disappear without being unregistered. Lookups and selection scan the list.
 */
#pragma once
#include <utility>
#include <vector>

#include "engine/object/Ref.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"  // Camera.h inlines a handle to it
#include "engine/types/TypeRegistry.h"
#include "game/city/CameraAgent.h"
#include "game/city/ICameraManager.h"
#include "game/city/VirtualCamera.h"

namespace lawn {

class CameraManager : public ICameraManager {
public:
    // Must stay above IdlePriority, since selection rests on the chosen camera outranking the
    // others.
    static constexpr int SelectedPriority = 8;
    static constexpr int IdlePriority = 4;

    static void DescribeType(engine::TypeBuilder<CameraManager>& type);

    CameraAgent* MainCamera() const override { return mainCamera.Get(); }
    engine::Camera* UICamera() const override { return uiCamera.Get(); }
    void AddVirtualCamera(VirtualCamera* virtualCamera) override;
    void SelectVirtualCamera(VirtualCamera* virtualCamera) override;
    void SelectVirtualCamera(VirtualCameraId cameraId) override;
    void Initialize(CameraAgent* camera) override;
    VirtualCamera* GetVirtualCamera(VirtualCameraId id) const override;
    VirtualCamera* TryGetVirtualCamera(VirtualCameraId id) const override;

private:
    // Few cameras, kept in registration order.
    std::vector<std::pair<VirtualCameraId, engine::Ref<VirtualCamera>>> virtualCameras;
    // Both this and `uiCamera` are empty until Initialize, and selecting by pointer then skips the
    // main camera step.
    engine::Ref<CameraAgent> mainCamera;
    engine::Ref<engine::Camera> uiCamera;
};

}  // namespace lawn
