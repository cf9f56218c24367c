#include "app/runner/AutoPlayer.h"

#include <algorithm>
#include <any>
#include <map>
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

// What one look has found of each kind: a look asks for the same kinds many times (the tutorial
// mask before every target), and a walk through every scene is the dear part.
class Sight {
public:
    explicit Sight(Sight*& current) : slot(current) { slot = this; }
    ~Sight() { slot = nullptr; }
    Sight(const Sight&) = delete;
    Sight& operator=(const Sight&) = delete;

    template <class T>
    const std::vector<T*>& All() {
        const int type = engine::detail::ComponentTypeSlot<T>();
        auto found = seen.find(type);
        if (found == seen.end()) found = seen.emplace(type, FindAll<T>()).first;
        return std::any_cast<const std::vector<T*>&>(found->second);
    }

private:
    Sight*& slot;
    std::map<int, std::any> seen;
};

Sight* sight = nullptr;

// Every live component of the kind, through the current look when there is one.
template <class T>
std::vector<T*> Seen() {
    return sight ? sight->All<T>() : FindAll<T>();
}

std::string Describe(const std::string& what, Vector2 point) {
    char text[64];
    std::snprintf(text, sizeof text, " at (%.0f, %.0f)", point.x, point.y);
    return what + text;
}

// The drag that brings a point toward the middle of the screen: the finger pulls the world the
// way the point must move, a screen's third at most per gesture. It must start and stay on the
// city (a finger on a panel moves no view), so it starts at the middle or the nearest clear spot
// around it; nothing when every such path crosses the interface.
std::optional<AutoPlayer::Gesture> BringIntoView(Vector2 point, const std::string& what) {
    const Vector2 centre = ScreenCentre();
    Vector2 pull = centre - point;
    const float limit = std::min(engine::Screen::width(), engine::Screen::height()) / 3.0f;
    const float length = pull.Magnitude();
    if (length > limit) pull = pull * (limit / length);
    const float dx = engine::Screen::width() * 0.25f;
    const float dy = engine::Screen::height() * 0.25f;
    for (const Vector2 offset : {Vector2{0, 0}, Vector2{0, dy}, Vector2{0, -dy}, Vector2{dx, 0}, Vector2{-dx, 0},
                                 Vector2{dx, dy}, Vector2{-dx, dy}, Vector2{dx, -dy}, Vector2{-dx, -dy}}) {
        const Vector2 from = centre + offset;
        const Vector2 to = from + pull;
        if (OnScreen(to, 1.0f) && ClearOfUi(from) && ClearOfUi(from + pull * 0.5f) && ClearOfUi(to))
            return AutoPlayer::Gesture{AutoPlayer::Gesture::Kind::Drag, from, to, "bring " + what + " into view"};
    }
    return std::nullopt;
}

// Whether a tutorial overlay of this kind is on screen.
template <class Hint>
bool HintShown() {
    for (Hint* hint : Seen<Hint>())
        if (hint->IsShown()) return true;
    return false;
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

// A target of the hand that its list has scrolled partly out of view: a drag that starts on its
// visible part (inside the mask's hole) and pulls it toward the middle of the list.
std::optional<AutoPlayer::Gesture> ScrollIntoView(const engine::RectTransform& target) {
    const auto* scroll = target.sceneObject().GetComponentInParent<engine::ScrollRect>();
    const std::optional<engine::Rect> view = scroll && scroll->viewRect() ? ScreenRectOf(*scroll->viewRect()) : std::nullopt;
    const std::optional<engine::Rect> box = ScreenRectOf(target);
    if (!view || !box) return std::nullopt;
    const float low = std::max(view->YMin(), box->YMin()), high = std::min(view->YMax(), box->YMax());
    if (!(low < high)) return std::nullopt;
    const Vector2 from{box->Center().x, (low + high) * 0.5f};
    const float reach = view->height * 0.6f;
    const float pull = std::clamp(view->Center().y - box->Center().y, -reach, reach);
    if (std::abs(pull) < 1.0f) return std::nullopt;
    return AutoPlayer::Gesture{AutoPlayer::Gesture::Kind::Drag, from, from + Vector2{0.0f, pull},
                               "scroll the list to what the hand points at"};
}

// A new player taps where the tutorial's hand points: the button it points at (scrolling it into
// view first when its list hides it), or the spot in the city, even through a panel over it (the
// city takes a tap wherever it lands).
std::optional<AutoPlayer::Gesture> PointedAt() {
    for (TutorialViewTap* hand : Seen<TutorialViewTap>()) {
        engine::Transform* target = hand->IsShown() ? hand->Target() : nullptr;
        if (!target) continue;
        if (dynamic_cast<engine::RectTransform*>(target)) {
            const engine::SceneObject& object = target->sceneObject();
            const BaseButton* button = object.GetComponentInChildren<BaseButton>();
            if (!button) button = object.GetComponentInParent<BaseButton>();
            if (const auto point = button ? Pressable(*button) : std::nullopt)
                return AutoPlayer::Gesture{AutoPlayer::Gesture::Kind::Tap, *point, *point, "the button the hand points at"};
            if (auto scroll = ScrollIntoView(*static_cast<engine::RectTransform*>(target))) return scroll;
            continue;
        }
        const std::optional<Vector2> point = ScreenPointOf(target->position());
        if (point && OnScreen(*point, 1.0f))
            return AutoPlayer::Gesture{AutoPlayer::Gesture::Kind::Tap, *point, *point, "where the hand points"};
    }
    return std::nullopt;
}

// The HUD's red mark on the global-upgrades button: something there is affordable.
bool GlobalUpgradeAffordableMarkShown(const HUD& hud) {
    for (auto* mark : hud.sceneObject().GetComponentsInChildren<RedIndicatorGlobalUpgradesUpdater>())
        if (mark->icon && mark->icon->sceneObject().ActiveInTree()) return true;
    return false;
}

// What a button is for, as a player reads the screen, by urgency: the ranks below City are
// pressed before the city is looked at, the others after it. Buttons a new player has no reason
// to press (settings, shop) have no rank.
enum Rank { Intro, Window, Buy, BuildingUpgrade, CloseIdlePopup, City, HudUpgrades, SpeedUp };

std::optional<std::pair<int, std::string>> Purpose(const BaseButton& button) {
    const engine::SceneObject* object = &button.sceneObject();
    if (object->GetComponentInParent<IntroSceneUI>()) return std::pair{Intro, std::string("intro button")};
    if (object->GetComponentInParent<QuestTargetWindow>()) return std::pair{Window, std::string("mission Next button")};
    if (auto* popup = object->GetComponentInParent<AreaClearedPopup>(); popup && popup->IsOpen())
        return std::pair{Window, std::string("area reward Get button")};
    if (auto* popup = object->GetComponentInParent<TextBubblePopup>(); popup && popup->IsOpen())
        return std::pair{Window, std::string("speech bubble close button")};
    if (auto* popup = object->GetComponentInParent<GlobalUpgradesPopup>(); popup && popup->IsOpen()) {
        if (dynamic_cast<const HyperCasualButtonPrice*>(&button)) return std::pair{Buy, std::string("global upgrade buy button")};
        // Pressed only when no row can be bought or scrolled to: the popup has nothing more to
        // offer now, and it covers the city. Rows that become available show at the next opening.
        return std::pair{CloseIdlePopup, std::string("global upgrades close button")};
    }
    if (auto* popup = object->GetComponentInParent<UpgradeableBuildingPopup>();
        popup && popup->IsShown() && popup->UpgradeButton() == &button)
        return std::pair{BuildingUpgrade, std::string("building upgrade button")};
    if (auto* hud = object->GetComponentInParent<HUD>(); hud && hud->IsOpen()) {
        if (hud->PlayerUpgradesButton == &button && GlobalUpgradeAffordableMarkShown(*hud))
            return std::pair{HudUpgrades, std::string("global upgrades button")};
        if (static_cast<const BaseButton*>(hud->SpeedUpButton) == &button)
            return std::pair{SpeedUp, std::string("speed-up button")};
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
    for (BaseButton* button : Seen<BaseButton>()) {
        const auto purpose = Purpose(*button);
        if (!purpose || (best && purpose->first >= best->rank)) continue;
        if (const auto point = Pressable(*button))
            best = RankedButton{purpose->first, {AutoPlayer::Gesture::Kind::Tap, *point, *point, purpose->second}};
    }
    return best;
}

// With nothing to do, a player watches the workers: the first one at work is kept in view.
std::optional<AutoPlayer::Gesture> WorkerToWatch() {
    // Not while a tutorial is pointing somewhere: that is where a new player looks.
    if (HintShown<TutorialViewMask>()) return std::nullopt;
    for (LawnMower* mower : Seen<LawnMower>()) {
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
    for (GlobalUpgradesPopup* popup : Seen<GlobalUpgradesPopup>()) {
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
    Sight look(sight);
    if (auto pointed = PointedAt()) return pointed;
    // Popups, windows and open offices before the city; the HUD's buttons after it.
    const std::optional<RankedButton> button = BestButton();
    if (button && button->rank < CloseIdlePopup) return button->gesture;
    // An affordable row scrolled out of view is something to do before the popup is closed.
    if (auto scroll = ScrollToAffordableUpgrade()) return scroll;
    if (button && button->rank < City) return button->gesture;
    if (auto hint = GestureHint()) return hint;
    if (auto box = WaitingDeliveryBox()) return box;
    if (auto box = WaitingBoosterBox()) return box;
    if (auto popup = OpenPopupOutOfReach()) return popup;
    if (auto building = BuildingToOpen()) return building;
    if (button) return button->gesture;
    if (auto building = BuildingToClose()) return building;
    if (auto worker = WorkerToWatch()) return worker;
    return std::nullopt;
}

std::optional<AutoPlayer::Gesture> AutoPlayer::Reach(int target, Vector3 world, const std::string& what) {
    if (const auto until = givenUpUntil.find(target); until != givenUpUntil.end()) {
        if (frame < until->second) return std::nullopt;
        givenUpUntil.erase(until);
    }
    const std::optional<Vector2> point = ScreenPointOf(world);
    if (!point) return std::nullopt;
    const float margin = engine::Screen::height() * 0.08f;
    const bool clear = ClearOfUi(*point);
    if (OnScreen(*point, margin) && clear) {
        pursuit = {};
        return Gesture{Gesture::Kind::Tap, *point, *point, what};
    }
    // A tutorial's mask lets no drag through: the view stays where the tutorial put it.
    if (HintShown<TutorialViewMask>()) return std::nullopt;
    // Under a panel near the middle: it waits for the panel to go.
    if (OnScreen(*point, margin) && (*point - ScreenCentre()).Magnitude() < engine::Screen::height() * 0.1f)
        return std::nullopt;
    return Pursue(target, *point, what);
}

std::optional<AutoPlayer::Gesture> AutoPlayer::Pursue(int target, Vector2 point, const std::string& what) {
    std::optional<Gesture> drag = BringIntoView(point, what);
    if (!drag) {
        Note("cannot bring " + what + " into view: the interface covers the city");
        return std::nullopt;
    }
    if (pursuit.target == target && (point - pursuit.point).Magnitude() < 2.0f) {
        if (++pursuit.fruitless >= kFruitlessDrags) {
            Note(what + " stays out of view: dragging moves the view no further; left for later");
            givenUpUntil[target] = frame + kGiveUpFrames;
            pursuit = {};
            return std::nullopt;
        }
    } else {
        pursuit = {target, point, 0};
    }
    return drag;
}

std::optional<AutoPlayer::Gesture> AutoPlayer::OpenPopupOutOfReach() {
    if (HintShown<TutorialViewMask>()) return std::nullopt;
    for (UpgradeableBuildingPopup* popup : Seen<UpgradeableBuildingPopup>()) {
        const HyperCasualButton* button = popup->IsShown() ? popup->UpgradeButton() : nullptr;
        if (!button || !button->IsInteractive() || Pressable(*button)) continue;
        if (givenUpUntil.count(button->InstanceId()) && frame < givenUpUntil[button->InstanceId()]) continue;
        if (const std::optional<Vector2> point = ScreenPointOf(*button))
            if (auto gesture = Pursue(button->InstanceId(), *point, "the open office's upgrade button")) return gesture;
    }
    return std::nullopt;
}

std::optional<AutoPlayer::Gesture> AutoPlayer::WaitingDeliveryBox() {
    for (CharacterBoxTransformer* box : Seen<CharacterBoxTransformer>())
        if (!box->IsUnpacked())
            if (auto gesture = Reach(box->InstanceId(), box->transform().position(), "delivery box")) return gesture;
    return std::nullopt;
}

std::optional<AutoPlayer::Gesture> AutoPlayer::WaitingBoosterBox() {
    for (SpeedUpBooster* booster : Seen<SpeedUpBooster>())
        if (!booster->IsUnpacked)
            if (auto gesture = Reach(booster->InstanceId(), booster->transform().position(), "booster box")) return gesture;
    return std::nullopt;
}

// A building showing its red mark can be upgraded: open it. One whose popup is open but can do
// nothing more is closed by a second tap.
std::optional<AutoPlayer::Gesture> AutoPlayer::BuildingToOpen() {
    for (UpgradeableBuildingRedIndicatorUpdater* mark : Seen<UpgradeableBuildingRedIndicatorUpdater>())
        if (UpgradeableBuilding* building = mark->building; building && mark->redIndicatorFader &&
                                                           mark->redIndicatorFader->IsShown())
            if (auto gesture = Reach(building->InstanceId(), building->transform().position(), "building")) return gesture;
    return std::nullopt;
}

std::optional<AutoPlayer::Gesture> AutoPlayer::BuildingToClose() {
    for (UpgradeableBuildingPopup* popup : Seen<UpgradeableBuildingPopup>()) {
        if (!popup->IsShown()) continue;
        const HyperCasualButton* button = popup->UpgradeButton();
        if (button && button->IsInteractive()) continue;
        if (UpgradeableBuilding* building = popup->sceneObject().GetComponentInParent<UpgradeableBuilding>())
            if (auto gesture = Reach(building->InstanceId(), building->transform().position(), "building (to close it)"))
                return gesture;
    }
    return std::nullopt;
}

void AutoPlayer::Note(const std::string& reason) {
    if (reason == lastNote) return;
    lastNote = reason;
    engine::Log("autoplay: " + reason);
}

void AutoPlayer::Poll(std::vector<engine::InputEvent>& events) {
    ++frame;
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
    lastNote.clear();
}

}  // namespace lawn::app
