/*
 * Parses text or CBOR through nlohmann's SAX interface, so the limits apply while the document is
 * being built. ParseBoundedJson checks the size, then hands the parser a BoundedBuilder, whose
 * events add values under the innermost open container. An event that would pass a limit returns
 * false and leaves the reason in the builder. The document is moved out only after a complete
 * parse.
 */
#include "engine/core/BoundedJson.h"

#include <exception>
#include <utility>
#include <vector>

namespace engine {
namespace {

using nlohmann::json;

// Builds the document from the parser's events, refusing what goes past the limits. Returning
// false from an event stops the parser at once.
class BoundedBuilder {
public:
    BoundedBuilder(std::size_t inputBytes, std::size_t maxDepth) : inputBytes_(inputBytes), maxDepth_(maxDepth) {}

    bool null() { return Add(nullptr); }
    bool boolean(bool value) { return Add(value); }
    bool number_integer(json::number_integer_t value) { return Add(value); }
    bool number_unsigned(json::number_unsigned_t value) { return Add(value); }
    bool number_float(json::number_float_t value, const json::string_t&) { return Add(value); }
    bool string(json::string_t& value) { return Add(std::move(value)); }
    bool binary(json::binary_t& value) { return Add(json::binary(std::move(value))); }

    bool start_object(std::size_t elements) { return Open(json::value_t::object, elements, "members"); }
    // Creates the member as null and keeps its slot for the value that follows. A repeated name
    // finds the same slot, so {"a":1,"a":2} ends with 2.
    bool key(json::string_t& name) {
        member_ = &(*open_.back())[name];
        return true;
    }
    bool end_object() { return Close(); }
    bool start_array(std::size_t elements) { return Open(json::value_t::array, elements, "elements"); }
    bool end_array() { return Close(); }

    bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception& error) {
        if (problem_.empty()) problem_ = error.what();
        (void)position;
        return false;
    }

    json& Document() { return document_; }
    const std::string& Problem() const { return problem_; }

private:
    template <class V>
    json* Place(V&& value) {
        if (open_.empty()) {
            document_ = json(std::forward<V>(value));
            return &document_;
        }
        json& parent = *open_.back();
        if (parent.is_array()) {
            // Growing the array may move its elements, but none of them is open at this point, so
            // the pointers in open_ stay valid.
            parent.emplace_back(std::forward<V>(value));
            return &parent.back();
        }
        *member_ = json(std::forward<V>(value));
        return member_;
    }

    template <class V>
    bool Add(V&& value) {
        Place(std::forward<V>(value));
        return true;
    }

    // Both checks come before Place, so a refused container is never added. With maxDepth_ 2,
    // [[1]] passes and [[[1]]] stops at the third bracket. A count of size_t(-1) means the length
    // is not declared, as in JSON text, and skips the second check.
    bool Open(json::value_t kind, std::size_t elements, const char* what) {
        if (open_.size() >= maxDepth_) return Refuse("it is nested more than " + std::to_string(maxDepth_) + " deep");
        // Every element takes at least one byte of the input.
        if (elements != static_cast<std::size_t>(-1) && elements > inputBytes_)
            return Refuse("it declares " + std::to_string(elements) + " " + what + " in " + std::to_string(inputBytes_) +
                          " bytes");
        open_.push_back(Place(kind));
        return true;
    }

    bool Close() {
        open_.pop_back();
        return true;
    }

    bool Refuse(std::string why) {
        problem_ = std::move(why);
        return false;
    }

    std::size_t inputBytes_;
    std::size_t maxDepth_;
    json document_;
    // The path from the root to the innermost open container; its size is the current depth.
    std::vector<json*> open_;
    json* member_ = nullptr;
    std::string problem_;
};

}  // namespace

// Writes problem only on failure; a successful parse leaves its old text.
std::optional<json> ParseBoundedJson(std::span<const std::uint8_t> bytes, JsonFormat format, const JsonLimits& limits,
                                     std::string& problem) {
    if (bytes.size() > limits.maxBytes) {
        problem = "it is " + std::to_string(bytes.size()) + " bytes long, more than the " +
                  std::to_string(limits.maxBytes) + " allowed";
        return std::nullopt;
    }
    BoundedBuilder builder(bytes.size(), limits.maxDepth);
    bool parsed = false;
    try {
        // The last argument makes parsing strict: bytes left over after the document are an error.
        parsed = format == JsonFormat::Cbor
                     ? json::sax_parse(bytes.begin(), bytes.end(), &builder, json::input_format_t::cbor, true)
                     : json::sax_parse(bytes.begin(), bytes.end(), &builder, json::input_format_t::json, true);
    } catch (const std::exception& error) {
        problem = error.what();
        return std::nullopt;
    }
    if (!parsed) {
        problem = builder.Problem().empty() ? "it is not valid" : builder.Problem();
        return std::nullopt;
    }
    // A document that is just null also ends here, as a json null and not as nullopt.
    return std::move(builder.Document());
}

}  // namespace engine
