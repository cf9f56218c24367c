#include "app/runner/AutoPlayer.h"

#include <algorithm>
#include <cstdio>

#include "app/runner/ScreenLook.h"
#include "engine/input/Screen.h"
#include "engine/log/Log.h"
#include "engine/object/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/city/buildings/CharacterBoxTransformer.h"
#include "game/city/buildings/UpgradeableBuilding.h"
#include "game/city/buildings/UpgradeableBuildingPopup.h"
#include "game/city/buildings/UpgradeableBuildingRedIndicatorUpdater.h"
#include "game/city/mowers/LawnMower.h"
#include "game/progression/boosters/SpeedUpBooster.h"
#include "game/progression/globalupgrades/GlobalUpgradesPopup.h"
#include "game/tutorials/views/TutorialViewMask.h"
#include "game/tutorials/views/TutorialViewMove.h"
#include "game/tutorials/views/TutorialViewTap.h"
#include "game/tutorials/views/TutorialViewZoom.h"
#include "game/ui/HUD.h"
#include "game/ui/hud/RedIndicatorGlobalUpgradesUpdater.h"
#include "game/ui/IntroSceneUI.h"
#include "game/ui/buttons/HyperCasualButton.h"
#include "game/ui/buttons/HyperCasualButtonCoolingTimer.h"
#include "game/ui/buttons/HyperCasualButtonPrice.h"
#include "game/ui/popups/AreaClearedPopup.h"
#include "game/ui/popups/TextBubblePopup.h"
#include "game/ui/showhide/CanvasGroupFader.h"
#include "game/ui/windows/QuestTargetWindow.h"

namespace lawn::app {

namespace {

using engine::Vector2;
using engine::Vector3;

std::string Describe(const std::string& what, Vector2 point) {
    char text[64];
    std::snprintf(text, sizeof text, " at (%.0f, %.0f)", point.x, point.y);
    return what + text;
}

// A drag that brings a point toward the middle of the screen: the finger pulls the world the
// way the point must move, a screen's third at most per gesture.
AutoPlayer::Gesture BringIntoView(Vector2 point, const std::string& what) {
    const Vector2 centre = ScreenCentre();
    Vector2 pull = centre - point;
    const float limit = std::min(engine::Screen::width(), engine::Screen::height()) / 3.0f;
    const float length = pull.Magnitude();
    if (length > limit) pull = pull * (limit / length);
    return {AutoPlayer::Gesture::Kind::Drag, centre, centre + pull, "bring " + what + " into view"};
}

// Whether a tutorial overlay of this kind is on screen.
template <class Hint>
bool HintShown() {
    for (Hint* hint : FindAll<Hint>())
        if (hint->IsShown()) return true;
    return false;
}

// A world target: tapped when it shows clear of the UI, else dragged toward the middle of the
// screen (off screen, or under a panel away from the middle).
std::optional<AutoPlayer::Gesture> WorldTarget(Vector3 world, const std::string& what) {
    const std::optional<Vector2> point = ScreenPointOf(world);
    if (!point) return std::nullopt;
    const float margin = engine::Screen::height() * 0.08f;
    // A tutorial's mask lets no drag through: the view stays where the tutorial put it.
    const bool canDrag = !HintShown<TutorialViewMask>();
    if (!OnScreen(*point, margin)) return canDrag ? std::optional(BringIntoView(*point, what)) : std::nullopt;
    if (!ClearOfUi(*point)) {
        if (!canDrag) return std::nullopt;
        // Under a panel: toward the middle it may come clear; there, it waits for the panel.
        if ((*point - ScreenCentre()).Magnitude() < engine::Screen::height() * 0.1f) return std::nullopt;
        return BringIntoView(*point, what);
    }
    return AutoPlayer::Gesture{AutoPlayer::Gesture::Kind::Tap, *point, *point, what};
}

std::optional<AutoPlayer::Gesture> WaitingBoosterBox() {
    for (SpeedUpBooster* booster : FindAll<SpeedUpBooster>())
        if (!booster->IsUnpacked)
            if (auto gesture = WorldTarget(booster->transform().position(), "booster box")) return gesture;
    return std::nullopt;
}

// The move and zoom hints ask for a gesture rather than a tap: a swipe across the city, a pinch.
std::optional<AutoPlayer::Gesture> GestureHint() {
    const Vector2 centre = ScreenCentre();
    const float step = engine::Screen::width() * 0.2f;
    if (HintShown<TutorialViewMove>())
        return AutoPlayer::Gesture{AutoPlayer::Gesture::Kind::Drag, centre, centre + Vector2{step, 0.0f}, "swipe (move hint)"};
    if (HintShown<TutorialViewZoom>())
        return AutoPlayer::Gesture{AutoPlayer::Gesture::Kind::Pinch, centre, centre, "pinch (zoom hint)"};
    return std::nullopt;
}

// A new player taps where the tutorial's hand points: the button it points at, or the spot in
// the city, even through a panel over it (the city takes a tap wherever it lands).
std::optional<AutoPlayer::Gesture> PointedAt() {
    for (TutorialViewTap* hand : FindAll<TutorialViewTap>()) {
        engine::Transform* target = hand->IsShown() ? hand->Target() : nullptr;
        if (!target) continue;
        if (dynamic_cast<engine::RectTransform*>(target)) {
            const engine::SceneObject& object = target->sceneObject();
            const BaseButton* button = object.GetComponentInChildren<BaseButton>();
            if (!button) button = object.GetComponentInParent<BaseButton>();
            if (const auto point = button ? Pressable(*button) : std::nullopt)
                return AutoPlayer::Gesture{AutoPlayer::Gesture::Kind::Tap, *point, *point, "the button the hand points at"};
            continue;
        }
        const std::optional<Vector2> point = ScreenPointOf(target->position());
        if (point && OnScreen(*point, 1.0f))
            return AutoPlayer::Gesture{AutoPlayer::Gesture::Kind::Tap, *point, *point, "where the hand points"};
    }
    return std::nullopt;
}

std::optional<AutoPlayer::Gesture> WaitingDeliveryBox() {
    for (CharacterBoxTransformer* box : FindAll<CharacterBoxTransformer>())
        if (!box->IsUnpacked())
            if (auto gesture = WorldTarget(box->transform().position(), "delivery box")) return gesture;
    return std::nullopt;
}

// The HUD's red mark on the global-upgrades button: something there is affordable.
bool GlobalUpgradeAffordableMarkShown(const HUD& hud) {
    for (auto* mark : hud.sceneObject().GetComponentsInChildren<RedIndicatorGlobalUpgradesUpdater>())
        if (mark->icon && mark->icon->sceneObject().ActiveInTree()) return true;
    return false;
}

// What a button is for, as a player reads the screen: lower ranks are pressed first; buttons
// a new player has no reason to press (settings, shop) have no rank.
std::optional<std::pair<int, std::string>> Purpose(const BaseButton& button) {
    const engine::SceneObject* object = &button.sceneObject();
    if (object->GetComponentInParent<IntroSceneUI>()) return std::pair{0, std::string("intro button")};
    if (object->GetComponentInParent<QuestTargetWindow>()) return std::pair{1, std::string("mission Next button")};
    if (auto* popup = object->GetComponentInParent<AreaClearedPopup>(); popup && popup->IsOpen())
        return std::pair{1, std::string("area reward Get button")};
    if (auto* popup = object->GetComponentInParent<TextBubblePopup>(); popup && popup->IsOpen())
        return std::pair{1, std::string("speech bubble close button")};
    if (auto* popup = object->GetComponentInParent<GlobalUpgradesPopup>(); popup && popup->IsOpen()) {
        if (dynamic_cast<const HyperCasualButtonPrice*>(&button)) return std::pair{2, std::string("global upgrade buy button")};
        return std::pair{6, std::string("global upgrades close button")};
    }
    if (auto* popup = object->GetComponentInParent<UpgradeableBuildingPopup>();
        popup && popup->IsShown() && popup->UpgradeButton() == &button)
        return std::pair{3, std::string("building upgrade button")};
    if (auto* hud = object->GetComponentInParent<HUD>(); hud && hud->IsOpen()) {
        if (hud->PlayerUpgradesButton == &button && GlobalUpgradeAffordableMarkShown(*hud))
            return std::pair{5, std::string("global upgrades button")};
        if (static_cast<const BaseButton*>(hud->SpeedUpButton) == &button)
            return std::pair{7, std::string("speed-up button")};
    }
    return std::nullopt;
}

// The button a player would press first, with its rank (lower is more urgent).
struct RankedButton {
    int rank = 0;
    AutoPlayer::Gesture gesture;
};

std::optional<RankedButton> BestButton() {
    std::optional<RankedButton> best;
    for (BaseButton* button : FindAll<BaseButton>()) {
        const auto purpose = Purpose(*button);
        if (!purpose || (best && purpose->first >= best->rank)) continue;
        if (const auto point = Pressable(*button))
            best = RankedButton{purpose->first, {AutoPlayer::Gesture::Kind::Tap, *point, *point, purpose->second}};
    }
    return best;
}
// A building showing its red mark can be upgraded: open it. One whose popup is open but can do
// nothing more is closed by a second tap.
std::optional<AutoPlayer::Gesture> BuildingToOpen() {
    for (UpgradeableBuildingRedIndicatorUpdater* mark : FindAll<UpgradeableBuildingRedIndicatorUpdater>())
        if (mark->building && mark->redIndicatorFader && mark->redIndicatorFader->IsShown())
            if (auto gesture = WorldTarget(mark->building->transform().position(), "building")) return gesture;
    return std::nullopt;
}

std::optional<AutoPlayer::Gesture> BuildingToClose() {
    for (UpgradeableBuildingPopup* popup : FindAll<UpgradeableBuildingPopup>()) {
        if (!popup->IsShown()) continue;
        const HyperCasualButton* button = popup->UpgradeButton();
        if (button && button->IsInteractive()) continue;
        if (UpgradeableBuilding* building = popup->sceneObject().GetComponentInParent<UpgradeableBuilding>())
            if (auto gesture = WorldTarget(building->transform().position(), "building (to close it)")) return gesture;
    }
    return std::nullopt;
}

// With nothing to do, a player watches the workers: the first one at work is kept in view.
std::optional<AutoPlayer::Gesture> WorkerToWatch() {
    // Not while a tutorial is pointing somewhere: that is where a new player looks.
    if (HintShown<TutorialViewMask>()) return std::nullopt;
    for (LawnMower* mower : FindAll<LawnMower>()) {
        if (!mower->CurrentBlock()) continue;
        const std::optional<Vector2> point = ScreenPointOf(mower->transform().position());
        if (!point) continue;
        const Vector2 offset = *point - ScreenCentre();
        if (offset.Magnitude() < engine::Screen::height() * 0.3f) return std::nullopt;
        return BringIntoView(*point, "a worker");
    }
    return std::nullopt;
}

// An affordable upgrade scrolled out of the popup's list: a drag on the list brings it into view,
// a part of the list's height at a time.
std::optional<AutoPlayer::Gesture> ScrollToAffordableUpgrade() {
    // A tutorial's mask lets no drag through.
    if (HintShown<TutorialViewMask>()) return std::nullopt;
    for (GlobalUpgradesPopup* popup : FindAll<GlobalUpgradesPopup>()) {
        if (!popup->IsOpen()) continue;
        const auto* scroll = popup->sceneObject().GetComponentInChildren<engine::ScrollRect>();
        const std::optional<engine::Rect> view = scroll && scroll->viewRect() ? ScreenRectOf(*scroll->viewRect()) : std::nullopt;
        if (!view) continue;
        for (HyperCasualButtonPrice* price : popup->sceneObject().GetComponentsInChildren<HyperCasualButtonPrice>()) {
            const std::optional<Vector2> point = price->IsInteractive() ? ScreenPointOf(*price) : std::nullopt;
            if (!point || (point->y >= view->YMin() && point->y <= view->YMax())) continue;
            const Vector2 from = view->Center();
            const float reach = view->height * 0.6f;
            const float pull = std::clamp(from.y - point->y, -reach, reach);
            return AutoPlayer::Gesture{AutoPlayer::Gesture::Kind::Drag, from, from + Vector2{0.0f, pull},
                                       "scroll the upgrades list to an affordable one"};
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<AutoPlayer::Gesture> AutoPlayer::Look() {
    if (auto pointed = PointedAt()) return pointed;
    // Popups, windows and open offices before the city; the HUD's buttons after it.
    const std::optional<RankedButton> button = BestButton();
    if (button && button->rank < 4) return button->gesture;
    if (auto scroll = ScrollToAffordableUpgrade()) return scroll;
    if (auto hint = GestureHint()) return hint;
    if (auto box = WaitingDeliveryBox()) return box;
    if (auto box = WaitingBoosterBox()) return box;
    if (auto building = BuildingToOpen()) return building;
    if (button) return button->gesture;
    if (auto building = BuildingToClose()) return building;
    if (auto worker = WorkerToWatch()) return worker;
    return std::nullopt;
}

void AutoPlayer::Poll(std::vector<engine::InputEvent>& events) {
    if (script.PendingFrames() == 0 && --pause <= 0) {
        pause = kPauseFrames;
        if (std::optional<Gesture> gesture = Look()) Play(*gesture);
    }
    script.Poll(events);
}

void AutoPlayer::Play(const Gesture& gesture) {
    switch (gesture.kind) {
        case Gesture::Kind::Tap: script.Tap(0, gesture.from); break;
        case Gesture::Kind::Drag: script.Drag(0, 0, gesture.from, gesture.to, 12); break;
        case Gesture::Kind::Pinch: {
            const float width = static_cast<float>(engine::Screen::width());
            script.Pinch(0, gesture.from, width * 0.2f, width * 0.4f, 12);
            break;
        }
    }
    const std::string line = "autoplay: " + (gesture.kind == Gesture::Kind::Tap ? "tap " + Describe(gesture.what, gesture.from)
                                                                                : gesture.what);
    actions.push_back(line);
    engine::Log(line);
}

}  // namespace lawn::app
