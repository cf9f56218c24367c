/*
 * Runs a mission that completes once the player's experience reaches the configured number of
 * steps. Experience already held counts: it can complete the mission at once, or else sets the
 * starting steps. After that a subscription adds each increase, and the routine waits on a flag
 * before reporting completion.
 */
#include "game/progression/missions/GetExperienceMission.h"

#include <cstdint>
#include <limits>

#include "game/core/configs/IConfigsProvider.h"
#include "engine/core/Errors.h"
#include "game/core/currencies/Currency.h"
#include "game/core/currencies/ICurrencyManager.h"
#include "game/core/services/Injection.h"
#include "game/progression/missions/GetExperienceMissionConfig.h"

namespace lawn {

namespace {

// Steps are saved as 32-bit numbers while Experience is a 64-bit amount: larger amounts count
// as the largest step count rather than wrapping into negatives.
int ToSteps(std::uint64_t amount) {
    constexpr auto kMax = static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max());
    return static_cast<int>(amount > kMax ? kMax : amount);
}

// A null config throws too, since dynamic_cast turns null into null.
GetExperienceMissionConfig* RequireConfig(MissionConfig* config) {
    auto* typed = dynamic_cast<GetExperienceMissionConfig*>(config);
    if (!typed) throw engine::InvalidCastError("GetExperienceMission needs a GetExperienceMissionConfig");
    return typed;
}

}  // namespace

void GetExperienceMission::DescribeType(engine::TypeBuilder<GetExperienceMission>& type) {
    type.Base<Mission>();
    DescribeConstruct(type, &GetExperienceMission::Construct);
}

// The base is initialized first, so RequireConfig has checked the type before the unchecked
// static_cast runs.
GetExperienceMission::GetExperienceMission(MissionConfig* config)
    : Mission(RequireConfig(config)), experienceConfig(static_cast<GetExperienceMissionConfig*>(config)) {}

void GetExperienceMission::Construct(ICurrencyManager* currencyManager, IConfigsProvider* configsProvider) {
    this->currencyManager = currencyManager;
    this->configsProvider = configsProvider;
}

engine::Routine GetExperienceMission::MissionProgress() {
    Currency& experience = currencyManager->GetCurrency(CurrencyId::Experience);
    const std::int32_t target = Config()->TargetSteps;
    // The sign is tested first: a target of -1 cast to unsigned would become a huge number that no
    // amount reaches.
    if (target <= 0 || experience.Amount() >= static_cast<std::uint64_t>(target)) {
        ForceCompleteMission();
        co_return;
    }
    // With a target of 100 and 30 held, the steps start at 30, and later gains of 50 and 20 supply
    // the rest.
    SetSteps(ToSteps(experience.Amount()));
    bool done = false;
    // The handler writes to done by reference. That local lives in the coroutine frame across the
    // wait, and being declared before the subscription it is destroyed after it.
    engine::Subscription increases = experience.OnIncrease.Subscribe([this, &done](std::uint64_t increase) {
        CompleteSteps(ToSteps(increase));
        if (IsCompleted()) done = true;
    });
    bool* isDone = &done;
    co_await engine::WaitUntil{[isDone] { return *isDone; }};
    // Dropped before completion is reported, so experience granted in response no longer adds
    // steps here.
    increases.Reset();
    InvokeOnCompleted();
}

}  // namespace lawn
