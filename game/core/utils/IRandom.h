#pragma once

namespace lawn {

// Something picked by weight (RandomExtensions::ReturnRandom).
class IRandom {
public:
    virtual ~IRandom() = default;
    virtual float Probability() const = 0;
    virtual void SetProbability(float value) = 0;
};

}  // namespace lawn
