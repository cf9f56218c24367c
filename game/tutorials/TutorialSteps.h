#pragma once
// The small steps the tutorials share: getting the overlays ready, the speech bubble, camera
// moves and the look-ups of the objects a config entry names.
#include <string>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/routine/Routine.h"
#include "game/city/BuildingId.h"
#include "game/progression/GlobalUpgradeId.h"

namespace engine {
class Transform;
}

namespace lawn {

class CharactersFactory;
class IGameFactory;
class IPlayerProgressManager;
class IUIFactory;
class LawnMower;
class TextBubblePopup;
class GlobalUpgradesPopup;
class UI;

namespace TutorialSteps {

// Each spawns its overlay (when it does not exist yet) and ends once the factory holds it.
engine::Routine SpawnMask(IUIFactory* uiFactory);
engine::Routine SpawnTap(IUIFactory* uiFactory);
engine::Routine SpawnMove(IUIFactory* uiFactory);
engine::Routine SpawnZoom(IUIFactory* uiFactory);

// The speech bubble with the text: plain (no dimmer, no close button), or closable (its close
// button after 2 s). Without the UI root or its bubble nothing shows.
void ShowTextBubble(IUIFactory* uiFactory, const std::string& text);
void ShowClosableTextBubble(IUIFactory* uiFactory, const std::string& text);
void HideTextBubble(IUIFactory* uiFactory);
bool IsTextBubbleOpen(IUIFactory* uiFactory);
bool IsGlobalUpgradesPopupOpen(IUIFactory* uiFactory);
bool IsAreaClearedPopupOpen(IUIFactory* uiFactory);
GlobalUpgradesPopup* GetGlobalUpgradesPopup(IUIFactory* uiFactory);

// The mask on the target, and the hole's size when one is given.
void ShowMask(IUIFactory* uiFactory, engine::Transform* target);
void ShowMask(IUIFactory* uiFactory, engine::Transform* target, engine::Vector2 size);
void ShowTap(IUIFactory* uiFactory, engine::Transform* target);
void HideMask(IUIFactory* uiFactory);
void HideTap(IUIFactory* uiFactory);

void MoveCamera(IGameFactory* gameFactory, engine::Vector3 position, float duration);

// The map's building of the id as a worker factory: InvalidCastError when it is none.
CharactersFactory& GetCharactersFactory(IGameFactory* gameFactory, BuildingId buildingId);
// The factory's first character as a lawn mower: InvalidCastError when it is none.
LawnMower& GetFirstLawnMower(const CharactersFactory& factory);
// Whether the mower's box has been opened; a worker without a box was never boxed.
bool IsUnpacked(const LawnMower& lawnMower);

bool IsGlobalUpgradeBought(IPlayerProgressManager* playerProgressManager, GlobalUpgradeId upgradeId);

}  // namespace TutorialSteps

}  // namespace lawn
