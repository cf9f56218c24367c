/*
 * Turns an item id into a live flying item by cloning its config template and starting it. Each
 * SpawnFlyingItem form calls Create and then the Play overload matching its arguments. Create
 * appends to scoreTexts and the handler of the static destroy event removes entries, so the
 * vector's size is the live count that the cap is tested against. Construct must run before any
 * spawn, as it supplies the config and subscribes the handler.
 */
#include "game/ui/FlyingItemsSpawner.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/Errors.h"
#include "engine/log/Log.h"
#include "engine/object/SceneObject.h"
#include "engine/text/EnumNames.h"
#include "engine/ui/Canvas.h"
#include "game/core/assets/AssetsProvider.h"
#include "game/core/configs/IConfigsProvider.h"
#include "game/core/services/Injection.h"
#include "game/ui/IUIFactory.h"
#include "game/ui/UI.h"
#include "game/ui/flying/FlyingItem.h"
#include "game/ui/flying/FlyingItemUI.h"
#include "game/ui/flying/FlyingItemsConfig.h"

namespace lawn {

void FlyingItemsSpawner::DescribeType(engine::TypeBuilder<FlyingItemsSpawner>& type) {
    DescribeConstruct(type, &FlyingItemsSpawner::Construct);
}

// Off and on again, so a second Construct leaves one subscription.
void FlyingItemsSpawner::Construct(IUIFactory* uiFactory, IConfigsProvider* configsProvider) {
    this->uiFactory = uiFactory;
    this->configsProvider = configsProvider;
    FlyingItem::OnDestroyedGlobal().Remove(this, &FlyingItemsSpawner::FlyingItemOnDestroyedGlobal);
    FlyingItem::OnDestroyedGlobal().Add(this, &FlyingItemsSpawner::FlyingItemOnDestroyedGlobal);
}

// The event is static and outlives this object; a subscription left behind would call into a
// destroyed spawner.
FlyingItemsSpawner::~FlyingItemsSpawner() {
    FlyingItem::OnDestroyedGlobal().Remove(this, &FlyingItemsSpawner::FlyingItemOnDestroyedGlobal);
}

void FlyingItemsSpawner::FlyingItemOnDestroyedGlobal(FlyingItem* item) {
    // The event is shared by all flying items, so one that is not in the list is simply ignored.
    // Only the pointer value is compared.
    auto found = std::find(scoreTexts.begin(), scoreTexts.end(), item);
    if (found != scoreTexts.end()) scoreTexts.erase(found);
}

FlyingItem* FlyingItemsSpawner::Create(FlyingItemId id) {
    // With MaxFlyingItemsCount at 5, a spawn at 5 alive passes and one at 6 is refused. A negative
    // count is clamped to 0 before the cast, since -1 as size_t would be huge and lift the cap; 0
    // still lets one item through.
    const FlyingItemsConfig& config = *configsProvider->GetConfig<FlyingItemsConfig>();
    // "More than": with the cap alive one more still fits.
    if (scoreTexts.size() > static_cast<std::size_t>(std::max(config.MaxFlyingItemsCount, 0))) return nullptr;

    engine::SceneObject* itemTemplate = config.GetConfig(id).Template.Get();
    // A missing template and a template without the component both give null here and end in the
    // same exception.
    FlyingItem* original = itemTemplate ? itemTemplate->GetComponent<FlyingItem>() : nullptr;
    if (!original)
        throw engine::InvalidOperationError("The flying item template of " + engine::ToString(id) +
                                            " has no FlyingItem component");
    engine::Transform* parent = nullptr;
    // The template's own type decides the parent: a FlyingItemUI goes under the canvas, any other
    // item is created with a null parent.
    if (dynamic_cast<FlyingItemUI*>(original)) {
        lawn::UI* ui = uiFactory ? uiFactory->UI() : nullptr;
        engine::Canvas* canvas = ui ? ui->Canvas : nullptr;
        if (!canvas) {
            engine::LogError("The flying item " + engine::ToString(id) + " needs the UI canvas, which is not built.");
            return nullptr;
        }
        parent = &canvas->transform();
    }
    FlyingItem* item = AssetsProvider::Instantiate(original, parent, InjectionMethod::SceneObjectHierarchy);
    // Listed before the caller runs Play, so an item destroyed from then on is found by the
    // handler.
    scoreTexts.push_back(item);
    return item;
}

FlyingItem* FlyingItemsSpawner::SpawnFlyingItem(FlyingItemId id, engine::Vector3 worldPosition, std::string text,
                                                engine::Color color, float duration) {
    FlyingItem* item = Create(id);
    // A refused spawn skips Play and passes the null on to the caller.
    if (item) item->Play(worldPosition, std::move(text), color, duration);
    return item;
}

FlyingItem* FlyingItemsSpawner::SpawnFlyingItem(FlyingItemId id, engine::Vector3 worldPosition) {
    FlyingItem* item = Create(id);
    if (item) item->Play(worldPosition);
    return item;
}

FlyingItem* FlyingItemsSpawner::SpawnFlyingItem(FlyingItemId id, engine::Vector3 worldPosition, std::string text) {
    FlyingItem* item = Create(id);
    if (item) item->Play(worldPosition, std::move(text));
    return item;
}

FlyingItem* FlyingItemsSpawner::SpawnFlyingItem(FlyingItemId id, engine::Vector3 worldPosition, std::string text,
                                                engine::Color color) {
    FlyingItem* item = Create(id);
    if (item) item->Play(worldPosition, std::move(text), color);
    return item;
}

}  // namespace lawn
