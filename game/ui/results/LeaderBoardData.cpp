/*
 * Supplies the leaderboard with its random step and random players, and exposes the settings to
 * field visitors. The name text is split into a cached list on the first request for a player, and
 * later requests draw from that list.
 */
#include "game/ui/results/LeaderBoardData.h"

#include <algorithm>

#include "engine/random/Random.h"
#include "engine/render/Sprite.h"
#include "engine/types/FieldVisitor.h"

namespace lawn {

void LeaderBoardData::DescribeType(engine::TypeBuilder<LeaderBoardData>& type) {
    type.Base<engine::ScriptableObject>().Factory();
}

void LeaderBoardData::VisitFields(engine::FieldVisitor& visitor) {
    visitor.Field("playerName", playerName);
    visitor.Field("usernamesText", usernamesText);
    visitor.Required("countries", countries);
    visitor.Required("rankUpSprite", rankUpSprite);
    visitor.Field("rankUpColor", rankUpColor);
    visitor.Required("rankDownSprite", rankDownSprite);
    visitor.Field("rankDownColor", rankDownColor);
    visitor.Field("rankCounterAnimationDuration", rankCounterAnimationDuration);
    visitor.Field("popupAppearDuration", popupAppearDuration);
    visitor.Field("popupDisappearDuration", popupDisappearDuration);
    visitor.Field("minInitialRankPosition", minInitialRankPosition);
    visitor.Field("maxInitialRankPosition", maxInitialRankPosition);
    visitor.Field("rankDecrement", rankDecrement);
}

// The two values may be given in either order: {1, 10} and {10, 1} both give steps from 1 to 9.
int LeaderBoardData::RandomRankDecrement() const {
    int low = std::min(rankDecrement.x, rankDecrement.y);
    int high = std::max(rankDecrement.x, rankDecrement.y);
    return engine::Random::Range(low, high);
}

PlayerInfo LeaderBoardData::CreatePlayerInfo() {
    // Splitting happens once; a later change to usernamesText has no effect while the list is
    // filled.
    if (_usernames.empty()) {
        // Empty lines are names too (empty ones).
        std::size_t start = 0;
        for (std::size_t end = usernamesText.find('\n'); end != std::string::npos; end = usernamesText.find('\n', start)) {
            _usernames.push_back(usernamesText.substr(start, end - start));
            start = end + 1;
        }
        // Adds what follows the last line break: "Ann\nBob" gives "Ann" in the loop and "Bob"
        // here. Empty text gives one empty name, so the list is not empty when a name is drawn
        // below.
        _usernames.push_back(usernamesText.substr(start));
    }
    PlayerInfo info;
    // The upper bound is excluded, so the size itself is the right limit. Draws are independent,
    // so names can repeat between rows.
    info.Username = _usernames[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(_usernames.size())))];
    // Without any countries the flag stays null.
    if (!countries.empty())
        info.Country = countries[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(countries.size())))];
    return info;
}

}  // namespace lawn
