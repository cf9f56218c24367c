/*
 * Converts between live object trees and JSON in both directions. On reading, Build walks the tree
 * depth first, creates objects, transforms and components, binds their local ids and queues the
 * field data; LoadFields then works through that queue. On writing, TreeWriter first gives the
 * whole tree its ids and then emits it, so a reference to an object further on already has a
 * token. Both directions share a TreeReferences table supplied by the caller, which must outlive
 * the builder or writer.
 */
#include "engine/assets/ObjectTree.h"

#include <nlohmann/json.hpp>

#include "engine/assets/TreeReferences.h"
#include "engine/core/Errors.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/scene/Scene.h"
#include "engine/types/FieldVisitor.h"
#include "engine/types/TypeRegistry.h"

namespace engine {

using nlohmann::json;

namespace {

// A key that is present with a null value still gives a non-null pointer; a null pointer means the
// key is absent.
const json* FindKey(const json& data, const char* key) {
    auto it = data.find(key);
    return it == data.end() ? nullptr : &*it;
}

// A missing key counts as an empty array, and the static value keeps the returned reference valid.
// A present key of another kind, null included, throws.
const json& ArrayAt(const json& data, const char* key, const std::string& where) {
    static const json empty = json::array();
    const json* found = FindKey(data, key);
    if (!found) return empty;
    if (!found->is_array()) throw ArgumentError(where + ": \"" + key + "\" is not an array");
    return *found;
}

// Looks up the dynamic type, so a derived component passed as a base reference is found under its
// own registration.
std::string RegisteredName(const Object& object, const std::string& where) {
    const TypeInfo* info = TypeRegistry::Instance().Find(typeid(object));
    if (!info) throw InvalidOperationError(where + ": component kind " + typeid(object).name() + " is not registered");
    return info->name;
}

void CallAfterDeserialize(Object& object) {
    if (auto* receiver = dynamic_cast<ISerializationCallbackReceiver*>(&object)) receiver->OnAfterDeserialize();
}

void CallBeforeSerialize(Object& object) {
    if (auto* receiver = dynamic_cast<ISerializationCallbackReceiver*>(&object)) receiver->OnBeforeSerialize();
}

}  // namespace

TreeBuilder::TreeBuilder(std::string source, TreeReferences& references)
    : source_(std::move(source)), references_(references) {}

SceneObject* TreeBuilder::AddRoot(const json& data, Scene& scene, std::optional<bool> rootActive) {
    // The count shows whether Build got as far as creating the root. A malformed header throws
    // earlier, and then the last root in the scene is an older one that must stay.
    std::size_t rootsBefore = scene.RootCount();
    try {
        return Build(data, scene, nullptr, rootActive);
    } catch (...) {
        // A half-built root must not stay behind in the scene.
        if (scene.RootCount() > rootsBefore) DestroyImmediate(scene.Roots().back());
        throw;
    }
}

SceneObject* TreeBuilder::Build(const json& data, Scene& scene, SceneObject* parent, std::optional<bool> activeOverride) {
    if (!data.is_object()) throw ArgumentError(source_ + ": an object entry is not a JSON object");
    std::string name = "GameObject";
    // The name is read on its own first so that errors in the remaining keys can say which object
    // they concern.
    FieldVisitor::Reader(data, source_ + ": object").Field("name", name);
    const std::string where = source_ + ": object '" + name + "'";
    bool active = true;
    int layer = 0;
    auto header = FieldVisitor::Reader(data, where);
    header.Field("active", active);
    header.Field("layer", layer);
    if (activeOverride) active = *activeOverride;

    SceneObject* object = parent ? parent->CreateChild(name, active) : scene.CreateRoot(name, active);
    object->layer = layer;
    BindLocalId(data, *object, where);
    // The transform comes before the components because adding a component may run its Awake,
    // which then finds the pose in place. Children and queued fields are still missing at that
    // point.
    if (const json* transform = FindKey(data, "transform")) BuildTransform(*transform, *object, where);
    for (const auto& component : ArrayAt(data, "components", where)) BuildComponent(component, *object, where);
    // The override is not passed down: children take the active flag from their own data even when
    // the root's is forced.
    for (const auto& child : ArrayAt(data, "children", where)) Build(child, scene, object, std::nullopt);
    return object;
}

void TreeBuilder::BindLocalId(const json& data, Object& object, const std::string& where) {
    const json* id = FindKey(data, "id");
    if (!id) return;
    if (!id->is_string() || id->get_ref<const std::string&>().empty())
        throw ArgumentError(where + ": \"id\" is not a non-empty string");
    // Rethrows the table's error with the object or component named, since the table knows just
    // the id.
    try {
        references_.Bind(id->get<std::string>(), object);
    } catch (const ArgumentError& error) {
        throw ArgumentError(where + ": " + error.what());
    }
}

void TreeBuilder::BuildTransform(const json& data, SceneObject& object, const std::string& where) {
    const std::string context = where + " transform";
    auto visitor = FieldVisitor::Reader(data, context);
    std::string type = "Transform";
    visitor.Field("type", type);
    // The replacement has to happen before the transform reference below is taken, as that
    // reference would otherwise point to the replaced one.
    if (type != "Transform") {
        std::unique_ptr<Transform> replacement;
        try {
            replacement = TypeRegistry::Instance().Create<Transform>(type);
        } catch (const EngineError& error) {
            throw ArgumentError(context + ": " + error.what());
        }
        object.ReplaceTransform(std::move(replacement));
    }
    Transform& transform = object.transform();
    // Starting from the current values leaves the parts of the pose that the data omits unchanged.
    Vector3 position = transform.localPosition();
    Quaternion rotation = transform.localRotation();
    Vector3 euler;
    Vector3 scale = transform.localScale();
    visitor.Field("position", position);
    if (data.contains("rotation") && data.contains("euler"))
        throw ArgumentError(context + ": give either \"rotation\" or \"euler\", not both");
    visitor.Field("rotation", rotation);
    if (data.contains("euler")) {
        visitor.Field("euler", euler);
        rotation = Quaternion::Euler(euler);
    }
    visitor.Field("scale", scale);
    transform.SetLocalPosition(position);
    transform.SetLocalRotation(rotation);
    transform.SetLocalScale(scale);
    // Queues the whole transform entry, because a derived transform keeps its extra fields beside
    // the pose keys and not under "fields" as components do.
    pending_.push_back(PendingFields{Ref<Component>(&transform), &data, context});
}

void TreeBuilder::BuildComponent(const json& data, SceneObject& object, const std::string& where) {
    if (!data.is_object()) throw ArgumentError(where + ": a component entry is not a JSON object");
    const json* type = FindKey(data, "type");
    if (!type || !type->is_string()) throw ArgumentError(where + ": a component has no \"type\"");
    const std::string& typeName = type->get_ref<const std::string&>();
    const std::string context = "component '" + typeName + "' on " + where;

    std::unique_ptr<Component> component;
    try {
        component = TypeRegistry::Instance().Create<Component>(typeName);
    } catch (const EngineError& error) {
        throw ArgumentError(context + ": " + error.what());
    }
    bool enabled = true;
    FieldVisitor::Reader(data, context).Field("enabled", enabled);
    // Set before the component is attached, so it already has its final enabled state if attaching
    // triggers callbacks.
    component->SetEnabled(enabled);
    // Taken while the unique_ptr still owns the component; after the move it would be empty. The
    // Ref also reveals whether the component survived being added.
    Ref<Component> added(component.get());
    object.AddComponent(std::move(component));
    if (!added) return;  // its own Awake destroyed it
    BindLocalId(data, *added.Get(), context);
    const json* fields = FindKey(data, "fields");
    if (fields && !fields->is_object()) throw ArgumentError(context + ": \"fields\" is not an object");
    // Queued even when there are no fields, as the component is still due its after-deserialize
    // callback.
    pending_.push_back(PendingFields{added, fields, context});
}

// Handles components one by one, so an after-deserialize callback can already reach every object
// by reference, but components later in the queue have not had their fields read. Entries
// destroyed in the meantime are skipped, and clearing the queue keeps a second call from reading
// them again.
void TreeBuilder::LoadFields() {
    for (auto& pending : pending_) {
        Component* component = pending.component.Get();
        if (!component) continue;
        if (pending.fields) {
            auto visitor = FieldVisitor::Reader(*pending.fields, pending.context, &references_);
            visitor.SetAssetResolver(assets_);
            component->VisitFields(visitor);
        }
        CallAfterDeserialize(*component);
    }
    pending_.clear();
}

namespace {

class TreeWriter {
public:
    explicit TreeWriter(TreeReferences& references) : references_(references) {}

    // Numbers objects and components separately, parent first. A root with one component and one
    // child that also has one gets o0 and c0, then o1 and c1 for the child. Transforms are passed
    // over, and dead components and children get no token.
    void Bind(SceneObject& object) {
        references_.Bind("o" + std::to_string(nextObject_++), object);
        for (const auto& component : object.Components()) {
            if (component.get() == &object.transform() || !component->IsAlive()) continue;
            references_.Bind("c" + std::to_string(nextComponent_++), *component);
        }
        for (const auto& child : object.Children())
            if (child->IsAlive()) Bind(*child);
    }

    void Write(SceneObject& object, json& out) {
        const std::string where = "object '" + object.name + "'";
        out = json::object();
        out["name"] = object.name;
        out["active"] = object.activeSelf();
        out["layer"] = object.layer;
        out["id"] = references_.TokenOf(object);
        WriteTransform(object.transform(), out["transform"], where);
        json& components = out["components"] = json::array();
        for (const auto& component : object.Components()) {
            // Must skip the same components as Bind, so that everything written has a token.
            if (component.get() == &object.transform() || !component->IsAlive()) continue;
            components.push_back(WriteComponent(*component, where));
        }
        json& children = out["children"] = json::array();
        for (const auto& child : object.Children()) {
            if (!child->IsAlive()) continue;
            // The empty slot is added first and filled in place; the recursion appends to the
            // child's own array, so this reference stays valid.
            children.push_back(json());
            Write(*child, children.back());
        }
    }

private:
    void WriteTransform(Transform& transform, json& out, const std::string& where) {
        const std::string context = where + " transform";
        auto visitor = FieldVisitor::Writer(out, context, &references_);
        std::string type = RegisteredName(transform, context);
        // The plain kind is left out because BuildTransform assumes it when no type is given.
        if (type != "Transform") visitor.Field("type", type);
        Vector3 position = transform.localPosition();
        Quaternion rotation = transform.localRotation();
        Vector3 scale = transform.localScale();
        visitor.Field("position", position);
        visitor.Field("rotation", rotation);
        visitor.Field("scale", scale);
        // Gives the transform a chance to prepare its fields just before they are visited. They
        // land in the same JSON object as the pose, where BuildTransform expects them.
        CallBeforeSerialize(transform);
        transform.VisitFields(visitor);
    }

    json WriteComponent(Component& component, const std::string& where) {
        std::string type = RegisteredName(component, where);
        const std::string context = "component '" + type + "' on " + where;
        json out = json::object();
        out["type"] = type;
        out["id"] = references_.TokenOf(component);
        out["enabled"] = component.enabled();
        CallBeforeSerialize(component);
        auto visitor = FieldVisitor::Writer(out["fields"], context, &references_);
        component.VisitFields(visitor);
        return out;
    }

    TreeReferences& references_;
    int nextObject_ = 0;
    int nextComponent_ = 0;
};

}  // namespace

void WriteObjectTree(SceneObject& root, TreeReferences& references, json& out) {
    TreeWriter writer(references);
    writer.Bind(root);
    writer.Write(root, out);
}

}  // namespace engine
