#pragma once
// Every kind of character by id, the lawn owners' configs and the generic worker icon. Entries
// point at the character config assets, which the loader keeps alive as long as this asset.
#include <vector>

#include "engine/core/Errors.h"
#include "engine/object/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/text/EnumNames.h"
#include "engine/types/TypeRegistry.h"
#include "game/city/characters/CharacterConfig.h"
#include "game/city/characters/CharacterId.h"
#include "game/city/owners/LawnOwnerConfig.h"
#include "game/core/configs/ConfigsContainerDictionary.h"

namespace lawn {

class CharactersConfig : public ConfigsContainerDictionary<CharacterConfig*, CharacterId> {
public:
    static void DescribeType(engine::TypeBuilder<CharactersConfig>& type);
    void VisitFields(engine::FieldVisitor& visitor) override;
    // Rejects a LawnOwnersConfigs list of fewer than two entries (the first is kept for one
    // block, the others are drawn from) or with an empty entry, with an ArgumentOutOfRangeError
    // that names the config.
    void OnAfterDeserialize() override;

    using ConfigsContainerDictionary::GetConfig;

    // The entry of `id` as a T: KeyNotFoundError for an id without an entry, InvalidCastError
    // for an entry of another kind, nullptr for an entry left empty.
    template <class T>
    T* GetConfig(CharacterId id) const {
        CharacterConfig* entry = Configs.Get(id);
        if (entry == nullptr) return nullptr;
        T* typed = dynamic_cast<T*>(entry);
        if (typed == nullptr)
            throw engine::InvalidCastError("The character config of " + engine::ToString(id) +
                                           " is not of the requested kind");
        return typed;
    }

    // Any owner config but the first, which is kept for the first block: the list needs at least
    // two entries (ArgumentOutOfRangeError otherwise; a loaded config always has them).
    LawnOwnerConfig* GetRandomLawnOwnerConfig() const;

    std::vector<LawnOwnerConfig*> LawnOwnersConfigs;
    engine::Ref<engine::Sprite> WorkerIcon;
};

}  // namespace lawn
