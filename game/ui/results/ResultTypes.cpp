// The type table of the result widgets.
#include "game/ui/results/ResultTypes.h"

#include "engine/types/TypeRegistry.h"
#include "game/ui/results/BetterThanBar.h"
#include "game/ui/results/CollectableProgressBar.h"
#include "game/ui/results/CollectableProgressBarItem.h"
#include "game/ui/results/Counter.h"
#include "game/ui/results/FakeLeaderboard.h"
#include "game/ui/results/FakeLeaderboardItem.h"
#include "game/ui/results/LeaderBoardData.h"
#include "game/ui/results/TapOnTimeView.h"

namespace lawn {

// Each string is the name a type is created by, so it has to stay the same when its C++ class is
// renamed. Nothing here guards against a second call; repeating it relies on Describe accepting a
// type it already holds.
void RegisterResultTypes() {
    auto& types = engine::TypeRegistry::Instance();
    types.Describe<LeaderBoardData>("LeaderBoardData");
    types.Describe<FakeLeaderboard>("FakeLeaderboard");
    types.Describe<FakeLeaderboardItem>("FakeLeaderboardItem");
    types.Describe<Counter>("Counter");
    types.Describe<TapOnTimeView>("TapOnTimeView");
    types.Describe<CollectableProgressBar>("CollectableProgressBar");
    types.Describe<CollectableProgressBarItem>("CollectableProgressBarItem");
    types.Describe<BetterThanBar>("BetterThanBar");
}

}  // namespace lawn
