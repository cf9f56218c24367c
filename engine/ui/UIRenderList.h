#pragma once
// What the canvases draw this frame, back to front, for a renderer: root canvases in render
// order (UISystem.h), and within each the enabled graphics of active objects in hierarchy order.
// Each item's mesh is in world space (screen pixels for overlays) with its final colours (colour
// x tint x canvas-group alpha); items whose alpha is 0 everywhere, and the graphics of masks that
// do not show them, are left out. Masks above a graphic give it a clip rectangle in screen pixels.
//
// A particle system below a screen-space canvas is part of the UI: it is drawn with the canvas
// in hierarchy order (so in front of what comes before it, clipped by the masks above it), each
// particle a square facing the canvas's camera, its size scaled with the object as canvas units
// are; untextured particles are round discs. World-space canvases leave their particles to the
// world.
#include <vector>

#include "engine/math/Rect.h"
#include "engine/object/Ref.h"
#include "engine/ui/UIMesh.h"

namespace engine {

class Camera;
class Canvas;
class ParticleSystemRenderer;
class SceneObject;
class Graphic;
class Material;
class Texture;

struct UIDrawItem {
    Ref<Canvas> canvas;
    Ref<Graphic> graphic;
    // Null for overlays: positions are screen pixels then.
    const Camera* camera = nullptr;
    UIMesh mesh;
    Texture* texture = nullptr;
    Material* material = nullptr;
    bool clipped = false;
    Rect clipRect;
    // Particles without a texture: each quad (uv 0..1) is drawn as the disc inside it.
    bool roundDisc = false;
};

// Whether a particle system on this object is drawn by its canvas (see above).
bool DrawnWithScreenCanvas(const SceneObject& object);

std::vector<UIDrawItem> CollectUIDrawItems();

}  // namespace engine
