#pragma once
// One visitor for every serialized member. A class names its members once,
//     void VisitFields(engine::FieldVisitor& v) override { v.Field("speed", speed); }
// and the same description loads it from data, writes it to data, and (write, then read with
// references remapped) clones it.
//
// Data is JSON. Missing keys keep the member's constructor value; a value of the wrong kind is a
// FieldError naming the object and the field path. Encodings:
//   bool, integers, enums (their integer value), std::string: as themselves;
//   float/double: numbers, non-finite values as "NaN", "Infinity", "-Infinity";
//   Vector2/2Int/3/4, Quaternion, Color, Color32, Rect: arrays [x, y, ...] / [r, g, b, a] / [x, y, w, h];
//   std::vector<T>: arrays; plain structs with their own VisitFields: objects;
//   references to scene objects and components of the same tree: {"$ref": "<local id>"} or null;
//   pointers to loaded assets (configs, textures): {"$asset": "<asset id>"}, through an AssetResolver;
//   AssetReference: {"$asset": "<asset id>"} or null.
// A plain struct may also have OnBeforeSerialize() / OnAfterDeserialize(); the visitor calls them
// around writing and after reading it.
//
// A reference the class cannot work without is declared with Required in place of Field:
//     v.Required("canvasGroup", canvasGroup);
// It reads and writes as Field does; a checking visitor (Checker) reads nothing and reports each
// required reference that is empty, so content can be tested against the classes' own
// declarations (see FindEmptyRequiredFields).
#include <cstddef>
#include <cstdint>
#include <concepts>
#include <limits>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/object/Ref.h"
#include "engine/types/AssetReference.h"

namespace engine {

class Object;
struct Vector2;
struct Vector2Int;
struct Vector3;
struct Vector4;
struct Quaternion;
struct Color;
struct Color32;
struct Rect;
class AnimationCurve;

// A field that cannot be read or written; the message names the object and the field.
struct FieldError : ArgumentError {
    using ArgumentError::ArgumentError;
};

// Lets classes with members the visitor cannot describe directly (a dictionary kept as two
// lists) rebuild themselves around serialization.
class ISerializationCallbackReceiver {
public:
    virtual ~ISerializationCallbackReceiver() = default;
    virtual void OnBeforeSerialize() = 0;
    virtual void OnAfterDeserialize() = 0;
};

// Maps objects to the tokens that stand for them in data, and back. The tree builder and the
// cloner provide one; data read or written without a table cannot hold object references.
class ReferenceTable {
public:
    virtual ~ReferenceTable() = default;
    // The token for `target`; empty when the target cannot be referenced from this data.
    virtual std::string TokenOf(const Object& target) = 0;
    // The object behind a token; null when the token names nothing.
    virtual Object* Resolve(std::string_view token) = 0;
};

// Loads the assets that pointer fields name ({"$asset": id}) and keeps them loaded for as long as
// the data that points at them; the asset loader provides one.
class AssetResolver {
public:
    virtual ~AssetResolver() = default;
    // The loaded asset; throws when it cannot be loaded.
    virtual Object* LoadAsset(const std::string& id) = 0;
    // The id of a loaded asset; empty for anything else.
    virtual std::string IdOf(const Object& asset) const = 0;
};

class FieldVisitor;

template <class T>
concept VisitableStruct = std::is_class_v<T> && !std::is_base_of_v<Object, T> &&
                          requires(T& value, FieldVisitor& visitor) { value.VisitFields(visitor); };

namespace detail {
template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {};

template <class T>
struct IsRequirable : std::false_type {};
template <class T>
    requires std::is_base_of_v<Object, T>
struct IsRequirable<T*> : std::true_type {};
template <class T>
struct IsRequirable<Ref<T>> : std::true_type {};
template <>
struct IsRequirable<AssetReference> : std::true_type {};
template <class T>
struct IsRequirable<std::vector<T>> : IsRequirable<T> {};
}  // namespace detail

// What Required takes: a pointer or Ref to an object, an asset reference, or a list of them.
template <class T>
concept RequirableReference = detail::IsRequirable<T>::value;

class FieldVisitor {
public:
    enum class Mode { Read, Write, Check };

    // Reads members from `data`, a JSON object. `context` names the object in errors
    // ("component 'Mover' on 'Player'", "asset 'configs/game'"). The visitor keeps a pointer to
    // the data, so a temporary is refused.
    static FieldVisitor Reader(const nlohmann::json& data, std::string context, ReferenceTable* references = nullptr);
    static FieldVisitor Reader(nlohmann::json&& data, std::string context, ReferenceTable* references = nullptr) = delete;
    // Writes members into `out`, which becomes a JSON object.
    static FieldVisitor Writer(nlohmann::json& out, std::string context, ReferenceTable* references = nullptr);
    // Reads and writes nothing: appends to `emptyRequired` the path of every Required member
    // that is empty ("canvasGroup", "images[1]", "entries[0].template"), nested structs included.
    static FieldVisitor Checker(std::vector<std::string>& emptyRequired, std::string context = {});

    FieldVisitor(const FieldVisitor&) = delete;
    FieldVisitor& operator=(const FieldVisitor&) = delete;

    Mode GetMode() const { return mode_; }
    bool IsReading() const { return mode_ == Mode::Read; }
    bool IsWriting() const { return mode_ == Mode::Write; }
    bool IsChecking() const { return mode_ == Mode::Check; }
    const std::string& Context() const { return context_; }
    // Lets pointer fields name assets; without a resolver such data is refused.
    void SetAssetResolver(AssetResolver* assets) { assets_ = assets; }

    template <class T>
    void Field(std::string_view name, T& value) {
        if (!EnterField(name)) return;
        if (IsChecking()) {
            CheckNested(value);
        } else {
            Value(value);
        }
        Leave();
    }

    // A member the class cannot do without: as Field, and reported by a checker when empty. A
    // list is empty when it has no element or an empty one.
    template <RequirableReference T>
    void Required(std::string_view name, T& value) {
        if (!EnterField(name)) return;
        if (IsChecking()) {
            CheckRequired(value);
        } else {
            Value(value);
        }
        Leave();
    }

    // The value at the current position. Classes call Field; these serve it and the containers.
    void Value(bool& value);
    void Value(std::int32_t& value);
    void Value(std::uint32_t& value);
    void Value(std::int64_t& value);
    void Value(std::uint64_t& value);
    void Value(float& value);
    void Value(double& value);
    void Value(std::string& value);
    void Value(Vector2& value);
    void Value(Vector2Int& value);
    void Value(Vector3& value);
    void Value(Vector4& value);
    void Value(Quaternion& value);
    void Value(Color& value);
    void Value(Color32& value);
    void Value(Rect& value);
    void Value(AssetReference& value);
    // An array of keys, each [time, value, inTangent, outTangent].
    void Value(AnimationCurve& value);

    template <class E>
        requires std::is_enum_v<E>
    void Value(E& value) {
        using U = std::underlying_type_t<E>;
        if constexpr (std::is_signed_v<U>) {
            std::int64_t raw = static_cast<std::int64_t>(value);
            Value(raw);
            if (IsReading()) value = static_cast<E>(CheckedNarrow<U>(raw));
        } else {
            std::uint64_t raw = static_cast<std::uint64_t>(value);
            Value(raw);
            if (IsReading()) value = static_cast<E>(CheckedNarrow<U>(raw));
        }
    }

    template <class T>
    void Value(std::vector<T>& values) {
        if (IsReading()) {
            std::size_t count = EnterReadArray();
            values.clear();
            values.resize(count);
            for (std::size_t i = 0; i < count; ++i) {
                EnterElement(i);
                if constexpr (std::is_same_v<T, bool>) {
                    bool element = false;
                    Value(element);
                    values[i] = element;
                } else {
                    Value(values[i]);
                }
                Leave();
            }
        } else {
            EnterWriteArray();
            for (std::size_t i = 0; i < values.size(); ++i) {
                EnterElement(i);
                if constexpr (std::is_same_v<T, bool>) {
                    bool element = values[i];
                    Value(element);
                } else {
                    Value(values[i]);
                }
                Leave();
            }
        }
    }

    template <VisitableStruct T>
    void Value(T& value) {
        if constexpr (requires { value.OnBeforeSerialize(); }) {
            if (IsWriting()) value.OnBeforeSerialize();
        }
        EnterStruct();
        value.VisitFields(*this);
        if constexpr (requires { value.OnAfterDeserialize(); }) {
            if (IsReading()) value.OnAfterDeserialize();
        }
    }

    // A reference to a scene object or component of the same tree (or one the table knows), or
    // a pointer to a loaded asset.
    template <class T>
        requires std::is_base_of_v<Object, T>
    void Value(T*& target) {
        if (IsReading()) {
            target = CastTarget<T>(ReadReference());
        } else {
            WriteReference(target);
        }
    }

    template <class T>
    void Value(Ref<T>& target) {
        if (IsReading()) {
            target = Ref<T>(CastTarget<T>(ReadReference()));
        } else {
            WriteReference(target.Get());
        }
    }

    // Reports a field error at the current position.
    [[noreturn]] void Fail(std::string_view problem) const;

private:
    FieldVisitor(const nlohmann::json* in, nlohmann::json* out, std::string context, ReferenceTable* references);
    FieldVisitor(std::vector<std::string>& emptyRequired, std::string context);

    // Checking: structs may declare required members of their own; other values have none.
    template <class T>
    void CheckNested(T& value) {
        if constexpr (VisitableStruct<T>) {
            value.VisitFields(*this);
        } else if constexpr (detail::IsVector<T>::value) {
            if constexpr (VisitableStruct<typename T::value_type>) {
                for (std::size_t i = 0; i < value.size(); ++i) {
                    EnterElement(i);
                    value[i].VisitFields(*this);
                    Leave();
                }
            }
        }
    }
    template <class T>
    void CheckRequired(T& value) {
        if constexpr (std::is_same_v<T, AssetReference>) {
            if (value.IsEmpty()) ReportEmpty();
        } else if constexpr (std::is_pointer_v<T>) {
            if (!value) ReportEmpty();
        } else if constexpr (detail::IsVector<T>::value) {
            if (value.empty()) ReportEmpty();
            for (std::size_t i = 0; i < value.size(); ++i) {
                EnterElement(i);
                CheckRequired(value[i]);
                Leave();
            }
        } else {
            if (!value.Get()) ReportEmpty();
        }
    }
    void ReportEmpty();
    std::string Path() const;

    bool EnterField(std::string_view name);
    void EnterElement(std::size_t index);
    std::size_t EnterReadArray();
    void EnterWriteArray();
    void EnterStruct();
    void Leave();
    Object* ReadReference();
    void WriteReference(const Object* target);
    std::int64_t ReadSigned(std::int64_t min, std::int64_t max);
    std::uint64_t ReadUnsigned(std::uint64_t max);
    std::string TypeMismatch(std::string_view expected) const;
    static Object* TransformOf(Object* object);
    template <class... C>
    void FixedArray(C&... parts);

    template <class U, class R>
    U CheckedNarrow(R raw) {
        if constexpr (std::is_signed_v<U>) {
            if (raw < static_cast<R>(std::numeric_limits<U>::min()) || raw > static_cast<R>(std::numeric_limits<U>::max()))
                Fail("value " + std::to_string(raw) + " is out of range");
        } else {
            if (raw > static_cast<R>(std::numeric_limits<U>::max())) Fail("value " + std::to_string(raw) + " is out of range");
        }
        return static_cast<U>(raw);
    }

    template <class T>
    T* CastTarget(Object* object) {
        if (!object) return nullptr;
        if (auto* typed = dynamic_cast<T*>(object)) return typed;
        // A reference to an object also serves a field that wants its transform.
        if (auto* typed = dynamic_cast<T*>(TransformOf(object))) return typed;
        Fail("the referenced object is not of the field's type");
    }

    struct Frame {
        const nlohmann::json* in = nullptr;
        nlohmann::json* out = nullptr;
        std::string segment;  // ".name" or "[i]"
    };

    Mode mode_;
    std::string context_;
    ReferenceTable* references_;
    AssetResolver* assets_ = nullptr;
    std::vector<Frame> stack_;
    std::vector<std::string>* emptyRequired_ = nullptr;
};

// The paths of the Required members of a component, config or struct that are empty, in
// declaration order.
template <class T>
std::vector<std::string> FindEmptyRequiredFields(T& object) {
    std::vector<std::string> empty;
    FieldVisitor checker = FieldVisitor::Checker(empty);
    object.VisitFields(checker);
    return empty;
}

}  // namespace engine
