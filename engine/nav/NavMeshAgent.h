#pragma once
// A walker on the navigation mesh. Enabling it places it on the nearest mesh point within
// kPlacementRange of its transform (an agent enabled before any mesh exists is placed when one is
// shown). SetDestination plans once, synchronously (pathPending is never true afterwards, and
// remainingDistance is the new path's length at once); each frame the navigation world then moves
// the agent along the path corners at `speed` units per second of scaled time. Speed is reached
// at once (no acceleration). Once less than kArrivalDistance of the path is left (after a step, or
// at once for a short new path) the agent stands exactly on the path end with remainingDistance 0,
// so the arrival test remainingDistance < 0.05 always comes true, and finds the agent on the end;
// the end of a partial path counts the same. Agents do not avoid each other.
//
// The agent owns its position while it is live and writes it to the transform; when someone else
// moves the transform, the agent takes the new position (snapped to the mesh) and plans again
// to its destination.
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/nav/NavMeshHit.h"
#include "engine/object/Component.h"

namespace engine {

class NavMeshAgent final : public Component {
public:
    // How far from the transform an agent looks for the mesh when it is enabled or warped.
    static constexpr float kPlacementRange = 10.0f;
    // Closer than this to the path end, the agent steps onto it.
    static constexpr float kArrivalDistance = 0.05f;

    float speed = 3.5f;
    // Degrees per second the agent turns towards where it moves, while updateRotation is set.
    float angularSpeed = 120.0f;
    // The agent's size: how far a destination may lie off the mesh (see SetDestination). The
    // clearance from walls is the mesh's own, from its build settings.
    float radius = 0.5f;
    float height = 2.0f;
    // A stopped agent keeps its path but does not move.
    bool isStopped = false;
    bool updateRotation = true;

    // Plans a path to the mesh point nearest to `target` within 2 x radius across and height up
    // or down. False, keeping the current path, when the agent is not live or not on a mesh, the
    // target is not finite or no mesh point is that close.
    bool SetDestination(Vector3 target);
    // Moves the agent to the mesh point nearest to `position` (within kPlacementRange) and drops
    // its path. False, with nothing changed, when there is none or the agent is not live.
    bool Warp(Vector3 position);
    void ResetPath();

    bool isOnNavMesh() const { return onNavMesh_; }
    bool pathPending() const { return false; }
    bool hasPath() const { return next_ < corners_.size(); }
    NavMeshPathStatus pathStatus() const { return status_; }
    // Along the rest of the path; 0 on arrival and before the first path.
    float remainingDistance() const { return remainingDistance_; }
    // The end of the current (or last) path.
    Vector3 destination() const { return destination_; }
    // Movement of the last step per second; zero while stopped, idle or paused.
    Vector3 velocity() const { return velocity_; }
    Vector3 nextPosition() const { return position_; }
    // The corners still ahead, the next one first, ending with the path end.
    std::vector<Vector3> RemainingCorners() const;

    void VisitFields(FieldVisitor& visitor) override;

    // Called by the navigation world once per frame.
    void Step(float deltaTime);
    // Called by the navigation world when meshes come and go.
    void TryPlace();
    void LeaveNavMesh(int instance);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool Place(Vector3 near);
    bool Plan(Vector3 target);
    void SyncFromTransform();
    void WritePosition();
    void UpdateRemainingDistance();
    void FinishIfClose();
    void Turn(Vector3 moved, float deltaTime);

    bool onNavMesh_ = false;
    int instance_ = 0;
    Vector3 position_;
    Vector3 written_;  // the transform position after the agent last wrote it
    Vector3 target_;   // what SetDestination was asked for, kept for re-planning
    Vector3 destination_;
    Vector3 velocity_;
    std::vector<Vector3> corners_;
    std::vector<float> lengthAfter_;  // path length from corner i to the end
    std::size_t next_ = 0;
    float remainingDistance_ = 0.0f;
    NavMeshPathStatus status_ = NavMeshPathStatus::PathInvalid;
};

}  // namespace engine
