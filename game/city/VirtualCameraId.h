#pragma once
#include <cstdint>

namespace lawn {

// Stored by value in scenes and templates: never renumber. Only Player and Quest are used.
enum class VirtualCameraId : std::int32_t {
    Player = 0,
    Quest = 1,
    Map = 2,
    Area = 3,
    Block = 4,
};

}  // namespace lawn
