#pragma once
// The passes of material shaders are CPU fragment functions registered here by shader name and
// pass index. A pass is evaluated once per pixel centre and sees the material as it stood when
// the draw was issued.
//
// Stock passes, always registered: "Hidden/BlitCopy" pass 0 reads "_MainTex" at uv with
// SampleNearest, so a blit between textures of one size is an exact copy.
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace engine {

class Material;
class Texture;

using ShaderPass = std::function<Color(const Material&, Vector2 uv)>;

class ShaderPasses {
public:
    static constexpr std::string_view kBlitCopy = "Hidden/BlitCopy";

    // Registering a (shader, pass) again replaces its function.
    static void Register(std::string shaderName, int passIndex, ShaderPass pass);
    static bool Unregister(std::string_view shaderName, int passIndex);
    // Null when nothing is registered under the pair.
    static const ShaderPass* Find(std::string_view shaderName, int passIndex);
    static std::vector<std::pair<std::string, int>> Names();

    // The texel whose square holds uv ((0, 0) is the corner of pixel (0, 0), v grows with the
    // row), clamped or repeated by the texture's wrap mode; its filter mode is not applied.
    // White for a null, destroyed or released texture; non-finite coordinates read texel 0.
    static Color SampleNearest(const Texture* texture, Vector2 uv);
};

}  // namespace engine
