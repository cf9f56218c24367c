/*
 * Runs a hidden panel that Update opens by gesture or key chord and whose buttons drive level
 * states, saves and the frame-rate counter. Start fetches the services and passes them to
 * Construct, which also puts the panel into its closed layout. Open and Close keep isOpen in step
 * with the content object. Each action checks the services it needs, so a menu without them still
 * opens and closes.
 */
#include "game/ui/debug/DebugMenu.h"

#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/log/Log.h"
#include "engine/object/SceneObject.h"
#include "engine/types/FieldVisitor.h"
#include "engine/ui/Button.h"
#include "game/core/currencies/ICurrencyManager.h"
#include "game/core/levels/ILevelsGenerator.h"
#include "game/core/save/SaveLoadManager.h"
#include "game/core/services/ServicesLocator.h"
#include "game/core/states/GameStateMachine.h"
#include "game/core/states/LevelCompletedState.h"
#include "game/core/states/LevelFailedState.h"
#include "game/core/states/LevelLoopState.h"
#include "game/ui/buttons/HyperCasualButton.h"

namespace lawn {

void DebugMenu::DescribeType(engine::TypeBuilder<DebugMenu>& type) {
    // Templates bind their buttons to these strings, so renaming one breaks the panels that use
    // it, even where the method behind it has an empty body.
    type.Base<engine::Component>()
        .Factory()
        .Method("Open", &DebugMenu::Open)
        .Method("Close", &DebugMenu::Close)
        .Method("ChooseNextLevel", &DebugMenu::ChooseNextLevel)
        .Method("RestartLevel", &DebugMenu::RestartLevel)
        .Method("CompleteLevel", &DebugMenu::CompleteLevel)
        .Method("LoseLevel", &DebugMenu::LoseLevel)
        .Method("ClearSaves", &DebugMenu::ClearSaves)
        .Method("ShowFPS", &DebugMenu::ShowFPS)
        .Method("HideFPS", &DebugMenu::HideFPS)
        .Method("AddGold", &DebugMenu::AddGold)
        .Method("ClearGold", &DebugMenu::ClearGold)
        .Method("AddGems", &DebugMenu::AddGems)
        .Method("ClearGems", &DebugMenu::ClearGems);
}

void DebugMenu::VisitFields(engine::FieldVisitor& visitor) {
    visitor.Required("closeButton", closeButton);
    visitor.Required("content", content);
    visitor.Required("clearSavesButton", clearSavesButton);
    visitor.Required("clearSavesDoneButton", clearSavesDoneButton);
    visitor.Required("showFPSButton", showFPSButton);
    visitor.Required("hideFPSButton", hideFPSButton);
    visitor.Required("FPSCounter", FPSCounter);
    visitor.Field("openingCorners", openingCorners);
    visitor.Field("openingKeys", openingKeys);
}

void DebugMenu::Start() {
    ServicesLocator* locator = ServicesLocator::Instance();
    if (!locator) {
        engine::LogError("The debug menu on '" + sceneObject().name + "' finds no services; its level actions do nothing.");
        // Called even with nothing to store, because Construct also hides the content, the done
        // button and the counter.
        Construct(nullptr, nullptr, nullptr, nullptr);
        return;
    }
    Construct(locator->GetService<GameStateMachine>(), locator->GetService<ILevelsGenerator>(),
              locator->GetService<ICurrencyManager>(), locator->GetService<SaveLoadManager>());
}

void DebugMenu::Construct(GameStateMachine* gameStateMachine, ILevelsGenerator* levelsGenerator,
                          ICurrencyManager* currencyManager, SaveLoadManager* saveLoadManager) {
    this->gameStateMachine = gameStateMachine;
    this->levelsGenerator = levelsGenerator;
    this->currencyManager = currencyManager;
    this->saveLoadManager = saveLoadManager;
    // Close() would not do here: it returns early when isOpen is already false, and the content
    // would keep whatever active state its template gave it.
    isOpen = false;
    if (engine::SceneObject* panel = content.Get()) panel->SetActive(false);
    SetShown(clearSavesDoneButton.Get(), false);
    HideFPS();
}

void DebugMenu::OnEnable() {
    // The close button is an engine::Button and raises OnClick; the others are HyperCasualButtons
    // and use OnClickUp. Each Add here needs its matching Remove in OnDisable, or a re-enabled
    // menu would be subscribed twice.
    if (auto* button = closeButton.Get()) button->OnClick.Add(this, &DebugMenu::Close);
    if (auto* button = clearSavesButton.Get()) button->OnClickUp.Add(this, &DebugMenu::ClearSaves);
    if (auto* button = showFPSButton.Get()) button->OnClickUp.Add(this, &DebugMenu::ShowFPS);
    if (auto* button = hideFPSButton.Get()) button->OnClickUp.Add(this, &DebugMenu::HideFPS);
}

void DebugMenu::OnDisable() {
    if (auto* button = closeButton.Get()) button->OnClick.Remove(this, &DebugMenu::Close);
    if (auto* button = clearSavesButton.Get()) button->OnClickUp.Remove(this, &DebugMenu::ClearSaves);
    if (auto* button = showFPSButton.Get()) button->OnClickUp.Remove(this, &DebugMenu::ShowFPS);
    if (auto* button = hideFPSButton.Get()) button->OnClickUp.Remove(this, &DebugMenu::HideFPS);
}

// Three touches that miss the regions do not fall back to the keys.
void DebugMenu::Update() {
    // Any other number of touches, none included, leaves the decision to the keys. Open is called
    // on every frame the input is held and ignores the repeats.
    if (DownTouches().size() == static_cast<std::size_t>(kGestureTouches) ? IsGestureHeld() : IsChordHeld()) Open();
}

std::vector<engine::Vector2> DebugMenu::DownTouches() {
    std::vector<engine::Vector2> touches;
    for (int i = 0; i < engine::Input::touchCount(); ++i) {
        engine::Touch touch = engine::Input::GetTouch(i);
        // A lifted finger is still listed in the frame it ends. Skipping it means that four listed
        // touches, one of them ended, count as three.
        if (touch.phase != engine::TouchPhase::Ended && touch.phase != engine::TouchPhase::Canceled)
            touches.push_back(touch.position);
    }
    return touches;
}

bool DebugMenu::InRegion(ScreenCorner corner, engine::Vector2 point, float width, float height) {
    const float regionWidth = kCornerShare * width;
    const float regionHeight = kCornerShare * height;
    const bool right = corner == ScreenCorner::BottomRight || corner == ScreenCorner::TopRight;
    const bool top = corner == ScreenCorner::TopLeft || corner == ScreenCorner::TopRight;
    // The origin is the bottom left, with y growing upwards. On a 1000 by 2000 screen a region is
    // 150 by 300, so TopRight starts at x 850 and y 1700. The near edges belong to the region and
    // the far ones do not: x = 850 is inside, x = 1000 is outside.
    const float left = right ? width - regionWidth : 0.0f;
    const float bottom = top ? height - regionHeight : 0.0f;
    return point.x >= left && point.x < left + regionWidth && point.y >= bottom && point.y < bottom + regionHeight;
}

bool DebugMenu::IsGestureHeld() const {
    const std::vector<engine::Vector2> touches = DownTouches();
    // With no corners listed the loop below would reject nothing, and any three touches would open
    // the panel.
    if (touches.size() != static_cast<std::size_t>(kGestureTouches) || openingCorners.empty()) return false;
    const auto width = static_cast<float>(engine::Screen::width());
    const auto height = static_cast<float>(engine::Screen::height());
    for (ScreenCorner corner : openingCorners) {
        bool held = false;
        // The regions of different corners do not overlap, so three distinct corners need three
        // separate fingers. A corner listed twice would be met by one.
        for (engine::Vector2 touch : touches) held = held || InRegion(corner, touch, width, height);
        if (!held) return false;
    }
    return true;
}

bool DebugMenu::IsChordHeld() const {
    // An empty chord would otherwise count as held on every frame.
    if (openingKeys.empty()) return false;
    for (engine::KeyCode key : openingKeys)
        if (!engine::Input::GetKey(key)) return false;
    return true;
}

void DebugMenu::Open() {
    if (isOpen) return;
    isOpen = true;
    if (engine::SceneObject* panel = content.Get()) panel->SetActive(true);
}

void DebugMenu::Close() {
    if (!isOpen) return;
    isOpen = false;
    if (engine::SceneObject* panel = content.Get()) panel->SetActive(false);
}

void DebugMenu::ChooseNextLevel() {
    // Both services are checked before either is used, so no level is spawned when the state
    // cannot be entered.
    if (!levelsGenerator || !gameStateMachine) return;
    levelsGenerator->SpawnNextLevel();
    gameStateMachine->Enter<LevelLoopState>();
}

void DebugMenu::RestartLevel() {
    // Enters the same state as ChooseNextLevel but asks the generator for nothing.
    if (gameStateMachine) gameStateMachine->Enter<LevelLoopState>();
}

void DebugMenu::CompleteLevel() {
    if (gameStateMachine) gameStateMachine->Enter<LevelCompletedState>();
}

void DebugMenu::LoseLevel() {
    if (gameStateMachine) gameStateMachine->Enter<LevelFailedState>();
}

void DebugMenu::ClearSaves() {
    // Returning here leaves the buttons as they are, so the done button appears only after the
    // clear call was made.
    if (!saveLoadManager) return;
    saveLoadManager->ClearAllSaves();
    // Nothing in this class shows the clear button again, so it stays hidden once used.
    SetShown(clearSavesButton.Get(), false);
    SetShown(clearSavesDoneButton.Get(), true);
}

void DebugMenu::ShowFPS() { SetFPSShown(true); }
void DebugMenu::HideFPS() { SetFPSShown(false); }

void DebugMenu::SetFPSShown(bool shown) {
    // The two buttons are kept opposite, so only the one that changes the current state is on
    // show.
    SetShown(showFPSButton.Get(), !shown);
    SetShown(hideFPSButton.Get(), shown);
    if (engine::SceneObject* counter = FPSCounter.Get()) counter->SetActive(shown);
}

void DebugMenu::SetShown(HyperCasualButton* button, bool shown) {
    // Callers pass Get() straight in, so a null button has to be accepted here.
    if (button) button->sceneObject().SetActive(shown);
}

}  // namespace lawn
