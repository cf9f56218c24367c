#pragma once
// The vocabulary of the analytics events' parameters. The events send the member names of the
// progression and level types; the ad and mission kinds are declared for events the game does not
// send yet. Stored by value in configs: never renumber.
#include <cstdint>

#include "engine/text/EnumNames.h"

namespace lawn {

enum class EventProgressionType : std::int32_t {
    Undefined = 0,
    Start = 1,
    Complete = 2,
    Fail = 3,
    Skip = 4,
    Pause = 5,
    Continue = 6,
};
ENGINE_ENUM_NAMES(EventProgressionType, Undefined, Start, Complete, Fail, Skip, Pause, Continue)

enum class EventLevelType : std::int32_t {
    Undefined = 0,
    Regular = 1,
    Tutorial = 2,
    Boss = 3,
};
ENGINE_ENUM_NAMES(EventLevelType, Undefined, Regular, Tutorial, Boss)

// What an extra-data block of an event config appends.
enum class EventAdditionalDataBlockCategory : std::int32_t {
    Progression = 0,
    Currency = 1,
    TimeFromStart = 2,
    ABTest = 3,
};
ENGINE_ENUM_NAMES(EventAdditionalDataBlockCategory, Progression, Currency, TimeFromStart, ABTest)

enum class EventAdType : std::int32_t {
    Undefined = 0,
    Video = 1,
    RewardedVideo = 2,
    Playable = 3,
    Interstitial = 4,
    OfferWall = 5,
    Banner = 6,
    AppOpen = 7,
};
ENGINE_ENUM_NAMES(EventAdType, Undefined, Video, RewardedVideo, Playable, Interstitial, OfferWall, Banner, AppOpen)

enum class EventAdAction : std::int32_t {
    Undefined = 0,
    Clicked = 1,
    Show = 2,
    FailedShow = 3,
    RewardReceived = 4,
    Request = 5,
    Loaded = 6,
};
ENGINE_ENUM_NAMES(EventAdAction, Undefined, Clicked, Show, FailedShow, RewardReceived, Request, Loaded)

enum class EventMissionProgressionType : std::int32_t {
    Start = 0,
    StepComplete = 1,
    Complete = 2,
};
ENGINE_ENUM_NAMES(EventMissionProgressionType, Start, StepComplete, Complete)

}  // namespace lawn
