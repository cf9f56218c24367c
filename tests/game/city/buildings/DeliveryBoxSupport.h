#pragma once
// The delivery box as the worker templates carry it: a child "Box" of the worker with the box's
// animator on the game's controller asset, the box and its events handler, and a tutorial hand.
#include <memory>

#include "engine/anim/Animator.h"
#include "engine/anim/RuntimeAnimatorController.h"

namespace engine {
class SceneObject;
}

namespace lawn {
class CharacterBoxTransformer;
class CharactersBoxEventsHandler;
class Worker;
}  // namespace lawn

namespace lawn::test {

// content/animators/DeliveryBox.json, loaded as the asset loader loads it.
std::unique_ptr<engine::RuntimeAnimatorController> DeliveryBoxController();

struct BoxParts {
    CharacterBoxTransformer* box = nullptr;
    engine::Animator* animator = nullptr;
    CharactersBoxEventsHandler* events = nullptr;
    engine::SceneObject* hand = nullptr;
};

BoxParts AddBox(Worker& worker, engine::RuntimeAnimatorController& controller);

}  // namespace lawn::test
