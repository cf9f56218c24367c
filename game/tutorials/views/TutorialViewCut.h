#pragma once
// A finger swiping from the first point of its path to the last and snapping back.
#include "engine/types/TypeRegistry.h"
#include "game/tutorials/views/TutorialViewPath.h"

namespace lawn {

class TutorialViewCut : public TutorialViewPath {
public:
    static void DescribeType(engine::TypeBuilder<TutorialViewCut>& type);

protected:
    void AppendLoop(engine::Sequence& sequence, engine::Vector3 first, engine::Vector3 last) override;
};

}  // namespace lawn
