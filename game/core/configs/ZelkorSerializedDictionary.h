#pragma once
// A dictionary that config assets store as two parallel lists, "keyData" and "valueData". The
// lists are its saved form: OnBeforeSerialize writes the entries into them, OnAfterDeserialize
// rebuilds the entries from them. Entries enumerate in insertion order.
#include <cstddef>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/core/OrderedMap.h"
#include "engine/types/FieldVisitor.h"

namespace lawn {

template <class TKey, class TValue>
class ZelkorSerializedDictionary : public engine::ISerializationCallbackReceiver {
public:
    using Map = engine::OrderedMap<TKey, TValue>;

    // Plain addition: a key already present is an error.
    void Add(const TKey& key, TValue value) {
        if (!entries.try_emplace(key, std::move(value)).second)
            throw engine::ArgumentError("An item with the same key has already been added. Key: " + KeyText(key));
    }
    // Assignment: a present key keeps its place and takes the new value.
    void Set(const TKey& key, TValue value) { entries.insert_or_assign(key, std::move(value)); }

    // KeyNotFoundError for a missing key.
    const TValue& Get(const TKey& key) const {
        auto it = entries.find(key);
        if (it == entries.end()) throw engine::KeyNotFoundError("The given key '" + KeyText(key) + "' was not present in the dictionary.");
        return it->second;
    }
    TValue& Get(const TKey& key) { return const_cast<TValue&>(std::as_const(*this).Get(key)); }
    bool TryGetValue(const TKey& key, TValue& value) const { return entries.TryGetValue(key, value); }
    bool ContainsKey(const TKey& key) const { return entries.contains(key); }

    std::size_t Count() const { return entries.size(); }
    void Clear() { entries.clear(); }

    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }
    auto begin() { return entries.begin(); }
    auto end() { return entries.end(); }

    // Before it is written: the lists become the entries in enumeration order.
    void OnBeforeSerialize() override {
        keyData.clear();
        valueData.clear();
        for (auto& [key, value] : entries) {
            keyData.push_back(key);
            valueData.push_back(value);
        }
    }

    // After the lists were read: pair i is stored by assignment, up to the shorter list, so a
    // repeated key keeps its last value and surplus keys or values are ignored.
    void OnAfterDeserialize() override {
        Clear();
        const std::size_t count = keyData.size() < valueData.size() ? keyData.size() : valueData.size();
        for (std::size_t i = 0; i < count; ++i) Set(keyData[i], valueData[i]);
    }

    // The field visitor calls the two callbacks around this.
    void VisitFields(engine::FieldVisitor& visitor) {
        visitor.Field("keyData", keyData);
        visitor.Field("valueData", valueData);
    }

    std::vector<TKey> keyData;
    std::vector<TValue> valueData;

private:
    static std::string KeyText(const TKey& key) {
        if constexpr (std::is_enum_v<TKey>) {
            return std::to_string(static_cast<long long>(key));
        } else if constexpr (std::is_arithmetic_v<TKey>) {
            return std::to_string(key);
        } else if constexpr (std::is_convertible_v<const TKey&, std::string>) {
            return std::string(key);
        } else {
            return "(key)";
        }
    }

    Map entries;
};

}  // namespace lawn
