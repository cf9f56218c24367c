/*
 * Keeps the live balances and the save record in step: balances are built from the record, and a
 * later change runs through a write-back handler that stores the new amount and then announces it.
 * Rewards with particles wait in a list shared by the landing callback and the save handler, and
 * whichever comes first pays. Construct must run first, then Initialize once the record is loaded;
 * until then lookups by id find nothing.
 */
#include "game/core/currencies/CurrencyManager.h"

#include <algorithm>
#include <string>

#include "engine/core/Errors.h"
#include "engine/log/Log.h"
#include "engine/object/Ref.h"
#include "engine/text/EnumNames.h"
#include "game/core/configs/IConfigsProvider.h"
#include "game/core/save/IPlayerProgressManager.h"
#include "game/core/save/PlayerProgress.h"
#include "game/core/save/SaveLoadManager.h"
#include "game/core/services/Injection.h"
#include "game/progression/globalupgrades/GlobalUpgradesConfig.h"
#include "game/ui/HUD.h"
#include "game/ui/IUIFactory.h"
#include "game/ui/UI.h"
#include "game/ui/counters/CurrencyView.h"
#include "game/ui/particles/AttractableParticlesSystemUI.h"
#include "game/ui/particles/CurrencyAttractableParticlesPlayer.h"

namespace lawn {

namespace {

using OperationType = PriceOperation::OperationType;

// A large reward flies as this many particles at most; it is still paid in full.
constexpr std::uint64_t MaxRewardParticles = 25;

// Relies on the operation values being contiguous, from 0 for Add to 3 for Divide: a stored 4 or
// -1 is rejected. A kind added outside that span must widen this test.
bool IsKnownOperation(OperationType operation) {
    return operation >= OperationType::Add && operation <= OperationType::Divide;
}

engine::ArgumentOutOfRangeError UnknownOperation(OperationType operation) {
    return engine::ArgumentOutOfRangeError("", std::to_string(static_cast<std::int32_t>(operation)),
                                           "Specified argument was out of the range of valid values.");
}

}  // namespace

void CurrencyManager::DescribeType(engine::TypeBuilder<CurrencyManager>& type) {
    type.Base<engine::Component>().Factory();
    DescribeConstruct(type, &CurrencyManager::Construct);
}

void CurrencyManager::Construct(IPlayerProgressManager* playerProgressManager, IUIFactory* uiFactory,
                                IConfigsProvider* configsProvider, SaveLoadManager* saveLoadManager) {
    this->playerProgressManager = playerProgressManager;
    this->uiFactory = uiFactory;
    this->configsProvider = configsProvider;
    // The first OnSave subscriber: the rewards are in the record before anything else is saved.
    saveSubscription = saveLoadManager ? saveLoadManager->OnSave.Subscribe([this] { PayRewardsInFlight(); })
                                       : engine::Subscription();
}

// Throws for a missing manager, record or currency section, which lets callers dereference
// Currencies without a test of their own.
lawn::PlayerProgress& CurrencyManager::Progress() const {
    lawn::PlayerProgress* progress = playerProgressManager ? playerProgressManager->PlayerProgress() : nullptr;
    if (progress == nullptr || progress->Currencies == nullptr)
        throw engine::InvalidOperationError("CurrencyManager: the save record is not loaded");
    return *progress;
}

void CurrencyManager::Initialize() {
    // Read before anything is changed: if the record is not loaded, this throws and the existing
    // currencies keep their handlers.
    const auto& saved = *Progress().Currencies;
    // Replaced currencies stay alive for whoever holds them, but no longer speak for the balance.
    if (isInitialized) RemoveWriteBacks();
    isInitialized = true;
    auto store = [this](CurrencyId id, std::uint64_t amount) {
        auto& slot = currencies[id];
        // The old object is moved aside before the slot is refilled; assigning straight over it
        // would destroy a currency that others may still point to.
        if (slot) replacedCurrencies.push_back(std::move(slot));
        slot = std::make_unique<Currency>(id, amount);
    };
    store(CurrencyId::Bills, saved.BillsAmount);
    store(CurrencyId::Gems, saved.GemsAmount);
    store(CurrencyId::Experience, saved.ExperienceAmount);

    currencies.at(CurrencyId::Bills)->OnChanged.Add(this, &CurrencyManager::UpdateBills);
    currencies.at(CurrencyId::Gems)->OnChanged.Add(this, &CurrencyManager::UpdateGems);
    currencies.at(CurrencyId::Experience)->OnChanged.Add(this, &CurrencyManager::UpdateExperience);
}

void CurrencyManager::UpdateBills(std::uint64_t change) { WriteBack(CurrencyId::Bills, change); }
void CurrencyManager::UpdateGems(std::uint64_t change) { WriteBack(CurrencyId::Gems, change); }
void CurrencyManager::UpdateExperience(std::uint64_t change) { WriteBack(CurrencyId::Experience, change); }

// Copies the resulting amount instead of applying the change to the record: the change is unsigned
// and does not say whether the balance rose or fell. With 100 Bills reduced by 30, the record
// receives 70.
void CurrencyManager::WriteBack(CurrencyId id, std::uint64_t change) {
    auto& saved = *Progress().Currencies;
    std::uint64_t amount = GetCurrency(id).Amount();
    switch (id) {
        case CurrencyId::Bills: saved.BillsAmount = amount; break;
        case CurrencyId::Gems: saved.GemsAmount = amount; break;
        case CurrencyId::Experience: saved.ExperienceAmount = amount; break;
    }
    onCurrencyChanged.Invoke(id, change);
}

void CurrencyManager::OnDestroy() {
    if (isInitialized) RemoveWriteBacks();
}

// Uses find rather than GetCurrency, so a missing entry is skipped instead of throwing during
// teardown. The pairs named here must match those added in Initialize.
void CurrencyManager::RemoveWriteBacks() {
    if (auto it = currencies.find(CurrencyId::Bills); it != currencies.end())
        it->second->OnChanged.Remove(this, &CurrencyManager::UpdateBills);
    if (auto it = currencies.find(CurrencyId::Gems); it != currencies.end())
        it->second->OnChanged.Remove(this, &CurrencyManager::UpdateGems);
    if (auto it = currencies.find(CurrencyId::Experience); it != currencies.end())
        it->second->OnChanged.Remove(this, &CurrencyManager::UpdateExperience);
}

Currency& CurrencyManager::GetCurrency(CurrencyId id) {
    auto it = currencies.find(id);
    if (it == currencies.end()) throw engine::ArgumentOutOfRangeError("id", engine::ToString(id));
    return *it->second;
}

bool CurrencyManager::TryGetCurrency(CurrencyId id, Currency*& currency) {
    auto it = currencies.find(id);
    currency = it == currencies.end() ? nullptr : it->second.get();
    return currency != nullptr;
}

Price CurrencyManager::GetBalance() {
    Price balance;
    for (auto& [id, currency] : currencies) balance.TryAdd(*currency);
    return balance;
}

bool CurrencyManager::CanBuy(const Price& price) { return GetBalance() >= price; }

// Works in list order on the live balances, so a percentage of the balance sees what earlier
// entries did: with 1000 Bills, Add 500 followed by 10 percent of the balance (fixed value 0)
// works out at 150, not 100. There is no rollback; if a later entry throws, the earlier ones stay
// applied.
void CurrencyManager::ApplyOperations(PriceOperations& priceOperations) {
    for (auto& operation : priceOperations.Operations) {
        Currency& currency = GetCurrency(operation.Id);
        std::uint64_t dropped = 0;
        switch (operation.Operation) {
            case OperationType::Add: currency.Add(operation.Value()); break;
            case OperationType::Subtract: currency.Reduce(operation.Value()); break;
            case OperationType::Multiply: currency.Multiply(operation.Value(), dropped); break;
            case OperationType::Divide: currency.Divide(operation.Value(), dropped); break;
            default: throw UnknownOperation(operation.Operation);
        }
    }
}

void CurrencyManager::ApplyOperations(PriceOperations& priceOperations, engine::Vector3 fromWorldPosition) {
    for (auto& operation : priceOperations.Operations) {
        Currency& currency = GetCurrency(operation.Id);
        // Tested ahead of the switch because its default branch also catches Multiply and Divide:
        // an unknown kind is reported as out of range, those two as not implemented.
        if (!IsKnownOperation(operation.Operation)) throw UnknownOperation(operation.Operation);
        switch (operation.Operation) {
            // Only additions fly. The amount is worked out now but may reach the balance later, so
            // a following Subtract can run first: from 0 Bills, Add 50 then Subtract 80 leaves 0
            // at once and 50 after landing.
            case OperationType::Add: IncreaseBalance(operation.Id, operation.Value(), fromWorldPosition); break;
            case OperationType::Subtract: currency.Reduce(operation.Value()); break;
            default:
                throw engine::NotImplementedError("CurrencyManager: " + engine::ToString(operation.Operation) +
                                                  " has no fly-to-counter form");
        }
    }
}

void CurrencyManager::IncreaseBalance(const Currency& currency) {
    GetCurrency(currency.Id()).Add(currency.Amount());
    PlayCounterPopup(currency.Id());
}

void CurrencyManager::PlayCounterPopup(CurrencyId id) const {
    // Rewards paid before the UI is built have no counter to pop.
    lawn::HUD* hud = uiFactory && uiFactory->UI() ? uiFactory->UI()->HUD : nullptr;
    if (CurrencyView* view = hud ? hud->GetCurrencyView(id) : nullptr) view->PlayPopupAnimation();
}

void CurrencyManager::IncreaseBalance(CurrencyId currencyId, std::uint64_t amount) {
    IncreaseBalance(Currency(currencyId, amount));
}

void CurrencyManager::IncreaseBalance(const Price& reward) {
    for (auto& entry : reward.Currencies()) IncreaseBalance(*entry);
}

void CurrencyManager::IncreaseBalance(const Price& reward, engine::Vector3 particlesFromWorldPosition) {
    for (auto& entry : reward.Currencies()) IncreaseBalance(*entry, particlesFromWorldPosition);
}

void CurrencyManager::IncreaseBalance(const Currency& currency, engine::Vector3 fromWorldPosition) {
    IncreaseBalance(currency.Id(), currency.Amount(), fromWorldPosition);
}

void CurrencyManager::IncreaseBalance(CurrencyId currencyId, std::uint64_t amount, engine::Vector3 fromWorldPosition) {
    // An unknown id fails here, for the caller, rather than later inside the flight.
    GetCurrency(currencyId);
    lawn::UI* ui = uiFactory ? uiFactory->UI() : nullptr;
    auto* player = ui ? ui->CurrencyAttractableParticlesPlayer : nullptr;
    AttractableParticlesSystemUI* system = nullptr;
    try {
        if (player) system = player->GetAttractableParticlesSystem(currencyId);
    } catch (const engine::KeyNotFoundError&) {
        // The player builds its systems on its first frame.
    }
    if (!system) {
        // Without particles to wait for, the reward is paid at once rather than lost.
        engine::LogWarning("CurrencyManager: no currency particles for " + engine::ToString(currencyId) +
                           "; the reward is paid at once");
        IncreaseBalance(currencyId, amount);
        return;
    }
    // The cap is taken in 64 bits before the cast, so a huge amount cannot overflow int: 10 Gems
    // fly as 10 particles, 1000 as 25.
    const int particles = static_cast<int>(std::min<std::uint64_t>(amount, MaxRewardParticles));
    // Shared by the list and the callback: after a save has emptied the list, the callback still
    // holds the object and reads its paid flag.
    auto reward = std::make_shared<RewardInFlight>(RewardInFlight{currencyId, amount});
    // Queued before Play, so that a callback fired straight away finds its entry and removes it.
    // Added afterwards, an already paid reward would stay listed, and the next save would pay it
    // again.
    rewardsInFlight.push_back(reward);
    // The flight may outlive this component (a run shutting down); its reward is then in the save.
    engine::Ref<CurrencyManager> self(this);
    system->Play(fromWorldPosition, particles, [self, reward] {
        if (CurrencyManager* manager = self.Get()) manager->Land(*reward);
    });
}

// Runs when the particles arrive. The entry leaves the list and is marked paid before Add, because
// Add raises events: a handler that saves at that moment must not find the reward still waiting.
// If a save has paid it already, only the counter pops.
void CurrencyManager::Land(RewardInFlight& reward) {
    std::erase_if(rewardsInFlight, [&](const auto& r) { return r.get() == &reward; });
    if (!reward.paid) {
        reward.paid = true;
        GetCurrency(reward.id).Add(reward.amount);
    }
    PlayCounterPopup(reward.id);
}

// Pays whatever is still flying when a save begins. The list holds only unpaid rewards, which is
// why the flag is not tested here; Land keeps that true by erasing first. Counters are left alone,
// since Land pops them.
void CurrencyManager::PayRewardsInFlight() {
    // Emptied before paying: Add raises events, and a handler that starts another reward would
    // otherwise grow the vector under the loop. Such a reward waits in the fresh list for its own
    // landing or the next save.
    auto unpaid = std::move(rewardsInFlight);
    rewardsInFlight.clear();
    for (auto& reward : unpaid) {
        reward->paid = true;
        GetCurrency(reward->id).Add(reward->amount);
    }
}

void CurrencyManager::ReduceBalance(const Price& price) {
    for (auto& entry : price.Currencies()) ReduceBalance(*entry);
}

void CurrencyManager::ReduceBalance(const Currency& currency) { GetCurrency(currency.Id()).Reduce(currency.Amount()); }

bool CurrencyManager::CanBuyGlobalUpgrade(GlobalUpgradeId upgradeId) {
    if (configsProvider == nullptr) throw engine::InvalidOperationError("CurrencyManager: no configs provider was injected");
    const GlobalUpgradeConfig* config = configsProvider->GetConfig<GlobalUpgradesConfig>()->GetConfig(upgradeId);
    // An id that no config holds has nothing to buy.
    if (config == nullptr) return false;

    // A save entry that was never created belongs to an upgrade never bought; an area without
    // save entry is neither unlocked nor bought.
    const lawn::PlayerProgress& progress = Progress();
    const auto* saved = progress.GlobalUpgrades ? progress.GlobalUpgrades->GetUpgradeData(config->Id) : nullptr;
    if (saved != nullptr && saved->IsBought) return false;
    const auto* area = progress.Areas ? progress.Areas->GetAreaData(config->UnlocksWithArea) : nullptr;
    if (area == nullptr) return false;

    using Condition = GlobalUpgradeConfig::UnlockConditionType;
    using AreaState = lawn::PlayerProgress::AreasData::AreaData::State;
    // The area state must match exactly: an upgrade tied to AreaUnlocked is offered while the area
    // is Unlocked and not once it is Bought.
    const bool offered =
        (config->UnlockCondition == Condition::AreaUnlocked && area->CurrentState == AreaState::Unlocked) ||
        (config->UnlockCondition == Condition::AreaBought && area->CurrentState == AreaState::Bought);
    return offered && GetBalance() >= config->Price;
}

// Stops at the first upgrade that can be bought; null entries in the config list are skipped, and
// an empty list gives false.
bool CurrencyManager::CanBuyAnyGlobalUpgrade() {
    if (configsProvider == nullptr) throw engine::InvalidOperationError("CurrencyManager: no configs provider was injected");
    for (const GlobalUpgradeConfig* config : configsProvider->GetConfig<GlobalUpgradesConfig>()->Configs)
        if (config != nullptr && CanBuyGlobalUpgrade(config->Id)) return true;
    return false;
}

}  // namespace lawn
