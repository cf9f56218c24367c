/*
 * Keeps the shown meshes and the live agents and passes events between them: adding a mesh prompts
 * agents to place themselves, removing one makes them leave it, and a frame hook steps them. One
 * world at a time is bound to an engine through two file-level pointers. Loops that call into
 * agents run over a copy of agents_, because an agent may add or remove itself, or be destroyed,
 * during the call.
 */
#include "engine/nav/NavMeshWorld.h"

#include <algorithm>
#include <string>

#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshData.h"
#include "engine/object/SceneObject.h"
#include "engine/scene/Engine.h"

namespace engine {
namespace {

// The engine registry of worlds: the one bound to the running engine.
NavMeshWorld* engineWorld = nullptr;
const Engine* engineOfWorld = nullptr;

}  // namespace

NavMeshWorld::~NavMeshWorld() {
    // Only the bound world clears the binding; if another engine's world has replaced it, that one
    // must stay reachable.
    if (engineWorld == this) {
        engineWorld = nullptr;
        engineOfWorld = nullptr;
    }
}

NavMeshWorld& NavMeshWorld::ForEngine(Engine& engine) {
    if (engineWorld && engineOfWorld == &engine) return *engineWorld;
    // The frame hook owns the world, so it goes when the engine drops its hooks.
    auto world = std::make_shared<NavMeshWorld>();
    engineWorld = world.get();
    engineOfWorld = &engine;
    Engine* owner = &engine;
    engine.AddFrameHook(FramePhase::Update, [world, owner] { world->Step(owner->time().deltaTime()); });
    return *engineWorld;
}

NavMeshWorld* NavMeshWorld::Current() {
    Engine* engine = Engine::TryCurrent();
    if (!engine || engineOfWorld != engine) return nullptr;
    return engineWorld;
}

int NavMeshWorld::AddData(std::shared_ptr<const NavMeshData> data) {
    int instance = nextInstance_++;
    meshes_.push_back({instance, std::move(data)});
    std::vector<Ref<NavMeshAgent>> snapshot = agents_;
    for (auto& ref : snapshot)
        if (NavMeshAgent* agent = ref.Get()) agent->TryPlace();
    return instance;
}

void NavMeshWorld::RemoveData(int instance) {
    auto found = std::find_if(meshes_.begin(), meshes_.end(), [instance](const Mesh& m) { return m.instance == instance; });
    if (found == meshes_.end()) return;
    // Agents may still read the mesh while they leave it.
    std::shared_ptr<const NavMeshData> keep = found->data;
    // Erased before the agents are told, so a search through Nearest while they leave cannot
    // return this mesh.
    meshes_.erase(found);
    std::vector<Ref<NavMeshAgent>> snapshot = agents_;
    for (auto& ref : snapshot)
        if (NavMeshAgent* agent = ref.Get()) agent->LeaveNavMesh(instance);
}

const NavMeshData* NavMeshWorld::FindData(int instance) const {
    for (const Mesh& mesh : meshes_)
        if (mesh.instance == instance) return mesh.data.get();
    return nullptr;
}

std::optional<NavMeshWorld::Placement> NavMeshWorld::Nearest(Vector3 point, float maxDistance) const {
    std::optional<Placement> best;
    for (const Mesh& mesh : meshes_) {
        NavMeshHit hit;
        if (!mesh.data->SamplePosition(point, maxDistance, hit)) continue;
        // With distances 2, 1 and 1 the second mesh is kept, as an equal distance does not replace
        // it.
        if (!best || hit.distance < best->distance) best = Placement{mesh.instance, hit.position, hit.distance};
    }
    return best;
}

void NavMeshWorld::AddAgent(NavMeshAgent& agent) {
    // Taking the agent out first keeps it to one entry and moves a re-added agent to the end of
    // the step order.
    RemoveAgent(agent);
    agents_.emplace_back(&agent);
}

void NavMeshWorld::RemoveAgent(NavMeshAgent& agent) {
    agents_.erase(std::remove_if(agents_.begin(), agents_.end(),
                                 [&agent](const Ref<NavMeshAgent>& ref) { return !ref || ref.Get() == &agent; }),
                  agents_.end());
}

void NavMeshWorld::Step(float deltaTime) {
    std::vector<Ref<NavMeshAgent>> snapshot = agents_;
    for (auto& ref : snapshot) {
        NavMeshAgent* agent = ref.Get();
        // Checked at each agent's own turn, since an earlier agent's step may have disabled or
        // destroyed this one.
        if (!agent || !agent->isActiveAndEnabled()) continue;
        InvokeLogged("NavMeshAgent step", agent->sceneObject().name, [agent, deltaTime] { agent->Step(deltaTime); });
    }
}

}  // namespace engine
