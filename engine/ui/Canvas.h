#pragma once
// The root of a UI tree. A screen-space canvas drives its own rectangle to cover the screen (or
// its camera's view) at its scale factor; a world-space canvas is a rectangle placed in the world
// like any object and seen through its camera.
//
// Spaces: an overlay canvas lies on the plane z = 0 of a world whose units are screen pixels
// (origin at the bottom left), so the world corners of its rectangles are screen points. A
// camera canvas sits planeDistance in front of its camera, turned and scaled to fill the view.
// A camera canvas without a camera behaves as an overlay.
//
// A canvas below another enabled canvas is part of that root canvas: it is drawn, sorted and hit
// with it, and its own settings are not used.
#include "engine/math/Vector2.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace engine {

class Camera;
class RectTransform;

enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };

class Canvas : public Component {
public:
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    // Root canvases draw in increasing order (overlays after the others); higher is in front.
    int sortingOrder = 0;
    // Distance of a camera canvas in front of its camera, in world units.
    float planeDistance = 100.0f;
    // UI units per world unit that sprites are measured against (see Image::pixelsPerUnit).
    float referencePixelsPerUnit = 100.0f;

    Camera* worldCamera() const { return worldCamera_.Get(); }
    void SetWorldCamera(Camera* camera);

    float scaleFactor() const { return scaleFactor_; }
    // Screen pixels per canvas unit of a screen-space canvas; ArgumentOutOfRangeError unless
    // positive and finite.
    void SetScaleFactor(float value);

    RectTransform* rectTransform() const;
    // The topmost enabled canvas among this object and its ancestors (this one when it is a root).
    Canvas* rootCanvas() const;
    bool isRootCanvas() const { return rootCanvas() == this; }
    // Drawn straight to the screen: an overlay, or a camera canvas without a camera.
    bool isOverlay() const;
    // The camera this canvas is seen through: null for overlays; a world canvas without a camera
    // of its own uses the main camera.
    Camera* eventCamera() const;
    // The pixel size of what a screen-space canvas covers: the screen, or its camera's view.
    Vector2 ScreenSize() const;

    // Places and sizes a screen-space root canvas; nothing for world-space or nested canvases.
    // Runs when the canvas is enabled, when its scale changes, and in every UI pass.
    void UpdateRootRect();

    void VisitFields(FieldVisitor& visitor) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<Camera> worldCamera_;
    float scaleFactor_ = 1.0f;
};

}  // namespace engine
