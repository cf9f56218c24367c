#pragma once
// The run-time type registry: what C++ lacks in reflection, each class states once, beside its
// own code. A registered type has a name, its nearest registered base, optionally a factory
// (create by name), optionally the injection descriptor of its own class level (its `Construct`
// operation with the parameter types in declaration order), and the parameterless methods that
// data may call by name (the operations a template binds to a button).
//
// Registration is explicit: a class exposes `static void DescribeType(engine::TypeBuilder<T>&)`
// (a member, so it may name a private `Construct`), and a registration table calls it.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Errors.h"

namespace engine {

class Object;

// The `Construct` of one class level. `self` points to the object as the injection root type
// chosen at registration; `args` hold one pointer per parameter, each to the argument root type
// (the registry of services decides what that is), already looked up in parameter order.
struct InjectionDescriptor {
    std::vector<std::type_index> parameterTypes;
    std::function<void(void* self, const std::vector<void*>& args)> invoke;
};

// A method that data may call by name.
using MethodInvoker = std::function<void(Object& self)>;

struct TypeInfo {
    std::string name;
    std::type_index type = typeid(void);
    std::type_index baseType = typeid(void);  // typeid(void): no registered base
    std::function<std::unique_ptr<Object>()> create;  // empty for abstract or non-Object types
    std::unique_ptr<InjectionDescriptor> construct;  // empty when the class level has no Construct
    std::vector<std::pair<std::string, MethodInvoker>> methods;  // this class level's own, by name

    bool HasConstruct() const { return construct != nullptr; }
    const MethodInvoker* FindOwnMethod(std::string_view methodName) const;
};

class TypeRegistry;

template <class T>
class TypeBuilder {
public:
    TypeBuilder(TypeRegistry& registry, TypeInfo& info) : registry_(registry), info_(info) {}

    // The nearest registered base class.
    template <class B>
    TypeBuilder& Base() {
        static_assert(std::is_base_of_v<B, T>, "Base must be a base class");
        info_.baseType = typeid(B);
        return *this;
    }

    // Create-by-name for default-constructible engine objects.
    TypeBuilder& Factory() {
        static_assert(std::is_base_of_v<Object, T>, "only engine objects are created by name");
        info_.create = [] { return std::unique_ptr<Object>(new T()); };
        return *this;
    }

    // This class level's own `Construct`. SelfRoot is the polymorphic type the injector holds the
    // object as; ArgRoot the polymorphic type it holds services as. Each argument is converted to
    // its parameter type with a checked cast: a service that is not of that type is an error.
    template <class SelfRoot, class ArgRoot, class... P>
    TypeBuilder& Construct(void (T::*construct)(P*...)) {
        auto descriptor = std::make_unique<InjectionDescriptor>();
        descriptor->parameterTypes = {std::type_index(typeid(P))...};
        descriptor->invoke = [construct](void* self, const std::vector<void*>& args) {
            if (args.size() != sizeof...(P)) throw ArgumentError("Construct: wrong number of arguments");
            T* object = dynamic_cast<T*>(static_cast<SelfRoot*>(self));
            if (!object) throw InvalidCastError("Construct: object is not of the registered class");
            Call<ArgRoot>(object, construct, args, std::index_sequence_for<P...>{});
        };
        info_.construct = std::move(descriptor);
        return *this;
    }

    // A public parameterless method that data may call by name on objects of this class and of
    // every class derived from it. Naming a method twice keeps the first.
    TypeBuilder& Method(std::string methodName, void (T::*method)()) {
        static_assert(std::is_base_of_v<Object, T>, "only engine objects are called by name");
        if (info_.FindOwnMethod(methodName)) return *this;
        info_.methods.emplace_back(std::move(methodName), [method](Object& self) {
            T* object = dynamic_cast<T*>(&self);
            if (!object) throw InvalidCastError("Method: object is not of the registered class");
            (object->*method)();
        });
        return *this;
    }

private:
    template <class ArgRoot, class... P, std::size_t... I>
    static void Call(T* object, void (T::*construct)(P*...), const std::vector<void*>& args,
                     std::index_sequence<I...>) {
        (object->*construct)(Cast<ArgRoot, P>(args[I])...);
    }
    template <class ArgRoot, class P>
    static P* Cast(void* arg) {
        if (!arg) return nullptr;  // a service registered empty passes an empty reference
        P* typed = dynamic_cast<P*>(static_cast<ArgRoot*>(arg));
        if (!typed) throw InvalidCastError("Construct: a service is not of its parameter type");
        return typed;
    }

    TypeRegistry& registry_;
    TypeInfo& info_;
};

class TypeRegistry {
public:
    // The process-wide registry. Registering the same class twice keeps the first description.
    static TypeRegistry& Instance();

    template <class T>
    TypeBuilder<T> Register(std::string name) {
        auto& info = Add(typeid(T), std::move(name));
        return TypeBuilder<T>(*this, info);
    }

    // Runs T::DescribeType once for T.
    template <class T>
    void Describe(std::string name) {
        if (Find(typeid(T))) return;
        auto builder = Register<T>(std::move(name));
        T::DescribeType(builder);
    }

    const TypeInfo* Find(std::type_index type) const;
    const TypeInfo* Find(std::string_view name) const;
    template <class T>
    const TypeInfo* Find() const {
        return Find(typeid(T));
    }
    const TypeInfo& Get(std::type_index type) const;  // KeyNotFoundError when unregistered
    const TypeInfo* BaseOf(const TypeInfo& info) const;

    // Creates an object by its registered name; throws KeyNotFoundError for an unknown name,
    // InvalidOperationError for a type without a factory, InvalidCastError when it is not a T.
    std::unique_ptr<Object> Create(std::string_view name) const;
    template <class T>
    std::unique_ptr<T> Create(std::string_view name) const {
        auto object = Create(name);
        auto* typed = dynamic_cast<T*>(object.get());
        if (!typed) throw InvalidCastError("type '" + std::string(name) + "' is not the requested type");
        object.release();
        return std::unique_ptr<T>(typed);
    }

    std::vector<const TypeInfo*> All() const;

    // The method of that name registered by the object's run-time class or the nearest of its
    // registered bases; null when none registered it (or the class is not registered).
    const MethodInvoker* FindMethod(const Object& object, std::string_view methodName) const;

private:
    TypeInfo& Add(std::type_index type, std::string name);

    std::vector<std::unique_ptr<TypeInfo>> types_;
    std::unordered_map<std::type_index, TypeInfo*> byType_;
    std::unordered_map<std::string, TypeInfo*> byName_;
};

}  // namespace engine
