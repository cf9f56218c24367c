/*
 * Keeps a two-way map between the objects of one tree and their string tokens. Bind fills both
 * directions, TokenOf turns an object into a token while writing, and Resolve turns the token back
 * while reading. Outside objects sit in a separate map, which AdoptOutside copies from the writing
 * table to the reading one.
 */
#include "engine/assets/TreeReferences.h"

#include "engine/core/Errors.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"

namespace engine {

void TreeReferences::Bind(const std::string& token, Object& object) {
    if (!byToken_.emplace(token, &object).second) throw ArgumentError("local id \"" + token + "\" is used twice");
    byObject_.emplace(&object, token);
}

bool TreeReferences::IsBound(std::string_view token) const { return byToken_.count(std::string(token)) > 0; }

void TreeReferences::AdoptOutside(const TreeReferences& writer) {
    for (const auto& [token, object] : writer.outside_) outside_.emplace(token, object);
}

std::string TreeReferences::TokenOf(const Object& target) {
    const Object* key = &target;
    // A transform is looked up by its scene object, so that object must be the one bound.
    if (auto* transform = dynamic_cast<const Transform*>(key)) key = &transform->sceneObject();
    if (auto it = byObject_.find(key); it != byObject_.end()) return it->second;
    if (!keepOutside_) return {};
    // The outside object itself (not its scene object), so a component keeps its exact target.
    std::string token = "#" + std::to_string(target.InstanceId());
    // Resolve hands out mutable pointers, so constness is dropped here.
    outside_.emplace(token, const_cast<Object*>(&target));
    return token;
}

Object* TreeReferences::Resolve(std::string_view token) {
    std::string key(token);
    if (auto it = byToken_.find(key); it != byToken_.end()) return it->second;
    if (auto it = outside_.find(key); it != outside_.end()) return it->second;
    return nullptr;
}

}  // namespace engine
