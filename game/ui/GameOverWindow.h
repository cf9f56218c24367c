#pragma once
// The level-failed window with its Next button; one opening raises at most one Next event.
#include "engine/events/Event.h"
#include "engine/types/TypeRegistry.h"
#include "game/ui/UIWindow.h"

namespace lawn {

class HyperCasualButton;

class GameOverWindow : public UIWindow {
public:
    static void DescribeType(engine::TypeBuilder<GameOverWindow>& type);
    void VisitFields(engine::FieldVisitor& visitor) override;

    engine::Event<>& OnNextButtonClicked() { return onNextButtonClicked; }

    HyperCasualButton* nextButton = nullptr;

protected:
    void SignEvents() override;
    void RemoveEvents() override;

private:
    void OnNextClicked();

    engine::Event<> onNextButtonClicked;
};

}  // namespace lawn
