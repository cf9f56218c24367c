#pragma once
// Once the move tutorial is done, shows two fingers pinching until the player zooms.
#include <memory>

#include "engine/types/TypeRegistry.h"
#include "game/tutorials/Tutorial.h"

namespace lawn {

class IUIFactory;
class IZoomDetector;

class ZoomTutorial : public Tutorial {
public:
    static void DescribeType(engine::TypeBuilder<ZoomTutorial>& type);

    using Tutorial::Tutorial;
    std::shared_ptr<Tutorial> CreateInstance(const TutorialConfig& config,
                                             TutorialsManager* tutorialsManager) const override;
    engine::Routine Routine() override;

private:
    void Construct(IUIFactory* uiFactory, IZoomDetector* zoomDetector);

    IUIFactory* uiFactory = nullptr;
    IZoomDetector* zoomDetector = nullptr;
};

}  // namespace lawn
