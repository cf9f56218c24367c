#pragma once
// How a navigation mesh is voxelised. The defaults suit a person-sized agent on flat city
// ground: radius 0.5, height 2, steps up to 0.4, slopes up to 45 degrees, voxels of 0.2 x 0.1.
// The walkable area keeps the agent radius (rounded up to whole cells) away from every wall and
// blocked footprint, so an agent's centre never comes closer than that to an obstacle.
namespace engine {

class FieldVisitor;

struct NavMeshBuildSettings {
    float agentRadius = 0.5f;
    float agentHeight = 2.0f;
    // The highest step the agent walks up or down.
    float agentClimb = 0.4f;
    // The steepest walkable slope, in degrees.
    float agentSlope = 45.0f;
    // Voxel size across the ground and upwards; smaller cells trace walls closer and cost more.
    float cellSize = 0.2f;
    float cellHeight = 0.1f;
    // Walkable islands smaller than this (square units) are dropped.
    float minRegionArea = 2.0f;

    void VisitFields(FieldVisitor& visitor);
    // ArgumentOutOfRangeError naming the first value that is not usable.
    void Validate() const;
};

}  // namespace engine
