#pragma once
// A config asset of entries in editor order. In data: "Configs": [entries...]. Users search the
// list themselves and get nothing back when an entry is absent.
#include <vector>

#include "engine/assets/ScriptableObject.h"
#include "engine/types/FieldVisitor.h"
#include "game/core/configs/IConfig.h"

namespace lawn {

template <class TConfig>
class ConfigsContainerList : public engine::ScriptableObject, public virtual IConfig {
public:
    // Whether this very entry object is in the list.
    bool Contains(const TConfig& config) const {
        for (auto& entry : Configs)
            if (&entry == &config) return true;
        return false;
    }

    void VisitFields(engine::FieldVisitor& visitor) override { visitor.Field("Configs", Configs); }

    std::vector<TConfig> Configs;

protected:
    ConfigsContainerList() = default;
};

}  // namespace lawn
