#pragma once
// A standard button of the settings window that also carries an icon for its owner to swap.
#include "game/ui/buttons/HyperCasualButton.h"

namespace engine {
class Image;
}  // namespace engine

namespace lawn {

class SettingsCasualButton : public HyperCasualButton {
public:
    static void DescribeType(engine::TypeBuilder<SettingsCasualButton>& type);
    void VisitFields(engine::FieldVisitor& visitor) override;

    engine::Image* IconField = nullptr;
};

}  // namespace lawn
