/*
 * Lays out a made-up ranking around the player and plays the move from the old rank to the new
 * one. Initialize takes one random step, saves the new rank, fills the rows and prepares two
 * player rows: a hidden one in the list at the new rank and a visible front one at the old rank.
 * Play lays the board out only when needed, then Scroll moves the list and runs the front counter.
 * When the scroll ends, the list row replaces the front row and isInitialized is cleared, so the
 * next Play takes another step. Show and Hide only scale the whole board.
 */
#include "game/ui/results/FakeLeaderboard.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "engine/log/Log.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/random/Random.h"
#include "engine/storage/SettingsStore.h"
#include "engine/storage/Storage.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/types/FieldVisitor.h"
#include "engine/ui/ScrollRect.h"
#include "game/ui/results/Counter.h"
#include "game/ui/results/FakeLeaderboardItem.h"
#include "game/ui/results/LeaderBoardData.h"

namespace lawn {

namespace {
// Both target rows depend on this minimum: index 2 when moving up, and rows - 3 when moving down,
// which must not be negative.
constexpr std::size_t MinRows = 3;
// Rows above the player's when moving up: the player lands third from the top.
constexpr int RowsAboveWhenUp = 2;
// Scroll runs from here to 1 when moving up, and from 0.75 to 0 when moving down.
constexpr float ScrollStartUp = 0.25f;
constexpr float ScrollStartDown = 0.75f;
}  // namespace

void FakeLeaderboard::DescribeType(engine::TypeBuilder<FakeLeaderboard>& type) {
    type.Base<engine::Component>().Factory();
}

void FakeLeaderboard::VisitFields(engine::FieldVisitor& visitor) {
    visitor.Required("data", data);
    visitor.Required("items", items);
    visitor.Required("frontPlayerItem", frontPlayerItem);
    visitor.Required("scrollRect", scrollRect);
    visitor.Field("isUp", isUp);
}

// Hide shrinks the object to zero, so the scale Show returns to has to be recorded beforehand.
void FakeLeaderboard::Awake() { initialScale = transform().localScale(); }

void FakeLeaderboard::OnDestroy() {
    // The scroll sequence has the scroll rect as its id and its completion callback uses this
    // object, so it must not outlive it.
    if (scrollRect) engine::Tweens::Kill(scrollRect);
    engine::Tweens::Kill(&transform());
}

int FakeLeaderboard::RandomInitialRank() const {
    return data ? engine::Random::Range(data->MinInitialRank(), data->MaxInitialRank()) : 1;
}

int FakeLeaderboard::CurrentRank() const {
    engine::SettingsStore* settings = engine::Storage::Settings();
    // Without a stored rank two calls can give different numbers, until Initialize or ResetRank
    // stores one.
    if (settings && settings->HasKey(saveKey)) return settings->GetInt(saveKey);
    return RandomInitialRank();
}

void FakeLeaderboard::Initialize() { Initialize(isUp); }

void FakeLeaderboard::Initialize(bool up) {
    // Checked before anything changes, so a board that is not set up leaves the stored rank alone.
    // The scroll rect is not needed here, only in Scroll.
    if (!data || items.size() < MinRows || !frontPlayerItem ||
        std::any_of(items.begin(), items.end(), [](FakeLeaderboardItem* item) { return item == nullptr; })) {
        engine::LogError("The fake leaderboard '" + sceneObject().name +
                         "' needs its data, a front row and at least 3 rows.");
        return;
    }
    isUp = up;
    previousRank = CurrentRank();
    // Widened, so that a step from an extreme stored rank cannot overflow.
    std::int64_t step = data->RandomRankDecrement();
    // Moving up lowers the number: rank 1500 with a step of 7 becomes 1493 up or 1507 down. The
    // clamp stops at first place, so rank 4 with a step of 9 becomes 1, not -5.
    std::int64_t moved = isUp ? std::int64_t{previousRank} - step : std::int64_t{previousRank} + step;
    int newRank = static_cast<int>(std::clamp<std::int64_t>(moved, 1, std::numeric_limits<int>::max()));
    if (engine::SettingsStore* settings = engine::Storage::Settings()) {
        settings->SetInt(saveKey, newRank);
        settings->Save();
    } else {
        engine::LogWarning("The fake leaderboard's rank cannot be kept: there is no settings store.");
    }

    int rows = static_cast<int>(items.size());
    // Near the top there are not enough better ranks to fill two rows above the player: rank 2
    // goes to row 1 and rank 1 to row 0, so the first row shows rank 1. When moving down, two rows
    // stay below the player.
    int target = isUp ? (newRank > RowsAboveWhenUp ? RowsAboveWhenUp : newRank - 1) : rows - 3;
    for (int i = 0; i < rows; ++i) {
        PlayerInfo info = data->CreatePlayerInfo();
        // Ranks rise by one per row and meet newRank at the target: with newRank 500 and target 2
        // the rows read 498, 499, 500, 501 and so on. The target row is filled here too and
        // overwritten below.
        items[static_cast<std::size_t>(i)]->Initialize(info.Country, info.Username, newRank - target + i);
    }
    engine::Sprite* icon = isUp ? data->RankUpSprite() : data->RankDownSprite();
    engine::Color tint = isUp ? data->RankUpColor() : data->RankDownColor();
    targetPlayerItem = items[static_cast<std::size_t>(target)];
    targetPlayerItem->Initialize(icon, data->PlayerName(), newRank);
    targetPlayerItem->SetIconColor(tint);
    // Leaves a gap in the list where the player will land; Scroll shows the content again when it
    // completes.
    targetPlayerItem->HideContent();

    ShowFrontPlayerItem();
    // Starts from the old rank, so that the counter has a distance to cover in Scroll.
    frontPlayerItem->Initialize(icon, data->PlayerName(), previousRank);
    frontPlayerItem->SetIconColor(tint);

    if (scrollRect) scrollRect->SetVerticalNormalizedPosition(isUp ? ScrollStartUp : ScrollStartDown);
    isInitialized = true;
}

void FakeLeaderboard::Play(std::function<void()> onComplete) {
    // A board laid out beforehand is used as it is, so calling Initialize and then Play moves the
    // rank one step, not two.
    if (!isInitialized) Initialize(isUp);
    Scroll(std::move(onComplete));
}

void FakeLeaderboard::Play(bool up, std::function<void()> onComplete) {
    // A layout made for the other direction cannot be reused; laying it out again also moves the
    // stored rank another step.
    if (!isInitialized || up != isUp) Initialize(up);
    Scroll(std::move(onComplete));
}

void FakeLeaderboard::Scroll(std::function<void()> onComplete) {
    if (!isInitialized || !scrollRect) {
        engine::LogError("The fake leaderboard '" + sceneObject().name + "' cannot play: it is not set up.");
        return;
    }
    engine::ScrollRect* scroll = scrollRect;
    float duration = data->RankCounterAnimationDuration();
    // Stops an earlier scroll, which would otherwise compete for the same position.
    engine::Tweens::Kill(scroll);
    engine::Tween move = engine::Tweens::To([scroll] { return scroll->verticalNormalizedPosition(); },
                                            [scroll](float position) { scroll->SetVerticalNormalizedPosition(position); },
                                            isUp ? 1.0f : 0.0f, duration)
                             .SetTarget(scroll)
                             .SetEase(engine::Ease::Linear);
    engine::Tweens::NewSequence()
        .Append(move)
        .SetId(scroll)
        .SetTarget(this)
        .SetEase(engine::Ease::Linear)
        .OnComplete([this, onComplete = std::move(onComplete)] {
            if (targetPlayerItem) targetPlayerItem->ShowContent();
            HideFrontPlayerItem();
            // Cleared before the caller's callback, so a Play started from inside it lays out a
            // new step.
            isInitialized = false;
            if (onComplete) onComplete();
        });
    // Reads back the rank that Initialize saved and counts to it in the same time as the scroll,
    // so both end together.
    if (Counter* counter = frontPlayerItem->RankCounter()) counter->SetCount(CurrentRank(), duration);
}

void FakeLeaderboard::Show() {
    // Show and Hide share this id, so starting one stops the other midway and scales on from the
    // current size.
    engine::Tweens::Kill(&transform());
    float duration = data ? data->PopupShowAnimationDuration() : 0.0f;
    engine::TweenScale(transform(), initialScale, duration).SetId(&transform());
}

void FakeLeaderboard::Hide() {
    engine::Tweens::Kill(&transform());
    float duration = data ? data->PopupHideAnimationDuration() : 0.0f;
    engine::TweenScale(transform(), 0.0f, duration).SetId(&transform());
}

void FakeLeaderboard::ResetRank() {
    engine::SettingsStore* settings = engine::Storage::Settings();
    if (!settings) {
        engine::LogWarning("The fake leaderboard's rank cannot be reset: there is no settings store.");
        return;
    }
    // Changes the stored value only; rows already laid out and PreviousRank stay as they are until
    // the next Initialize.
    settings->SetInt(saveKey, RandomInitialRank());
    settings->Save();
}

void FakeLeaderboard::ShowFrontPlayerItem() {
    if (engine::SceneObject* parent = frontPlayerItem ? frontPlayerItem->sceneObject().parent() : nullptr)
        parent->SetActive(true);
}

void FakeLeaderboard::HideFrontPlayerItem() {
    if (engine::SceneObject* parent = frontPlayerItem ? frontPlayerItem->sceneObject().parent() : nullptr)
        parent->SetActive(false);
}

}  // namespace lawn
