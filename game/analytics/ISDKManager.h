#pragma once
#include <functional>

#include "game/core/services/IService.h"

namespace lawn {

// The publisher's game SDK as the start-up sees it.
class ISDKManager : public IService {
public:
    virtual bool IsReady() const = 0;
    virtual void Initialize(std::function<void()> onInitialized) = 0;
};

}  // namespace lawn
