/*
 * Maps a shader name and pass index to a CPU function that returns a colour, and offers
 * nearest-texel sampling to such functions. Every access goes through Registry, which builds the
 * table on first call.
 */
#include "engine/render/ShaderPasses.h"

#include <cmath>
#include <map>

#include "engine/math/Mathf.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

using PassMap = std::map<std::string, std::map<int, ShaderPass>, std::less<>>;

Color BlitCopy(const Material& material, Vector2 uv) { return ShaderPasses::SampleNearest(material.mainTexture(), uv); }

// The engine registry of pass functions, seeded with the stock passes on first use so they are
// there whichever translation units the program links.
PassMap& Registry() {
    static PassMap passes = [] {
        PassMap seeded;
        seeded[std::string(ShaderPasses::kBlitCopy)][0] = BlitCopy;
        return seeded;
    }();
    return passes;
}

// The texel index along one axis; far-off coordinates are bounded first so the conversion to int
// stays defined.
int TexelIndex(float coordinate, int size, bool repeat) {
    if (!std::isfinite(coordinate)) return 0;
    float scaled = Mathf::Clamp(coordinate * static_cast<float>(size), -1e6f, 1e6f);
    int i = Mathf::FloorToInt(scaled);
    if (repeat) {
        // The remainder of a negative index is negative in C++: with size 4, coordinate -0.25
        // gives -1, which wraps to 3. Coordinate 1 gives 4, which wraps to 0, or clamps to 3
        // without repeat.
        int m = i % size;
        return m < 0 ? m + size : m;
    }
    return Mathf::Clamp(i, 0, size - 1);
}

}  // namespace

void ShaderPasses::Register(std::string shaderName, int passIndex, ShaderPass pass) {
    // An existing pass under the same name and index is replaced, the stock one included.
    Registry()[std::move(shaderName)][passIndex] = std::move(pass);
}

bool ShaderPasses::Unregister(std::string_view shaderName, int passIndex) {
    auto shader = Registry().find(shaderName);
    if (shader == Registry().end() || shader->second.erase(passIndex) == 0) return false;
    // Drops the shader's entry once its last pass is gone.
    if (shader->second.empty()) Registry().erase(shader);
    return true;
}

const ShaderPass* ShaderPasses::Find(std::string_view shaderName, int passIndex) {
    auto shader = Registry().find(shaderName);
    if (shader == Registry().end()) return nullptr;
    auto pass = shader->second.find(passIndex);
    // Map nodes do not move, so the pointer survives other registrations but not the removal of
    // this pass.
    return pass == shader->second.end() ? nullptr : &pass->second;
}

std::vector<std::pair<std::string, int>> ShaderPasses::Names() {
    std::vector<std::pair<std::string, int>> names;
    for (const auto& [shader, passes] : Registry())
        for (const auto& [index, pass] : passes) names.emplace_back(shader, index);
    return names;
}

Color ShaderPasses::SampleNearest(const Texture* texture, Vector2 uv) {
    // A missing, dead or released texture reads as opaque white, which leaves a colour multiplied
    // by it unchanged.
    if (!texture || !texture->IsAlive() || !texture->IsCreated()) return Color(1.0f, 1.0f, 1.0f, 1.0f);
    const bool repeat = texture->wrapMode == TextureWrapMode::Repeat;
    const int x = TexelIndex(uv.x, texture->width(), repeat);
    const int y = TexelIndex(uv.y, texture->height(), repeat);
    return Color(texture->GetPixel(x, y));
}

}  // namespace engine
