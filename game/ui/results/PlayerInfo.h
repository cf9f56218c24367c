#pragma once
// A leaderboard row's made-up player.
#include <string>

namespace engine {
class Sprite;
}

namespace lawn {

struct PlayerInfo {
    engine::Sprite* Country = nullptr;
    std::string Username;
};

}  // namespace lawn
