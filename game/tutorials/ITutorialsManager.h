#pragma once
#include "game/core/services/IInjectable.h"
#include "game/core/services/IService.h"
#include "game/tutorials/TutorialId.h"

namespace lawn {

class ITutorialsManager : public IService {
public:
    virtual void StartTutorial(TutorialId id) = 0;
    virtual void StopTutorial(TutorialId id) = 0;
    // Called each time the play state is entered: every uncompleted tutorial starts anew.
    virtual void TryStartAllUncompletedTutorials() = 0;
};

}  // namespace lawn
