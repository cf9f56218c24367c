#pragma once

namespace lawn {

// Every object that receives services through its `Construct` operation.
class IInjectable {
public:
    virtual ~IInjectable() = default;
};

}  // namespace lawn
