#pragma once
// One row of the fake leaderboard: a flag, a name and a rank counter.
#include <string>

#include "engine/math/Color.h"
#include "engine/object/Component.h"
#include "engine/types/TypeRegistry.h"

namespace engine {
class Image;
class Label;
class SceneObject;
class Sprite;
}  // namespace engine

namespace lawn {

class Counter;

class FakeLeaderboardItem : public engine::Component {
public:
    static void DescribeType(engine::TypeBuilder<FakeLeaderboardItem>& type);
    void VisitFields(engine::FieldVisitor& visitor) override;

    void Initialize(engine::Sprite* country, const std::string& name, int rank);
    void SetIconColor(engine::Color color);
    void HideContent();
    void ShowContent();

    Counter* RankCounter() const { return rankCounter; }

    // The object holding the row's visuals.
    engine::SceneObject* content = nullptr;
    engine::Image* icon = nullptr;
    engine::Label* username = nullptr;
    Counter* rankCounter = nullptr;
};

}  // namespace lawn
