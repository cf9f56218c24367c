#pragma once
// A shader name plus named properties: colours, floats, vectors and textures. A config asset
// ({"type": "Material", "data": {...}}) or made in code. Renderers share one material, or own an
// instance copy made by Renderer::material().
//
// Colours and vectors are both four floats: GetColor reads a vector property and GetVector a
// colour one. Reading a property that is absent, or of another kind, gives the kind's default
// (transparent black, 0, the zero vector, no texture); HasProperty tells them apart. Setting a
// property under an existing name replaces its value and kind but keeps its place.
//
// Data:
//   "shader": "Lawn/Grass",
//   "colors":   [{"name": "_Color", "value": [1, 1, 1, 1]}],
//   "floats":   [{"name": "_Glossiness", "value": 0.5}],
//   "vectors":  [{"name": "_Offset", "value": [0, 0, 0, 0]}],
//   "textures": [{"name": "_MainTex", "value": {"$asset": "sprites/grass.png"}}]
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/ScriptableObject.h"
#include "engine/core/OrderedMap.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"
#include "engine/object/Ref.h"

namespace engine {

class Texture;

enum class MaterialPropertyType { Color, Float, Vector, Texture };

class Material : public ScriptableObject {
public:
    Material() = default;
    explicit Material(std::string shaderName);

    std::string shader;

    // A copy named "<name> (Instance)" with the same shader and properties; textures are shared.
    std::unique_ptr<Material> Clone() const;

    void SetColor(std::string_view property, Color value);
    Color GetColor(std::string_view property) const;
    void SetFloat(std::string_view property, float value);
    float GetFloat(std::string_view property) const;
    void SetVector(std::string_view property, Vector4 value);
    Vector4 GetVector(std::string_view property) const;
    void SetTexture(std::string_view property, Texture* value);
    // Null when absent or when the texture has been destroyed.
    Texture* GetTexture(std::string_view property) const;

    bool HasProperty(std::string_view property) const;
    // The kind of a present property; KeyNotFoundError when absent.
    MaterialPropertyType PropertyType(std::string_view property) const;
    // Names in the order they were first set.
    std::vector<std::string> PropertyNames() const;

    // A texture's placement, kept as the vector "<property>_ST" (scale x, y, offset x, y);
    // without one the scale is 1 and the offset 0.
    void SetTextureOffset(std::string_view property, Vector2 offset);
    Vector2 GetTextureOffset(std::string_view property) const;

    // "_Color" and "_MainTex", the conventional main colour and texture.
    Color color() const { return GetColor("_Color"); }
    void SetColor(Color value) { SetColor("_Color", value); }
    Texture* mainTexture() const { return GetTexture("_MainTex"); }
    void SetMainTexture(Texture* value) { SetTexture("_MainTex", value); }

    // Bumped by every property or shader change made through the setters.
    std::uint64_t version() const { return version_; }

    void VisitFields(FieldVisitor& visitor) override;

private:
    struct Property {
        MaterialPropertyType type = MaterialPropertyType::Float;
        Vector4 value;
        Ref<Texture> texture;
    };
    const Property* Find(std::string_view property) const;
    void Set(std::string_view property, Property value);

    OrderedMap<std::string, Property> properties_;
    std::uint64_t version_ = 0;
};

}  // namespace engine
