#pragma once
// The fake leaderboard's settings: names and flags to draw rows from, the player's look when
// moving up or down, durations, and the range of the first rank and of one step.
#include <string>
#include <vector>

#include "engine/assets/ScriptableObject.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2Int.h"
#include "engine/types/TypeRegistry.h"
#include "game/ui/results/PlayerInfo.h"

namespace engine {
class Sprite;
}

namespace lawn {

class LeaderBoardData : public engine::ScriptableObject {
public:
    static void DescribeType(engine::TypeBuilder<LeaderBoardData>& type);
    void VisitFields(engine::FieldVisitor& visitor) override;

    const std::string& PlayerName() const { return playerName; }
    engine::Sprite* RankUpSprite() const { return rankUpSprite; }
    engine::Color RankUpColor() const { return rankUpColor; }
    engine::Sprite* RankDownSprite() const { return rankDownSprite; }
    engine::Color RankDownColor() const { return rankDownColor; }
    float RankCounterAnimationDuration() const { return rankCounterAnimationDuration; }
    float PopupShowAnimationDuration() const { return popupAppearDuration; }
    float PopupHideAnimationDuration() const { return popupDisappearDuration; }
    int MinInitialRank() const { return minInitialRankPosition; }
    int MaxInitialRank() const { return maxInitialRankPosition; }
    engine::Vector2Int RankDecrement() const { return rankDecrement; }
    // From the smaller of the two decrement values (included) to the larger (excluded).
    int RandomRankDecrement() const;
    // A random name (one line of usernamesText) and a random flag.
    PlayerInfo CreatePlayerInfo();

    std::string playerName;
    // One name per line.
    std::string usernamesText;
    std::vector<engine::Sprite*> countries;
    engine::Sprite* rankUpSprite = nullptr;
    engine::Color rankUpColor = engine::Color::White();
    engine::Sprite* rankDownSprite = nullptr;
    engine::Color rankDownColor = engine::Color::White();
    float rankCounterAnimationDuration = 1.0f;
    float popupAppearDuration = 0.3f;
    float popupDisappearDuration = 0.3f;
    int minInitialRankPosition = 1000;
    int maxInitialRankPosition = 2000;
    engine::Vector2Int rankDecrement{1, 10};

private:
    std::vector<std::string> _usernames;
};

}  // namespace lawn
