#pragma once
// A finger dragging along a path laid out in the template, with a trail behind it and a hint text.
#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/types/TypeRegistry.h"
#include "game/tutorials/views/TutorialView.h"

namespace engine {
class Label;
class TrailRenderer;
class Transform;
}  // namespace engine

namespace lawn {

class TutorialViewMove : public TutorialView {
public:
    static void DescribeType(engine::TypeBuilder<TutorialViewMove>& type);
    void VisitFields(engine::FieldVisitor& visitor) override;

    void SetText(const std::string& value);
    void Play() override;
    void Stop() override;

    const std::vector<engine::Vector3>& Path() const { return path; }

    std::vector<engine::Transform*> points;
    engine::TrailRenderer* trail = nullptr;
    engine::Label* text = nullptr;

protected:
    void Initialize() override;

private:
    std::vector<engine::Vector3> path;
};

}  // namespace lawn
