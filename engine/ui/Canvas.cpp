#include "engine/ui/Canvas.h"

#include <string>

#include "engine/core/Errors.h"
#include "engine/input/Screen.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/types/FieldVisitor.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

namespace engine {

namespace {

// Zero instead of infinity or NaN when a parent is scaled flat or the view has no pixels.
float SafeDivide(float a, float b) { return b != 0.0f ? a / b : 0.0f; }

}  // namespace

void Canvas::SetWorldCamera(Camera* camera) {
    worldCamera_ = Ref<Camera>(camera);
    if (isActiveAndEnabled()) UpdateRootRect();
}

void Canvas::SetScaleFactor(float value) {
    // Written as a negated test so that NaN fails it too.
    if (!(value > 0.0f) || !Mathf::IsFinite(value)) throw ArgumentOutOfRangeError("scaleFactor", std::to_string(value));
    scaleFactor_ = value;
    if (isActiveAndEnabled()) UpdateRootRect();
}

RectTransform* Canvas::rectTransform() const { return RectTransform::Of(sceneObject()); }

Canvas* Canvas::rootCanvas() const {
    // Each enabled ancestor replaces the last, so the topmost wins; a disabled canvas with none
    // above yields null and is no root.
    const Canvas* root = enabled() ? this : nullptr;
    for (const SceneObject* o = sceneObject().parent(); o; o = o->parent())
        for (Canvas* c : o->GetComponents<Canvas>())
            if (c->enabled()) {
                root = c;
                break;
            }
    return const_cast<Canvas*>(root);
}

bool Canvas::isOverlay() const {
    return renderMode == RenderMode::ScreenSpaceOverlay ||
           (renderMode == RenderMode::ScreenSpaceCamera && worldCamera_.Get() == nullptr);
}

Camera* Canvas::eventCamera() const {
    if (isOverlay()) return nullptr;
    if (renderMode == RenderMode::WorldSpace && !worldCamera_) return Camera::main();
    return worldCamera_.Get();
}

Vector2 Canvas::ScreenSize() const {
    if (!isOverlay() && renderMode == RenderMode::ScreenSpaceCamera) {
        Rect pixels = worldCamera_->pixelRect();
        return pixels.Size();
    }
    return Vector2(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
}

void Canvas::UpdateRootRect() {
    if (renderMode == RenderMode::WorldSpace || !isRootCanvas()) return;
    RectTransform* rect = rectTransform();
    if (!rect) return;
    Vector2 pixels = ScreenSize();
    rect->SetAnchorMin(Vector2::Zero());
    rect->SetAnchorMax(Vector2::Zero());
    rect->SetPivot(Vector2(0.5f, 0.5f));
    // 1920x1080 pixels at factor 2 give 960x540 units, which an overlay's scale of 2 brings back
    // to full size.
    rect->SetSizeDelta(pixels / scaleFactor_);

    Vector3 position(pixels.x * 0.5f, pixels.y * 0.5f, 0.0f);
    Quaternion rotation = Quaternion::Identity();
    float scale = scaleFactor_;
    if (const Camera* camera = isOverlay() ? nullptr : worldCamera_.Get()) {
        const Transform& eye = camera->transform();
        position = eye.position() + eye.forward() * planeDistance;
        rotation = eye.rotation();
        // Height of the view in world units at planeDistance: with orthographicSize 5 it is 10, so
        // 1080 pixels at factor 1 give a scale of about 0.00926.
        float viewHeight = camera->orthographic
                               ? 2.0f * camera->orthographicSize
                               : 2.0f * planeDistance * Mathf::Tan(camera->fieldOfView * 0.5f * Mathf::Deg2Rad);
        scale = SafeDivide(viewHeight * scaleFactor_, pixels.y);
    }
    rect->SetPosition(position);
    rect->SetRotation(rotation);
    // Local scale is relative to the parent, so the parent's world scale is divided out: 2 under a
    // parent of 4 becomes 0.5.
    Vector3 parentScale = rect->parent() ? rect->parent()->lossyScale() : Vector3::One();
    rect->SetLocalScale(
        Vector3(SafeDivide(scale, parentScale.x), SafeDivide(scale, parentScale.y), SafeDivide(scale, parentScale.z)));
}

void Canvas::OnEnable() {
    if (UISystem* ui = UISystem::Current()) ui->Add(*this);
    UpdateRootRect();
    // A canvas coming on lays out its whole tree once.
    if (RectTransform* rect = rectTransform()) LayoutRebuilder::MarkLayoutForRebuild(*rect);
}

void Canvas::OnDisable() {
    if (UISystem* ui = UISystem::Current()) ui->Remove(*this);
}

void Canvas::VisitFields(FieldVisitor& visitor) {
    visitor.Field("renderMode", renderMode);
    visitor.Field("worldCamera", worldCamera_);
    visitor.Field("sortingOrder", sortingOrder);
    visitor.Field("planeDistance", planeDistance);
    visitor.Field("referencePixelsPerUnit", referencePixelsPerUnit);
    float scale = scaleFactor_;
    visitor.Field("scaleFactor", scale);
    // Loaded values pass the setter's range check; NaN compares unequal, so it gets there too.
    if (visitor.IsReading() && scale != scaleFactor_) SetScaleFactor(scale);
}

}  // namespace engine
