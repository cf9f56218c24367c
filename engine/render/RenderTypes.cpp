/*
 * Enters the render, gpu and paint classes in the shared type registry, each under a string name
 * with its direct base, and most with a factory. The engine's own types go in first, then textures
 * and assets, then components, so a base registered here precedes the kinds built on it. The
 * function keeps no state and has no guard: a repeat call runs every registration again.
 */
#include "engine/render/RenderTypes.h"

#include "engine/gpu/ComputeProgram.h"
#include "engine/paint/DecalBrush.h"
#include "engine/paint/PaintableTexture.h"
#include "engine/render/Camera.h"
#include "engine/render/OutlineEffect.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TrailRenderer.h"
#include "engine/types/EngineTypes.h"
#include "engine/types/TypeRegistry.h"

namespace engine {

void RegisterRenderTypes() {
    // Object, ScriptableObject and Component serve as bases below but are not registered here, so
    // this call has to stay first.
    RegisterEngineTypes();
    auto& registry = TypeRegistry::Instance();
    registry.Register<Texture>("Texture").Base<Object>();
    registry.Register<Texture2D>("Texture2D").Base<Texture>();
    registry.Register<RenderTexture>("RenderTexture").Base<Texture>();
    // The string is the tag that data carries, as in {"type": "Material"}, so renaming one breaks
    // assets already written with it.
    registry.Register<Material>("Material").Base<ScriptableObject>().Factory();
    registry.Register<Mesh>("Mesh").Base<ScriptableObject>().Factory();
    registry.Register<Sprite>("Sprite").Base<ScriptableObject>().Factory();
    registry.Register<ComputeProgram>("ComputeProgram").Base<ScriptableObject>().Factory();

    // Renderer gets no factory, being just the base of the drawing kinds; it must stay above them.
    registry.Register<Renderer>("Renderer").Base<Component>();
    registry.Register<MeshFilter>("MeshFilter").Base<Component>().Factory();
    registry.Register<MeshRenderer>("MeshRenderer").Base<Renderer>().Factory();
    registry.Register<SpriteRenderer>("SpriteRenderer").Base<Renderer>().Factory();
    registry.Register<LineRenderer>("LineRenderer").Base<Renderer>().Factory();
    registry.Register<TrailRenderer>("TrailRenderer").Base<Renderer>().Factory();
    registry.Register<ParticleSystem>("ParticleSystem").Base<Component>().Factory();
    registry.Register<ParticleSystemRenderer>("ParticleSystemRenderer").Base<Renderer>().Factory();
    registry.Register<Camera>("Camera").Base<Component>().Factory();
    registry.Register<OutlineEffect>("OutlineEffect").Base<Component>().Factory();
    // The game has painter classes of its own under the plain names, so the paint library's
    // kinds carry its prefix in data.
    registry.Register<PaintableTexture>("Paint.PaintableTexture").Base<Component>().Factory();
    registry.Register<DecalBrush>("Paint.DecalBrush").Base<Component>().Factory();
}

}  // namespace engine
