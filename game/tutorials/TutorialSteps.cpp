/*
 * Stateless helpers that the tutorial routines call between their waits. They look the overlays,
 * popups and map up through the factories on each call and keep no pointers, so an object that
 * appears late is found by the next call. Display helpers do nothing when their target is missing,
 * and state queries answer false. The two look-ups that return references throw instead, since
 * their callers cannot go on without the object.
 */
#include "game/tutorials/TutorialSteps.h"

#include <string>

#include "engine/core/Errors.h"
#include "engine/object/Transform.h"
#include "engine/text/EnumNames.h"
#include "game/city/CameraTargetMover.h"
#include "game/city/Map.h"
#include "game/city/buildings/CharacterBoxTransformer.h"
#include "game/city/buildings/CharactersFactory.h"
#include "game/city/mowers/LawnMower.h"
#include "game/core/factory/IGameFactory.h"
#include "game/core/save/IPlayerProgressManager.h"
#include "game/core/save/PlayerProgress.h"
#include "game/progression/globalupgrades/GlobalUpgradesPopup.h"
#include "game/tutorials/views/TutorialViewMask.h"
#include "game/tutorials/views/TutorialViewMove.h"
#include "game/tutorials/views/TutorialViewTap.h"
#include "game/tutorials/views/TutorialViewZoom.h"
#include "game/ui/IUIFactory.h"
#include "game/ui/UI.h"
#include "game/ui/popups/AreaClearedPopup.h"
#include "game/ui/popups/TextBubblePopup.h"

namespace lawn::TutorialSteps {

namespace {

// Given to Show as its last argument; the plain bubble passes 0 there.
constexpr float ClosableBubbleButtonDelay = 2.0f;

// Null when the factory, the UI root or the bubble is missing; the four bubble functions rely on
// this to do nothing or answer false.
TextBubblePopup* GetTextBubble(IUIFactory* uiFactory) {
    lawn::UI* ui = uiFactory ? uiFactory->UI() : nullptr;
    return ui ? ui->TextBubblePopup : nullptr;
}

}  // namespace

// If the spawn call leaves the mask in the factory, this ends without suspending; otherwise it
// polls until the mask is there. The factory pointer must not be null, as it is used unchecked.
engine::Routine SpawnMask(IUIFactory* uiFactory) {
    uiFactory->SpawnTutorialMask(nullptr);
    if (!uiFactory->TutorialMask()) co_await engine::WaitUntil{[uiFactory] { return uiFactory->TutorialMask() != nullptr; }};
}

// Await this before ShowTap, which does nothing while the factory holds no tap.
engine::Routine SpawnTap(IUIFactory* uiFactory) {
    uiFactory->SpawnTutorialTap(nullptr);
    if (!uiFactory->TutorialTap()) co_await engine::WaitUntil{[uiFactory] { return uiFactory->TutorialTap() != nullptr; }};
}

engine::Routine SpawnMove(IUIFactory* uiFactory) {
    uiFactory->SpawnTutorialMove(nullptr);
    if (!uiFactory->TutorialMove()) co_await engine::WaitUntil{[uiFactory] { return uiFactory->TutorialMove() != nullptr; }};
}

engine::Routine SpawnZoom(IUIFactory* uiFactory) {
    uiFactory->SpawnTutorialZoom(nullptr);
    if (!uiFactory->TutorialZoom()) co_await engine::WaitUntil{[uiFactory] { return uiFactory->TutorialZoom() != nullptr; }};
}

void ShowTextBubble(IUIFactory* uiFactory, const std::string& text) {
    if (auto* bubble = GetTextBubble(uiFactory)) bubble->Show(text, false, false, 0.0f);
}

void ShowClosableTextBubble(IUIFactory* uiFactory, const std::string& text) {
    if (auto* bubble = GetTextBubble(uiFactory)) bubble->Show(text, false, true, ClosableBubbleButtonDelay);
}

void HideTextBubble(IUIFactory* uiFactory) {
    if (auto* bubble = GetTextBubble(uiFactory)) bubble->Hide();
}

// A missing bubble counts as closed, so a routine waiting for the player to close it is not held
// up by one that never existed.
bool IsTextBubbleOpen(IUIFactory* uiFactory) {
    auto* bubble = GetTextBubble(uiFactory);
    return bubble && bubble->IsOpen();
}

GlobalUpgradesPopup* GetGlobalUpgradesPopup(IUIFactory* uiFactory) {
    lawn::UI* ui = uiFactory ? uiFactory->UI() : nullptr;
    return ui ? ui->GlobalUpgradesPopup : nullptr;
}

// A missing popup counts as closed: a wait for it to open keeps polling, while a wait for it to
// close passes at once.
bool IsGlobalUpgradesPopupOpen(IUIFactory* uiFactory) {
    auto* popup = GetGlobalUpgradesPopup(uiFactory);
    return popup && popup->IsOpen();
}

bool IsAreaClearedPopupOpen(IUIFactory* uiFactory) {
    lawn::UI* ui = uiFactory ? uiFactory->UI() : nullptr;
    return ui && ui->AreaClearedPopup && ui->AreaClearedPopup->IsOpen();
}

void ShowMask(IUIFactory* uiFactory, engine::Transform* target) {
    if (auto* mask = uiFactory->TutorialMask()) mask->Show(target);
}

// The size is set after Show so that it is the last word on the hole; the overload without a size
// leaves it as Show does.
void ShowMask(IUIFactory* uiFactory, engine::Transform* target, engine::Vector2 size) {
    if (auto* mask = uiFactory->TutorialMask()) {
        mask->Show(target);
        mask->SetSize(size);
    }
}

void ShowTap(IUIFactory* uiFactory, engine::Transform* target) {
    if (auto* tap = uiFactory->TutorialTap()) tap->Show(target);
}

void HideMask(IUIFactory* uiFactory) {
    if (auto* mask = uiFactory->TutorialMask()) mask->Hide();
}

void HideTap(IUIFactory* uiFactory) {
    if (auto* tap = uiFactory->TutorialTap()) tap->Hide();
}

// Starts the move and returns without waiting for it, so a mask shown right after may appear while
// the camera is still travelling. Without a camera target nothing moves.
void MoveCamera(IGameFactory* gameFactory, engine::Vector3 position, float duration) {
    if (auto* cameraTarget = gameFactory ? gameFactory->CameraTarget() : nullptr)
        cameraTarget->MoveToWithTime(position, duration);
}

// A missing map and a wrong building raise different errors. An id the map has no building for
// gives null, which the cast passes on, so it ends in the same error as a building of another
// class. The map keeps the building: a caller that uses it across a wait should wrap it in a Ref.
CharactersFactory& GetCharactersFactory(IGameFactory* gameFactory, BuildingId buildingId) {
    lawn::Map* map = gameFactory ? gameFactory->Map() : nullptr;
    if (!map) throw engine::InvalidOperationError("The tutorials need the city map, which is not spawned");
    auto* factory = dynamic_cast<CharactersFactory*>(map->GetBuilding(buildingId));
    if (!factory)
        throw engine::InvalidCastError("Building " + engine::ToString(buildingId) +
                                       " is no worker factory of the map");
    return *factory;
}

// The list is tested before front(), which is undefined on an empty one. An empty list, an empty
// reference and a character of another class all raise the same error.
LawnMower& GetFirstLawnMower(const CharactersFactory& factory) {
    auto* lawnMower = factory.Characters().empty() ? nullptr : dynamic_cast<LawnMower*>(factory.Characters().front().Get());
    if (!lawnMower) throw engine::InvalidCastError("The first character of the building is no lawn mower");
    return *lawnMower;
}

bool IsUnpacked(const LawnMower& lawnMower) {
    // The null test comes first, so a mower without a box ends the unboxing wait on its first
    // check.
    return !lawnMower.BoxTransformer || lawnMower.BoxTransformer->IsUnpacked();
}

// Each missing level, down to the data of this one upgrade, reads as not bought, so a routine
// polling this goes on waiting.
bool IsGlobalUpgradeBought(IPlayerProgressManager* playerProgressManager, GlobalUpgradeId upgradeId) {
    PlayerProgress* progress = playerProgressManager ? playerProgressManager->PlayerProgress() : nullptr;
    if (!progress || !progress->GlobalUpgrades) return false;
    auto* data = progress->GlobalUpgrades->GetUpgradeData(upgradeId);
    return data && data->IsBought;
}

}  // namespace lawn::TutorialSteps
