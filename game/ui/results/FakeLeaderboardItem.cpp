/*
 * Fills and toggles one row for the leaderboard, which uses the same calls for made-up players and
 * for the player's own rows. Parts that are not set are skipped.
 */
#include "game/ui/results/FakeLeaderboardItem.h"

#include "engine/object/SceneObject.h"
#include "engine/types/FieldVisitor.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/ui/results/Counter.h"

namespace lawn {

void FakeLeaderboardItem::DescribeType(engine::TypeBuilder<FakeLeaderboardItem>& type) {
    type.Base<engine::Component>().Factory();
}

void FakeLeaderboardItem::VisitFields(engine::FieldVisitor& visitor) {
    visitor.Required("content", content);
    visitor.Required("icon", icon);
    visitor.Required("username", username);
    // This key starts with a capital, unlike the field; changing it changes the name visitors see.
    visitor.Required("RankCounter", rankCounter);
}

// The first argument is a flag for made-up players, but the rank-up or rank-down sprite for the
// player.
void FakeLeaderboardItem::Initialize(engine::Sprite* country, const std::string& name, int rank) {
    if (icon) icon->SetSprite(country);
    if (username) username->SetText(name);
    if (rankCounter) rankCounter->SetCountQuiet(rank);
}

void FakeLeaderboardItem::SetIconColor(engine::Color color) {
    if (icon) icon->SetColor(color);
}

void FakeLeaderboardItem::HideContent() {
    if (content) content->SetActive(false);
}

void FakeLeaderboardItem::ShowContent() {
    if (content) content->SetActive(true);
}

}  // namespace lawn
