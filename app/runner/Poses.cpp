/*
 * Brings a running game to a chosen picture by stepping frames until something shows, then
 * queueing touches and stepping through those as well. PlayPose picks the routine by name. The
 * poses that touch first wait for play, then install their own input device and find their targets
 * through the screen queries. The game moves only when a routine calls the host's frame methods,
 * so all waits and limits count simulated time, and a wait that runs out throws.
 */
#include "app/runner/Poses.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <memory>
#include <optional>

#include "app/runner/GameHost.h"
#include "app/runner/ScreenLook.h"
#include "engine/core/Errors.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/input/ScriptedInputDevice.h"
#include "engine/object/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/city/buildings/CharactersFactory.h"
#include "game/city/buildings/UpgradeableBuildingPopup.h"
#include "game/core/states/GameStateMachine.h"
#include "game/core/states/LevelLoopState.h"
#include "game/progression/globalupgrades/GlobalUpgradesPopup.h"
#include "game/core/services/ServicesLocator.h"
#include "game/ui/HUD.h"
#include "game/ui/IUIFactory.h"
#include "game/ui/UI.h"
#include "game/ui/buttons/HyperCasualButton.h"
#include "game/ui/popups/TextBubblePopup.h"

namespace lawn::app {

namespace {

using engine::Vector2;

// Frame counts built from this are simulated time: kSecond / 2 is 30 frames, or half a second.
constexpr int kSecond = GameHost::FramesPerSecond;

// Frames until the condition holds; InvalidOperationError naming what never came.
void WaitFor(GameHost& host, const std::function<bool()>& condition, double seconds, const std::string& what) {
    // The condition is tested before each frame, so one that already holds costs no frames. A
    // limit of 3 s allows 180 frames.
    for (int frame = 0; frame < static_cast<int>(seconds * kSecond); ++frame) {
        if (condition()) return;
        host.Frame();
    }
    // Tested once more because the loop ends with a frame whose result has not been looked at.
    if (!condition()) throw engine::InvalidOperationError("--pose: " + what + " did not happen within " +
                                                          std::to_string(static_cast<int>(seconds)) + " s");
}

void WaitForPlay(GameHost& host) {
    // The machine is fetched once. If there is none, the condition can't come true and the wait
    // ends in the error after its 60 s.
    GameStateMachine* machine = host.StateMachine();
    WaitFor(host, [&] { return machine && machine->CurrentState() == machine->GetState<LevelLoopState>(); }, 60,
            "the play state");
}

// The pose's own touches replace any other player while it runs.
std::shared_ptr<engine::ScriptedInputDevice> TakeTheScreen() {
    // Shared with the input system, so the pose can go on queueing gestures on the device after it
    // is installed.
    auto touches = std::make_shared<engine::ScriptedInputDevice>();
    touches->SetMousePresent(false);
    engine::Input::SetDevice(touches);
    return touches;
}

// Runs the frames a queued gesture takes, and one more for what it set off.
void Play(GameHost& host, int lastFrame) {
    // Frames count from 0, so a gesture whose last frame is 5 takes six frames, and the loop runs
    // seven.
    for (int frame = 0; frame <= lastFrame + 1; ++frame) host.Frame();
}

template <class T>
T* FirstOf() {
    const std::vector<T*> all = FindAll<T>();
    return all.empty() ? nullptr : all.front();
}

void UpgradesList(GameHost& host) {
    WaitForPlay(host);
    auto touches = TakeTheScreen();
    const UI* ui = host.Locator() ? host.Locator()->GetService<IUIFactory>()->UI() : nullptr;
    HUD* hud = ui ? ui->HUD : nullptr;
    GlobalUpgradesPopup* popup = ui ? ui->GlobalUpgradesPopup : nullptr;
    if (!hud || !popup || !hud->PlayerUpgradesButton) throw engine::InvalidOperationError("--pose: no HUD or upgrades popup");
    std::optional<Vector2> button;
    // The assignment inside the condition keeps the point from the very frame in which the button
    // became pressable, and the tap goes there.
    WaitFor(host, [&] { return (button = Pressable(*hud->PlayerUpgradesButton)).has_value(); }, 30, "the HUD's upgrades button");
    Play(host, touches->Tap(0, *button));
    // An open popup is not enough: the list can be measured and dragged only once it has rows.
    WaitFor(host, [&] { return popup->IsOpen() && !popup->Items().empty(); }, 5, "the upgrades popup with rows");
    host.RunFrames(kSecond / 2);
    auto* scroll = popup->sceneObject().GetComponentInChildren<engine::ScrollRect>();
    const std::optional<engine::Rect> view = scroll && scroll->viewRect() ? ScreenRectOf(*scroll->viewRect()) : std::nullopt;
    if (!view) throw engine::InvalidOperationError("--pose: the upgrades popup has no list");
    // Both heights are local rectangle sizes, not screen pixels. A list no taller than its view
    // would not move, and the picture would not show what the pose promises.
    if (scroll->content()->rect().height <= scroll->viewRect()->rect().height)
        throw engine::InvalidOperationError("--pose: the upgrades list fits its view; there is nothing to scroll");
    // The drag runs from 35% of the view's height below its middle to 35% above, so both ends stay
    // inside the view. With a view 600 pixels high it starts 210 below the middle and moves 420
    // up.
    const Vector2 from = view->Center() - Vector2(0.0f, view->height * 0.35f);
    Play(host, touches->Drag(0, 0, from, from + Vector2(0.0f, view->height * 0.7f), 30));
    // Two simulated seconds give the list time to come to rest before the picture.
    host.RunFrames(2 * kSecond);
}

// The bought offices, with where the screen shows them.
std::vector<std::pair<CharactersFactory*, Vector2>> BoughtOffices() {
    std::vector<std::pair<CharactersFactory*, Vector2>> offices;
    for (CharactersFactory* office : FindAll<CharactersFactory>()) {
        // The point may lie outside the screen. Only offices without a point in front of the
        // camera drop out, because the drags need the direction to those still out of view.
        const std::optional<Vector2> point = ScreenPointOf(office->transform().position());
        if (office->IsInitialized && !office->IsLocked && point) offices.emplace_back(office, *point);
    }
    return offices;
}

void BuildingPopup(GameHost& host) {
    WaitForPlay(host);
    auto touches = TakeTheScreen();
    // First the view is pulled over the offices, as a player drags it, a third of the screen at a
    // time.
    const float limit = std::min(engine::Screen::width(), engine::Screen::height()) / 3.0f;
    // Positions are read again for each drag, since the previous one moved the view. Six drags at
    // most, so a view that can't move further doesn't hold the pose up.
    for (int drag = 0; drag < 6; ++drag) {
        const auto offices = BoughtOffices();
        if (offices.empty()) break;
        Vector2 middle;
        // Adds each office's share of the average: two offices at x 100 and 300 give 50 + 150 =
        // 200.
        for (const auto& office : offices) middle = middle + office.second / static_cast<float>(offices.size());
        Vector2 pull = ScreenCentre() - middle;
        // Close enough within 5% of the height, which is 48 pixels on a 960-pixel screen.
        if (pull.Magnitude() < engine::Screen::height() * 0.05f) break;
        // Shortens a long pull but keeps its direction. On 540 x 960 the limit is 180, so a pull
        // of 600 is scaled by 0.3 and the next rounds do the rest.
        if (pull.Magnitude() > limit) pull = pull * (limit / pull.Magnitude());
        Play(host, touches->Drag(0, 0, ScreenCentre(), ScreenCentre() + pull, 12));
        host.RunFrames(kSecond);
    }
    const auto offices = BoughtOffices();
    const float near = engine::Screen::width() * 0.3f;
    CharactersFactory* chosen = nullptr;
    Vector2 where;
    float best = std::numeric_limits<float>::infinity();
    for (const auto& [office, point] : offices) {
        // A neighbour is another bought office within 30% of the screen's width, 162 pixels on a
        // 540-pixel screen. It need not be on screen itself.
        const bool neighbour = std::any_of(offices.begin(), offices.end(), [&](const auto& other) {
            return other.first != office && (other.second - point).Magnitude() < near;
        });
        const float off = (point - ScreenCentre()).Magnitude();
        // The 40-pixel margin keeps the tap away from the edge. The strict comparison lets the
        // first of two equally near offices win.
        if (neighbour && OnScreen(point, 40.0f) && off < best) {
            best = off;
            chosen = office;
            where = point;
        }
    }
    if (!chosen) throw engine::InvalidOperationError("--pose: no office on screen stands beside another");
    auto* popup = chosen->sceneObject().GetComponentInChildren<UpgradeableBuildingPopup>(true);
    // Tapped only when the popup is not yet up, as the tap serves just to open it.
    if (!popup->IsShown()) Play(host, touches->Tap(0, where));
    WaitFor(host, [&] { return popup->IsShown(); }, 3, "the office's popup");
    host.RunFrames(kSecond);
}

// The frames run after the wait are 20, a third of a second, which outlasts the curtain's fade.
void PlayStart(GameHost& host) {
    WaitForPlay(host);
    // The curtain fades out over 0.2 s as play begins.
    host.RunFrames(kSecond / 3);
}

void SpeechBubble(GameHost& host) {
    // No input device is installed here, so whichever player is active goes on playing. The bubble
    // is looked up afresh on every check because it may not exist yet.
    WaitFor(host, [] {
        TextBubblePopup* bubble = FirstOf<TextBubblePopup>();
        // Faded in and done with its pop.
        return bubble && bubble->IsOpen() && engine::CanvasGroup::GroupAlpha(bubble->sceneObject()) >= 1.0f &&
               bubble->transform().localScale().x <= 1.0f;
    }, 600, "a speech bubble");
}

}  // namespace

const std::vector<std::string>& PoseNames() {
    // These names must match the branches in PlayPose; a new pose needs an entry in both.
    static const std::vector<std::string> names{"upgrades-list", "building-popup", "play-start", "speech-bubble"};
    return names;
}

bool IsPose(const std::string& name) {
    const auto& names = PoseNames();
    return std::find(names.begin(), names.end(), name) != names.end();
}

void PlayPose(GameHost& host, const std::string& name) {
    if (name == "upgrades-list") return UpgradesList(host);
    if (name == "building-popup") return BuildingPopup(host);
    if (name == "play-start") return PlayStart(host);
    if (name == "speech-bubble") return SpeechBubble(host);
    throw engine::ArgumentError("--pose: no pose '" + name + "'");
}

}  // namespace lawn::app
