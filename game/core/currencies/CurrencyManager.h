#pragma once
// The player's balances. The three Currency objects are built from the save record once the
// record is loaded and live as long as this component; other objects may hold them and listen to
// them, but change them only through here. Every change is written back into the save record
// before anyone else hears of it: the write-back handlers are the first subscribers of each
// currency, so the record and OnCurrencyChanged are up to date when the views' handlers run.
//
// A reward that flies to its counter is paid when its particles arrive, or by the next save if
// that comes first: every save holds every reward already earned, so one in the air when the app
// closes is not lost. Its particles still fly on; they pay nothing more when they land.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "engine/events/Event.h"
#include "engine/math/Vector3.h"
#include "engine/object/Component.h"
#include "engine/types/TypeRegistry.h"
#include "game/core/currencies/ICurrencyManager.h"

namespace lawn {

class IConfigsProvider;
class IPlayerProgressManager;
class IUIFactory;
class PlayerProgress;
class SaveLoadManager;

class CurrencyManager : public engine::Component, public ICurrencyManager {
public:
    static void DescribeType(engine::TypeBuilder<CurrencyManager>& type);

    // Builds Bills, Gems and Experience from the save record, replacing any earlier entries.
    void Initialize() override;

    // ArgumentOutOfRangeError naming "id" for an id without entry (every id before Initialize).
    Currency& GetCurrency(CurrencyId id) override;
    bool TryGetCurrency(CurrencyId id, Currency*& currency) override;
    // Copies of the balances in the order Bills, Gems, Experience; changing it changes nothing.
    Price GetBalance() override;
    engine::Event<CurrencyId, std::uint64_t>& OnCurrencyChanged() override { return onCurrencyChanged; }

    // Every currency of the price covered; currencies the price lacks are not tested.
    bool CanBuy(const Price& price) override;

    void ApplyOperations(PriceOperations& priceOperations) override;
    void ApplyOperations(PriceOperations& priceOperations, engine::Vector3 fromWorldPosition) override;

    void IncreaseBalance(const Currency& currency) override;
    void IncreaseBalance(CurrencyId currencyId, std::uint64_t amount) override;
    void IncreaseBalance(const Price& reward) override;
    // The fly-to-counter forms pay each amount when its particles reach the HUD counter (at once
    // when the UI has no particles for it), then pop the counter.
    void IncreaseBalance(const Price& reward, engine::Vector3 particlesFromWorldPosition) override;
    void IncreaseBalance(const Currency& currency, engine::Vector3 fromWorldPosition);
    void IncreaseBalance(CurrencyId currencyId, std::uint64_t amount, engine::Vector3 fromWorldPosition);

    // Each balance stops at 0. Affordability is the caller's test (CanBuy).
    void ReduceBalance(const Price& price) override;
    void ReduceBalance(const Currency& currency) override;

    bool CanBuyGlobalUpgrade(GlobalUpgradeId upgradeId) override;
    bool CanBuyAnyGlobalUpgrade() override;

protected:
    void OnDestroy() override;

private:
    struct RewardInFlight {
        CurrencyId id;
        std::uint64_t amount;
        bool paid = false;
    };

    void Construct(IPlayerProgressManager* playerProgressManager, IUIFactory* uiFactory,
                   IConfigsProvider* configsProvider, SaveLoadManager* saveLoadManager);
    void Land(RewardInFlight& reward);
    void PayRewardsInFlight();

    // The write-back handlers, one per currency; each receives the change its OnChanged carried.
    void UpdateBills(std::uint64_t change);
    void UpdateGems(std::uint64_t change);
    void UpdateExperience(std::uint64_t change);
    void WriteBack(CurrencyId id, std::uint64_t change);
    void RemoveWriteBacks();
    void PlayCounterPopup(CurrencyId id) const;

    lawn::PlayerProgress& Progress() const;

    // Unique pointers: holders keep the address of a currency for the whole run.
    engine::OrderedMap<CurrencyId, std::unique_ptr<Currency>> currencies;
    IPlayerProgressManager* playerProgressManager = nullptr;
    IConfigsProvider* configsProvider = nullptr;
    IUIFactory* uiFactory = nullptr;
    bool isInitialized = false;
    std::vector<std::shared_ptr<RewardInFlight>> rewardsInFlight;
    engine::Subscription saveSubscription;
    engine::Event<CurrencyId, std::uint64_t> onCurrencyChanged;
    // Currencies replaced by a repeated Initialize stay alive: views may still hold them.
    std::vector<std::unique_ptr<Currency>> replacedCurrencies;
};

}  // namespace lawn
