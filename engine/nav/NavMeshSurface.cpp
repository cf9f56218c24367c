/*
 * Gathers the geometry of enabled sources and has it built into a mesh. The mesh is kept in data_,
 * which outlives disabling. OnEnable adds it to the navigation world, and OnDisable takes it out
 * through instance_, the handle of that addition.
 */
#include "engine/nav/NavMeshSurface.h"

#include "engine/nav/NavMeshData.h"
#include "engine/nav/NavMeshSource.h"
#include "engine/object/SceneObject.h"
#include "engine/scene/Scene.h"
#include "engine/types/FieldVisitor.h"

namespace engine {
namespace {

void Collect(const SceneObject& root, std::vector<NavMeshBuildSource>& sources) {
    for (NavMeshSource* source : root.GetComponentsInChildren<NavMeshSource>())
        if (source->enabled()) sources.push_back(source->BuildSource());
}

}  // namespace

void NavMeshSurface::BuildNavMesh() {
    data_ = NavMeshBuilder::Build(CollectSources(), settings);
    // A surface that is not showing a mesh only stores the new one; the next OnEnable adds it.
    if (!instance_.valid()) return;
    // Show the new mesh before taking the old one away, so agents move straight onto it.
    NavMeshDataInstance old = instance_;
    instance_ = NavMesh::AddNavMeshData(data_);
    NavMesh::RemoveNavMeshData(old);
}

std::vector<NavMeshBuildSource> NavMeshSurface::CollectSources() const {
    std::vector<NavMeshBuildSource> sources;
    // Without a scene there are no roots to walk, so All falls back to the surface's own
    // hierarchy.
    if (collectObjects == NavMeshCollectObjects::Children || !sceneObject().scene()) {
        Collect(sceneObject(), sources);
        return sources;
    }
    for (SceneObject* root : sceneObject().scene()->Roots()) Collect(*root, sources);
    return sources;
}

void NavMeshSurface::VisitFields(FieldVisitor& visitor) {
    visitor.Field("settings", settings);
    visitor.Field("collectObjects", collectObjects);
}

void NavMeshSurface::OnEnable() {
    // A mesh from an earlier build is shown again as it is; source changes made meanwhile need
    // BuildNavMesh.
    if (!data_) data_ = NavMeshBuilder::Build(CollectSources(), settings);
    instance_ = NavMesh::AddNavMeshData(data_);
}

void NavMeshSurface::OnDisable() { NavMesh::RemoveNavMeshData(instance_); }

}  // namespace engine
