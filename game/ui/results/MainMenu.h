#pragma once
// A start menu: play reacts to the press, settings to the release; each fires once an opening.
#include "engine/events/Event.h"
#include "engine/types/TypeRegistry.h"
#include "game/ui/UIWindow.h"

namespace engine {
class Label;
}

namespace lawn {

class HyperCasualButton;

class MainMenu : public UIWindow {
public:
    static void DescribeType(engine::TypeBuilder<MainMenu>& type);
    void VisitFields(engine::FieldVisitor& visitor) override;

    void SetLevel(int level);

    engine::Event<> OnTapToPlayButtonClicked;
    engine::Event<> OnSettingsButtonClicked;

    HyperCasualButton* tapToPlayButton = nullptr;
    HyperCasualButton* settingsButton = nullptr;
    engine::Label* levelText = nullptr;

protected:
    void SignEvents() override;
    void RemoveEvents() override;

private:
    void OnTapToPlayClicked();
    void OnSettingsClicked();
};

}  // namespace lawn
