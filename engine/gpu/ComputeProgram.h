#pragma once
// A compute program: named kernels, each backed by a function registered with ComputeKernels.
// A config asset ({"type": "ComputeProgram", "data": {"kernels": [{"name": "CSMain",
// "function": "PixelsCounter.CSMain"}]}}) or made in code.
//
// Textures and buffers are bound per kernel, numbers for the whole program, as on a GPU.
// Dispatch records the kernel with the bindings as they are at the call and queues it as GPU
// work (GpuQueue: frame phase 7, in call order); later binding changes do not reach it.
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/ScriptableObject.h"
#include "engine/gpu/ComputeKernels.h"

namespace engine {

struct ComputeKernelEntry {
    std::string name;      // as the program's users look it up
    std::string function;  // as registered with ComputeKernels

    void VisitFields(FieldVisitor& visitor);
};

class ComputeProgram : public ScriptableObject {
public:
    void AddKernel(std::string name, std::string function);
    const std::vector<ComputeKernelEntry>& kernels() const { return kernels_; }

    // The kernel's index; ArgumentError when the program has no kernel of that name.
    int FindKernel(std::string_view name) const;
    bool HasKernel(std::string_view name) const;

    // ArgumentOutOfRangeError for a kernel index the program does not have.
    void SetTexture(int kernel, std::string_view name, Texture* texture);
    void SetBuffer(int kernel, std::string_view name, ComputeBuffer* buffer);
    void SetInt(std::string_view name, int value);
    void SetFloat(std::string_view name, float value);
    void SetVector(std::string_view name, Vector4 value);

    // Queues the kernel over threadGroupsX x Y x Z groups (each at least 0). KeyNotFoundError
    // when no function is registered under the kernel's function name.
    void Dispatch(int kernel, int threadGroupsX, int threadGroupsY, int threadGroupsZ);

    void VisitFields(FieldVisitor& visitor) override;

private:
    ComputeContext& Bindings(int kernel);

    std::vector<ComputeKernelEntry> kernels_;
    std::vector<ComputeContext> bindings_;  // per kernel: textures and buffers
    ComputeContext numbers_;                // program-wide ints, floats, vectors
};

}  // namespace engine
