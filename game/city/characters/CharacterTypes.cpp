// The type table of the characters.
#include "game/city/characters/CharacterTypes.h"

#include "engine/anim/AnimTypes.h"
#include "engine/anim/AnimationEvents.h"
#include "engine/nav/NavTypes.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/render/RenderTypes.h"
#include "engine/types/TypeRegistry.h"
#include "game/city/characters/Character.h"
#include "game/city/characters/CharacterAnimationsHandler.h"
#include "game/city/characters/CharacterConfig.h"
#include "game/city/characters/CharacterControllerMovement.h"
#include "game/city/characters/CharacterNavMeshAgentMovement.h"
#include "game/city/characters/CharacterView.h"
#include "game/city/characters/CharactersConfig.h"
#include "game/city/characters/Citizen.h"
#include "game/city/characters/Worker.h"
#include "game/city/owners/LawnOwnerConfig.h"

namespace lawn {

void RegisterCharacterTypes() {
    // The engine kinds every character template carries.
    engine::RegisterPhysicsTypes();
    engine::RegisterNavTypes();
    engine::RegisterAnimTypes();
    engine::RegisterRenderTypes();
    auto& types = engine::TypeRegistry::Instance();
    // Bases first, so each kind names its nearest registered base.
    types.Describe<Character>("Character");
    types.Describe<Citizen>("Citizen");
    types.Describe<Worker>("Worker");
    types.Describe<CharacterControllerMovement>("CharacterControllerMovement");
    types.Describe<CharacterNavMeshAgentMovement>("CharacterNavMeshAgentMovement");
    types.Describe<CharacterView>("CharacterView");
    types.Describe<CharacterAnimationsHandler>("CharacterAnimationsHandler");
    types.Describe<CharacterConfig>("CharacterConfig");
    types.Describe<CharactersConfig>("CharactersConfig");
    // The characters config lists the owner configs, so it must be able to load them.
    types.Describe<LawnOwnerConfig>("LawnOwnerConfig");
    engine::AnimationEvents::Register<CharacterAnimationsHandler>("OnHit", &CharacterAnimationsHandler::OnHit);
}

}  // namespace lawn
