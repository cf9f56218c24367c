#pragma once
#include "game/city/VirtualCameraId.h"
#include "game/core/services/IService.h"

namespace engine {
class Camera;
}

namespace lawn {

class CameraAgent;
class VirtualCamera;

// The camera rig: the real camera, the UI camera and the virtual cameras registered by id.
class ICameraManager : public IService {
public:
    virtual CameraAgent* MainCamera() const = 0;
    // The camera on the main camera's first child; null before Initialize or without one.
    virtual engine::Camera* UICamera() const = 0;
    // A second camera with an id already registered is an ArgumentError.
    virtual void AddVirtualCamera(VirtualCamera* virtualCamera) = 0;
    // The brain's live camera (when it is one of ours) and every registered camera get 4, the
    // given camera 8.
    virtual void SelectVirtualCamera(VirtualCamera* virtualCamera) = 0;
    // Every registered camera gets priority 8 when its id is `cameraId`, else 4; priorities are
    // set absolutely, so selecting back and forth always ends on the last choice.
    virtual void SelectVirtualCamera(VirtualCameraId cameraId) = 0;
    virtual void Initialize(CameraAgent* camera) = 0;
    // KeyNotFoundError for an id never registered.
    virtual VirtualCamera* GetVirtualCamera(VirtualCameraId id) const = 0;
    virtual VirtualCamera* TryGetVirtualCamera(VirtualCameraId id) const = 0;
};

}  // namespace lawn
