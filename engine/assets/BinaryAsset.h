#pragma once
// A file loaded as raw bytes (images, fonts, sounds) for the module that decodes it.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/object/Object.h"

namespace engine {

class BinaryAsset : public Object {
public:
    BinaryAsset(std::string type, std::vector<std::uint8_t> bytes) : type_(std::move(type)), bytes_(std::move(bytes)) {}

    // The type tag from the file's extension ("Texture", "Font", "AudioClip", ...).
    const std::string& type() const { return type_; }
    const std::vector<std::uint8_t>& bytes() const { return bytes_; }

private:
    std::string type_;
    std::vector<std::uint8_t> bytes_;
};

}  // namespace engine
