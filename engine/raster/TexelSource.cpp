/*
 * Describes texture or coverage pixels by pointer, without copying them, and samples them through
 * the shared fetch functions.
 */
#include "engine/raster/TexelSource.h"

#include "engine/raster/TexelFetch.h"
#include "engine/render/Texture.h"

namespace engine {

TexelSource TexelSource::Of(const Texture* texture) {
    TexelSource source;
    // Returning the default source leaves it empty, which Sample reads as white.
    if (!texture || !texture->IsAlive() || !texture->IsCreated()) return source;
    auto pixels = texture->GetPixels32();
    if (pixels.empty()) return source;
    source.rgba = pixels.data();
    source.width = texture->width();
    source.height = texture->height();
    source.bilinear = texture->filterMode == FilterMode::Bilinear;
    source.repeat = texture->wrapMode == TextureWrapMode::Repeat;
    return source;
}

// The caller must keep the bytes alive while the source is used. Repeat stays false, so
// coordinates outside clamp to the border texels.
TexelSource TexelSource::OfCoverage(const std::uint8_t* coverage, int width, int height, bool bilinear) {
    TexelSource source;
    source.coverage = coverage;
    source.width = width;
    source.height = height;
    source.bilinear = bilinear;
    return source;
}

Color TexelSource::Sample(Vector2 uv) const {
    using texel::Format;
    // Must come first: the fetches index the pixels and wrap by the size without checking either.
    if (empty()) return Color::White();
    if (coverage)
        return lanes::ToColor(bilinear ? texel::Bilinear<Format::Coverage>(*this, uv) : texel::Nearest<Format::Coverage>(*this, uv));
    return lanes::ToColor(bilinear ? texel::Bilinear<Format::Rgba>(*this, uv) : texel::Nearest<Format::Rgba>(*this, uv));
}

}  // namespace engine
