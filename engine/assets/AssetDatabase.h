#pragma once
// The index of the files under a content root. Every file is one asset with a stable id (the
// reference it is loaded by), a type tag and labels:
// - `*.json`: {"id": ..., "type": ..., "labels": [...], ...}; the id defaults to the path without
//   ".json"; "type" names a registered config class, "Template" or "Scene" (which also has "name");
// - any other file: id = its path relative to the root, type from the extension, no labels.
// Building the index reads each JSON file's header only far enough to learn these; the content is
// read again when the asset is loaded. A file larger or more deeply nested than ContentJsonLimits
// is refused as unreadable.
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/BoundedJson.h"

namespace engine {

struct AssetEntry {
    std::string id;
    std::string type;
    std::vector<std::string> labels;
    std::filesystem::path path;
    std::string sceneName;  // scenes only
    // Why the file could not be indexed (unreadable JSON, no type); loading it fails with this.
    std::string indexError;

    bool IsJson() const { return path.extension() == ".json"; }
};

// What a content file may be: far above the shipped content (a quarter of a megabyte, nested 24
// deep), far below what could exhaust memory or the stack of the code that walks it.
inline constexpr JsonLimits ContentJsonLimits{std::size_t{64} << 20, 128};

class AssetDatabase {
public:
    // Scans `root` recursively. Two files with one id, or two scenes with one name, are an
    // ArgumentError naming both files; a missing root is an ArgumentError too.
    explicit AssetDatabase(std::filesystem::path root);

    const std::filesystem::path& Root() const { return root_; }

    const AssetEntry* Find(std::string_view id) const;
    const AssetEntry* FindScene(std::string_view sceneName) const;
    // Ids of every asset carrying the label, sorted by id; empty for an unknown label.
    std::vector<std::string> ResolveLabel(std::string_view label) const;
    // Every entry, sorted by id.
    std::vector<const AssetEntry*> All() const;
    std::size_t Count() const { return entries_.size(); }

    // The type tag of a non-JSON file, from its extension.
    static std::string TypeFromExtension(const std::filesystem::path& path);

private:
    void Index(const std::filesystem::path& file);
    void Add(AssetEntry entry);

    std::filesystem::path root_;
    std::map<std::string, AssetEntry, std::less<>> entries_;  // sorted by id
    std::map<std::string, std::string, std::less<>> scenes_;  // scene name -> id
};

}  // namespace engine
