/*
 * Scans a content root once, in the constructor, and answers look-ups by id, scene name and label
 * from the result. The sorted files go one by one through Index, which works out an entry, and
 * Add, which refuses duplicates and stores it. Scene names map to ids, so a scene look-up passes
 * through the id map as well. A JSON file with a bad header is logged but still stored with its
 * reason, so that loading it can say what is wrong.
 */
#include "engine/assets/AssetDatabase.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <optional>
#include <vector>
#include <nlohmann/json.hpp>

#include "engine/core/Errors.h"
#include "engine/log/Log.h"

namespace engine {

namespace fs = std::filesystem;
using nlohmann::json;

AssetDatabase::AssetDatabase(fs::path root) : root_(std::move(root)) {
    std::error_code error;
    // The overload with an error code returns false for a path that cannot be examined instead of
    // throwing a filesystem error, so callers see an ArgumentError.
    if (!fs::is_directory(root_, error)) throw ArgumentError("asset root is not a directory: " + root_.string());
    std::vector<fs::path> files;
    for (auto it = fs::recursive_directory_iterator(root_); it != fs::recursive_directory_iterator(); ++it) {
        const auto& name = it->path().filename().string();
        // Skipping a dotted directory's own entry would not keep the iterator out of it; the
        // pending recursion has to be cancelled too.
        if (!name.empty() && name.front() == '.') {
            // Editor and system files (".DS_Store", ".git") are not content.
            if (it->is_directory()) it.disable_recursion_pending();
            continue;
        }
        if (it->is_regular_file()) files.push_back(it->path());
    }
    std::sort(files.begin(), files.end());  // deterministic order for errors and logs
    for (const auto& file : files) Index(file);
}

std::string AssetDatabase::TypeFromExtension(const fs::path& path) {
    auto extension = path.extension().string();
    // Lower-casing makes ".PNG" count as ".png". The lambda takes unsigned char because
    // std::tolower is undefined for negative values other than EOF.
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (extension == ".png" || extension == ".jpg" || extension == ".jpeg") return "Texture";
    if (extension == ".ttf" || extension == ".otf") return "Font";
    if (extension == ".wav" || extension == ".ogg") return "AudioClip";
    if (extension == ".txt") return "Text";
    return "Binary";
}

// indexError holds one reason, so when several header fields are bad, the last one found is the
// one logged and kept.
void AssetDatabase::Index(const fs::path& file) {
    AssetEntry entry;
    entry.path = file;
    // The generic form uses forward slashes on every platform, so ids do not depend on where the
    // content is indexed: "ui/box.json" becomes the id "ui/box".
    auto relative = file.lexically_relative(root_).generic_string();
    if (!entry.IsJson()) {
        entry.id = relative;
        entry.type = TypeFromExtension(file);
        Add(std::move(entry));
        return;
    }
    entry.id = relative.substr(0, relative.size() - 5);  // without ".json"
    std::ifstream in(file, std::ios::binary);
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string problem;
    const std::optional<json> parsed = ParseBoundedJson(bytes, JsonFormat::Text, ContentJsonLimits, problem);
    if (!parsed) {
        entry.indexError = "the file is not a JSON object (" + problem + ")";
    } else if (!parsed->is_object()) {
        entry.indexError = "the file is not a JSON object";
    } else {
        const json& header = *parsed;
        // An id in the file replaces the one from the path. A bad one leaves the path's id in
        // place, so the broken entry can still be found.
        if (auto it = header.find("id"); it != header.end()) {
            if (it->is_string() && !it->get_ref<const std::string&>().empty()) {
                entry.id = it->get<std::string>();
            } else {
                entry.indexError = "\"id\" is not a non-empty string";
            }
        }
        auto type = header.find("type");
        if (type == header.end() || !type->is_string()) {
            entry.indexError = "\"type\" is missing or not a string";
        } else {
            entry.type = type->get<std::string>();
        }
        if (auto labels = header.find("labels"); labels != header.end()) {
            if (!labels->is_array()) {
                entry.indexError = "\"labels\" is not an array";
            } else {
                for (const auto& label : *labels) {
                    if (label.is_string()) {
                        entry.labels.push_back(label.get<std::string>());
                    } else {
                        entry.indexError = "a label is not a string";
                    }
                }
            }
        }
        if (entry.type == "Scene") {
            auto name = header.find("name");
            // Without a usable name the scene takes its file's: "levels/Intro.json" becomes
            // "Intro".
            entry.sceneName = name != header.end() && name->is_string() ? name->get<std::string>()
                                                                         : file.stem().string();
        }
    }
    if (!entry.indexError.empty()) {
        LogError("Asset '" + entry.id + "' (" + file.string() + "): " + entry.indexError);
        entry.labels.clear();  // a broken file answers no label look-up
    }
    Add(std::move(entry));
}

void AssetDatabase::Add(AssetEntry entry) {
    if (auto it = entries_.find(entry.id); it != entries_.end())
        throw ArgumentError("duplicate asset id '" + entry.id + "' in " + it->second.path.string() + " and " +
                            entry.path.string());
    if (!entry.sceneName.empty()) {
        if (auto it = scenes_.find(entry.sceneName); it != scenes_.end())
            throw ArgumentError("duplicate scene name '" + entry.sceneName + "' in " +
                                entries_.at(it->second).path.string() + " and " + entry.path.string());
        // The entry itself is stored just below, which keeps the rule that each id in scenes_ has
        // an entry; the at call above depends on it.
        scenes_.emplace(entry.sceneName, entry.id);
    }
    // Copied out first, because the same emplace call moves the entry, its id included, into the
    // map.
    auto id = entry.id;
    entries_.emplace(std::move(id), std::move(entry));
}

const AssetEntry* AssetDatabase::Find(std::string_view id) const {
    auto it = entries_.find(id);
    return it == entries_.end() ? nullptr : &it->second;
}

const AssetEntry* AssetDatabase::FindScene(std::string_view sceneName) const {
    auto it = scenes_.find(sceneName);
    return it == scenes_.end() ? nullptr : Find(it->second);
}

// Walks all entries, and their order in the map gives the sorted result. An asset that repeats a
// label is still listed once, since the search only asks whether the label occurs.
std::vector<std::string> AssetDatabase::ResolveLabel(std::string_view label) const {
    std::vector<std::string> ids;
    for (const auto& [id, entry] : entries_)
        if (std::find(entry.labels.begin(), entry.labels.end(), label) != entry.labels.end()) ids.push_back(id);
    return ids;
}

// The pointers lead into the map, not to copies, so they must not outlive the database.
std::vector<const AssetEntry*> AssetDatabase::All() const {
    std::vector<const AssetEntry*> all;
    all.reserve(entries_.size());
    for (const auto& [id, entry] : entries_) all.push_back(&entry);
    return all;
}

}  // namespace engine
