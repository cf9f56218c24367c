#pragma once
// A finger that moves along the path its points make: what the swipe and the slide hints share.
// The path is taken in this view's own space when the view initialises.
#include <vector>

#include "engine/math/Vector3.h"
#include "game/tutorials/views/TutorialView.h"

namespace engine {
class Sequence;
class Transform;
}  // namespace engine

namespace lawn {

class TutorialViewPath : public TutorialView {
public:
    void VisitFields(engine::FieldVisitor& visitor) override;

    // The finger starts on the first point and loops between the first and the last.
    void Play() override;
    void Stop() override;

    std::vector<engine::Transform*> points;

protected:
    void Initialize() override;
    // The legs of one loop, from `first` to `last`, appended to the looping sequence.
    virtual void AppendLoop(engine::Sequence& sequence, engine::Vector3 first, engine::Vector3 last) = 0;

private:
    std::vector<engine::Vector3> path;
};

}  // namespace lawn
