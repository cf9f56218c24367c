/*
 * Moves a cursor through a JSON tree while a class names its members, so that one VisitFields body
 * can load, store or check an object. The cursor is a stack of frames, one for each field or
 * element entered, holding the node to read or the slot to fill and a piece of the error path. The
 * header's templates enter a position, call the Value overload for the member's type and leave
 * again, and Value works on the top frame. Composite values repeat these steps for their parts.
 * Bad data ends in Fail, which throws with the path built from the stack.
 */
#include "engine/types/FieldVisitor.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "engine/object/Object.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"

namespace engine {

using nlohmann::json;

namespace {

// The wording completes the sentence built by TypeMismatch, hence the articles. A literal 3.0 is
// stored as a float, so an integer field given 3.0 reports "expected an integer, found a number".
const char* KindName(const json& value) {
    switch (value.type()) {
        case json::value_t::null: return "null";
        case json::value_t::boolean: return "a boolean";
        case json::value_t::number_integer:
        case json::value_t::number_unsigned: return "an integer";
        case json::value_t::number_float: return "a number";
        case json::value_t::string: return "a string";
        case json::value_t::array: return "an array";
        case json::value_t::object: return "an object";
        default: return "an unsupported value";
    }
}

}  // namespace

// The root frame must be pushed before the check, because TypeMismatch reads the top of the stack.
// Its empty segment keeps Path() empty, so a bad root is reported without a field name.
FieldVisitor::FieldVisitor(const json* in, json* out, std::string context, ReferenceTable* references)
    : mode_(in ? Mode::Read : Mode::Write), context_(std::move(context)), references_(references) {
    stack_.push_back(Frame{in, out, {}});
    if (in && !in->is_object()) Fail(TypeMismatch("an object"));
    // An object passed in keeps the keys it already has; any other value, such as a fresh null, is
    // replaced by an empty object.
    if (out && !out->is_object()) *out = json::object();
}

// A checker's frames carry path segments but null JSON pointers. The Value overloads dereference
// those pointers, so in this mode Field and Required go to CheckNested and CheckRequired instead.
FieldVisitor::FieldVisitor(std::vector<std::string>& emptyRequired, std::string context)
    : mode_(Mode::Check), context_(std::move(context)), references_(nullptr), emptyRequired_(&emptyRequired) {
    stack_.push_back(Frame{});
}

// Copying is deleted, so the factories return the new visitor directly; putting it in a named
// local first would not compile.
FieldVisitor FieldVisitor::Checker(std::vector<std::string>& emptyRequired, std::string context) {
    return FieldVisitor(emptyRequired, std::move(context));
}

FieldVisitor FieldVisitor::Reader(const json& data, std::string context, ReferenceTable* references) {
    return FieldVisitor(&data, nullptr, std::move(context), references);
}

FieldVisitor FieldVisitor::Writer(json& out, std::string context, ReferenceTable* references) {
    return FieldVisitor(nullptr, &out, std::move(context), references);
}

// Joins the segments from the root down: ".entries", "[0]" and ".template" give
// "entries[0].template", with just the leading dot removed.
std::string FieldVisitor::Path() const {
    std::string path;
    for (const auto& frame : stack_) path += frame.segment;
    if (!path.empty() && path.front() == '.') path.erase(0, 1);
    return path;
}

// Valid in Check mode only, since the other constructor leaves emptyRequired_ null.
void FieldVisitor::ReportEmpty() { emptyRequired_->push_back(Path()); }

// With context "component 'Mover' on 'Player'" and a string in a numeric field, the message reads
// "component 'Mover' on 'Player': field 'speed': expected a number, found a string".
void FieldVisitor::Fail(std::string_view problem) const {
    std::string path = Path();
    std::string message = context_;
    if (!path.empty()) message += ": field '" + path + "'";
    message += ": ";
    message += problem;
    throw FieldError(message);
}

std::string FieldVisitor::TypeMismatch(std::string_view expected) const {
    return "expected " + std::string(expected) + ", found " + KindName(*stack_.back().in);
}

// Returns false when the key is missing while reading. No frame has been pushed then, so the
// caller must skip both Value and Leave, and the member stays untouched. A true result must be
// matched by one Leave.
bool FieldVisitor::EnterField(std::string_view name) {
    Frame& top = stack_.back();
    if (IsChecking()) {
        stack_.push_back(Frame{nullptr, nullptr, "." + std::string(name)});
    } else if (IsReading()) {
        auto it = top.in->find(name);
        if (it == top.in->end()) return false;
        stack_.push_back(Frame{&*it, nullptr, "." + std::string(name)});
    } else {
        // operator[] adds a null entry for a new key and returns the present one otherwise, so
        // writing a name twice overwrites the first value.
        json& slot = (*top.out)[std::string(name)];
        stack_.push_back(Frame{nullptr, &slot, "." + std::string(name)});
    }
    return true;
}

void FieldVisitor::EnterElement(std::size_t index) {
    Frame& top = stack_.back();
    std::string segment = "[" + std::to_string(index) + "]";
    if (IsChecking()) {
        stack_.push_back(Frame{nullptr, nullptr, std::move(segment)});
    } else if (IsReading()) {
        stack_.push_back(Frame{&(*top.in)[index], nullptr, std::move(segment)});
    } else {
        // Appending may move the array's elements and invalidate pointers to earlier ones. That is
        // harmless as long as each element is left before the next is entered. The index serves
        // only the path here, so elements must be written in order from 0.
        top.out->push_back(nullptr);
        stack_.push_back(Frame{nullptr, &top.out->back(), std::move(segment)});
    }
}

// Pushes no frame, so no Leave belongs to it. Callers must keep their indices below the returned
// count, because EnterElement reads through an unchecked operator[].
std::size_t FieldVisitor::EnterReadArray() {
    const json& in = *stack_.back().in;
    if (!in.is_array()) Fail(TypeMismatch("an array"));
    return in.size();
}

void FieldVisitor::EnterWriteArray() { *stack_.back().out = json::array(); }

// Works on the frame already entered. Writing installs an empty object first, so a struct that
// declares no fields still comes out as {} and not as null.
void FieldVisitor::EnterStruct() {
    if (IsReading()) {
        if (!stack_.back().in->is_object()) Fail(TypeMismatch("an object"));
    } else {
        *stack_.back().out = json::object();
    }
}

void FieldVisitor::Leave() { stack_.pop_back(); }

void FieldVisitor::Value(bool& value) {
    if (IsWriting()) {
        *stack_.back().out = value;
        return;
    }
    const json& in = *stack_.back().in;
    if (!in.is_boolean()) Fail(TypeMismatch("a boolean"));
    value = in.get<bool>();
}

std::int64_t FieldVisitor::ReadSigned(std::int64_t min, std::int64_t max) {
    const json& in = *stack_.back().in;
    // The parser stores non-negative integers as unsigned, so they are compared as unsigned before
    // the cast; a value above the int64 range would otherwise wrap to a negative one. For an int32
    // field, 3000000000 exceeds 2147483647 and fails here. The cast of max relies on max not being
    // negative.
    if (in.is_number_unsigned()) {
        auto raw = in.get<std::uint64_t>();
        if (raw > static_cast<std::uint64_t>(max)) Fail("value " + std::to_string(raw) + " is out of range");
        return static_cast<std::int64_t>(raw);
    }
    if (!in.is_number_integer()) Fail(TypeMismatch("an integer"));
    auto raw = in.get<std::int64_t>();
    if (raw < min || raw > max) Fail("value " + std::to_string(raw) + " is out of range");
    return raw;
}

// A value of -1 gets the out-of-range message, while 1.5 or a string gets the type message. No
// return follows the last Fail because it is declared noreturn.
std::uint64_t FieldVisitor::ReadUnsigned(std::uint64_t max) {
    const json& in = *stack_.back().in;
    if (in.is_number_unsigned()) {
        auto raw = in.get<std::uint64_t>();
        if (raw > max) Fail("value " + std::to_string(raw) + " is out of range");
        return raw;
    }
    if (in.is_number_integer()) Fail("value " + std::to_string(in.get<std::int64_t>()) + " is out of range");
    Fail(TypeMismatch("an unsigned integer"));
}

void FieldVisitor::Value(std::int32_t& value) {
    if (IsWriting()) {
        *stack_.back().out = value;
        return;
    }
    value = static_cast<std::int32_t>(
        ReadSigned(std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

void FieldVisitor::Value(std::uint32_t& value) {
    if (IsWriting()) {
        *stack_.back().out = value;
        return;
    }
    value = static_cast<std::uint32_t>(ReadUnsigned(std::numeric_limits<std::uint32_t>::max()));
}

void FieldVisitor::Value(std::int64_t& value) {
    if (IsWriting()) {
        *stack_.back().out = value;
        return;
    }
    value = ReadSigned(std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::max());
}

void FieldVisitor::Value(std::uint64_t& value) {
    if (IsWriting()) {
        *stack_.back().out = value;
        return;
    }
    value = ReadUnsigned(std::numeric_limits<std::uint64_t>::max());
}

namespace {

// JSON has no literal for non-finite numbers and the library would print them as null, which
// Value(double&) refuses on reading. The strings keep them distinct.
json EncodeReal(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    return value;
}

}  // namespace

void FieldVisitor::Value(double& value) {
    if (IsWriting()) {
        *stack_.back().out = EncodeReal(value);
        return;
    }
    const json& in = *stack_.back().in;
    // Integers count as numbers too, so 3 is accepted for a real field. Of the strings, only the
    // three exact spellings from EncodeReal are; "+Infinity" or "nan" fails.
    if (in.is_number()) {
        value = in.get<double>();
        return;
    }
    if (in.is_string()) {
        const auto& text = in.get_ref<const std::string&>();
        if (text == "NaN") return void(value = std::numeric_limits<double>::quiet_NaN());
        if (text == "Infinity") return void(value = std::numeric_limits<double>::infinity());
        if (text == "-Infinity") return void(value = -std::numeric_limits<double>::infinity());
        Fail("expected a number, found the string \"" + text + "\"");
    }
    Fail(TypeMismatch("a number"));
}

void FieldVisitor::Value(float& value) {
    if (IsWriting()) {
        // Written through its exact double value, so it reads back to the same float.
        *stack_.back().out = EncodeReal(static_cast<double>(value));
        return;
    }
    // Reading through the double overload gives floats the same accepted forms. Non-finite values
    // skip the range check below and convert as they are, whereas 1e39 is refused with the member
    // unchanged.
    double wide = 0.0;
    Value(wide);
    // Converting a finite double beyond the float range is undefined, so it is refused.
    if (std::isfinite(wide) && std::fabs(wide) > static_cast<double>(std::numeric_limits<float>::max()))
        Fail("value " + std::to_string(wide) + " is out of range for a float");
    value = static_cast<float>(wide);
}

void FieldVisitor::Value(std::string& value) {
    if (IsWriting()) {
        *stack_.back().out = value;
        return;
    }
    const json& in = *stack_.back().in;
    if (!in.is_string()) Fail(TypeMismatch("a string"));
    value = in.get<std::string>();
}

// Reads or writes the parts as one array, choosing the Value overload by each part's type. The
// length is checked before any part is touched, but parts are then assigned one by one: for [1, 2,
// "x"] the first two are already set when the third fails at "[2]". The comma fold runs left to
// right, which keeps index and part in step.
template <class... C>
void FieldVisitor::FixedArray(C&... parts) {
    constexpr std::size_t expected = sizeof...(C);
    if (IsReading()) {
        std::size_t count = EnterReadArray();
        if (count != expected)
            Fail("expected an array of " + std::to_string(expected) + " numbers, found " + std::to_string(count));
    } else {
        EnterWriteArray();
    }
    std::size_t index = 0;
    auto visitPart = [&](auto& part) {
        EnterElement(index++);
        Value(part);
        Leave();
    };
    (visitPart(parts), ...);
}

// The argument order in these overloads is the data format for both directions, so swapping two
// arguments changes the meaning of stored arrays.
void FieldVisitor::Value(Vector2& value) { FixedArray(value.x, value.y); }
void FieldVisitor::Value(Vector2Int& value) { FixedArray(value.x, value.y); }
void FieldVisitor::Value(Vector3& value) { FixedArray(value.x, value.y, value.z); }
void FieldVisitor::Value(Vector4& value) { FixedArray(value.x, value.y, value.z, value.w); }
void FieldVisitor::Value(Quaternion& value) { FixedArray(value.x, value.y, value.z, value.w); }
void FieldVisitor::Value(Color& value) { FixedArray(value.r, value.g, value.b, value.a); }
void FieldVisitor::Value(Rect& value) { FixedArray(value.x, value.y, value.width, value.height); }

// No Value overload takes a uint8_t, so the channels travel as uint32_t. This also lets [255, 300,
// 0, 255] be refused with "colour channel 300 is out of range" instead of being cut to 44. The
// elements have been left by then, so the path names the colour and not the channel.
void FieldVisitor::Value(Color32& value) {
    std::uint32_t r = value.r, g = value.g, b = value.b, a = value.a;
    FixedArray(r, g, b, a);
    if (IsReading()) {
        for (auto channel : {r, g, b, a})
            if (channel > 255) Fail("colour channel " + std::to_string(channel) + " is out of range");
        value = Color32(static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g), static_cast<std::uint8_t>(b),
                        static_cast<std::uint8_t>(a));
    }
}

// Each key travels as a Vector4, so the vector and fixed-array code does the work, and a key of
// three numbers is refused with its index in the path. The curve is replaced only after every key
// has been read.
void FieldVisitor::Value(AnimationCurve& value) {
    std::vector<Vector4> keys;
    if (IsWriting())
        for (const Keyframe& key : value.Keys()) keys.emplace_back(key.time, key.value, key.inTangent, key.outTangent);
    Value(keys);
    if (!IsReading()) return;
    std::vector<Keyframe> frames;
    frames.reserve(keys.size());
    for (const Vector4& key : keys) frames.push_back({key.x, key.y, key.z, key.w});
    value.SetKeys(std::move(frames));
}

void FieldVisitor::Value(AssetReference& value) {
    if (IsWriting()) {
        if (value.IsEmpty()) {
            *stack_.back().out = nullptr;
        } else {
            *stack_.back().out = json{{"$asset", value.id}};
        }
        return;
    }
    const json& in = *stack_.back().in;
    if (in.is_null()) {
        value = AssetReference();
        return;
    }
    // A value that is not an object and an object without "$asset" both end up as end(), so one
    // test covers them along with an id that is not a string.
    auto it = in.is_object() ? in.find("$asset") : in.end();
    if (it == in.end() || !it->is_string()) Fail(TypeMismatch("an asset reference {\"$asset\": id}"));
    value = AssetReference(it->get<std::string>());
}

// Gives CastTarget its fallback without the header needing the full SceneObject type. Null, or an
// object that is not a SceneObject, yields null, which CastTarget then reports as a type error.
Object* FieldVisitor::TransformOf(Object* object) {
    auto* sceneObject = dynamic_cast<SceneObject*>(object);
    return sceneObject ? &sceneObject->transform() : nullptr;
}

// A null result means the data said null; an unknown token or an asset that does not load throws
// instead. "$ref" is tried before "$asset", and each form needs its own helper: the reference
// table or the asset resolver.
Object* FieldVisitor::ReadReference() {
    const json& in = *stack_.back().in;
    if (in.is_null()) return nullptr;
    if (in.is_object()) {
        if (auto it = in.find("$ref"); it != in.end() && it->is_string()) {
            const auto& token = it->get_ref<const std::string&>();
            if (!references_) Fail("object references are not allowed here (\"" + token + "\")");
            Object* target = references_->Resolve(token);
            if (!target) Fail("no object with local id \"" + token + "\"");
            return target;
        }
        if (auto it = in.find("$asset"); it != in.end() && it->is_string()) {
            const auto& id = it->get_ref<const std::string&>();
            if (!assets_) Fail("asset pointers are not allowed here (\"" + id + "\")");
            Object* asset = nullptr;
            // A loader's exception is rethrown as a FieldError, so the message also names the
            // object and the field that asked for the asset.
            try {
                asset = assets_->LoadAsset(id);
            } catch (const std::exception& error) {
                Fail(error.what());
            }
            if (!asset) Fail("asset '" + id + "' could not be loaded");
            return asset;
        }
    }
    Fail(TypeMismatch("a reference {\"$ref\": id} or {\"$asset\": id}"));
}

// The reference table is asked first, so a target known to both helpers is written as "$ref". An
// absent helper counts as an empty answer; if neither can name the target, writing fails rather
// than storing null and losing the link.
void FieldVisitor::WriteReference(const Object* target) {
    json& out = *stack_.back().out;
    if (!target) {
        out = nullptr;
        return;
    }
    if (std::string token = references_ ? references_->TokenOf(*target) : std::string(); !token.empty()) {
        out = json{{"$ref", token}};
        return;
    }
    if (std::string id = assets_ ? assets_->IdOf(*target) : std::string(); !id.empty()) {
        out = json{{"$asset", id}};
        return;
    }
    Fail("refers to '" + target->name + "', which this data cannot reference");
}

}  // namespace engine
