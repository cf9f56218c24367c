#pragma once
// A trail behind a moving object: while `emitting`, each LateUpdate adds the object's position
// as a new point once it has moved at least minVertexDistance from the last one; a point fades
// out of the trail `time` seconds (scaled game time) after it was added. Width runs from
// startWidth at the head to endWidth at the tail, colour along colorGradient (0 at the head).
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/render/Gradient.h"
#include "engine/render/Renderer.h"

namespace engine {

class TrailRenderer : public Renderer {
public:
    float time = 5.0f;
    float startWidth = 1.0f;
    float endWidth = 0.0f;
    float widthMultiplier = 1.0f;
    float minVertexDistance = 0.1f;
    bool emitting = true;
    Gradient colorGradient;

    // Oldest first.
    int positionCount() const { return static_cast<int>(points_.size()); }
    Vector3 GetPosition(int index) const;  // ArgumentOutOfRangeError outside the points
    std::vector<Vector3> GetPositions() const;
    // Adds a point now, whatever the distance to the last one.
    void AddPosition(Vector3 position);
    void Clear() { points_.clear(); }

    Bounds bounds() const override;
    void VisitFields(FieldVisitor& visitor) override;

protected:
    void LateUpdate() override;

private:
    struct Point {
        Vector3 position;
        double born;
    };
    double Now() const;

    std::vector<Point> points_;
};

}  // namespace engine
