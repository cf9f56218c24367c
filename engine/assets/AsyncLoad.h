#pragma once
// Handles of asset loads. Each load request is one reference to its asset, held until the handle
// is released through the loader (copies of a handle are the same request). A handle stays valid
// after its loader is gone; its result then reads as null.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/object/Ref.h"

namespace engine {

class AssetLoader;
class Object;

namespace detail {
struct LoadRequest;
struct LabelRequest;
}  // namespace detail

class AsyncLoad {
public:
    AsyncLoad() = default;

    bool IsValid() const { return request_ != nullptr; }
    const std::string& Id() const;
    bool IsDone() const;
    bool Succeeded() const;  // done without error
    // Why it failed ("Failed to load asset '<id>': <reason>"); empty otherwise.
    const std::string& Error() const;
    // The asset: null until it succeeded, and again once this handle has been released.
    Object* Result() const;
    template <class T>
    T* ResultAs() const {
        return dynamic_cast<T*>(Result());
    }

    // Runs at once when the load is done, else when it completes (frame phase 1, or inside the
    // call that completes it). Callbacks of a handle released before completion never run.
    void OnCompleted(std::function<void(const AsyncLoad&)> callback) const;

    friend bool operator==(const AsyncLoad&, const AsyncLoad&) = default;

private:
    friend class AssetLoader;
    explicit AsyncLoad(std::shared_ptr<detail::LoadRequest> request) : request_(std::move(request)) {}
    std::shared_ptr<detail::LoadRequest> request_;
};

// A load of every asset carrying a label, in id order. It succeeds when every asset loaded; a
// failure releases what did load and reports every failed id.
class LabelLoad {
public:
    LabelLoad() = default;

    bool IsValid() const { return request_ != nullptr; }
    const std::string& Label() const;
    bool IsDone() const;
    bool Succeeded() const;
    const std::string& Error() const;
    // The assets in id order once it succeeded (empty before, after a failure or a release).
    std::vector<Object*> Results() const;

    void OnCompleted(std::function<void(const LabelLoad&)> callback) const;

    friend bool operator==(const LabelLoad&, const LabelLoad&) = default;

private:
    friend class AssetLoader;
    explicit LabelLoad(std::shared_ptr<detail::LabelRequest> request) : request_(std::move(request)) {}
    std::shared_ptr<detail::LabelRequest> request_;
};

namespace detail {

struct LoadRequest {
    const AssetLoader* loader = nullptr;
    std::string id;
    int framesLeft = 0;
    bool done = false;
    bool succeeded = false;
    bool released = false;
    bool holdsReference = false;
    bool failed = false;  // known to fail before it is due (its load failed, or nothing to load)
    std::string error;
    Ref<Object> result;
    std::vector<std::function<void(const AsyncLoad&)>> callbacks;
    std::weak_ptr<LabelRequest> group;
};

struct LabelRequest {
    const AssetLoader* loader = nullptr;
    std::string label;
    std::vector<std::shared_ptr<LoadRequest>> members;
    std::size_t remaining = 0;
    bool done = false;
    bool succeeded = false;
    bool released = false;
    std::string error;
    std::function<void(Object*)> onEachLoaded;
    std::vector<std::function<void(const LabelLoad&)>> callbacks;
};

}  // namespace detail

}  // namespace engine
