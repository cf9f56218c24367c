#include "engine/types/TypeRegistry.h"

#include "engine/object/Object.h"

namespace engine {

TypeRegistry& TypeRegistry::Instance() {
    static TypeRegistry registry;
    return registry;
}

TypeInfo& TypeRegistry::Add(std::type_index type, std::string name) {
    if (auto it = byType_.find(type); it != byType_.end()) return *it->second;
    // Checked before anything is stored, so a name clash leaves the registry as it was.
    if (byName_.count(name)) throw ArgumentError("type name registered twice: " + name);
    auto info = std::make_unique<TypeInfo>();
    info->name = std::move(name);
    info->type = type;
    auto* raw = info.get();
    types_.push_back(std::move(info));
    byType_.emplace(type, raw);
    // The key comes from raw->name because `name` was moved from above.
    byName_.emplace(raw->name, raw);
    return *raw;
}

const TypeInfo* TypeRegistry::Find(std::type_index type) const {
    auto it = byType_.find(type);
    return it == byType_.end() ? nullptr : it->second;
}

const TypeInfo* TypeRegistry::Find(std::string_view name) const {
    auto it = byName_.find(std::string(name));
    return it == byName_.end() ? nullptr : it->second;
}

const TypeInfo& TypeRegistry::Get(std::type_index type) const {
    if (auto* info = Find(type)) return *info;
    throw KeyNotFoundError(std::string("type not registered: ") + type.name());
}

const TypeInfo* TypeRegistry::BaseOf(const TypeInfo& info) const {
    if (info.baseType == typeid(void)) return nullptr;
    // Also null when the base was named but not registered.
    return Find(info.baseType);
}

std::unique_ptr<Object> TypeRegistry::Create(std::string_view name) const {
    auto* info = Find(name);
    if (!info) throw KeyNotFoundError("no type named '" + std::string(name) + "'");
    if (!info->create) throw InvalidOperationError("type '" + std::string(name) + "' cannot be created by name");
    return info->create();
}

const MethodInvoker* TypeInfo::FindOwnMethod(std::string_view methodName) const {
    for (const auto& [name, invoke] : methods)
        if (name == methodName) return &invoke;
    return nullptr;
}

const MethodInvoker* TypeRegistry::FindMethod(const Object& object, std::string_view methodName) const {
    for (const TypeInfo* info = Find(typeid(object)); info; info = BaseOf(*info))
        if (const MethodInvoker* invoke = info->FindOwnMethod(methodName)) return invoke;
    return nullptr;
}

std::vector<const TypeInfo*> TypeRegistry::All() const {
    std::vector<const TypeInfo*> all;
    all.reserve(types_.size());
    for (auto& info : types_) all.push_back(info.get());
    return all;
}

}  // namespace engine
