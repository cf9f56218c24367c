#pragma once
// The settings-store form of a paintable texture: base64 text (RFC 4648) of a PNG image of it.
// Entries are read with a PNG decoder and nothing else, and within bounds known before any pixel
// is decoded: the text may not be longer than any PNG of the texture's size could be, it must
// carry the PNG signature, and its header must declare exactly the texture's size. So an entry
// of another format, or one whose few bytes claim a huge image, is refused without decoding.
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"

namespace engine {

// `pixels` hold the texture's rows bottom first (the texture convention); the image stores them
// top first, as image files do. Safe to call on any thread.
std::string EncodeTextureEntry(int width, int height, std::span<const Color32> pixels);

// The pixels of an entry for a texture of width x height, bottom row first; false with `problem`
// saying why the entry is refused.
bool DecodeTextureEntry(std::string_view text, int width, int height, std::vector<Color32>& pixels,
                        std::string& problem);

// The longest text an entry of a width x height texture may have: a PNG of 16-bit pixels stored
// without compression, with room to spare for chunks of any writer.
std::size_t MaxTextureEntryLength(int width, int height);

}  // namespace engine
