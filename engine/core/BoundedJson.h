#pragma once
// Reads a JSON document (text or CBOR) from bytes that may be damaged or made up, with bounds on
// what it may cost: its size, how deeply it nests, and how many elements an array or object may
// declare (never more than the input has bytes, so a few bytes cannot ask for billions). It
// never throws for bad input, and nesting past maxDepth is refused before it can grow the stack,
// so a document nested a hundred thousand deep is an error, not a stack overflow.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include <nlohmann/json.hpp>

namespace engine {

enum class JsonFormat { Text, Cbor };

struct JsonLimits {
    std::size_t maxBytes = 0;
    std::size_t maxDepth = 0;
};

// The document, or nullopt with `problem` saying why it was refused.
std::optional<nlohmann::json> ParseBoundedJson(std::span<const std::uint8_t> bytes, JsonFormat format,
                                               const JsonLimits& limits, std::string& problem);

}  // namespace engine
