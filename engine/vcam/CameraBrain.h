#pragma once
// The brain on the real camera's object: each frame it shows the live virtual camera, blending
// when the live camera changes.
//
// In LateUpdate, after the virtual cameras (their execution order is lower):
//   1 the live camera is VirtualCamera::HighestPriority(): the active, enabled virtual camera of
//     highest Priority; among equal priorities the one enabled last (a priority change alone
//     does not count as enabling);
//   2 when it differs from ActiveVirtualCamera: it becomes ActiveVirtualCamera, and a blend
//     starts by DefaultBlend from the pose the real camera shows to the new camera's pose. The
//     blend's source keeps following the outgoing camera while that is alive (it is still
//     updated while enabled); a blend interrupted by another change, or one whose outgoing
//     camera is gone, starts from the pose shown last. The very first camera is cut to, as is
//     any change while DefaultBlend is a cut (Cut style or Time 0). OnCameraActivated is raised
//     at the end of that LateUpdate, after the pose is written;
//   3 the pose: the blend of source and live camera by the blend's weight, the live camera's
//     pose once the blend time has passed (exactly), the live camera's pose when not blending.
//     The frame of the change shows the source (weight 0); blend time counts from the next frame
//     on, in scaled time, or in unscaled time with IgnoreTimeScale;
//   4 the pose is written to the brain's own transform (world position and rotation) and its
//     lens to the Camera component on the same object (field of view, clip planes,
//     orthographic size), when there is one.
// With no live camera the real camera keeps what it shows and any blend ends; a camera that
// goes live later is blended to from that pose.
#include <optional>

#include "engine/events/Event.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/vcam/CameraBlendDefinition.h"
#include "engine/vcam/CameraPose.h"

namespace engine {

class VirtualCamera;

class CameraBrain : public Component {
public:
    CameraBlendDefinition DefaultBlend;
    bool IgnoreTimeScale = false;

    // The live virtual camera as of the last LateUpdate, or null.
    VirtualCamera* ActiveVirtualCamera() const { return active_.Get(); }
    bool IsBlending() const { return blend_.has_value(); }
    // Ends a running blend and shows the live camera's pose now.
    void ClearActiveBlend();
    // The pose written last to the real camera.
    const CameraPose& CurrentPose() const { return output_; }

    // (incoming, outgoing): the new live camera (null when none is left) and the previous one
    // (null when there was none or it is gone).
    Event<VirtualCamera*, VirtualCamera*> OnCameraActivated;

    // After the virtual cameras.
    int ExecutionOrder() const override { return ExecutionOrders::Camera + 10; }
    void VisitFields(FieldVisitor& visitor) override;

protected:
    void LateUpdate() override;

private:
    struct Blend {
        Ref<VirtualCamera> from;  // empty: blend from the frozen fromPose
        CameraPose fromPose;
        CameraBlendDefinition definition;
        double elapsed = 0.0;
    };

    void StartBlend(VirtualCamera* outgoing);
    CameraPose BlendedPose(const CameraPose& target, bool justStarted);
    void Apply(const CameraPose& pose);

    Ref<VirtualCamera> active_;
    bool hasActive_ = false;  // tells a destroyed live camera from none at all
    std::optional<Blend> blend_;
    CameraPose output_;
    bool hasOutput_ = false;
};

}  // namespace engine
