#pragma once
// Walkable test ground: a 20 x 20 plane of unit quads at y = 0 with a 4 x 4 hole in the middle
// (x and z in [8, 12)), and a separate 10 x 20 island at x in [30, 40] that no path reaches.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/log/Log.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshBuilder.h"
#include "engine/nav/NavMeshData.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"

namespace engine::testing {

// Quads of one unit from (x0, z0) to (x1, z1), facing up, skipping those inside the hole.
inline NavMeshBuildSource Ground(int x0, int z0, int x1, int z1, bool hole) {
    NavMeshBuildSource source;
    for (int x = x0; x < x1; ++x)
        for (int z = z0; z < z1; ++z) {
            if (hole && x >= 8 && x < 12 && z >= 8 && z < 12) continue;
            int base = static_cast<int>(source.vertices.size());
            float fx = static_cast<float>(x), fz = static_cast<float>(z);
            source.vertices.insert(source.vertices.end(),
                                   {{fx, 0, fz}, {fx + 1, 0, fz}, {fx, 0, fz + 1}, {fx + 1, 0, fz + 1}});
            for (int i : {0, 2, 3, 0, 3, 1}) source.indices.push_back(base + i);
        }
    return source;
}

inline std::shared_ptr<NavMeshData> PlaneWithHoleAndIsland() {
    return NavMeshBuilder::Build({Ground(0, 0, 20, 20, true), Ground(30, 0, 40, 20, false)});
}

// True when a straight segment crosses the hole (sampled every 0.05 units).
inline bool CrossesHole(Vector3 a, Vector3 b) {
    for (int i = 0; i <= 400; ++i) {
        Vector3 p = Vector3::LerpUnclamped(a, b, static_cast<float>(i) / 400.0f);
        if (p.x > 8.0f && p.x < 12.0f && p.z > 8.0f && p.z < 12.0f) return true;
    }
    return false;
}

class NavFixture : public ::testing::Test {
protected:
    static std::shared_ptr<NavMeshData> Mesh() {
        static std::shared_ptr<NavMeshData> mesh = PlaneWithHoleAndIsland();
        return mesh;
    }

    NavMeshAgent* Spawn(const char* name, Vector3 position, float speed = 2.0f) {
        SceneObject* object = scene.CreateRoot(name, false);
        object->transform().SetPosition(position);
        auto* agent = object->AddComponent<NavMeshAgent>();
        agent->speed = speed;
        object->SetActive(true);
        return agent;
    }

    // Frames of 1/60 s until the agent reports arrival as the game tests it; -1 after maxFrames.
    int RunUntilArrived(const NavMeshAgent& agent, int maxFrames = 3000) {
        for (int frame = 1; frame <= maxFrames; ++frame) {
            engine.Frame(1.0 / 60.0);
            if (!agent.pathPending() && agent.remainingDistance() < 0.05f) return frame;
        }
        return -1;
    }

    Engine engine;
    LogCapture log;
    Scene& scene = engine.sceneManager().LoadScene("nav");
    NavMeshDataInstance instance = NavMesh::AddNavMeshData(Mesh());
};

}  // namespace engine::testing
