#pragma once
// Multicast events with delegate semantics:
// - handlers run in subscription order over a snapshot taken when the event is raised, so a
//   handler may add or remove handlers (itself included) mid-raise without affecting that raise;
// - the same handler may be added twice and runs twice; one removal takes off its last occurrence;
// - identity is a HandlerKey: (target object, member function) for member handlers, or an
//   explicit key; lambdas added without a key get a fresh one, returned by Add.
// Subscription is an RAII token for owners that must drop their handler when they go away.
#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

struct HandlerKey {
    const void* target = nullptr;
    std::array<unsigned char, 2 * sizeof(void*)> method{};
    std::uint64_t serial = 0;

    bool operator==(const HandlerKey&) const = default;

    // Key of a member function bound to an object.
    template <class T, class M>
    static HandlerKey Of(const T* object, M member) {
        static_assert(sizeof(M) <= 2 * sizeof(void*), "member pointer too large for a handler key");
        HandlerKey key;
        key.target = object;
        std::memcpy(key.method.data(), &member, sizeof(M));
        return key;
    }
    // Key of a free function.
    template <class R, class... A>
    static HandlerKey Of(R (*fn)(A...)) {
        HandlerKey key;
        std::memcpy(key.method.data(), &fn, sizeof(fn));
        return key;
    }
    // A key that no other handler has.
    static HandlerKey Unique() {
        static std::uint64_t next = 0;
        HandlerKey key;
        key.serial = ++next;
        return key;
    }
};

class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::function<void()> remove) : remove_(std::move(remove)) {}
    Subscription(Subscription&& other) noexcept : remove_(std::exchange(other.remove_, nullptr)) {}
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Reset();
            remove_ = std::exchange(other.remove_, nullptr);
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { Reset(); }

    void Reset() {
        if (auto remove = std::exchange(remove_, nullptr)) remove();
    }
    bool Active() const { return static_cast<bool>(remove_); }

private:
    std::function<void()> remove_;
};

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    // Copies and moves never carry subscribers along: a copied record starts with none.
    Event(const Event&) {}
    Event& operator=(const Event&) { return *this; }
    Event(Event&& other) : state_(std::exchange(other.state_, std::make_shared<State>())) {}
    Event& operator=(Event&& other) {
        if (this != &other) state_ = std::exchange(other.state_, std::make_shared<State>());
        return *this;
    }

    HandlerKey Add(Handler handler) {
        auto key = HandlerKey::Unique();
        Add(key, std::move(handler));
        return key;
    }
    void Add(const HandlerKey& key, Handler handler) {
        state_->entries.push_back(Entry{key, std::make_shared<Handler>(std::move(handler))});
    }
    template <class T, class R, class... P>
    void Add(T* object, R (T::*member)(P...)) {
        Add(HandlerKey::Of(object, member), [object, member](Args... args) { (object->*member)(args...); });
    }

    // Removes the last occurrence of the handler; false when it was not subscribed.
    bool Remove(const HandlerKey& key) { return RemoveFrom(*state_, key); }
    template <class T, class R, class... P>
    bool Remove(T* object, R (T::*member)(P...)) {
        return Remove(HandlerKey::Of(object, member));
    }

    // Adds a handler that is removed when the returned token goes away. The token may outlive
    // the event safely.
    [[nodiscard]] Subscription Subscribe(Handler handler) {
        auto key = Add(std::move(handler));
        std::weak_ptr<State> weak = state_;
        return Subscription([weak, key] {
            if (auto state = weak.lock()) RemoveFrom(*state, key);
        });
    }

    void Invoke(Args... args) const {
        if (state_->entries.empty()) return;
        auto snapshot = state_->entries;  // handlers added or removed mid-raise do not change this raise
        for (auto& entry : snapshot) (*entry.handler)(args...);
    }

    bool HasSubscribers() const { return !state_->entries.empty(); }
    std::size_t Count() const { return state_->entries.size(); }
    void Clear() { state_->entries.clear(); }

private:
    struct Entry {
        HandlerKey key;
        std::shared_ptr<Handler> handler;
    };
    struct State {
        std::vector<Entry> entries;
    };
    static bool RemoveFrom(State& state, const HandlerKey& key) {
        auto& entries = state.entries;
        for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
            if (it->key == key) {
                entries.erase(std::next(it).base());
                return true;
            }
        }
        return false;
    }
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace engine
