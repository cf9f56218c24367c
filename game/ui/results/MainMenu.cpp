/*
 * Turns clicks on two buttons into the menu's own events and writes the level text. SignEvents
 * attaches the handlers and RemoveEvents detaches them, skipping buttons that are not set. Each
 * handler also detaches itself after passing the click on, so it stays quiet until SignEvents runs
 * again.
 */
#include "game/ui/results/MainMenu.h"

#include "engine/text/Format.h"
#include "engine/types/FieldVisitor.h"
#include "engine/ui/Label.h"
#include "game/ui/buttons/HyperCasualButton.h"

namespace lawn {

void MainMenu::DescribeType(engine::TypeBuilder<MainMenu>& type) { type.Base<UIWindow>().Factory(); }

void MainMenu::VisitFields(engine::FieldVisitor& visitor) {
    UIWindow::VisitFields(visitor);
    visitor.Field("tapToPlayButton", tapToPlayButton);
    visitor.Field("settingsButton", settingsButton);
    visitor.Field("levelText", levelText);
}

void MainMenu::SetLevel(int level) {
    if (levelText) levelText->SetText(engine::Format("LEVEL {0}", level));
}

void MainMenu::SignEvents() {
    if (tapToPlayButton) tapToPlayButton->OnClickDown.Add(this, &MainMenu::OnTapToPlayClicked);
    if (settingsButton) settingsButton->OnClickUp.Add(this, &MainMenu::OnSettingsClicked);
}

void MainMenu::RemoveEvents() {
    if (tapToPlayButton) tapToPlayButton->OnClickDown.Remove(this, &MainMenu::OnTapToPlayClicked);
    if (settingsButton) settingsButton->OnClickUp.Remove(this, &MainMenu::OnSettingsClicked);
}

void MainMenu::OnTapToPlayClicked() {
    OnTapToPlayButtonClicked.Invoke();
    // The button needs no null check, since this handler is reached through the button's event.
    tapToPlayButton->OnClickDown.Remove(this, &MainMenu::OnTapToPlayClicked);
}

void MainMenu::OnSettingsClicked() {
    OnSettingsButtonClicked.Invoke();
    settingsButton->OnClickUp.Remove(this, &MainMenu::OnSettingsClicked);
}

}  // namespace lawn
