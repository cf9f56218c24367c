/*
 * Finds the injectable objects that a mode selects and calls their registered Construct with
 * services from the locator. Inject picks the targets, and the helpers narrow them down to the
 * TryInjectConstructor overload that handles one object at one class level. The type registry
 * supplies the Construct and its parameter types, while the locator's static instance supplies the
 * arguments. That instance must be set before a Construct with parameters is reached.
 */
#include "game/core/services/ServicesInjector.h"

#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/object/Component.h"
#include "engine/object/SceneObject.h"
#include "engine/scene/Scene.h"
#include "engine/types/TypeRegistry.h"
#include "game/core/services/ServicesLocator.h"
#include "game/core/services/TypeName.h"

namespace lawn {

namespace {

// A component stands for the whole object it sits on. Null, or an engine object of another kind,
// fails both casts and gives nullptr, which Inject treats as nothing to do.
engine::SceneObject* SceneObjectOf(engine::Object* engineObject) {
    if (auto* sceneObject = dynamic_cast<engine::SceneObject*>(engineObject)) return sceneObject;
    if (auto* component = dynamic_cast<engine::Component*>(engineObject)) return &component->sceneObject();
    return nullptr;
}

const engine::TypeInfo& RuntimeTypeOf(IInjectable& runtimeObject) {
    // IInjectable is polymorphic, so typeid on the reference yields the run-time class, not
    // IInjectable.
    std::type_index type = typeid(runtimeObject);
    if (auto* info = engine::TypeRegistry::Instance().Find(type)) return *info;
    throw engine::InvalidOperationError("Cannot inject " + TypeDisplayName(type) +
                                        ": the class is not registered with the type registry");
}

// The engine's own bases above the scene component are never searched.
bool IsEngineBase(std::type_index type) {
    return type == typeid(engine::Component) || type == typeid(engine::Object);
}

}  // namespace

// The class modes use only the injectable pointer and the scene object modes only the engine one.
// A null reference therefore throws in the class modes but is ignored in the scene object modes.
void ServicesInjector::Inject(IInjectable* injectable, engine::Object* engineObject, InjectionMethod injectionMethod) {
    switch (injectionMethod) {
        case InjectionMethod::None:
            return;
        case InjectionMethod::Class:
        case InjectionMethod::ClassHierarchy:
            if (!injectable) {
                if (engineObject) return;  // an engine object that takes no services
                throw engine::ArgumentError("Cannot inject an empty reference");
            }
            if (injectionMethod == InjectionMethod::Class)
                TryInjectConstructor(*injectable);
            else
                TryInjectConstructorForTypeHierarchy(*injectable);
            return;
        case InjectionMethod::SceneObject:
        case InjectionMethod::SceneObjectTopHierarchyOnly:
        case InjectionMethod::SceneObjectHierarchy: {
            auto* sceneObject = SceneObjectOf(engineObject);
            if (!sceneObject) return;
            if (injectionMethod == InjectionMethod::SceneObject)
                TryInjectConstructorInAllComponents(*sceneObject);
            else if (injectionMethod == InjectionMethod::SceneObjectTopHierarchyOnly)
                TryInjectConstructorForTypeHierarchyInTopComponents(*sceneObject);
            else
                TryInjectConstructorForTypeHierarchyInAllComponents(*sceneObject);
            return;
        }
    }
    // Reached only by a value outside the enumerators, since each case returns: 9 cast to the enum
    // ends here and passes "9" to the error.
    throw engine::ArgumentOutOfRangeError("injectionMethod", std::to_string(static_cast<int>(injectionMethod)));
}

void ServicesInjector::InjectAllObjectsInScene(const engine::Scene& scene) {
    for (auto* root : scene.Roots()) Inject(root, InjectionMethod::SceneObjectHierarchy);
}

// Handles a single class level; a class without a Construct is skipped silently, which lets the
// hierarchy walk pass through such levels.
void ServicesInjector::TryInjectConstructor(IInjectable& runtimeObject, const engine::TypeInfo& type) {
    if (!type.HasConstruct()) return;
    const auto& descriptor = *type.construct;
    std::vector<void*> args;
    args.reserve(descriptor.parameterTypes.size());
    // Only a Construct with parameters needs the locator; one without any runs even when there is
    // none.
    if (!descriptor.parameterTypes.empty() && !ServicesLocator::Instance())
        throw engine::InvalidOperationError("Cannot inject " + type.name + ": there is no services locator yet");
    // Every argument is looked up before the call, so a missing service calls nothing.
    for (auto parameterType : descriptor.parameterTypes)
        args.push_back(static_cast<void*>(ServicesLocator::Instance()->GetService(parameterType)));
    // Both sides cross as void*, so the addresses must be exactly those of the IInjectable and
    // IService bases that DescribeConstruct names. Passing a pointer to another base could give a
    // different address and break the cast back.
    descriptor.invoke(static_cast<void*>(&runtimeObject), args);
}

void ServicesInjector::TryInjectConstructor(IInjectable& runtimeObject) {
    TryInjectConstructor(runtimeObject, RuntimeTypeOf(runtimeObject));
}

void ServicesInjector::TryInjectConstructorForTypeHierarchy(IInjectable& runtimeObject) {
    auto& registry = engine::TypeRegistry::Instance();
    const engine::TypeInfo* type = &RuntimeTypeOf(runtimeObject);
    while (true) {
        TryInjectConstructor(runtimeObject, *type);
        // Ends the walk at a registered engine base, or where the class records no base, which
        // shows as void.
        if (IsEngineBase(type->type) || type->baseType == typeid(void)) return;
        const engine::TypeInfo* base = registry.Find(type->baseType);
        if (!base) {
            // An engine base may also be absent from the registry; that is a normal end. Any other
            // unregistered base is an error, because its Construct would otherwise be skipped
            // unnoticed.
            if (IsEngineBase(type->baseType)) return;
            throw engine::InvalidOperationError("Cannot inject " + type->name + ": its base class " +
                                                TypeDisplayName(type->baseType) + " is not registered");
        }
        type = base;
    }
}

void ServicesInjector::TryInjectConstructorInAllComponents(engine::SceneObject& sceneObject) {
    for (auto* component : sceneObject.GetComponentsInChildren<IInjectable>(true)) TryInjectConstructor(*component);
}

void ServicesInjector::TryInjectConstructorForTypeHierarchyInAllComponents(engine::SceneObject& sceneObject) {
    for (auto* component : sceneObject.GetComponentsInChildren<IInjectable>(true))
        TryInjectConstructorForTypeHierarchy(*component);
}

void ServicesInjector::TryInjectConstructorForTypeHierarchyInTopComponents(engine::SceneObject& sceneObject) {
    // The children are copied first so that a Construct adding a child cannot invalidate the loop.
    // The object's own components and its grandchildren are not visited.
    std::vector<engine::SceneObject*> children;
    for (auto& child : sceneObject.Children()) children.push_back(child.get());
    for (auto* child : children)
        if (auto* component = child->GetComponent<IInjectable>()) TryInjectConstructorForTypeHierarchy(*component);
}

}  // namespace lawn
