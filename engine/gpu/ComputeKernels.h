#pragma once
// The kernels of compute programs are CPU functions registered here by name. A kernel runs once
// per dispatch (not once per thread) and sees what was bound when it was dispatched.
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector3Int.h"
#include "engine/math/Vector4.h"
#include "engine/object/Ref.h"

namespace engine {

class ComputeBuffer;
class Texture;

// The bindings of one dispatch, as they stood when Dispatch was called.
class ComputeContext {
public:
    std::string kernelName;
    Vector3Int threadGroups;

    // Null when nothing is bound under that name or the object has gone.
    Texture* GetTexture(std::string_view name) const;
    ComputeBuffer* GetBuffer(std::string_view name) const;
    // The default when unset.
    int GetInt(std::string_view name, int defaultValue = 0) const;
    float GetFloat(std::string_view name, float defaultValue = 0.0f) const;
    Vector4 GetVector(std::string_view name, Vector4 defaultValue = {}) const;

    std::map<std::string, Ref<Texture>, std::less<>> textures;
    std::map<std::string, Ref<ComputeBuffer>, std::less<>> buffers;
    std::map<std::string, int, std::less<>> ints;
    std::map<std::string, float, std::less<>> floats;
    std::map<std::string, Vector4, std::less<>> vectors;
};

using ComputeKernel = std::function<void(ComputeContext&)>;

class ComputeKernels {
public:
    // Registering a name again replaces its function.
    static void Register(std::string name, ComputeKernel kernel);
    static bool Unregister(std::string_view name);
    // Null when nothing is registered under the name.
    static const ComputeKernel* Find(std::string_view name);
    static std::vector<std::string> Names();
};

}  // namespace engine
