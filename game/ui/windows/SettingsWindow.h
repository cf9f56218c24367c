#pragma once
// The settings window: sound and vibration switches. Game time stands still exactly while it is
// open. It never closes itself: its close button leads to the HUD opening, which closes it.
#include "engine/events/Event.h"
#include "engine/types/TypeRegistry.h"
#include "game/core/services/IInjectable.h"
#include "game/ui/UIWindow.h"

namespace lawn {

class HyperCasualButton;
class IVibrationController;
class ISoundManager;
class ITimeController;
class Toggle;

class SettingsWindow : public UIWindow, public IInjectable {
public:
    static void DescribeType(engine::TypeBuilder<SettingsWindow>& type);
    void VisitFields(engine::FieldVisitor& visitor) override;

    // The animated switches; nothing calls these.
    void DisplaySoundsOn();
    void DisplaySoundsOff();
    void DisplayVibroOn();
    void DisplayVibroOff();

    engine::Event<> OnCloseButtonClicked;

    HyperCasualButton* closeButton = nullptr;
    Toggle* soundsButton = nullptr;
    Toggle* vibroButton = nullptr;

protected:
    void Open() override;
    void Close() override;
    void SignEvents() override;
    void RemoveEvents() override;

private:
    void Construct(IVibrationController* vibrationController, ISoundManager* soundManager,
                   ITimeController* timeController);

    void OnCloseClicked();
    void OnVibroClicked();
    void OnSoundsClicked();
    void ShowVibroNow();
    void ShowSoundsNow();

    IVibrationController* vibrationController = nullptr;
    ISoundManager* soundManager = nullptr;
    ITimeController* timeController = nullptr;
};

}  // namespace lawn
