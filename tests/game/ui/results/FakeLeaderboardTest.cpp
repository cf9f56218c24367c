/*
 * Plays a made-up leaderboard in which the player's rank moves by a random step and the list
 * scrolls to the new place. The board reads its texts, sprites and ranges from LeaderBoardData and
 * keeps the rank in the settings store, so the tests steer it by writing that key and read the
 * result from the same key. Starting a play commits the new rank at once; the scrolling and the
 * counting are a display of it that catches up later. Meanwhile a separate front row stands in for
 * the player's hidden row in the list.
 */
#include "game/ui/results/FakeLeaderboard.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/storage/Database.h"
#include "engine/storage/SaveFile.h"
#include "engine/storage/SettingsStore.h"
#include "engine/storage/Storage.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollRect.h"
#include "game/ui/results/Counter.h"
#include "game/ui/results/FakeLeaderboardItem.h"
#include "game/ui/results/LeaderBoardData.h"
#include "tests/game/ui/views/WidgetTestSupport.h"
#include "tests/support/TempDir.h"

namespace lawn {
namespace {

constexpr int Rows = 5;

class FakeLeaderboardTest : public test::WidgetTest {
protected:
    FakeLeaderboardTest() {
        data.playerName = "You";
        data.usernamesText = "Ann\nBob\nCid";
        data.rankUpSprite = &upSprite;
        data.rankDownSprite = &downSprite;
        data.rankUpColor = engine::Color(0.0f, 1.0f, 0.0f, 1.0f);
        data.rankDownColor = engine::Color(1.0f, 0.0f, 0.0f, 1.0f);
        data.rankCounterAnimationDuration = 1.0f;
        data.minInitialRankPosition = 1000;
        // The upper end is exclusive, both here and in rankDecrement.
        data.maxInitialRankPosition = 2000;
        data.rankDecrement = {5, 6};  // always 5

        engine::RectTransform* root = Root("Leaderboard", {300.0f, 300.0f});
        engine::RectTransform* view = Child(*root, "Scroll", {300.0f, 200.0f});
        engine::RectTransform* content = Child(*view, "Content", {300.0f, 600.0f});
        board = root->sceneObject().AddComponent<FakeLeaderboard>();
        board->data = &data;
        board->scrollRect = view->sceneObject().AddComponent<engine::ScrollRect>();
        board->scrollRect->SetContent(content);
        board->scrollRect->movementType = engine::ScrollRect::MovementType::Unrestricted;
        for (int i = 0; i < Rows; ++i) board->items.push_back(MakeRow(*content, "Row" + std::to_string(i)));
        front = Child(*root, "Front");
        board->frontPlayerItem = MakeRow(*front, "FrontRow");
    }

    // The visuals hang on a child of the row, so hiding the content leaves the row object itself
    // active in the list.
    FakeLeaderboardItem* MakeRow(engine::RectTransform& parent, const std::string& name) {
        engine::RectTransform* row = Child(parent, name, {300.0f, 40.0f});
        auto* item = row->sceneObject().AddComponent<FakeLeaderboardItem>();
        engine::RectTransform* visuals = Child(*row, "Content");
        item->content = &visuals->sceneObject();
        item->icon = Child(*visuals, "Icon")->sceneObject().AddComponent<engine::Image>();
        item->username = Child(*visuals, "Name")->sceneObject().AddComponent<engine::Label>();
        item->rankCounter = Child(*visuals, "Rank")->sceneObject().AddComponent<Counter>();
        item->rankCounter->label = item->rankCounter->sceneObject().AddComponent<engine::Label>();
        return item;
    }
    bool HasStoredRank() { return settings.HasKey("fake.lb.rank"); }
    int StoredRank() { return settings.GetInt("fake.lb.rank"); }
    // Reads the number from the label and not from the counter's stored count, so it follows a
    // running count. The text has to begin with a number, or std::stoi throws.
    int RankShown(FakeLeaderboardItem* item) const { return std::stoi(item->RankCounter()->label->text()); }
    float ScrollPosition() const { return board->scrollRect->verticalNormalizedPosition(); }

    // The order matters: members are built from top to bottom and torn down in reverse, so the
    // directory outlives the database, and the database outlives the stores that refer to it. A
    // new directory for each test means that no rank is stored at the start.
    lawntest::TempDir dir;
    engine::Database database{dir.Path()};
    engine::SaveFile file{database};
    engine::SettingsStore settings{database};
    engine::ScopedStorage storage{file, settings};
    LeaderBoardData data;
    engine::Sprite upSprite, downSprite;
    FakeLeaderboard* board = nullptr;
    engine::RectTransform* front = nullptr;
};

TEST_F(FakeLeaderboardTest, TheFirstPlayStartsInTheRangeStoresTheStepAtOnceAndCountsWhileScrolling) {
    ASSERT_FALSE(HasStoredRank());
    bool completed = false;
    board->Play([&] { completed = true; });
    int previous = board->PreviousRank();
    EXPECT_GE(previous, 1000);
    EXPECT_LT(previous, 2000);
    ASSERT_TRUE(HasStoredRank());
    // The rank is already saved before any frame has run, so it does not depend on the animation
    // reaching its end.
    EXPECT_EQ(StoredRank(), previous - 5);
    EXPECT_EQ(board->CurrentRank(), previous - 5);

    FakeLeaderboardItem* target = board->items[2];
    EXPECT_FALSE(target->content->activeSelf());
    EXPECT_EQ(target->username->text(), "You");
    EXPECT_EQ(target->icon->sprite(), &upSprite);
    // The rows carry consecutive ranks with the player's new one in the middle. From 1500 the new
    // rank is 1495 and the rows show 1493 to 1497.
    for (int i = 0; i < Rows; ++i) EXPECT_EQ(RankShown(board->items[i]), previous - 5 - 2 + i);
    EXPECT_TRUE(front->sceneObject().activeSelf());
    // The front row still shows the old rank; it counts down to the new one during the scroll.
    EXPECT_EQ(RankShown(board->frontPlayerItem), previous);
    EXPECT_NEAR(ScrollPosition(), 0.25f, 1e-4f);

    RunFor(0.5);
    EXPECT_GT(ScrollPosition(), 0.4f);
    EXPECT_LT(ScrollPosition(), 0.9f);
    EXPECT_LT(RankShown(board->frontPlayerItem), previous);
    EXPECT_FALSE(completed);

    // 1.1 s in all, past the duration of 1 s: the real row takes over from the front row and the
    // callback has run.
    RunFor(0.6);
    EXPECT_TRUE(completed);
    EXPECT_NEAR(ScrollPosition(), 1.0f, 1e-4f);
    EXPECT_EQ(RankShown(board->frontPlayerItem), previous - 5);
    EXPECT_TRUE(target->content->activeSelf());
    EXPECT_FALSE(front->sceneObject().activeSelf());
}

TEST_F(FakeLeaderboardTest, TheStepDecidesWhichRowHoldsThePlayerAndTheRankNeverFallsBelowOne) {
    struct Case {
        bool isUp;
        int stored;
        int expected;
        int targetRow;
        float scrollStart;
    };
    // Going up subtracts 5 and going down adds 5. 3 would become -2 and is raised to 1, which
    // belongs in the top row; 7 becomes 2 and takes the second row, so that no row shows a rank
    // below 1. From 3 upwards there is room for two rows above the player.
    const Case cases[] = {
        {true, 3, 1, 0, 0.25f},
        {true, 7, 2, 1, 0.25f},
        {true, 100, 95, 2, 0.25f},
        {false, 10, 15, Rows - 3, 0.75f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        settings.SetInt("fake.lb.rank", c.stored);
        board->Initialize(c.isUp);
        EXPECT_EQ(StoredRank(), c.expected);
        EXPECT_EQ(board->PreviousRank(), c.stored);
        FakeLeaderboardItem* target = board->items[c.targetRow];
        EXPECT_EQ(RankShown(target), c.expected);
        EXPECT_FALSE(target->content->activeSelf());
        EXPECT_EQ(target->icon->sprite(), c.isUp ? &upSprite : &downSprite);
        EXPECT_EQ(RankShown(board->items[0]), c.expected - c.targetRow);
        EXPECT_NEAR(ScrollPosition(), c.scrollStart, 1e-4f);
        // Initialize hides the target and no play runs here to bring it back, so the row is shown
        // by hand. The last two cases share row 2, and the hidden check of the second should not
        // pass on what the first left behind.
        target->ShowContent();
    }
}

TEST_F(FakeLeaderboardTest, EachFinishedPlayDrawsANewStep) {
    settings.SetInt("fake.lb.rank", 500);
    board->Play(nullptr);
    RunFor(1.1);
    board->Play(nullptr);
    RunFor(1.1);
    // 500 - 5 - 5: the end of a play does not take a further step by itself, the next Play does.
    EXPECT_EQ(StoredRank(), 490);

    board->Play(false, nullptr);  // a change of direction draws at once
    // Going down adds the step, so 490 becomes 495, and the scroll runs from 0.75 to 0 instead of
    // from 0.25 to 1.
    EXPECT_EQ(StoredRank(), 495);
    EXPECT_NEAR(ScrollPosition(), 0.75f, 1e-4f);
    RunFor(1.1);
    EXPECT_NEAR(ScrollPosition(), 0.0f, 1e-4f);
}

TEST_F(FakeLeaderboardTest, NamesComeFromTheTextLinesEmptyOnesIncluded) {
    data.usernamesText = "Ann\n\nCid";
    std::vector<std::string> seen;
    // 200 draws from three names make it all but certain that each of them turns up.
    for (int i = 0; i < 200; ++i) {
        std::string name = data.CreatePlayerInfo().Username;
        if (std::find(seen.begin(), seen.end(), name) == seen.end()) seen.push_back(name);
    }
    std::sort(seen.begin(), seen.end());
    EXPECT_EQ(seen, (std::vector<std::string>{"", "Ann", "Cid"}));

    // The ends may come in either order: {3, 6} and {6, 3} both give 3 to 5, as the larger end is
    // exclusive. With equal ends that value itself is returned, hence no 1 is taken off for {4,
    // 4}.
    for (engine::Vector2Int range : {engine::Vector2Int{3, 6}, engine::Vector2Int{6, 3}, engine::Vector2Int{4, 4}}) {
        data.rankDecrement = range;
        for (int i = 0; i < 50; ++i) {
            int step = data.RandomRankDecrement();
            EXPECT_GE(step, std::min(range.x, range.y));
            EXPECT_LE(step, std::max(range.x, range.y) - (range.x == range.y ? 0 : 1));
        }
    }
}

}  // namespace
}  // namespace lawn
