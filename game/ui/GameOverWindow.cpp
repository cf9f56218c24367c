/*
 * Ties the Next button's click to the window's own event. SignEvents subscribes as the window
 * opens and RemoveEvents unsubscribes as it closes, so a closed window doesn't react.
 */
#include "game/ui/GameOverWindow.h"

#include "engine/types/FieldVisitor.h"
#include "game/ui/buttons/HyperCasualButton.h"

namespace lawn {

void GameOverWindow::DescribeType(engine::TypeBuilder<GameOverWindow>& type) { type.Base<UIWindow>().Factory(); }

void GameOverWindow::VisitFields(engine::FieldVisitor& visitor) {
    UIWindow::VisitFields(visitor);
    visitor.Required("nextButton", nextButton);
}

void GameOverWindow::SignEvents() {
    if (nextButton) nextButton->OnClickUp.Add(this, &GameOverWindow::OnNextClicked);
}

void GameOverWindow::RemoveEvents() {
    if (nextButton) nextButton->OnClickUp.Remove(this, &GameOverWindow::OnNextClicked);
}

void GameOverWindow::OnNextClicked() {
    onNextButtonClicked.Invoke();
    // Unsubscribes after the first click, so further clicks raise nothing until SignEvents runs
    // again.
    nextButton->OnClickUp.Remove(this, &GameOverWindow::OnNextClicked);
}

}  // namespace lawn
