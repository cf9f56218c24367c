/*
 * Four recorders, one for each service interface, append a line of text to one list owned by the
 * outer object, so the order of calls is kept across services. Tracking callbacks, ready listeners
 * and the start-up event are held back until AnswerTrackingAuthorization, ReportPublisherReady or
 * RaiseServicesInitialized is called. The completion callbacks of level reports are neither stored
 * nor run.
 */
#include "engine/sdk/RecordingOutsideServices.h"

#include <utility>

#include "engine/text/Culture.h"
#include "engine/text/Format.h"

namespace engine {

namespace {

using CallList = std::vector<std::string>;

// Formats whichever alternative the value holds; the invariant culture keeps the text the same
// whatever the machine's locale.
std::string Invariant(const CustomEventValue& value) {
    return std::visit([](const auto& v) { return FormatIn(Culture::Invariant(), "{0}", v); }, value);
}

class RecordingTextEvents : public TextEventsAnalytics {
public:
    explicit RecordingTextEvents(CallList& calls) : calls(calls) {}
    void Initialize() override { calls.emplace_back("text.Initialize"); }
    void NewCustomEvent(const std::string& name, const OrderedMap<std::string, std::string>& parameters) override {
        std::string line = "text.NewCustomEvent " + name + " {";
        // The separator goes before each pair but the first: a=1 and b=2 give "{a: 1, b: 2}", and
        // no parameters give "{}".
        bool first = true;
        for (const auto& [key, value] : parameters) {
            line += (first ? "" : ", ") + key + ": " + value;
            first = false;
        }
        calls.push_back(line + "}");
    }

private:
    CallList& calls;
};

class RecordingDesignEvents : public DesignEventsAnalytics {
public:
    explicit RecordingDesignEvents(CallList& calls) : calls(calls) {}
    void RequestTrackingAuthorization(std::function<void(TrackingAuthorization)> onAnswer) override {
        calls.emplace_back("design.RequestTrackingAuthorization");
        requests.push_back(std::move(onAnswer));
    }
    void Initialize() override { calls.emplace_back("design.Initialize"); }
    void NewDesignEvent(const std::string& eventId) override { calls.push_back("design.NewDesignEvent " + eventId); }
    void NewDesignEvent(const std::string& eventId, float value) override {
        calls.push_back("design.NewDesignEvent " + eventId + " " + FormatIn(Culture::Invariant(), "{0}", value));
    }

    // Callbacks still waiting for an answer, in request order; public so that the outer class can
    // take them.
    std::vector<std::function<void(TrackingAuthorization)>> requests;

private:
    CallList& calls;
};

class RecordingTypedEvents : public TypedEventsAnalytics {
public:
    explicit RecordingTypedEvents(CallList& calls) : calls(calls) {}
    void InitializeServices() override { calls.emplace_back("typed.InitializeServices"); }
    Event<>& OnServicesInitialized() override { return onServicesInitialized; }
    void StartDataCollection() override { calls.emplace_back("typed.StartDataCollection"); }
    void RecordEvent(const CustomEvent& event) override {
        std::string line = "typed.RecordEvent " + event.Name() + " {";
        bool first = true;
        for (const auto& [key, value] : event.Parameters()) {
            // The type name stands before the value, so a parameter sent with another type changes
            // the line even when its digits are the same.
            line += (first ? "" : ", ") + key + ": " + TypeNameOf(value) + " " + Invariant(value);
            first = false;
        }
        calls.push_back(line + "}");
    }

    Event<> onServicesInitialized;

private:
    CallList& calls;
};

class RecordingPublisher : public PublisherSdk {
public:
    explicit RecordingPublisher(CallList& calls) : calls(calls) {}
    void AddReadyListener(std::function<void()> listener) override {
        calls.emplace_back("publisher.AddReadyListener");
        listeners.push_back(std::move(listener));
    }
    void Initialize() override { calls.emplace_back("publisher.Initialize"); }
    void NotifyLevelStarted(PublisherLevelType levelType, std::int64_t levelNumber, std::function<void()>,
                            const std::string& customText) override {
        Notify("NotifyLevelStarted", levelType, levelNumber, customText);
    }
    void NotifyLevelCompleted(PublisherLevelType levelType, std::int64_t levelNumber, std::function<void()>,
                              const std::string& customText) override {
        Notify("NotifyLevelCompleted", levelType, levelNumber, customText);
    }
    void NotifyLevelFailed(PublisherLevelType levelType, std::int64_t levelNumber, std::function<void()>,
                           const std::string& customText) override {
        Notify("NotifyLevelFailed", levelType, levelNumber, customText);
    }

    std::vector<std::function<void()>> listeners;

private:
    void Notify(const char* call, PublisherLevelType levelType, std::int64_t levelNumber,
                const std::string& customText) {
        // Level 1 started with the text Area1 becomes "publisher.NotifyLevelStarted Regular 1
        // Area1"; an empty custom text leaves a space at the end.
        calls.push_back(std::string("publisher.") + call + " " + ToString(levelType) + " " +
                        std::to_string(levelNumber) + " " + customText);
    }

    CallList& calls;
};

}  // namespace

// The recorders keep references to the list passed in, so that list must outlive this struct.
struct RecordingOutsideServices::Services {
    explicit Services(CallList& calls) : textEvents(calls), designEvents(calls), typedEvents(calls), publisher(calls) {}
    RecordingTextEvents textEvents;
    RecordingDesignEvents designEvents;
    RecordingTypedEvents typedEvents;
    RecordingPublisher publisher;
};

// `calls` is declared before `services` in the class, so the list exists when the recorders bind
// to it and is destroyed after them.
RecordingOutsideServices::RecordingOutsideServices() : services(std::make_unique<Services>(calls)) {}
// Defaulted here because unique_ptr needs the complete Services type to delete it.
RecordingOutsideServices::~RecordingOutsideServices() = default;

TextEventsAnalytics& RecordingOutsideServices::TextEvents() { return services->textEvents; }
DesignEventsAnalytics& RecordingOutsideServices::DesignEvents() { return services->designEvents; }
TypedEventsAnalytics& RecordingOutsideServices::TypedEvents() { return services->typedEvents; }
PublisherSdk& RecordingOutsideServices::Publisher() { return services->publisher; }

void RecordingOutsideServices::RaiseServicesInitialized() { services->typedEvents.onServicesInitialized.Invoke(); }

void RecordingOutsideServices::ReportPublisherReady() {
    // Iterates over a copy, since a listener may add another one while it runs; the new one waits
    // for the next report. The originals stay registered, so a second report calls them again.
    auto snapshot = services->publisher.listeners;
    for (auto& listener : snapshot)
        if (listener) listener();
}

void RecordingOutsideServices::AnswerTrackingAuthorization(TrackingAuthorization answer) {
    // The list is emptied before the first callback runs, so each request is answered once, and a
    // request made from inside a callback waits for the next answer.
    auto requests = std::exchange(services->designEvents.requests, {});
    for (auto& onAnswer : requests)
        if (onAnswer) onAnswer(answer);
}

}  // namespace engine
