/*
 * Runs the windows around a level, which are the completed window, the game-over window, the main
 * menu and the areas map, through their buttons, timings and animations. The shared fixture makes
 * buttons and fading groups. The completed window gets a fixture of its own, where a claim counts
 * the reward down and then reports it, and where an optional leaderboard plays before the reward
 * is shown. The timed tests step a little short of a deadline, check, and then step past it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/core/levels/LevelsGeneratorAssets.h"
#include "game/ui/CompletedWindow.h"
#include "game/ui/GameOverWindow.h"
#include "game/ui/buttons/HyperCasualButton.h"
#include "game/ui/counters/CurrencyView.h"
#include "engine/ui/ScrollRect.h"
#include "game/ui/results/AreasMap.h"
#include "game/ui/results/AreasMapItem.h"
#include "game/ui/results/Counter.h"
#include "game/ui/results/FakeLeaderboard.h"
#include "game/ui/results/FakeLeaderboardItem.h"
#include "game/ui/results/LeaderBoardData.h"
#include "game/ui/results/MainMenu.h"
#include "game/ui/results/TapOnTimeView.h"
#include "tests/game/core/currencies/MockCurrencyManager.h"
#include "tests/game/core/services/ServicesTestSupport.h"
#include "tests/game/ui/PanelTestSupport.h"

namespace lawn {
namespace {

class LevelResultWindowsTest : public test::PanelFixture {
protected:
    HyperCasualButton* Button(engine::SceneObject& parent, const char* name) {
        engine::SceneObject* object = parent.CreateChild(name);
        engine::RectTransform::Ensure(*object);
        auto* button = object->AddComponent<HyperCasualButton>();
        button->Text = object->CreateChild("Label")->AddComponent<engine::Label>();
        return button;
    }
    engine::CanvasGroup* Group(engine::SceneObject& parent, const char* name) {
        engine::SceneObject* object = parent.CreateChild(name);
        engine::RectTransform::Ensure(*object);
        return object->AddComponent<engine::CanvasGroup>();
    }
};

// The generator is only asked for its level number.
class CompletedWindowTest : public LevelResultWindowsTest {
protected:
    CompletedWindowTest() {
        engine::SceneObject* object = Panel("Completed");
        window = object->AddComponent<CompletedWindow>();
        generator = scene->CreateRoot("Generator")->AddComponent<LevelsGeneratorAssets>();
        // One increment takes the generator to level 2, which the opening test expects to read as
        // LEVEL 2.
        generator->IncrementCurrentLevelNumber();
        // No currency manager is passed here; the test that checks the credited amount constructs
        // the window again with a mock.
        test::ConstructWith(*window, {nullptr, generator, nullptr});
        // The order matters: index 0 is the reward group and index 1 the leaderboard group, and
        // AddLeaderboard, Shows and the tests rely on it.
        window->groups = {Group(*object, "Reward"), Group(*object, "Leaderboard")};
        window->levelText = object->CreateChild("Level")->AddComponent<engine::Label>();
        window->multiRewardButton = Button(*object, "Claim");
        engine::SceneObject* reward = object->CreateChild("Reward");
        window->rewardView = reward->AddComponent<CurrencyView>();
        window->rewardView->textField = reward->CreateChild("Text")->AddComponent<engine::Label>();
        engine::SceneObject* arc = object->CreateChild("Arc");
        engine::RectTransform::Ensure(*arc);
        auto* view = arc->AddComponent<TapOnTimeView>();
        view->arrow = arc->CreateChild("Arrow")->AddComponent<engine::Image>();
        view->arcStart = &engine::RectTransform::Ensure(*arc->CreateChild("Start"));
        view->arcStop = &engine::RectTransform::Ensure(*arc->CreateChild("Stop"));
        // One range covers the whole arc, so the multiplier is 4 wherever the arrow stands and the
        // label does not depend on timing.
        view->multipliers = {{{0.0f, 1.0f}, 4}};
        window->tapOnTimeView = view;
        // Activated once its fields are filled, and given a frame to settle before the counters
        // subscribe.
        object->SetActive(true);
        Frames(1);
        window->OnFinishButtonClicked().Add([this] { ++finished; });
        window->OnRewardReceived().Add([this] { ++received; });
    }

    // A leaderboard of three rows in the leaderboard group, scrolling for one second.
    void AddLeaderboard() {
        engine::SceneObject& group = window->groups[1]->sceneObject();
        engine::SceneObject* view = group.CreateChild("Scroll");
        engine::RectTransform::Ensure(*view).SetSizeDelta({300.0f, 100.0f});
        engine::SceneObject* content = view->CreateChild("Rows");
        // The rows' content is 300 high in a view of 100, which leaves 200 to scroll.
        engine::RectTransform::Ensure(*content).SetSizeDelta({300.0f, 300.0f});
        board = group.AddComponent<FakeLeaderboard>();
        data.usernamesText = "Ann\nBob";
        data.rankCounterAnimationDuration = 1.0f;
        board->data = &data;
        board->scrollRect = view->AddComponent<engine::ScrollRect>();
        board->scrollRect->SetContent(&engine::RectTransform::Ensure(*content));
        for (int i = 0; i < 3; ++i) board->items.push_back(Row(*content));
        board->frontPlayerItem = Row(*group.CreateChild("Front"));
        // Must be set before OpenNow: with a leaderboard the window opens on group 1, without one
        // on group 0.
        window->fakeLeaderboard = board;
    }
    FakeLeaderboardItem* Row(engine::SceneObject& parent) {
        engine::SceneObject* row = parent.CreateChild("Row");
        engine::RectTransform::Ensure(*row);
        auto* item = row->AddComponent<FakeLeaderboardItem>();
        item->content = row->CreateChild("Content");
        item->icon = item->content->AddComponent<engine::Image>();
        item->username = item->content->AddComponent<engine::Label>();
        item->rankCounter = item->content->CreateChild("Rank")->AddComponent<Counter>();
        return item;
    }
    // True when the group is active and fully opaque, so a group in the middle of a fade does not
    // count as shown.
    bool Shows(int group) const {
        engine::CanvasGroup* shown = window->groups[static_cast<std::size_t>(group)];
        return shown->sceneObject().activeSelf() && shown->alpha() == 1.0f;
    }

    CompletedWindow* window = nullptr;
    LevelsGeneratorAssets* generator = nullptr;
    LeaderBoardData data;
    FakeLeaderboard* board = nullptr;
    int finished = 0;
    int received = 0;
};

TEST_F(CompletedWindowTest, OpeningWithoutLeaderboardShowsTheRewardGroupAndTheMultiplier) {
    window->OpenNow();
    EXPECT_TRUE(window->groups[0]->sceneObject().activeSelf());
    EXPECT_FLOAT_EQ(window->groups[0]->alpha(), 1.0f);
    EXPECT_FALSE(window->groups[1]->sceneObject().activeSelf());
    EXPECT_EQ(window->levelText->text(), "LEVEL 2");
    EXPECT_TRUE(window->multiRewardButton->IsInteractive());
    // The button's label follows the multiplier as frames pass, so it is read after the window has
    // run for a moment.
    Frames(2);
    EXPECT_EQ(window->multiRewardButton->Text->text(), "Claim x4");
}

TEST_F(CompletedWindowTest, ClaimLocksTheButtonCountsDownAndThenReportsTheReward) {
    window->rewardView->SetText(std::uint64_t{500});
    window->OpenNow();
    Frames(2);
    window->multiRewardButton->OnClickUp.Invoke();
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(window->multiRewardButton->IsInteractive());
    // A marker text: if the label still followed the multiplier after the claim, it would be
    // overwritten before the last check.
    window->multiRewardButton->Text->SetText("locked");
    Run(0.9);
    EXPECT_EQ(received, 0);
    // Now 1.2 s after the click: the count has reached 0 but the event has not been raised. At 1.7
    // s it has been raised, once.
    Run(0.3);
    EXPECT_EQ(window->rewardView->textField->text(), "0");
    EXPECT_EQ(received, 0);  // still waiting out the delay after the count
    Run(0.5);
    EXPECT_EQ(received, 1);
    EXPECT_EQ(window->multiRewardButton->Text->text(), "locked");  // the label stops following
}

TEST_F(CompletedWindowTest, AClaimCreditsTheRewardTimesTheMultiplierTheArrowStoppedAt) {
    // A strict mock fails the test on a call that was not expected, so a second credit or one with
    // another amount would show.
    testing::StrictMock<test::MockCurrencyManager> currencies;
    test::ConstructWith(*window, {&currencies, generator, nullptr});
    window->reward = Price{Currency(CurrencyId::Bills, 250)};
    // Two ranges with different multipliers make the result depend on the arrow. At speed 1 it is
    // past the middle after 0.75 s, in the range from 0.5 to 1.0, so the reward is 250 * 3 = 750.
    window->tapOnTimeView->multipliers = {{{0.0f, 0.5f}, 2}, {{0.5f, 1.0f}, 3}};
    window->tapOnTimeView->speed = 1.0f;
    window->OpenNow();
    EXPECT_EQ(window->rewardView->textField->text(), "250");
    Run(0.75);  // the arrow is past the middle
    EXPECT_CALL(currencies, IncreaseBalance(Price{Currency(CurrencyId::Bills, 750)},
                                            window->rewardView->transform().position()));
    // No frame runs after the click, so the credit has to be made by the click itself and not at
    // the end of the count-down.
    window->multiRewardButton->OnClickUp.Invoke();
    EXPECT_FALSE(window->multiRewardButton->IsInteractive());
}

TEST_F(CompletedWindowTest, TheLeaderboardPlaysFirstAndFadesToTheRewardOneAndAHalfSecondsAfterItEnds) {
    AddLeaderboard();
    window->OpenNow();
    EXPECT_TRUE(Shows(1));
    EXPECT_FALSE(window->groups[0]->sceneObject().activeSelf());
    // The fade is due at 1.0 + 1.5 = 2.5 s. At 2.4 s the leaderboard is still fully shown; at 2.8
    // s the reward group is fully opaque, so the fade has to fit into the 0.3 s between.
    Run(1.0 + 1.4);  // the scroll, then most of the hold
    EXPECT_TRUE(Shows(1));
    EXPECT_FALSE(window->groups[0]->sceneObject().activeSelf());
    Run(0.4);
    EXPECT_TRUE(Shows(0));
    EXPECT_FALSE(window->groups[1]->sceneObject().activeSelf());
}

TEST_F(CompletedWindowTest, AClaimThatFinishesDuringTheHoldCancelsTheFade) {
    AddLeaderboard();
    window->OpenNow();
    Run(1.1);  // the leaderboard has ended; the fade is due at 2.5 s
    // Called directly at 1.1 s, inside the hold. The count-down is over by 2.3 s, ahead of the
    // fade at 2.5 s, and at 3.3 s the leaderboard is still up, so the fade was cancelled and not
    // just delayed.
    window->OnNextButtonClick();
    Run(1.2);  // the count-down ends before the fade was due
    Run(1.0);
    EXPECT_EQ(received, 1);
    EXPECT_TRUE(Shows(1));
    EXPECT_FALSE(window->groups[0]->sceneObject().activeSelf());
}

TEST_F(LevelResultWindowsTest, ButtonEventsFireOncePerOpening) {
    engine::SceneObject* overObject = Panel("Over");
    auto* over = overObject->AddComponent<GameOverWindow>();
    over->nextButton = Button(*overObject, "Next");
    engine::SceneObject* menuObject = Panel("Menu");
    auto* menu = menuObject->AddComponent<MainMenu>();
    menu->tapToPlayButton = Button(*menuObject, "Play");
    menu->settingsButton = Button(*menuObject, "Settings");
    overObject->SetActive(true);
    menuObject->SetActive(true);
    Frames(1);

    // One button to check: the window it belongs to, the event the window raises, the click phase
    // that must raise it, and the opposite phase that must not. The last is null where that phase
    // is not checked.
    struct Case {
        std::string name;
        UIWindow* window;
        engine::Event<>* event;
        engine::Event<>* trigger;
        engine::Event<>* ignored;
    };
    for (const Case& c : {
             Case{"next", over, &over->OnNextButtonClicked(), &over->nextButton->OnClickUp, nullptr},
             Case{"play", menu, &menu->OnTapToPlayButtonClicked, &menu->tapToPlayButton->OnClickDown,
                  &menu->tapToPlayButton->OnClickUp},
             Case{"settings", menu, &menu->OnSettingsButtonClicked, &menu->settingsButton->OnClickUp,
                  &menu->settingsButton->OnClickDown},
         }) {
        int raised = 0;
        auto token = c.event->Subscribe([&] { ++raised; });
        // The window has not been opened yet, so a click must not get through.
        c.trigger->Invoke();
        EXPECT_EQ(raised, 0) << c.name << ": closed";
        c.window->OpenNow();
        if (c.ignored) c.ignored->Invoke();
        EXPECT_EQ(raised, 0) << c.name << ": other phase of the click";
        // Two clicks in one opening raise the event once; closing and opening again re-arms it.
        // The counter runs on through the case, so the reopened window brings it to 2.
        c.trigger->Invoke();
        c.trigger->Invoke();
        EXPECT_EQ(raised, 1) << c.name;
        c.window->CloseNow();
        c.window->OpenNow();
        c.trigger->Invoke();
        EXPECT_EQ(raised, 2) << c.name << ": reopened";
        c.window->CloseNow();
    }

    menu->levelText = menuObject->CreateChild("Level")->AddComponent<engine::Label>();
    menu->SetLevel(12);
    EXPECT_EQ(menu->levelText->text(), "LEVEL 12");
}

TEST_F(LevelResultWindowsTest, HighlightPulsesTheAreaAndMovesTheMarker) {
    engine::SceneObject* mapObject = Panel("Map");
    auto* map = mapObject->AddComponent<AreasMap>();
    map->markerIcon = mapObject->CreateChild("Marker")->AddComponent<engine::Image>();
    const engine::Color grey(0.2f, 0.2f, 0.2f, 1.0f);
    for (int i = 0; i < 3; ++i) {
        engine::SceneObject* itemObject = mapObject->CreateChild("Item" + std::to_string(i));
        // The items stand at x = 0, 10 and 20, so the marker's x tells which one it was moved to.
        itemObject->transform().SetLocalPosition({10.0f * static_cast<float>(i), 5.0f, 0.0f});
        auto* item = itemObject->AddComponent<AreasMapItem>();
        // The ids are 0, 1 and 1. A lookup of 1 has to return the first match, the item at index
        // 1.
        item->Id = static_cast<AreaId>(i == 2 ? 1 : i);  // a second item with id 1 comes later
        item->image = itemObject->AddComponent<engine::Image>();
        item->image->SetColor(grey);
        item->animationDuration = 0.25f;
        map->areaItems.push_back(item);
    }
    mapObject->SetActive(true);
    Frames(1);
    EXPECT_FALSE(map->markerIcon->sceneObject().activeSelf());
    EXPECT_EQ(map->GetAreaItem(static_cast<AreaId>(1)), map->areaItems[1]);
    // An unknown id gives null from the lookup but makes HighlightArea throw.
    EXPECT_EQ(map->GetAreaItem(static_cast<AreaId>(7)), nullptr);
    EXPECT_THROW(map->HighlightArea(static_cast<AreaId>(7)), engine::KeyNotFoundError);

    map->HighlightArea(static_cast<AreaId>(1));
    AreasMapItem* item = map->areaItems[1];
    EXPECT_TRUE(map->markerIcon->sceneObject().activeSelf());
    EXPECT_FLOAT_EQ(map->markerIcon->transform().localPosition().x, 10.0f);
    // Two cycles of white and back over one duration each, then a pause of three durations.
    float brightest = 0.0f;
    int peaks = 0;
    int greyFrames = 0;
    bool rising = false;
    // At 1/64 s a frame this covers 2.5 s. With a duration of 0.25 s, a cycle takes 0.25 s up,
    // 0.25 s back and 0.75 s of pause, 1.25 s in all, so two cycles fit.
    for (int frame = 0; frame < 160; ++frame) {
        float before = item->image->color().r;
        Frames(1);
        float r = item->image->color().r;
        brightest = std::max(brightest, r);
        if (r < 0.2f + 1e-3f) ++greyFrames;
        // A peak is counted on the first darker frame straight after a rise, so the flat grey
        // pause adds none.
        if (rising && r < before) ++peaks;
        rising = r > before;
    }
    EXPECT_GT(brightest, 0.99f);
    EXPECT_EQ(peaks, 2);
    // The two pauses of 0.75 s are about 48 frames each, 96 together; asking for 80 leaves room
    // for rounding at their ends.
    EXPECT_GE(greyFrames, 2 * 40);  // the pauses
    // Stopping freezes the colour where it is and does not put the grey back. A third cycle would
    // begin at about this time, so a pulse still running would change the colour within the next
    // 0.1 s.
    item->StopHighlight();
    float stoppedAt = item->image->color().r;
    Run(0.1);
    EXPECT_FLOAT_EQ(item->image->color().r, stoppedAt);
    // Item 0 was never highlighted and must have kept its grey.
    EXPECT_FLOAT_EQ(map->areaItems[0]->image->color().r, 0.2f);
}

}  // namespace
}  // namespace lawn
