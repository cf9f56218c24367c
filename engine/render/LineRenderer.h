#pragma once
// A polyline through `positions` (world space, or the object's local space without
// useWorldSpace), its width running from startWidth to endWidth (times widthMultiplier) and its
// colour along colorGradient.
#include <utility>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/render/Gradient.h"
#include "engine/render/Renderer.h"

namespace engine {

class LineRenderer : public Renderer {
public:
    bool useWorldSpace = true;
    bool loop = false;
    float startWidth = 1.0f;
    float endWidth = 1.0f;
    float widthMultiplier = 1.0f;
    Gradient colorGradient;

    int positionCount() const { return static_cast<int>(positions_.size()); }
    // Grows with zero vectors or drops the last positions; ArgumentOutOfRangeError below 0.
    void SetPositionCount(int count);
    // ArgumentOutOfRangeError outside 0 .. positionCount - 1.
    Vector3 GetPosition(int index) const;
    void SetPosition(int index, Vector3 position);
    const std::vector<Vector3>& GetPositions() const { return positions_; }
    void SetPositions(std::vector<Vector3> positions) { positions_ = std::move(positions); }
    // In world space whatever useWorldSpace says.
    Vector3 GetWorldPosition(int index) const;

    // The points' box grown by half the widest width.
    Bounds bounds() const override;
    void VisitFields(FieldVisitor& visitor) override;

private:
    std::vector<Vector3> positions_;
};

}  // namespace engine
