#pragma once
// A texture made or loaded on the CPU side (images from content, read-back copies). Its pixels
// are live at once; Apply is kept for callers that mark where an upload would happen.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/render/Texture.h"

namespace engine {

class Texture2D : public Texture {
public:
    // Cleared to transparent black.
    Texture2D(int width, int height);

    void Apply() {}

    // Replaces size and pixels with a decoded PNG (or JPEG); false, unchanged and `error` set when
    // the bytes do not decode.
    bool LoadImage(std::span<const std::uint8_t> encoded, std::string* error = nullptr);
    std::vector<std::uint8_t> EncodeToPNG() const;
};

}  // namespace engine
