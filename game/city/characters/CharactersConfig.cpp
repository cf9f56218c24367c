/*
 * Loads the characters table with its lawn owner list and draws random owners from that list. The
 * list is checked right after loading, so a bad asset fails there, under its own name, and not
 * later when an owner is picked.
 */
#include "game/city/characters/CharactersConfig.h"

#include <cstddef>
#include <string>

#include "engine/random/Random.h"
#include "engine/types/FieldVisitor.h"

namespace lawn {

void CharactersConfig::DescribeType(engine::TypeBuilder<CharactersConfig>& type) {
    type.Base<engine::ScriptableObject>().Factory();
}

void CharactersConfig::VisitFields(engine::FieldVisitor& visitor) {
    ConfigsContainerDictionary::VisitFields(visitor);
    visitor.Required("LawnOwnersConfigs", LawnOwnersConfigs);
    visitor.Required("WorkerIcon", WorkerIcon);
}

void CharactersConfig::OnAfterDeserialize() {
    ConfigsContainerDictionary::OnAfterDeserialize();
    const std::string count = std::to_string(LawnOwnersConfigs.size());
    if (LawnOwnersConfigs.size() < 2)
        throw engine::ArgumentOutOfRangeError("LawnOwnersConfigs", count,
                                              "CharactersConfig '" + name + "': LawnOwnersConfigs needs at least 2 entries, got " +
                                                  count + ".");
    // Positions in the message count from zero, so an empty second slot is reported as entry 1.
    for (std::size_t i = 0; i < LawnOwnersConfigs.size(); ++i)
        if (LawnOwnersConfigs[i] == nullptr)
            throw engine::ArgumentOutOfRangeError("LawnOwnersConfigs", count,
                                                  "CharactersConfig '" + name + "': LawnOwnersConfigs entry " +
                                                      std::to_string(i) + " is empty.");
}

LawnOwnerConfig* CharactersConfig::GetRandomLawnOwnerConfig() const {
    const int count = static_cast<int>(LawnOwnersConfigs.size());
    // Starting at 1 leaves out the first config: with 3 entries the draw is 1 or 2. With a single
    // entry no index from 1 up is valid, so the check below throws before the list is read.
    const int index = engine::Random::Range(1, count);
    if (index >= count)
        throw engine::ArgumentOutOfRangeError("index", std::to_string(index) + " of " + std::to_string(count) +
                                                           " lawn owner configs");
    return LawnOwnersConfigs[static_cast<std::size_t>(index)];
}

}  // namespace lawn
