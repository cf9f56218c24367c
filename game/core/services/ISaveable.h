#pragma once

namespace lawn {

// A service that keeps state between runs: loaded at start-up, saved when the app loses focus.
class ISaveable {
public:
    virtual ~ISaveable() = default;
    virtual void Load() = 0;
    virtual void Save() = 0;
};

}  // namespace lawn
