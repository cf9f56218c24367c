#pragma once
// The navigation state of one engine: the meshes shown to agents (in the order they were added)
// and the live agents (in the order they were enabled). It steps the agents once per frame, in
// frame phase 3 after the components' Update, by the frame's scaled deltaTime, so a destination
// set in Update (or by a routine in the frame before) starts moving in the same step, and
// LateUpdate sees where the agents are now. A paused game (time scale 0) moves nothing.
#include <memory>
#include <optional>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"

namespace engine {

class Engine;
class NavMeshAgent;
class NavMeshData;

class NavMeshWorld {
public:
    NavMeshWorld() = default;
    ~NavMeshWorld();
    NavMeshWorld(const NavMeshWorld&) = delete;
    NavMeshWorld& operator=(const NavMeshWorld&) = delete;

    // The engine's world, created on first use; it lives as long as the engine.
    static NavMeshWorld& ForEngine(Engine& engine);
    // The running engine's world, or null when there is none yet.
    static NavMeshWorld* Current();

    // Shows a mesh to the agents; returns its instance id (> 0). Agents that are live but not yet
    // on a mesh try to place themselves again.
    int AddData(std::shared_ptr<const NavMeshData> data);
    // Takes a mesh away; agents standing on it leave it (their paths end). Unknown ids are ignored.
    void RemoveData(int instance);
    // The mesh of an instance id, or null.
    const NavMeshData* FindData(int instance) const;
    bool HasData() const { return !meshes_.empty(); }

    struct Placement {
        int instance = 0;
        Vector3 position;
        float distance = 0.0f;
    };
    // The nearest point over every mesh within maxDistance; the earlier mesh wins a tie.
    std::optional<Placement> Nearest(Vector3 point, float maxDistance) const;

    void AddAgent(NavMeshAgent& agent);
    void RemoveAgent(NavMeshAgent& agent);
    void Step(float deltaTime);

private:
    struct Mesh {
        int instance;
        std::shared_ptr<const NavMeshData> data;
    };

    std::vector<Mesh> meshes_;
    std::vector<Ref<NavMeshAgent>> agents_;
    int nextInstance_ = 1;
};

}  // namespace engine
