#pragma once
// Base of everything a canvas draws: a colour, a material, and whether pointer hits stop at it.
//
// What is drawn is colour x tint x the alpha of the enclosing canvas groups. The tint is a second
// colour that transitions (button states) fade, so that the graphic's own colour stays what game
// code set. A graphic needs a RectTransform on its object; without one it is neither drawn nor
// hit.
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/ui/UIMesh.h"

namespace engine {

class Camera;
class Canvas;
class Material;
class RectTransform;
class Texture;

class Graphic : public Component {
public:
    Color color() const { return color_; }
    virtual void SetColor(Color value) { color_ = value; }

    // Whether pointer hits can stop at this graphic.
    bool raycastTarget = true;

    // The material set on this graphic, or null for the default UI material.
    Material* material() const { return material_.Get(); }
    void SetMaterial(Material* value);
    // What the canvas draws with: GetModifiedMaterial of the set material.
    Material* materialForRendering();
    // Lets a kind of graphic answer with another material (a copy with changed stencil settings).
    virtual Material* GetModifiedMaterial(Material* baseMaterial) { return baseMaterial; }
    // The texture drawn, or null for plain colour.
    virtual Texture* mainTexture() const { return nullptr; }

    RectTransform* rectTransform() const;
    // The nearest enabled canvas on the object or above it.
    Canvas* canvas() const;

    Color tintColor() const { return tint_; }
    void SetTintColor(Color value) { tint_ = value; }
    // Fades the tint to `target` over `duration` seconds (at once for 0 or less), in unscaled
    // time when ignoreTimeScale; without useAlpha the tint keeps its alpha. A new fade replaces
    // the running one.
    void CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha);
    void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);

    // colour x tint, with the alpha of the enclosing canvas groups.
    Color EffectiveColor() const;

    // Whether a pointer at the screen point hits this graphic as far as the components at or
    // above it are concerned (canvas groups that do not block raycasts, masks); the rectangle
    // test itself is the raycaster's. Stops at groups above a group that ignores its parents.
    virtual bool Raycast(Vector2 screenPoint, const Camera* eventCamera) const;

    // The geometry in local space with the graphic's own colour (tint and groups are applied
    // by the render list). The base kind draws its rectangle.
    virtual void PopulateMesh(UIMesh& mesh) const;

    void VisitFields(FieldVisitor& visitor) override;

protected:
    // A graphic is a layout element (an image's sprite size, a label's text): it marks its
    // layout when it comes and goes.
    void OnEnable() override { MarkLayout(); }
    void OnDisable() override { MarkLayout(); }
    void OnDestroy() override;
    // Marks the layout this graphic's rectangle belongs to for the next UI pass.
    void MarkLayout();

    Color color_ = Color::White();

private:
    Ref<Material> material_;
    Color tint_ = Color::White();
};

}  // namespace engine
