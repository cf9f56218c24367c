#pragma once
// The outside services the game talks to, each behind a narrow interface so that a network client
// can take the place of the local back end: three analytics services of different kinds and the
// publisher's game SDK. Whoever owns a back end (the app, a test) installs it; services that are
// created without arguments find it here. Main thread only; every callback of a back end arrives
// on the main thread.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/OrderedMap.h"
#include "engine/events/Event.h"
#include "engine/sdk/CustomEvent.h"
#include "engine/text/EnumNames.h"

namespace engine {

// Analytics whose custom events carry text parameters only.
class TextEventsAnalytics {
public:
    virtual ~TextEventsAnalytics() = default;
    // Events are accepted as soon as this returns.
    virtual void Initialize() = 0;
    virtual void NewCustomEvent(const std::string& name, const OrderedMap<std::string, std::string>& parameters) = 0;
};

enum class TrackingAuthorization : std::int32_t {
    NotDetermined = 0,
    Restricted = 1,
    Denied = 2,
    Authorized = 3,
};
ENGINE_ENUM_NAMES(TrackingAuthorization, NotDetermined, Restricted, Denied, Authorized)

// Analytics of design events: an id, with or without a value.
class DesignEventsAnalytics {
public:
    virtual ~DesignEventsAnalytics() = default;
    // Asks the player whether the app may track them (only where the platform requires it);
    // `onAnswer` runs exactly once, later, with the answer.
    virtual void RequestTrackingAuthorization(std::function<void(TrackingAuthorization)> onAnswer) = 0;
    // Events are accepted as soon as this returns.
    virtual void Initialize() = 0;
    virtual void NewDesignEvent(const std::string& eventId) = 0;
    virtual void NewDesignEvent(const std::string& eventId, float value) = 0;
};

// Analytics of custom events with typed parameters, behind a services start-up that completes
// later.
class TypedEventsAnalytics {
public:
    virtual ~TypedEventsAnalytics() = default;
    // Starts the services without waiting for them; OnServicesInitialized follows once they are up.
    virtual void InitializeServices() = 0;
    virtual Event<>& OnServicesInitialized() = 0;
    // Recorded events are collected from then on.
    virtual void StartDataCollection() = 0;
    virtual void RecordEvent(const CustomEvent& event) = 0;
};

// The publisher's level types; the game reports every level as a regular one.
enum class PublisherLevelType : std::int32_t {
    Regular = 0,
};
ENGINE_ENUM_NAMES(PublisherLevelType, Regular)

// The publisher's game SDK: start-up with ready listeners, and level reports.
class PublisherSdk {
public:
    virtual ~PublisherSdk() = default;
    // Called when the SDK is ready, possibly more than once.
    virtual void AddReadyListener(std::function<void()> listener) = 0;
    virtual void Initialize() = 0;
    // `onComplete` may be empty.
    virtual void NotifyLevelStarted(PublisherLevelType levelType, std::int64_t levelNumber,
                                    std::function<void()> onComplete, const std::string& customText) = 0;
    virtual void NotifyLevelCompleted(PublisherLevelType levelType, std::int64_t levelNumber,
                                      std::function<void()> onComplete, const std::string& customText) = 0;
    virtual void NotifyLevelFailed(PublisherLevelType levelType, std::int64_t levelNumber,
                                   std::function<void()> onComplete, const std::string& customText) = 0;
};

// One back end for all four, the same objects for every call.
class OutsideServices {
public:
    virtual ~OutsideServices() = default;

    virtual TextEventsAnalytics& TextEvents() = 0;
    virtual DesignEventsAnalytics& DesignEvents() = 0;
    virtual TypedEventsAnalytics& TypedEvents() = 0;
    virtual PublisherSdk& Publisher() = 0;
    // Whether the device runs iOS, where tracking needs the player's consent.
    virtual bool IsIOS() const = 0;

    static OutsideServices* Installed();
    // InvalidOperationError when none is installed.
    static OutsideServices& Require();
    // Installs a back end (nullptr removes it) and returns the previous one.
    static OutsideServices* Install(OutsideServices* services);
};

// Installs a back end for a scope and puts the previous one back afterwards.
class ScopedOutsideServices {
public:
    explicit ScopedOutsideServices(OutsideServices& services) : previous_(OutsideServices::Install(&services)) {}
    ~ScopedOutsideServices() { OutsideServices::Install(previous_); }
    ScopedOutsideServices(const ScopedOutsideServices&) = delete;
    ScopedOutsideServices& operator=(const ScopedOutsideServices&) = delete;

private:
    OutsideServices* previous_;
};

}  // namespace engine
