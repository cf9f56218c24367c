/*
 * Builds the surroundings that the grass tests share: flat meshes of exact size, grass with a
 * texture of chosen resolution, and counters that use one compute program. A test derives from
 * GrassTest, adds what it needs to the scene, and calls Frames to let the engine run.
 * AddFlatRenderer also works alone, for tests that need just bounds to convert against.
 */
#pragma once
// An engine with one scene, grass lying on the x/z plane with a paintable texture, and the
// pixel counter's compute program.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "engine/gpu/ComputeProgram.h"
#include "engine/math/Color.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/paint/PaintableTexture.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"
#include "game/GameTypes.h"
#include "game/city/grass/PixelsCounterGPU.h"

namespace lawn::testing {

inline constexpr engine::Color32 kUncut{255, 255, 255, 255};

// A flat mesh renderer covering [minX, minX + sizeX] x [minZ, minZ + sizeZ] at height y.
inline engine::MeshRenderer* AddFlatRenderer(engine::SceneObject& object, float minX, float minZ, float sizeX,
                                             float sizeZ, float y = 0.0f) {
    auto mesh = std::make_unique<engine::Mesh>();
    mesh->SetVertices({{minX, y, minZ}, {minX + sizeX, y, minZ}, {minX + sizeX, y, minZ + sizeZ}, {minX, y, minZ + sizeZ}});
    // Both triangles are wound so that the cross product of their first two edges points up, along
    // +y.
    mesh->SetTriangles({0, 2, 1, 0, 3, 2});
    object.AddComponent<engine::MeshFilter>()->SetMesh(std::move(mesh));
    return object.AddComponent<engine::MeshRenderer>();
}

// Counts on the CPU by exact match of the four channels; each comparison adds 0 or 1.
inline std::uint32_t FullCount(const engine::Texture& texture, engine::Color32 color) {
    std::uint32_t n = 0;
    for (engine::Color32 p : texture.GetPixels32()) n += p == color;
    return n;
}

class GrassTest : public ::testing::Test {
protected:
    GrassTest() {
        RegisterGameTypes();
        scene = &engine.sceneManager().LoadScene("Main");
        program.AddKernel(std::string(PixelsCounterGPU::KernelName), std::string(PixelsCounterGPU::KernelFunction));
    }

    // `size` x `size` units from the origin, `pixels` x `pixels`, white.
    engine::PaintableTexture* AddGrass(float size, int pixels) {
        // Created inactive and switched on at the end, so the paintable texture has its width and
        // height set before it becomes active.
        engine::SceneObject* object = scene->CreateRoot("Grass", false);
        AddFlatRenderer(*object, 0.0f, 0.0f, size, size);
        auto* paintable = object->AddComponent<engine::PaintableTexture>();
        paintable->textureWidth = pixels;
        paintable->textureHeight = pixels;
        object->SetActive(true);
        return paintable;
    }

    PixelsCounterGPU* AddCounter(const std::string& name = "Mower") {
        auto* counter = scene->CreateRoot(name)->AddComponent<PixelsCounterGPU>();
        // Refers to the fixture's program, whose kernel the constructor added. Counters share it
        // instead of getting a copy each.
        counter->pixelsCounterComputeShader = engine::Ref<engine::ComputeProgram>(&program);
        return counter;
    }

    void Frames(int count) { engine.RunFrames(count); }

    engine::Engine engine;
    // Points into engine, which owns the scene.
    engine::Scene* scene = nullptr;
    engine::ComputeProgram program;
};

}  // namespace lawn::testing
