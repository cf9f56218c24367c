#pragma once
#include "game/core/services/IService.h"

namespace lawn {

class ILoadingCurtainManager : public IService {
public:
    // Full opacity at once.
    virtual void Show() = 0;
    // Fades out.
    virtual void Hide() = 0;
};

}  // namespace lawn
