#pragma once
// A finger swiping from the first point of its path to the last and snapping back.
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/types/TypeRegistry.h"
#include "game/tutorials/views/TutorialView.h"

namespace engine {
class Transform;
}

namespace lawn {

class TutorialViewCut : public TutorialView {
public:
    static void DescribeType(engine::TypeBuilder<TutorialViewCut>& type);
    void VisitFields(engine::FieldVisitor& visitor) override;

    void Play() override;
    void Stop() override;

    std::vector<engine::Transform*> points;

protected:
    void Initialize() override;

private:
    std::vector<engine::Vector3> path;
};

}  // namespace lawn
