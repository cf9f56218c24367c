#pragma once
// Draws the mesh of the MeshFilter on its object with its material.
#include "engine/render/Renderer.h"

namespace engine {

class Mesh;

class MeshRenderer : public Renderer {
public:
    // The mesh of the object's MeshFilter, or none.
    Mesh* mesh() const;
    // The mesh's local bounds moved into the world by the object's transform.
    Bounds bounds() const override;
};

}  // namespace engine
