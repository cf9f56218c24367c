/*
 * Lets a config report its own key, of type TId, with virtual inheritance keeping a single IConfig
 * base.
 */
#pragma once
#include "game/core/configs/IConfig.h"

namespace lawn {

template <class TId>
class IConfigWithId : public virtual IConfig {
public:
    virtual TId Id() const = 0;
};

}  // namespace lawn
