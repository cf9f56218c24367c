#pragma once
// Hands out the config assets loaded by the label "configs", one per config class.
#include <functional>
#include <string>
#include <typeindex>

#include "engine/core/Errors.h"
#include "engine/routine/Task.h"
#include "game/core/configs/IConfig.h"
#include "game/core/services/IService.h"

namespace lawn {

class IConfigsProvider : public IService {
public:
    virtual void LoadConfigs(std::function<void()> onComplete) = 0;

    // The config stored under exactly the class TConfig; KeyNotFoundError when none was loaded.
    template <class TConfig>
    TConfig* GetConfig() const {
        auto* typed = dynamic_cast<TConfig*>(GetConfig(typeid(TConfig)));
        if (!typed) throw engine::InvalidCastError("config is not of the requested class");
        return typed;
    }
    // KeyNotFoundError when no config of exactly that class was loaded.
    virtual IConfig* GetConfig(std::type_index configType) const = 0;

    virtual engine::Task<void> LoadConfigs() = 0;
    // Blocking: every config is loaded when this returns.
    virtual void LoadConfigsNow() = 0;
};

}  // namespace lawn
