// The whole game, played by the scripted player from a fresh save through the touches a person
// makes, to the end of its content: every global upgrade bought, every office at its top level,
// both areas bought and cleared, every mission and tutorial done. On the way, every ten simulated
// minutes show progress, the upgrades popup is never left open for long with nothing to do in
// it, and no error is logged once the game is in play; after the end the areas go on growing
// back and being cleared.
//
// Under the sanitizers (LAWN_SHORT_GAME) the run stops after the first minutes instead, with the
// milestones they hold: Green Park cleared, Old Town bought, every tutorial done.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "app/runner/AutoPlayer.h"
#include "app/runner/Timeline.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "game/core/services/ServicesLocator.h"
#include "game/progression/globalupgrades/GlobalUpgradesPopup.h"
#include "game/ui/IUIFactory.h"
#include "game/ui/UI.h"
#include "tests/e2e/WholeGameFixture.h"

namespace lawn::app {
namespace {

constexpr int kSecond = GameHost::FramesPerSecond;
constexpr double kWindow = 10 * 60;
#ifdef LAWN_SHORT_GAME
constexpr double kPlayFor = 12 * 60;
#else
// Far beyond the end of the content (about 55 minutes); reaching it is a failure.
constexpr double kPlayFor = 90 * 60;
#endif
// How long the upgrades popup may stay open at a stretch: enough to buy what it offers.
constexpr double kLongestOpenPopup = 60;
// After the end: long enough for every area to be cleared again.
constexpr double kAfterTheEnd = 10 * 60;

std::string Describe(const Timeline::Standing& s) {
    std::ostringstream text;
    text << "upgrades " << s.upgradesBought << "/" << s.upgrades << ", offices at top " << s.officesAtTop << "/"
         << s.offices << ", areas " << s.areasDone << "/" << s.areas << ", missions " << s.missionsDone << "/"
         << s.missions << ", tutorials " << s.tutorialsDone << "/" << s.tutorials << ", clearings " << s.clearings;
    return text.str();
}

class WholeGameTest : public WholeGameFixture {
protected:
    bool UpgradesPopupOpen() const {
        auto* popup = host->Locator()->GetService<IUIFactory>()->UI()->GlobalUpgradesPopup;
        return popup && popup->IsOpen();
    }

    // One simulated second of play, with its look at the game.
    void PlayASecond() {
        host->RunFrames(kSecond);
        seconds += 1.0;
        timeline.Sample(seconds);
        const auto now = Timeline::Read();
        ASSERT_TRUE(now.has_value());
        if (seconds >= windowStart + kWindow) {
            EXPECT_GT(now->Progress(), progressAtWindowStart)
                << "nothing moved from " << ClockText(windowStart) << " to " << ClockText(seconds) << ": "
                << Describe(*now);
            windowStart = seconds;
            progressAtWindowStart = now->Progress();
        }
        openFor = UpgradesPopupOpen() ? openFor + 1.0 : 0.0;
        EXPECT_LE(openFor, kLongestOpenPopup) << "the upgrades popup stays open at " << ClockText(seconds);
    }

    engine::LogCapture log;
    std::shared_ptr<AutoPlayer> player = std::make_shared<AutoPlayer>();
    Timeline timeline;
    double seconds = 0.0, windowStart = 0.0, openFor = 0.0;
    long progressAtWindowStart = 0;
};

TEST_F(WholeGameTest, TheScriptedPlayerPlaysTheGameToTheEndOfItsContentAndPlaysOn) {
    ASSERT_NO_FATAL_FAILURE(Boot(3));
    engine::Input::SetDevice(player);
    ASSERT_GT(RunUntil([&] { return InPlayState(); }, 60 * kSecond), 0) << host->Status();
    // Before the play state the analytics services are still coming up and say so.
    const std::size_t startupErrors = log.Count(engine::LogLevel::Error);

    while (seconds < kPlayFor && !timeline.EndOfContent()) {
        ASSERT_NO_FATAL_FAILURE(PlayASecond());
        if (::testing::Test::HasFailure()) break;
    }
    const Timeline::Standing end = *Timeline::Read();
#ifdef LAWN_SHORT_GAME
    EXPECT_GT(end.clearings, 0) << Describe(end);
    EXPECT_EQ(end.areasBought, end.areas) << "Old Town is not bought: " << Describe(end);
    EXPECT_EQ(end.tutorialsDone, end.tutorials) << Describe(end);
#else
    ASSERT_TRUE(timeline.EndOfContent()) << "the content had not run out at " << ClockText(seconds) << ": "
                                         << Describe(end);
    EXPECT_TRUE(end.Complete()) << Describe(end);
    // The city plays on: the areas grow back and are cleared again.
    const double endedAt = seconds;
    while (seconds < endedAt + kAfterTheEnd && !::testing::Test::HasFailure())
        ASSERT_NO_FATAL_FAILURE(PlayASecond());
    EXPECT_GE(Timeline::Read()->clearings, end.clearings + end.areas) << "the areas stopped being cleared after the end";
#endif
    EXPECT_EQ(log.Count(engine::LogLevel::Error), startupErrors) << "an error was logged in play";
    engine::Input::SetDevice(nullptr);
}

}  // namespace
}  // namespace lawn::app
