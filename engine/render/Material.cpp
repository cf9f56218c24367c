/*
 * Stores shader properties of four kinds in one ordered map, each entry tagged with its kind. The
 * typed setters wrap their value in a Property and go through Set, which also counts the change;
 * the typed getters go through Find and check the tag before they read. For saving and loading,
 * VisitFields splits the map into one list per kind and rebuilds it from such lists, with the
 * small Named structs as their elements.
 */
#include "engine/render/Material.h"

#include <utility>

#include "engine/core/Errors.h"
#include "engine/render/Texture.h"
#include "engine/types/FieldVisitor.h"

namespace engine {
namespace {

struct NamedColor {
    std::string name;
    Color value;
    void VisitFields(FieldVisitor& v) {
        v.Field("name", name);
        v.Field("value", value);
    }
};

struct NamedFloat {
    std::string name;
    float value = 0.0f;
    void VisitFields(FieldVisitor& v) {
        v.Field("name", name);
        v.Field("value", value);
    }
};

struct NamedVector {
    std::string name;
    Vector4 value;
    void VisitFields(FieldVisitor& v) {
        v.Field("name", name);
        v.Field("value", value);
    }
};

struct NamedTexture {
    std::string name;
    Ref<Texture> value;
    void VisitFields(FieldVisitor& v) {
        v.Field("name", name);
        v.Field("value", value);
    }
};

}  // namespace

Material::Material(std::string shaderName) : shader(std::move(shaderName)) {}

std::unique_ptr<Material> Material::Clone() const {
    auto copy = std::make_unique<Material>(shader);
    copy->name = name + " (Instance)";
    // The map is copied directly and not through Set, so the copy's version starts at 0 whatever
    // this material's version is.
    copy->properties_ = properties_;
    return copy;
}

// The result points into the map, so it is for reading at once and not for keeping across a Set.
const Material::Property* Material::Find(std::string_view property) const {
    auto it = properties_.find(std::string(property));
    return it == properties_.end() ? nullptr : &it->second;
}

// Adds the property or replaces its value and kind together. The version rises even when the new
// value equals the old one.
void Material::Set(std::string_view property, Property value) {
    properties_[std::string(property)] = std::move(value);
    ++version_;
}

void Material::SetColor(std::string_view property, Color value) {
    Set(property, Property{MaterialPropertyType::Color, Vector4(value), {}});
}

Color Material::GetColor(std::string_view property) const {
    const Property* p = Find(property);
    // Both kinds keep their four floats in the same field, so either tag will do; a float or
    // texture property reads as transparent black.
    if (!p || (p->type != MaterialPropertyType::Color && p->type != MaterialPropertyType::Vector)) return Color::Clear();
    return Color(p->value);
}

void Material::SetFloat(std::string_view property, float value) {
    // The number sits in x and the other three components are filler, which GetFloat and
    // VisitFields ignore.
    Set(property, Property{MaterialPropertyType::Float, Vector4(value, 0.0f, 0.0f, 0.0f), {}});
}

float Material::GetFloat(std::string_view property) const {
    const Property* p = Find(property);
    return p && p->type == MaterialPropertyType::Float ? p->value.x : 0.0f;
}

void Material::SetVector(std::string_view property, Vector4 value) {
    Set(property, Property{MaterialPropertyType::Vector, value, {}});
}

Vector4 Material::GetVector(std::string_view property) const {
    const Property* p = Find(property);
    if (!p || (p->type != MaterialPropertyType::Color && p->type != MaterialPropertyType::Vector)) return Vector4();
    return p->value;
}

namespace {
std::string PlacementName(std::string_view property) { return std::string(property) + "_ST"; }
}  // namespace

void Material::SetTextureOffset(std::string_view property, Vector2 offset) {
    const std::string name = PlacementName(property);
    // The default has to be chosen here, since GetVector would give an absent placement a scale of
    // 0. Offset (0.5, 0) on a placement of (2, 2, 0, 0) gives (2, 2, 0.5, 0), and without a
    // placement (1, 1, 0.5, 0).
    const Vector4 placement = HasProperty(name) ? GetVector(name) : Vector4(1.0f, 1.0f, 0.0f, 0.0f);
    SetVector(name, Vector4(placement.x, placement.y, offset.x, offset.y));
}

Vector2 Material::GetTextureOffset(std::string_view property) const {
    // An absent placement reads as the zero vector, so the offset comes out as 0 without a case of
    // its own.
    const Vector4 placement = GetVector(PlacementName(property));
    return {placement.z, placement.w};
}

void Material::SetTexture(std::string_view property, Texture* value) {
    Set(property, Property{MaterialPropertyType::Texture, Vector4(), Ref<Texture>(value)});
}

Texture* Material::GetTexture(std::string_view property) const {
    const Property* p = Find(property);
    return p && p->type == MaterialPropertyType::Texture ? p->texture.Get() : nullptr;
}

bool Material::HasProperty(std::string_view property) const { return Find(property) != nullptr; }

MaterialPropertyType Material::PropertyType(std::string_view property) const {
    const Property* p = Find(property);
    // No kind stands for "absent", so this throws where the getters fall back to a default.
    if (!p) throw KeyNotFoundError("material '" + name + "' has no property '" + std::string(property) + "'");
    return p->type;
}

std::vector<std::string> Material::PropertyNames() const {
    std::vector<std::string> names;
    for (const auto& [key, value] : properties_) names.push_back(key);
    return names;
}

void Material::VisitFields(FieldVisitor& visitor) {
    std::vector<NamedColor> colors;
    std::vector<NamedFloat> floats;
    std::vector<NamedVector> vectors;
    std::vector<NamedTexture> textures;
    // The lists are filled from the map just for writing; for reading they start empty and the
    // visitor fills them.
    if (visitor.IsWriting()) {
        for (const auto& [key, p] : properties_) {
            switch (p.type) {
                case MaterialPropertyType::Color: colors.push_back({key, Color(p.value)}); break;
                case MaterialPropertyType::Float: floats.push_back({key, p.value.x}); break;
                case MaterialPropertyType::Vector: vectors.push_back({key, p.value}); break;
                case MaterialPropertyType::Texture: textures.push_back({key, p.texture}); break;
            }
        }
    }
    visitor.Field("shader", shader);
    visitor.Field("colors", colors);
    visitor.Field("floats", floats);
    visitor.Field("vectors", vectors);
    visitor.Field("textures", textures);
    // Entries go back in kind by kind, so after loading PropertyNames gives colours, floats,
    // vectors, then textures, whatever the order was before saving. A name found in two lists ends
    // up with the value and kind from the later one.
    if (visitor.IsReading()) {
        properties_.clear();
        for (auto& c : colors) SetColor(c.name, c.value);
        for (auto& f : floats) SetFloat(f.name, f.value);
        for (auto& v : vectors) SetVector(v.name, v.value);
        for (auto& t : textures) SetTexture(t.name, t.value.Get());
        // Clearing the map does not count as a change by itself, so this makes the version move
        // even when the loaded lists are empty.
        ++version_;
    }
}

}  // namespace engine
