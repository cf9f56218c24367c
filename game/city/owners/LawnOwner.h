#pragma once
// A block's owner: a character that never moves. It pops up beside its block in a smoke puff,
// waves and says a line in its text bubble, then vanishes; it comes back with a line of thanks
// when the block is cleared, if its config has any.
#include "engine/object/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/types/TypeRegistry.h"
#include "game/city/characters/Character.h"
#include "game/core/services/IInjectable.h"

namespace lawn {

class Block;
class ChildrenRandomActivator;
class IConfigsProvider;
class IEffectsFactory;
class InfoPopup;
class LawnOwnerConfig;
class LawnOwnersSpawner;

class LawnOwner : public Character, public IInjectable {
public:
    static void DescribeType(engine::TypeBuilder<LawnOwner>& type);
    void VisitFields(engine::FieldVisitor& visitor) override;

    // Template reference.
    engine::Ref<InfoPopup> textBubble;

    // Picks the model, then the character's own set-up.
    void Initialize() override;
    void Initialize(LawnOwnersSpawner* spawner, const LawnOwnerConfig* config, Block* block);
    // Activates the owner and pops its model in a smoke puff, then waves.
    void Show() override;
    // Deactivates the owner (which ends its running sequence) in a smoke puff.
    void Hide() override;
    void ShowStartSequence();
    // Nothing without success texts.
    void ShowSuccessSequence();
    void SelfDestroy();

    const LawnOwnerConfig* Config() const { return lawnOwnerConfig; }
    lawn::Block* Block() const { return block; }

private:
    void Construct(IEffectsFactory* effectsFactory, IConfigsProvider* configsProvider);
    void TrySelectRandomModel();
    void PlaySmoke() const;
    void StopSequence();
    static engine::Routine StartSequence(engine::Ref<LawnOwner> self);
    static engine::Routine SuccessSequence(engine::Ref<LawnOwner> self);

    IEffectsFactory* effectsFactory = nullptr;
    IConfigsProvider* configsProvider = nullptr;
    engine::Ref<LawnOwnersSpawner> spawner;
    const LawnOwnerConfig* lawnOwnerConfig = nullptr;
    lawn::Block* block = nullptr;
    engine::RoutineHandle routine;
    engine::Ref<ChildrenRandomActivator> childrenRandomActivator;
};

}  // namespace lawn
