#pragma once
// A ground plane with a paintable texture, and a settings store in a temporary directory.
#include <memory>

#include "engine/object/Transform.h"
#include "engine/paint/PaintableTexture.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/storage/Database.h"
#include "engine/storage/SettingsStore.h"
#include "tests/engine/render/RenderTestSupport.h"

namespace engine::testing {

inline constexpr Color32 kWhite{255, 255, 255, 255};

// A size x size plane on the x/z plane centred at `center`, with a paintable texture.
inline PaintableTexture* AddGround(Scene& scene, const char* name, Vector3 center, float size, int width, int height) {
    SceneObject* ground = scene.CreateRoot(name, false);
    ground->transform().SetPosition(center);
    auto mesh = std::make_unique<Mesh>();
    float h = size / 2;
    mesh->SetVertices({{-h, 0, -h}, {h, 0, -h}, {h, 0, h}, {-h, 0, h}});
    mesh->SetTriangles({0, 2, 1, 0, 3, 2});
    ground->AddComponent<MeshFilter>()->SetMesh(std::move(mesh));
    ground->AddComponent<MeshRenderer>();
    auto* paintable = ground->AddComponent<PaintableTexture>();
    paintable->textureWidth = width;
    paintable->textureHeight = height;
    ground->SetActive(true);
    return paintable;
}

inline std::uint32_t FullCount(RenderTexture& t, Color32 c) {
    std::uint32_t n = 0;
    for (Color32 p : t.GetPixels32()) n += p == c;
    return n;
}

class PaintTest : public EngineTest {
protected:
    TempDir dir;
    std::unique_ptr<Database> database = std::make_unique<Database>(dir.Path());
    SettingsStore settings{*database};
};

}  // namespace engine::testing
