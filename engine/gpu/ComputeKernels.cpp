/*
 * Keeps a process-wide table from name to kernel function, and answers a kernel's lookups in the
 * bindings captured for its dispatch. Registration fills the table, dispatch code finds a function
 * in it, and the running kernel then reads its textures, buffers and numbers by name through the
 * context.
 */
#include "engine/gpu/ComputeKernels.h"

#include <utility>

#include "engine/gpu/ComputeBuffer.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

// The engine registry of kernel functions.
std::map<std::string, ComputeKernel, std::less<>>& Registry() {
    // Built on the first call, so registering from another file's static initialiser works
    // whatever the initialisation order.
    static std::map<std::string, ComputeKernel, std::less<>> kernels;
    return kernels;
}

// The maps use std::less<>, so a string_view is compared directly without building a std::string.
template <class Map, class Value>
Value Lookup(const Map& map, std::string_view name, Value fallback) {
    auto it = map.find(name);
    return it == map.end() ? fallback : it->second;
}

}  // namespace

Texture* ComputeContext::GetTexture(std::string_view name) const {
    auto it = textures.find(name);
    return it == textures.end() ? nullptr : it->second.Get();
}

ComputeBuffer* ComputeContext::GetBuffer(std::string_view name) const {
    auto it = buffers.find(name);
    return it == buffers.end() ? nullptr : it->second.Get();
}

int ComputeContext::GetInt(std::string_view name, int defaultValue) const { return Lookup(ints, name, defaultValue); }

float ComputeContext::GetFloat(std::string_view name, float defaultValue) const {
    return Lookup(floats, name, defaultValue);
}

Vector4 ComputeContext::GetVector(std::string_view name, Vector4 defaultValue) const {
    return Lookup(vectors, name, defaultValue);
}

void ComputeKernels::Register(std::string name, ComputeKernel kernel) { Registry()[std::move(name)] = std::move(kernel); }

bool ComputeKernels::Unregister(std::string_view name) {
    auto it = Registry().find(name);
    if (it == Registry().end()) return false;
    Registry().erase(it);
    return true;
}

// The pointer refers into the map: registering other names leaves it valid, unregistering this
// name does not. Callers that run the kernel later need their own copy.
const ComputeKernel* ComputeKernels::Find(std::string_view name) {
    auto it = Registry().find(name);
    return it == Registry().end() ? nullptr : &it->second;
}

std::vector<std::string> ComputeKernels::Names() {
    std::vector<std::string> names;
    for (const auto& [name, kernel] : Registry()) names.push_back(name);
    return names;
}

}  // namespace engine
