/*
 * Checks how windows open, close and animate, how grouped content cross-fades, and how the HUD
 * looks up currency views. A window that opens makes the other open one close, and the recorded
 * hook calls show which steps ran and in what order. The animation tests step frames by hand and
 * read alpha, scale and the active flag between steps, so their bounds depend on the frame length
 * and on which clock an animation follows.
 */
#include "game/ui/UIWindow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/math/Vector3.h"
#include "game/ui/HUD.h"
#include "game/ui/counters/CurrencyViewMono.h"
#include "game/ui/hud/ExperienceProgressBar.h"
#include "game/ui/windows/UIWindowGroups.h"
#include "tests/game/ui/PanelTestSupport.h"

namespace lawn {
namespace {

using engine::Vector3;

// Notes its hooks, so that tests see what each open and close ran.
class RecordingWindow : public UIWindow {
public:
    // Grows until a test clears it, so an expected list covers everything since the last clear,
    // start-up close included.
    std::vector<std::string> calls;

protected:
    void Open() override { calls.push_back("Open"); }
    void Close() override { calls.push_back("Close"); }
    void SignEvents() override { calls.push_back("SignEvents"); }
    void RemoveEvents() override { calls.push_back("RemoveEvents"); }
};

class GroupsWindow : public UIWindowGroups {};

class UIWindowTest : public test::PanelFixture {
protected:
    // Activates the panel but steps no frame: the start-up close is still to come, and the caller
    // decides when it runs.
    template <class T = RecordingWindow>
    T* AddWindow(const std::string& name) {
        engine::SceneObject* object = Panel(name);
        T* window = object->AddComponent<T>();
        object->SetActive(true);
        return window;
    }
    static float Alpha(const UIWindow& window) { return Group(window.sceneObject()).alpha(); }
    static Vector3 Scale(const UIWindow& window) { return window.transform().localScale(); }
    static bool Active(const UIWindow& window) { return window.sceneObject().activeSelf(); }
};

TEST_F(UIWindowTest, OpeningAWindowClosesTheOpenOneAndIgnoresItsOwnAnnouncement) {
    RecordingWindow* hud = AddWindow("HUD");
    RecordingWindow* settings = AddWindow("Settings");
    Frames(1);
    EXPECT_FALSE(hud->IsOpen());
    EXPECT_FALSE(Active(*hud));
    // The start-up close runs the closing hooks even on a window that was never opened. Clearing
    // the list afterwards keeps them out of the next comparison.
    EXPECT_EQ(hud->calls, (std::vector<std::string>{"RemoveEvents", "Close"}));
    hud->calls.clear();

    hud->OpenNow();
    settings->OpenAnimated();
    EXPECT_TRUE(settings->IsOpen());
    EXPECT_FALSE(hud->IsOpen());
    // Input is cut off as soon as the close begins, although the object stays active while it
    // fades.
    EXPECT_FALSE(Group(hud->sceneObject()).interactable);
    EXPECT_EQ(hud->calls, (std::vector<std::string>{"SignEvents", "Open", "RemoveEvents", "Close"}));
    EXPECT_TRUE(Active(*hud));  // until its close animation ends
    Run(0.35);
    EXPECT_FALSE(Active(*hud));
    EXPECT_FLOAT_EQ(Alpha(*hud), 0.0f);
    EXPECT_EQ(Scale(*hud), Vector3(0.9f, 0.9f, 0.9f));
    EXPECT_FLOAT_EQ(Alpha(*settings), 1.0f);

    // Opening a window that is already open runs its opening hooks again, but not RemoveEvents or
    // Close, which would appear here if it reacted to its own announcement.
    settings->calls.clear();
    settings->OpenAnimated();
    EXPECT_TRUE(settings->IsOpen());
    EXPECT_EQ(settings->calls, (std::vector<std::string>{"SignEvents", "Open"}));
}

TEST_F(UIWindowTest, WindowsOpenBeforeTheirFirstFrameWhenTheyDoNotCloseOnStart) {
    engine::SceneObject* object = Panel("Open");
    auto* window = object->AddComponent<RecordingWindow>();
    // Has to be set before the panel is activated and the first frame runs, which is why this test
    // does not use AddWindow.
    window->closeOnStart = false;
    object->SetActive(true);
    Frames(1);
    EXPECT_TRUE(window->IsOpen());
    EXPECT_FLOAT_EQ(Alpha(*window), 1.0f);
    EXPECT_EQ(Scale(*window), Vector3::One());
}

// The eased factor is clamped: the end values arrive when the ease first reaches 1 (37 % of
// 0.3 s) and stay, in unscaled time, so a paused game still sees windows open.
TEST_F(UIWindowTest, TheMenuAnimationReachesItsEndEarlyAndRunsWhilePaused) {
    RecordingWindow* window = AddWindow("Window");
    Frames(1);
    engine.time().SetTimeScale(0.0f);
    window->OpenAnimated();  // the first step runs now: 1/64 s
    // The end lies at 0.37 * 0.3 s = 0.111 s, between 7/64 s = 0.109 s and 8/64 s = 0.125 s, so
    // one more frame decides between nearly and fully open. A different frame length would break
    // these bounds.
    Frames(6);               // 7/64 s = 0.109 s
    EXPECT_LT(Alpha(*window), 1.0f);
    EXPECT_GT(Alpha(*window), 0.9f);
    Frames(1);  // 8/64 s = 0.125 s
    EXPECT_FLOAT_EQ(Alpha(*window), 1.0f);
    EXPECT_FLOAT_EQ(Scale(*window).x, 1.0f);
    // Goes past the full 0.3 s to show that the values hold after the ease has reached its end.
    Run(0.3);
    EXPECT_FLOAT_EQ(Alpha(*window), 1.0f);
    EXPECT_FLOAT_EQ(Scale(*window).y, 1.0f);
    EXPECT_TRUE(Active(*window));
}

TEST_F(UIWindowTest, AnInterruptedAnimationGoesOnFromWhereItStood) {
    RecordingWindow* window = AddWindow("Window");
    Frames(1);
    window->OpenAnimated();
    Frames(1);
    const float reached = Alpha(*window);
    ASSERT_GT(reached, 0.0f);
    ASSERT_LT(reached, 1.0f);
    // The close takes its first step within the call, so alpha is already below `reached`; it
    // stays above zero because the fade starts from the current value.
    window->CloseAnimated();
    EXPECT_LT(Alpha(*window), reached);
    EXPECT_GT(Alpha(*window), 0.0f);
    Run(0.35);
    EXPECT_FALSE(Active(*window));

    window->OpenNow();
    window->CloseAnimated();
    // Leaves the close partly done. OpenNow must then cancel it, or its remaining steps would fade
    // the window out and deactivate it during the next half second.
    Frames(2);
    window->OpenNow();
    Run(0.5);
    EXPECT_TRUE(window->IsOpen());
    EXPECT_TRUE(Active(*window));
    EXPECT_FLOAT_EQ(Alpha(*window), 1.0f);
    EXPECT_EQ(Scale(*window), Vector3::One());
}

TEST_F(UIWindowTest, GroupsSwitchAtOnceOrCrossFadeFromWhereTheyStand) {
    GroupsWindow* window = AddWindow<GroupsWindow>("Groups");
    std::vector<engine::SceneObject*> objects;
    for (const char* name : {"A", "B", "C"}) {
        engine::SceneObject* child = window->sceneObject().CreateChild(name);
        // `groups` and `objects` are filled in step, so one index means the same child in both
        // lambdas below.
        window->groups.push_back(child->AddComponent<engine::CanvasGroup>());
        objects.push_back(child);
    }
    auto alpha = [&](int i) { return window->groups[i]->alpha(); };
    auto active = [&](int i) { return objects[i]->activeSelf(); };

    // Without a duration the switch is complete when the call returns; no frame is needed.
    window->ShowGroup(0);
    EXPECT_TRUE(active(0));
    EXPECT_FLOAT_EQ(alpha(0), 1.0f);
    EXPECT_TRUE(window->groups[0]->interactable);
    EXPECT_FALSE(active(1));
    EXPECT_FLOAT_EQ(alpha(2), 0.0f);
    EXPECT_FALSE(window->groups[2]->blocksRaycasts);

    // With a duration, the new group is activated and the old one loses its input at once; only
    // the alphas take time.
    window->ShowGroup(1, 0.5f);
    EXPECT_TRUE(active(1));
    EXPECT_FALSE(window->groups[0]->interactable);
    EXPECT_FALSE(active(2));  // hidden groups are left alone
    Run(0.25);
    const float halfway = alpha(0);
    EXPECT_GT(halfway, 0.0f);
    EXPECT_LT(halfway, 1.0f);

    // Interrupts the fade from A to B while both are partly visible. A carries on down from
    // `halfway` instead of jumping back to 1 or straight to 0, and B now has to fade out as well.
    window->ShowGroup(2, 0.5f);
    Frames(1);
    EXPECT_LT(alpha(0), halfway);
    EXPECT_GT(alpha(0), 0.0f);
    EXPECT_TRUE(active(1));
    EXPECT_FALSE(window->groups[1]->interactable);
    // Slightly longer than the 0.5 s fade, so both outgoing groups have finished and been
    // deactivated.
    Run(0.55);
    EXPECT_FALSE(active(0));
    EXPECT_FALSE(active(1));
    EXPECT_FLOAT_EQ(alpha(2), 1.0f);

    // The cross-fade runs in game time.
    engine.time().SetTimeScale(0.0f);
    // With the time scale at zero, half a second of frames moves nothing: A stays at 0 and C at 1.
    // The window animation above, in contrast, runs on while paused.
    window->ShowGroup(0, 0.5f);
    Run(0.5);
    EXPECT_FLOAT_EQ(alpha(0), 0.0f);
    EXPECT_FLOAT_EQ(alpha(2), 1.0f);
}

// The panel is not activated and no frame runs, so the lookup works from the three assigned fields
// alone.
TEST_F(UIWindowTest, TheHudHandsOutTheViewOfEachCurrency) {
    engine::SceneObject* object = Panel("HUD");
    HUD* hud = object->AddComponent<HUD>();
    hud->CurrencyViewBills = object->CreateChild("Bills")->AddComponent<CurrencyViewMono>();
    hud->CurrencyViewGems = object->CreateChild("Gems")->AddComponent<CurrencyViewMono>();
    hud->ExperienceProgressBar = object->CreateChild("Experience")->AddComponent<ExperienceProgressBar>();
    const struct {
        CurrencyId id;
        CurrencyView* view;
    } cases[] = {{CurrencyId::Bills, hud->CurrencyViewBills},
                 {CurrencyId::Gems, hud->CurrencyViewGems},
                 {CurrencyId::Experience, hud->ExperienceProgressBar}};
    // The id is printed as a number so that a failure tells which of the cases broke.
    for (const auto& c : cases) EXPECT_EQ(hud->GetCurrencyView(c.id), c.view) << static_cast<int>(c.id);
    try {
        // The value 3 matches none of the three ids above. The lookup must throw, naming its
        // parameter, rather than return some view or null.
        hud->GetCurrencyView(static_cast<CurrencyId>(3));
        FAIL() << "an unknown currency has no view";
    } catch (const engine::ArgumentOutOfRangeError& error) {
        EXPECT_EQ(error.ParamName, "currencyId");
    }
}

}  // namespace
}  // namespace lawn
