/*
 * Checks the boxes that the mesh, sprite, line and particle renderers report, the rules for mesh
 * data and mesh ownership, and the life of trails and particle systems. The renderer tests build a
 * root object, add a component, change its fields or transform, and read the result at once.
 * Trails and particle systems need time to pass, so those tests step the fixture's engine, where
 * one frame is 1/60 s, and the durations in the code translate into frame counts. The particle
 * tests share a helper that builds a system with a known burst, which makes exact counts possible.
 */
#include <gtest/gtest.h>

#include "RenderTestSupport.h"
#include "engine/core/Errors.h"
#include "engine/object/Transform.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TrailRenderer.h"

namespace engine::testing {
namespace {

void ExpectBox(const Bounds& b, Vector3 min, Vector3 max) {
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(b.Min()[i], min[i], 1e-4f) << "min axis " << i;
        EXPECT_NEAR(b.Max()[i], max[i], 1e-4f) << "max axis " << i;
    }
}

// A flat square in the plane y = 0, centred on the origin, so its extent on x and z is half the
// size to either side. The caller owns the mesh.
std::unique_ptr<Mesh> Quad(float size) {
    auto mesh = std::make_unique<Mesh>();
    float h = size / 2;
    mesh->SetVertices({{-h, 0, -h}, {h, 0, -h}, {h, 0, h}, {-h, 0, h}});
    // Two triangles share the diagonal from corner 0 to corner 2. Both are wound the same way,
    // with the cross product of their edges pointing up +y.
    mesh->SetTriangles({0, 2, 1, 0, 3, 2});
    return mesh;
}

using RenderersTest = EngineTest;

TEST_F(RenderersTest, MeshRendererBoundsFollowTheTransform) {
    SceneObject* grass = scene().CreateRoot("grass");
    auto* renderer = grass->AddComponent<MeshRenderer>();
    ExpectBox(renderer->bounds(), {0, 0, 0}, {0, 0, 0});  // no mesh: a point
    grass->AddComponent<MeshFilter>()->SetMesh(Quad(2.0f));
    grass->transform().SetPosition({10, 1, 20});
    grass->transform().SetLocalScale({3, 1, 2});
    // The quad reaches 1 from its centre. Scaled by 3 on x and 2 on z that is 10 - 3 = 7 to 13 and
    // 20 - 2 = 18 to 22; y stays flat at 1.
    ExpectBox(renderer->bounds(), {7, 1, 18}, {13, 1, 22});
    grass->transform().SetEulerAngles({0, 90, 0});  // x and z extents swap
    ExpectBox(renderer->bounds(), {8, 1, 17}, {12, 1, 23});
}

TEST_F(RenderersTest, MeshFilterOwnsCopiesAndSharesAssets) {
    auto asset = Quad(1.0f);
    auto* filter = scene().CreateRoot("m")->AddComponent<MeshFilter>();
    filter->SetSharedMesh(asset.get());
    EXPECT_EQ(filter->sharedMesh(), asset.get());
    // Asking for mesh() while a shared asset is set yields a separate copy with the same vertices,
    // so edits to it leave the asset alone.
    Mesh* own = filter->mesh();
    EXPECT_NE(own, asset.get());
    EXPECT_EQ(own->vertexCount(), 4);
    // The Ref turns false once its mesh is gone, which makes the release of the private copy
    // visible when the asset is set again.
    Ref<Mesh> watch(own);
    filter->SetSharedMesh(asset.get());
    EXPECT_FALSE(watch);
}

TEST(MeshTest, RejectsDataThatDoesNotFit) {
    Mesh mesh;
    mesh.SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 0, 1}});
    // In turn: an index count that is no multiple of three, an index past the last vertex (3 with
    // vertices 0 to 2), and one uv for three vertices.
    EXPECT_THROW(mesh.SetTriangles({0, 1}), ArgumentError);
    EXPECT_THROW(mesh.SetTriangles({0, 1, 3}), ArgumentError);
    EXPECT_THROW(mesh.SetUVs({{0, 0}}), ArgumentError);
    mesh.SetTriangles({0, 1, 2});
    // A single vertex would leave the triangle's indices 1 and 2 pointing at nothing, so the call
    // is refused as a whole.
    EXPECT_THROW(mesh.SetVertices({{0, 0, 0}}), ArgumentError);
    EXPECT_EQ(mesh.vertexCount(), 3);  // unchanged by the refused call
    ExpectBox(mesh.bounds(), {0, 0, 0}, {1, 0, 1});
}

TEST_F(RenderersTest, SpriteBoundsUseRectPivotAndPixelsPerUnit) {
    Texture2D texture(64, 32);
    auto sprite = Sprite::Create(&texture, Rect(0, 0, 40, 20), {0.0f, 0.5f}, 10.0f);
    // 40 x 20 pixels at 10 per unit give 4 x 2 units. The pivot (0, 0.5) puts the origin on the
    // left edge at half height, hence x from 0 to 4 and y from -1 to 1.
    ExpectBox(sprite->bounds(), {0, -1, 0}, {4, 1, 0});
    Rect uv = sprite->textureRect01();
    EXPECT_FLOAT_EQ(uv.width, 40.0f / 64.0f);
    EXPECT_THROW(Sprite::Create(&texture, Rect(), {}, 0.0f), ArgumentOutOfRangeError);

    SceneObject* icon = scene().CreateRoot("icon");
    icon->transform().SetPosition({1, 2, 3});
    auto* renderer = icon->AddComponent<SpriteRenderer>();
    renderer->SetSprite(sprite.get());
    ExpectBox(renderer->bounds(), {1, 1, 3}, {5, 3, 3});
    renderer->flipX = true;
    // Flipping mirrors around the pivot and not around the middle: x from 0 to 4 becomes -4 to 0,
    // and the object's x of 1 makes that -3 to 1.
    ExpectBox(renderer->bounds(), {-3, 1, 3}, {1, 3, 3});
}

TEST_F(RenderersTest, LineBoundsCoverItsPointsAndWidth) {
    SceneObject* object = scene().CreateRoot("line");
    object->transform().SetPosition({100, 0, 0});
    auto* line = object->AddComponent<LineRenderer>();
    line->SetPositions({{0, 0, 0}, {4, 2, 0}});
    line->startWidth = 0.5f;
    line->endWidth = 1.0f;
    // The box grows on all three axes by half the larger of the two widths, 1.0 / 2 = 0.5. The
    // points are in world space here, so the object's x of 100 plays no part until useWorldSpace
    // is turned off.
    ExpectBox(line->bounds(), {-0.5f, -0.5f, -0.5f}, {4.5f, 2.5f, 0.5f});
    line->useWorldSpace = false;
    ExpectBox(line->bounds(), {99.5f, -0.5f, -0.5f}, {104.5f, 2.5f, 0.5f});
    // Only indices 0 and 1 exist; setting a position does not extend the line.
    EXPECT_THROW(line->SetPosition(2, {}), ArgumentOutOfRangeError);
}

TEST_F(RenderersTest, TrailAddsPointsAsItMovesAndDropsOldOnes) {
    SceneObject* object = scene().CreateRoot("mower");
    auto* trail = object->AddComponent<TrailRenderer>();
    // 0.1 s is about six frames, so a point outlives the few frames in which the counts are
    // checked.
    trail->time = 0.1f;
    trail->minVertexDistance = 0.5f;
    Frame();
    EXPECT_EQ(trail->positionCount(), 1);
    object->transform().SetPosition({0.2f, 0, 0});
    Frame();
    EXPECT_EQ(trail->positionCount(), 1);  // moved less than minVertexDistance
    object->transform().SetPosition({1, 0, 0});
    Frame();
    ASSERT_EQ(trail->positionCount(), 2);
    // New points go to the end, so the highest index is the latest position.
    EXPECT_TRUE(trail->GetPosition(1).Equals({1, 0, 0}));
    trail->emitting = false;
    // Ten frames are about 0.17 s, longer than the trail's time. With emitting off nothing
    // replaces the points that expire.
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_EQ(trail->positionCount(), 0);
}

class ParticlesTest : public EngineTest {
protected:
    // Returns a system that is active but not playing: one cycle of 1 s, particles that live 0.5
    // s, no steady emission, and a burst of ten at the start. With a parent, the new object
    // becomes its child, which is what the tests of nested systems rely on.
    ParticleSystem* NewSystem(SceneObject* parent = nullptr) {
        // Configured while inactive: enabling a system that plays on awake starts it.
        SceneObject* object = parent ? parent->CreateChild("ps", false) : scene().CreateRoot("ps", false);
        auto* ps = object->AddComponent<ParticleSystem>();
        ps->playOnAwake = false;
        ps->loop = false;
        ps->duration = 1.0f;
        ps->startLifetime = 0.5f;
        ps->rateOverTime = 0.0f;
        ps->bursts = {ParticleBurst{0.0f, 10, 10, 1, 0.01f}};
        object->SetActive(true);
        return ps;
    }
};

TEST_F(ParticlesTest, BurstPlaysOutAndTheSystemStopsAfterItsDuration) {
    ParticleSystem* ps = NewSystem();
    EXPECT_FALSE(ps->isPlaying());
    ps->Play();
    EXPECT_TRUE(ps->isPlaying());
    Frame();
    EXPECT_EQ(ps->particleCount(), 10);
    // About 0.62 s have now passed: more than the 0.5 s lifetime, less than the 1 s duration. The
    // next run brings it to about 1.12 s, past the end of the cycle.
    engine.RunFor(0.6);
    EXPECT_EQ(ps->particleCount(), 0);  // lifetime over
    EXPECT_TRUE(ps->isPlaying());       // the cycle is not
    engine.RunFor(0.5);
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_TRUE(ps->isStopped());
}

TEST_F(ParticlesTest, StopEndsEmissionAndStopAndClearAlsoRemovesParticles) {
    ParticleSystem* ps = NewSystem();
    ps->loop = true;
    ps->rateOverTime = 60.0f;
    ps->Play();
    for (int i = 0; i < 5; ++i) Frame();
    int alive = ps->particleCount();
    // The burst gives ten and the rate of 60 per second adds about one per frame. Five frames are
    // far below the lifetime, so none has died yet.
    EXPECT_GT(alive, 10);
    ps->Stop();
    EXPECT_FALSE(ps->isPlaying());
    // A plain Stop leaves the existing particles to live out their time, and the system counts as
    // alive while it has some.
    EXPECT_TRUE(ps->IsAlive());
    Frame();
    EXPECT_LE(ps->particleCount(), alive);  // none new
    ps->Play();
    Frame();
    ps->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->IsAlive());
}

TEST_F(ParticlesTest, PlayStopAndClearReachChildSystems) {
    ParticleSystem* parent = NewSystem();
    ParticleSystem* child = NewSystem(&parent->sceneObject());
    parent->Play();
    EXPECT_TRUE(child->isPlaying());
    Frame();
    EXPECT_EQ(child->particleCount(), 10);
    // Passing false limits the call to the parent itself; the Stop below passes true and takes the
    // child along.
    parent->Clear(false);
    EXPECT_EQ(child->particleCount(), 10);
    parent->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_FALSE(child->isPlaying());
    EXPECT_EQ(child->particleCount(), 0);
}

TEST_F(ParticlesTest, StartColourAndSizeComeFromTheirRanges) {
    ParticleSystem* ps = NewSystem();
    ps->startColor = MinMaxGradient(Color(1, 0, 0, 1), Color(0, 0, 1, 1));
    ps->startSize = MinMaxCurve(2.0f, 4.0f);
    ps->simulationSpace = ParticleSystemSimulationSpace::World;
    ps->sceneObject().AddComponent<ParticleSystemRenderer>();
    // Emit creates particles at once, although the system was never played.
    ps->Emit(50);
    for (const Particle& p : ps->particles()) {
        EXPECT_EQ(p.startColor.g, 0);
        // The colour lies between red and blue, so what red loses blue gains. The two bytes are
        // rounded separately, so their sum may miss 255 by one.
        EXPECT_NEAR(static_cast<int>(p.startColor.r) + p.startColor.b, 255, 1);
        EXPECT_GE(p.startSize, 2.0f);
        EXPECT_LE(p.startSize, 4.0f);
    }
    Bounds b = ps->GetComponent<ParticleSystemRenderer>()->bounds();
    // Even a single particle of the smallest size, 2, makes the box at least that wide.
    EXPECT_GE(b.Size().x, 2.0f);
}

TEST_F(ParticlesTest, PlayOnAwakeStartsWhenEnabled) {
    SceneObject* object = scene().CreateRoot("fx", false);
    auto* ps = object->AddComponent<ParticleSystem>();
    EXPECT_FALSE(ps->isPlaying());
    object->SetActive(true);
    EXPECT_TRUE(ps->isPlaying());
}

}  // namespace
}  // namespace engine::testing
