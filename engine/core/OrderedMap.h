#pragma once
// A hash map that iterates in insertion order. Assigning to an existing key keeps its place;
// erasing and re-inserting a key moves it to the end. Iterators and references stay valid until
// their own entry is erased.
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <list>
#include <tuple>
#include <unordered_map>
#include <utility>

#include "engine/core/Errors.h"

namespace engine {

template <class K, class V, class Hash = std::hash<K>, class KeyEqual = std::equal_to<K>>
class OrderedMap {
public:
    using key_type = K;
    using mapped_type = V;
    using value_type = std::pair<const K, V>;
    using size_type = std::size_t;
    using iterator = typename std::list<value_type>::iterator;
    using const_iterator = typename std::list<value_type>::const_iterator;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> init) {
        for (const value_type& entry : init) insert(entry.first, entry.second);
    }
    OrderedMap(const OrderedMap& other) : entries(other.entries) { Reindex(); }
    // Keys are const, so the entries are rebuilt rather than assigned element by element.
    OrderedMap& operator=(const OrderedMap& other) {
        if (this != &other) *this = OrderedMap(other);
        return *this;
    }
    OrderedMap(OrderedMap&&) noexcept = default;
    OrderedMap& operator=(OrderedMap&&) noexcept = default;

    iterator begin() { return entries.begin(); }
    iterator end() { return entries.end(); }
    const_iterator begin() const { return entries.begin(); }
    const_iterator end() const { return entries.end(); }
    size_type size() const { return entries.size(); }
    bool empty() const { return entries.empty(); }

    iterator find(const K& key) {
        auto it = index.find(key);
        return it == index.end() ? entries.end() : it->second;
    }
    const_iterator find(const K& key) const {
        auto it = index.find(key);
        return it == index.end() ? entries.end() : const_iterator(it->second);
    }
    bool contains(const K& key) const { return index.find(key) != index.end(); }
    size_type count(const K& key) const { return contains(key) ? 1 : 0; }

    // Throws KeyNotFoundError for a missing key.
    V& at(const K& key) {
        auto it = index.find(key);
        if (it == index.end()) throw KeyNotFoundError("The given key was not present in the dictionary.");
        return it->second->second;
    }
    const V& at(const K& key) const { return const_cast<OrderedMap*>(this)->at(key); }

    // Appends a default value for a missing key.
    V& operator[](const K& key) { return try_emplace(key).first->second; }

    // Leaves an existing entry untouched; the bool tells whether the key was new.
    template <class... Args>
    std::pair<iterator, bool> try_emplace(const K& key, Args&&... args) {
        auto it = index.find(key);
        if (it != index.end()) return {it->second, false};
        entries.emplace_back(std::piecewise_construct, std::forward_as_tuple(key),
                             std::forward_as_tuple(std::forward<Args>(args)...));
        iterator added = std::prev(entries.end());
        try {
            index.emplace(key, added);
        } catch (...) {
            entries.pop_back();
            throw;
        }
        return {added, true};
    }
    std::pair<iterator, bool> insert(const K& key, V value) { return try_emplace(key, std::move(value)); }
    std::pair<iterator, bool> insert(const value_type& entry) { return try_emplace(entry.first, entry.second); }
    std::pair<iterator, bool> insert_or_assign(const K& key, V value) {
        auto result = try_emplace(key);
        result.first->second = std::move(value);
        return result;
    }
    // Throws ArgumentError when the key is already present.
    void Add(const K& key, V value) {
        if (!try_emplace(key, std::move(value)).second)
            throw ArgumentError("An item with the same key has already been added.");
    }
    bool TryGetValue(const K& key, V& value) const {
        auto it = index.find(key);
        if (it == index.end()) return false;
        value = it->second->second;
        return true;
    }

    size_type erase(const K& key) {
        auto it = index.find(key);
        if (it == index.end()) return 0;
        entries.erase(it->second);
        index.erase(it);
        return 1;
    }
    iterator erase(const_iterator pos) {
        index.erase(pos->first);
        return entries.erase(pos);
    }
    void clear() {
        index.clear();
        entries.clear();
    }

    friend bool operator==(const OrderedMap& a, const OrderedMap& b) { return a.entries == b.entries; }

private:
    void Reindex() {
        index.clear();
        for (auto it = entries.begin(); it != entries.end(); ++it) index.emplace(it->first, it);
    }

    std::list<value_type> entries;
    std::unordered_map<K, iterator, Hash, KeyEqual> index;
};

}  // namespace engine
