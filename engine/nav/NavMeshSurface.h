#pragma once
// Builds a navigation mesh from the NavMeshSource components of its scene (or of its own
// hierarchy) and shows it to the agents while it is live. The first enable builds; BuildNavMesh
// rebuilds from the sources as they stand, and on a live surface the new mesh takes over at once
// (agents move onto it where they stand and plan again to their destinations). Only enabled
// sources on active objects count.
#include <memory>
#include <vector>

#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshBuildSettings.h"
#include "engine/nav/NavMeshBuilder.h"
#include "engine/object/Component.h"

namespace engine {

class NavMeshData;

enum class NavMeshCollectObjects { All = 0, Children = 1 };

class NavMeshSurface final : public Component {
public:
    NavMeshBuildSettings settings;
    NavMeshCollectObjects collectObjects = NavMeshCollectObjects::All;

    // Throws what NavMeshBuilder::Build throws; the previous mesh then stays.
    void BuildNavMesh();
    std::shared_ptr<const NavMeshData> navMeshData() const { return data_; }
    // The sources' geometry in world space, in hierarchy order.
    std::vector<NavMeshBuildSource> CollectSources() const;

    void VisitFields(FieldVisitor& visitor) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::shared_ptr<const NavMeshData> data_;
    NavMeshDataInstance instance_;
};

}  // namespace engine
