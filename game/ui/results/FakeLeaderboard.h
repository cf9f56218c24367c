#pragma once
// A simulated leaderboard: every play moves the player's stored rank by one random step and
// scrolls the list past the player's row while the front row counts from the old rank to the
// new one. The rank is kept in the settings store under "fake.lb.rank".
#include <functional>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/object/Component.h"
#include "engine/types/TypeRegistry.h"

namespace engine {
class ScrollRect;
}

namespace lawn {

class FakeLeaderboardItem;
class LeaderBoardData;

class FakeLeaderboard : public engine::Component {
public:
    static constexpr const char* saveKey = "fake.lb.rank";

    static void DescribeType(engine::TypeBuilder<FakeLeaderboard>& type);
    void VisitFields(engine::FieldVisitor& visitor) override;

    // The stored rank, or a fresh random first rank when none is stored (not stored by reading).
    int CurrentRank() const;
    int PreviousRank() const { return previousRank; }

    void Initialize();
    // Moves the stored rank one step up or down and lays the rows out around the player.
    void Initialize(bool isUp);
    void Play(std::function<void()> onComplete);
    void Play(bool isUp, std::function<void()> onComplete);
    void Show();
    void Hide();
    void ResetRank();
    void ShowFrontPlayerItem();
    void HideFrontPlayerItem();

    LeaderBoardData* data = nullptr;
    // The visible rows, top to bottom; at least 3.
    std::vector<FakeLeaderboardItem*> items;
    // Drawn above the list; its parent object is what shows and hides.
    FakeLeaderboardItem* frontPlayerItem = nullptr;
    engine::ScrollRect* scrollRect = nullptr;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    int RandomInitialRank() const;
    void Scroll(std::function<void()> onComplete);

    FakeLeaderboardItem* targetPlayerItem = nullptr;
    bool isInitialized = false;
    bool isUp = true;
    engine::Vector3 initialScale = engine::Vector3::One();
    int previousRank = 0;
};

}  // namespace lawn
