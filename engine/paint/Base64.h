#pragma once
// Standard base64 (RFC 4648 alphabet, '=' padding), as saved textures are stored in settings.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

std::string Base64Encode(std::span<const std::uint8_t> bytes);
// Strict: a length that is not a multiple of 4, a character outside the alphabet, or padding
// anywhere but at the end gives nothing.
std::optional<std::vector<std::uint8_t>> Base64Decode(std::string_view text);

}  // namespace engine
