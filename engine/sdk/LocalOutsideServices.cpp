/*
 * Implements the outside services locally: a call that reports something becomes one compact JSON
 * line appended to a shared Outbox. Where the caller expects an answer, it is queued on a shared
 * LaterFrames and arrives in the deliver phase of a later frame, never inside the call itself.
 * Queueing an answer needs a living Engine, and the line has already been appended if that throws.
 * Impl owns the outbox, the scheduler and the services that refer to them.
 */
#include "engine/sdk/LocalOutsideServices.h"

#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/scene/Engine.h"
#include "engine/sdk/LaterFrames.h"
#include "engine/sdk/Outbox.h"

namespace engine {

namespace {

using Json = nlohmann::ordered_json;

// The ordered JSON type keeps insertion order, so each line starts with service and call, followed
// by the fields the caller adds.
Json Line(const char* service, const char* call) { return Json{{"service", service}, {"call", call}}; }

// Texts the game did not produce as UTF-8 are written with replacement characters rather than
// failing the whole line.
std::string Dump(const Json& line) { return line.dump(-1, ' ', false, Json::error_handler_t::replace); }

// Each alternative keeps its JSON kind: a bool becomes true or false, a string is quoted and
// numbers stay numbers.
Json ValueOf(const CustomEventValue& value) {
    return std::visit([](const auto& v) { return Json(v); }, value);
}

class LocalTextEvents : public TextEventsAnalytics {
public:
    explicit LocalTextEvents(Outbox& outbox) : outbox(outbox) {}
    void Initialize() override { outbox.Append(Dump(Line("text_events", "Initialize"))); }
    void NewCustomEvent(const std::string& name, const OrderedMap<std::string, std::string>& parameters) override {
        Json line = Line("text_events", "NewCustomEvent");
        line["name"] = name;
        // Set before the loop so that an event without parameters still writes {} and the key is
        // always present.
        line["parameters"] = Json::object();
        for (const auto& [key, value] : parameters) line["parameters"][key] = value;
        outbox.Append(Dump(line));
    }

private:
    Outbox& outbox;
};

class LocalDesignEvents : public DesignEventsAnalytics {
public:
    LocalDesignEvents(Outbox& outbox, LaterFrames& later) : outbox(outbox), later(later) {}
    void RequestTrackingAuthorization(std::function<void(TrackingAuthorization)> onAnswer) override {
        outbox.Append(Dump(Line("design_events", "RequestTrackingAuthorization")));
        // The answer is always NotDetermined. Without a callback only the line is written, and no
        // engine is needed.
        if (onAnswer) later.Queue([onAnswer] { onAnswer(TrackingAuthorization::NotDetermined); });
    }
    void Initialize() override { outbox.Append(Dump(Line("design_events", "Initialize"))); }
    void NewDesignEvent(const std::string& eventId) override {
        Json line = Line("design_events", "NewDesignEvent");
        line["id"] = eventId;
        outbox.Append(Dump(line));
    }
    void NewDesignEvent(const std::string& eventId, float value) override {
        Json line = Line("design_events", "NewDesignEvent");
        line["id"] = eventId;
        // Only this overload writes the key, so a missing value differs from 0. The float is
        // widened to double, so 0.1f is written as 0.10000000149011612.
        line["value"] = value;
        outbox.Append(Dump(line));
    }

private:
    Outbox& outbox;
    LaterFrames& later;
};

class LocalTypedEvents : public TypedEventsAnalytics {
public:
    LocalTypedEvents(Outbox& outbox, LaterFrames& later) : outbox(outbox), later(later) {}
    void InitializeServices() override {
        outbox.Append(Dump(Line("typed_events", "InitializeServices")));
        // Subscribers added after this call but before the next deliver phase are still told. Each
        // further call raises the event again.
        later.Queue([this] { onServicesInitialized.Invoke(); });
    }
    Event<>& OnServicesInitialized() override { return onServicesInitialized; }
    void StartDataCollection() override { outbox.Append(Dump(Line("typed_events", "StartDataCollection"))); }
    void RecordEvent(const CustomEvent& event) override {
        Json line = Line("typed_events", "RecordEvent");
        line["name"] = event.Name();
        // An array of entries keeps the order in which keys were first set. The type is written
        // beside the value because JSON shows an int 5 and a long 5 alike.
        line["parameters"] = Json::array();
        for (const auto& [key, value] : event.Parameters())
            line["parameters"].push_back(Json{{"key", key}, {"type", TypeNameOf(value)}, {"value", ValueOf(value)}});
        outbox.Append(Dump(line));
    }

private:
    Outbox& outbox;
    LaterFrames& later;
    Event<> onServicesInitialized;
};

class LocalPublisher : public PublisherSdk {
public:
    LocalPublisher(Outbox& outbox, LaterFrames& later) : outbox(outbox), later(later) {}
    void AddReadyListener(std::function<void()> listener) override {
        // An empty function would throw when called, so it is not stored.
        if (listener) listeners.push_back(std::move(listener));
    }
    void Initialize() override {
        outbox.Append(Dump(Line("publisher", "Initialize")));
        later.Queue([this] {
            // The list is read when the answer is delivered, so listeners added since Initialize
            // are included. One added after that waits for another Initialize, which calls the
            // earlier ones again too.
            auto snapshot = listeners;  // a listener may add another
            for (auto& listener : snapshot) InvokeLogged("publisher ready listener", "", listener);
        });
    }
    void NotifyLevelStarted(PublisherLevelType levelType, std::int64_t levelNumber, std::function<void()> onComplete,
                            const std::string& customText) override {
        Notify("NotifyLevelStarted", levelType, levelNumber, std::move(onComplete), customText);
    }
    void NotifyLevelCompleted(PublisherLevelType levelType, std::int64_t levelNumber, std::function<void()> onComplete,
                              const std::string& customText) override {
        Notify("NotifyLevelCompleted", levelType, levelNumber, std::move(onComplete), customText);
    }
    void NotifyLevelFailed(PublisherLevelType levelType, std::int64_t levelNumber, std::function<void()> onComplete,
                           const std::string& customText) override {
        Notify("NotifyLevelFailed", levelType, levelNumber, std::move(onComplete), customText);
    }

private:
    // Shared by the three level notifications, which differ only in the call name. For level 7 the
    // line holds "levelNumber":7 as a JSON integer, and onComplete follows in a later frame,
    // whatever the level's outcome was.
    void Notify(const char* call, PublisherLevelType levelType, std::int64_t levelNumber,
                std::function<void()> onComplete, const std::string& customText) {
        Json line = Line("publisher", call);
        line["levelType"] = ToString(levelType);
        line["levelNumber"] = levelNumber;
        line["customText"] = customText;
        outbox.Append(Dump(line));
        if (onComplete) later.Queue(std::move(onComplete));
    }

    Outbox& outbox;
    LaterFrames& later;
    std::vector<std::function<void()>> listeners;
};

}  // namespace

// The services queue their answers on the scheduler, so it is built before them.
struct LocalOutsideServices::Impl {
    // Members are built in declaration order, not in the order of this list, so outbox must stay
    // declared above the services that keep references to it.
    explicit Impl(std::filesystem::path path)
        : outbox(std::move(path)),
          textEvents(outbox),
          designEvents(outbox, later),
          typedEvents(outbox, later),
          publisher(outbox, later) {}

    // Being first, it is also destroyed last. Its destructor removes the frame hook without
    // running what still waits, so queued actions that captured a service are not called once that
    // service is gone.
    LaterFrames later;
    Outbox outbox;
    LocalTextEvents textEvents;
    LocalDesignEvents designEvents;
    LocalTypedEvents typedEvents;
    LocalPublisher publisher;
};

LocalOutsideServices::LocalOutsideServices(std::filesystem::path outboxPath)
    : impl(std::make_unique<Impl>(std::move(outboxPath))) {}

// Defined here because unique_ptr needs the complete Impl to delete it.
LocalOutsideServices::~LocalOutsideServices() = default;

const std::filesystem::path& LocalOutsideServices::OutboxPath() const { return impl->outbox.Path(); }
// The references returned here point into Impl, so they must not be used after this object is
// destroyed.
TextEventsAnalytics& LocalOutsideServices::TextEvents() { return impl->textEvents; }
DesignEventsAnalytics& LocalOutsideServices::DesignEvents() { return impl->designEvents; }
TypedEventsAnalytics& LocalOutsideServices::TypedEvents() { return impl->typedEvents; }
PublisherSdk& LocalOutsideServices::Publisher() { return impl->publisher; }

}  // namespace engine
