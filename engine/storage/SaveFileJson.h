#pragma once
// Object graphs in the save file: any type with nlohmann to_json / from_json.
#include <string_view>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/storage/SaveFile.h"

namespace engine {

template <class T>
bool SaveObject(SaveFile& file, std::string_view key, const T& value) {
    return file.SetJson(key, nlohmann::json(value));
}

// The stored object, or defaultValue when the key is absent. A stored value that does not convert
// to T is quarantined (backed up, logged) and defaultValue is used, so the game starts afresh
// without losing the old bytes.
template <class T>
T LoadObject(SaveFile& file, std::string_view key, T defaultValue) {
    nlohmann::json stored;
    if (!file.TryGetJson(key, stored)) return defaultValue;
    try {
        return stored.get<T>();
    } catch (const nlohmann::json::exception& e) {
        file.QuarantineValue(key, e.what());
        return defaultValue;
    }
}

}  // namespace engine
