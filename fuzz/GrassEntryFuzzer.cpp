// A grass texture entry of the settings store, read for a texture of 24 x 16: refused, or decoded
// to pixels that encode and decode again to the same pixels. The input is the image file itself
// (the entry is its base64), so that mutations change the image, not only its text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/paint/Base64.h"
#include "engine/paint/TextureEntry.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    constexpr int width = 24, height = 16;
    const std::string entry = engine::Base64Encode({data, size});
    std::vector<engine::Color32> pixels;
    std::string problem;
    if (!engine::DecodeTextureEntry(entry, width, height, pixels, problem)) return 0;
    std::vector<engine::Color32> again;
    if (!engine::DecodeTextureEntry(engine::EncodeTextureEntry(width, height, pixels), width, height, again, problem) ||
        again != pixels)
        std::abort();
    return 0;
}
