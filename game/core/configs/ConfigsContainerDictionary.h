#pragma once
// A config asset of entries keyed by an id enumeration. In data:
//   "Configs": {"keyData": [ids...], "valueData": [entries...]}
// Entries are plain structs with their own VisitFields; they belong to the asset.
#include <utility>

#include "engine/assets/ScriptableObject.h"
#include "engine/types/FieldVisitor.h"
#include "game/core/configs/IConfig.h"
#include "game/core/configs/ZelkorSerializedDictionary.h"

namespace lawn {

template <class TConfig, class TId>
class ConfigsContainerDictionary : public engine::ScriptableObject, public virtual IConfig {
public:
    class ConfigsDictionary : public ZelkorSerializedDictionary<TId, TConfig> {};

    // KeyNotFoundError for an id without an entry.
    TConfig& GetConfig(TId configId) { return Configs.Get(configId); }
    const TConfig& GetConfig(TId configId) const { return Configs.Get(configId); }

    bool Contains(TId configId) const { return Configs.ContainsKey(configId); }
    // Whether this very entry object is one of the values.
    bool Contains(const TConfig& config) const {
        for (auto& entry : Configs)
            if (&entry.second == &config) return true;
        return false;
    }

    void VisitFields(engine::FieldVisitor& visitor) override { visitor.Field("Configs", Configs); }

    ConfigsDictionary Configs;
};

}  // namespace lawn
