#pragma once
// A finger sliding from the first point of its path to the last and back.
#include "engine/types/TypeRegistry.h"
#include "game/tutorials/views/TutorialViewPath.h"

namespace lawn {

class TutorialViewSlideHorizontal : public TutorialViewPath {
public:
    static void DescribeType(engine::TypeBuilder<TutorialViewSlideHorizontal>& type);

protected:
    void AppendLoop(engine::Sequence& sequence, engine::Vector3 first, engine::Vector3 last) override;
};

}  // namespace lawn
