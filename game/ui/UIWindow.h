#pragma once
// A full-screen panel of the UI root, open or closed.
#include "engine/object/Component.h"
#include "engine/types/TypeRegistry.h"

namespace lawn {

class UIWindow : public engine::Component {
public:
    static void DescribeType(engine::TypeBuilder<UIWindow>& type);

    bool IsOpen() const { return isOpen; }
    virtual void OpenNow();
    virtual void OpenAnimated();
    virtual void CloseNow();
    virtual void CloseAnimated();

private:
    bool isOpen = false;
};

}  // namespace lawn
