#pragma once
// A serializable reference to one asset of the asset database: its stable id. An empty id is
// "no asset". Written in data as {"$asset": "<id>"} (null when empty).
#include <string>
#include <utility>

namespace engine {

struct AssetReference {
    std::string id;

    AssetReference() = default;
    explicit AssetReference(std::string assetId) : id(std::move(assetId)) {}

    bool IsEmpty() const { return id.empty(); }
    // The key the loader addresses the asset by.
    const std::string& AssetGUID() const { return id; }

    friend bool operator==(const AssetReference&, const AssetReference&) = default;
};

}  // namespace engine
