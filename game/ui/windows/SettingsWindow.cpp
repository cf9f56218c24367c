/*
 * Connects two switches to the sound and vibration controllers and pauses game time between
 * opening and closing. The controllers hold the settings: a click toggles the controller first,
 * then the switch is redrawn from what the controller reports. The close button raises an event
 * and leaves the window open.
 */
#include "game/ui/windows/SettingsWindow.h"

#include "engine/types/FieldVisitor.h"
#include "game/core/services/Injection.h"
#include "game/core/sound/ISoundManager.h"
#include "game/core/time/ITimeController.h"
#include "game/core/vibration/IVibrationController.h"
#include "game/ui/buttons/HyperCasualButton.h"
#include "game/ui/buttons/Toggle.h"

namespace lawn {

void SettingsWindow::DescribeType(engine::TypeBuilder<SettingsWindow>& type) {
    type.Base<UIWindow>().Factory();
    DescribeConstruct(type, &SettingsWindow::Construct);
}

void SettingsWindow::VisitFields(engine::FieldVisitor& visitor) {
    UIWindow::VisitFields(visitor);
    visitor.Required("closeButton", closeButton);
    visitor.Required("soundsButton", soundsButton);
    visitor.Required("vibroButton", vibroButton);
}

// Has to run before the window first opens or closes, since both go straight to the time
// controller.
void SettingsWindow::Construct(IVibrationController* vibrationController, ISoundManager* soundManager,
                               ITimeController* timeController) {
    this->vibrationController = vibrationController;
    this->soundManager = soundManager;
    this->timeController = timeController;
}

// The switches are shown as saved, without animation, every time the window opens.
void SettingsWindow::Open() {
    // Reads both settings again, so a change made elsewhere while the window was closed shows up
    // here.
    ShowVibroNow();
    ShowSoundsNow();
    timeController->PauseTime();
}

// Runs on every close, the one before the first frame included, so time never stays paused.
void SettingsWindow::Close() { timeController->PlayNormalTime(); }

void SettingsWindow::SignEvents() {
    if (closeButton) closeButton->OnClickUp.Add(this, &SettingsWindow::OnCloseClicked);
    if (vibroButton) vibroButton->OnClickUp.Add(this, &SettingsWindow::OnVibroClicked);
    if (soundsButton) soundsButton->OnClickUp.Add(this, &SettingsWindow::OnSoundsClicked);
}

// Pairs with SignEvents handler by handler; one added there needs its removal here.
void SettingsWindow::RemoveEvents() {
    if (closeButton) closeButton->OnClickUp.Remove(this, &SettingsWindow::OnCloseClicked);
    if (vibroButton) vibroButton->OnClickUp.Remove(this, &SettingsWindow::OnVibroClicked);
    if (soundsButton) soundsButton->OnClickUp.Remove(this, &SettingsWindow::OnSoundsClicked);
}

// The window stays open: it closes when the HUD opens in answer to the same click.
void SettingsWindow::OnCloseClicked() {
    // After the event the handler takes itself off, so a second click on the button does not raise
    // the event again until SignEvents has added the handler back.
    OnCloseButtonClicked.Invoke();
    closeButton->OnClickUp.Remove(this, &SettingsWindow::OnCloseClicked);
}

void SettingsWindow::OnVibroClicked() {
    // The toggle must come before the redraw, or the switch would show the state from before the
    // click.
    vibrationController->ToggleVibro();
    ShowVibroNow();
}

void SettingsWindow::OnSoundsClicked() {
    soundManager->ToggleSounds();
    ShowSoundsNow();
}

void SettingsWindow::ShowVibroNow() {
    // A window without this switch still opens and pauses time.
    if (!vibroButton) return;
    if (vibrationController->IsVibroEnabled())
        vibroButton->ToggleOnNow();
    else
        vibroButton->ToggleOffNow();
}

void SettingsWindow::ShowSoundsNow() {
    if (!soundsButton) return;
    if (soundManager->IsSoundEnabled())
        soundsButton->ToggleOnNow();
    else
        soundsButton->ToggleOffNow();
}

void SettingsWindow::DisplaySoundsOn() { soundsButton->ToggleOn(); }
void SettingsWindow::DisplaySoundsOff() { soundsButton->ToggleOff(); }
void SettingsWindow::DisplayVibroOn() { vibroButton->ToggleOn(); }
void SettingsWindow::DisplayVibroOff() { vibroButton->ToggleOff(); }

}  // namespace lawn
