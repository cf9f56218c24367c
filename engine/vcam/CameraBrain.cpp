/*
 * Picks the live virtual camera each frame, blends towards it and writes the result to the real
 * camera. LateUpdate detects the change, StartBlend records the source, BlendedPose advances the
 * blend, and Apply stores the shown pose in output_, from which a later blend can start.
 */
#include "engine/vcam/CameraBrain.h"

#include "engine/object/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"  // Camera.h inlines a handle to it
#include "engine/scene/Engine.h"
#include "engine/types/FieldVisitor.h"
#include "engine/vcam/VirtualCamera.h"

namespace engine {

void CameraBrain::LateUpdate() {
    VirtualCamera* live = VirtualCamera::HighestPriority();
    VirtualCamera* outgoing = active_.Get();
    // A destroyed camera reads as null, just like no camera, so hasActive_ is what lets its loss
    // be reported, once.
    bool changed = live != outgoing || (!live && hasActive_);
    if (changed) {
        if (live && hasOutput_ && !DefaultBlend.IsCut())
            StartBlend(outgoing);
        else
            blend_.reset();
        active_ = Ref<VirtualCamera>(live);
        hasActive_ = live != nullptr;
    }
    if (live) {
        Apply(blend_ ? BlendedPose(live->State(), changed) : live->State());
    } else {
        blend_.reset();
    }
    if (changed) OnCameraActivated.Invoke(live, outgoing);
}

void CameraBrain::StartBlend(VirtualCamera* outgoing) {
    // Built aside because the test below still needs to see whether an older blend is running;
    // blend_ is replaced last.
    Blend blend;
    blend.definition = DefaultBlend;
    blend.fromPose = output_;
    // Mid-blend the outgoing camera is not what is shown, so the shown pose is the source.
    if (outgoing && !blend_) {
        blend.from = Ref<VirtualCamera>(outgoing);
        blend.fromPose = outgoing->State();
    }
    blend_ = blend;
}

CameraPose CameraBrain::BlendedPose(const CameraPose& target, bool justStarted) {
    Blend& blend = *blend_;
    if (!justStarted) {
        const Time& time = Engine::Current().time();
        blend.elapsed += IgnoreTimeScale ? time.unscaledDeltaTime() : time.deltaTime();
    }
    // Copying the pose each frame means that if the source dies, the blend carries on from its
    // last known pose.
    if (VirtualCamera* from = blend.from.Get()) blend.fromPose = from->State();
    float weight = blend.definition.Weight(blend.elapsed);
    // The reset destroys what the reference blend points to, so nothing may read it afterwards.
    if (weight >= 1.0f) {
        blend_.reset();
        return target;
    }
    return CameraPose::Lerp(blend.fromPose, target, weight);
}

void CameraBrain::ClearActiveBlend() {
    blend_.reset();
    if (VirtualCamera* live = active_.Get()) Apply(live->State());
}

void CameraBrain::Apply(const CameraPose& pose) {
    transform().SetPositionAndRotation(pose.Position, pose.Rotation);
    if (Camera* camera = GetComponent<Camera>()) {
        camera->fieldOfView = pose.Lens.FieldOfView;
        camera->nearClipPlane = pose.Lens.NearClipPlane;
        camera->farClipPlane = pose.Lens.FarClipPlane;
        camera->orthographicSize = pose.Lens.OrthographicSize;
    }
    // Recorded even without a Camera component, since StartBlend relies on it.
    output_ = pose;
    hasOutput_ = true;
}

void CameraBrain::VisitFields(FieldVisitor& visitor) {
    visitor.Field("DefaultBlend", DefaultBlend);
    visitor.Field("IgnoreTimeScale", IgnoreTimeScale);
}

}  // namespace engine
