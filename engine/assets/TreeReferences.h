#pragma once
// The local ids of one object tree (a template, a scene, a tree being cloned). Objects and
// components are bound to tokens; a reference to a transform is written as its object's token.
// A table that keeps outside references (the cloner's) gives every object outside the tree a
// "#<instance id>" token, so the clone refers to the same outside object as the original.
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/types/FieldVisitor.h"

namespace engine {

class TreeReferences : public ReferenceTable {
public:
    explicit TreeReferences(bool keepOutsideReferences = false) : keepOutside_(keepOutsideReferences) {}

    // ArgumentError when the token is already bound in this tree.
    void Bind(const std::string& token, Object& object);
    bool IsBound(std::string_view token) const;
    // Takes over the outside references another table handed out while writing.
    void AdoptOutside(const TreeReferences& writer);

    std::string TokenOf(const Object& target) override;
    Object* Resolve(std::string_view token) override;

private:
    bool keepOutside_;
    std::unordered_map<std::string, Object*> byToken_;
    std::unordered_map<const Object*, std::string> byObject_;
    std::unordered_map<std::string, Object*> outside_;
};

}  // namespace engine
