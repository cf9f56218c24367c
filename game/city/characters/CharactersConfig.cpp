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
    visitor.Field("LawnOwnersConfigs", LawnOwnersConfigs);
    visitor.Field("WorkerIcon", WorkerIcon);
}

LawnOwnerConfig* CharactersConfig::GetRandomLawnOwnerConfig() const {
    const int count = static_cast<int>(LawnOwnersConfigs.size());
    const int index = engine::Random::Range(1, count);
    if (index >= count)
        throw engine::ArgumentOutOfRangeError("index", std::to_string(index) + " of " + std::to_string(count) +
                                                           " lawn owner configs");
    return LawnOwnersConfigs[static_cast<std::size_t>(index)];
}

}  // namespace lawn
