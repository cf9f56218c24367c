#pragma once

namespace lawn {

// Every config asset class (and a few entry classes). The configs provider keeps only assets that
// implement it.
class IConfig {
public:
    virtual ~IConfig() = default;
};

}  // namespace lawn
