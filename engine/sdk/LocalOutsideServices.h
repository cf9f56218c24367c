#pragma once
// The outside services without a network: every call that reaches a service is appended, in call
// order, to a JSON-lines outbox (Outbox.h) for a client that sends it on (listener registrations
// stay local), and the asynchronous answers come on a later frame of the engine:
//   typed events   InitializeServices -> OnServicesInitialized on the next frame;
//   publisher      Initialize -> every ready listener, in the order added, on the next frame;
//                  a level report's completion (when given) on the next frame;
//   design events  RequestTrackingAuthorization -> NotDetermined on the next frame (nobody is
//                  asked here).
// The other calls complete at once. The device is never iOS. Lines hold only what the game
// passed: no keys, ids or device data.
//
// One line per call, for example:
//   {"service":"text_events","call":"NewCustomEvent","name":"worker_unpacked","parameters":{"building_id":"LawnMowersOffice1"}}
//   {"service":"typed_events","call":"RecordEvent","name":"level_progression","parameters":[{"key":"level_number","type":"int","value":1}]}
//   {"service":"design_events","call":"NewDesignEvent","id":"level_number","value":1.0}
//   {"service":"publisher","call":"NotifyLevelStarted","levelType":"Regular","levelNumber":1,"customText":"Area1"}
#include <filesystem>
#include <memory>

#include "engine/sdk/OutsideServices.h"

namespace engine {

class LocalOutsideServices : public OutsideServices {
public:
    explicit LocalOutsideServices(std::filesystem::path outboxPath);
    ~LocalOutsideServices() override;
    LocalOutsideServices(const LocalOutsideServices&) = delete;
    LocalOutsideServices& operator=(const LocalOutsideServices&) = delete;

    const std::filesystem::path& OutboxPath() const;

    TextEventsAnalytics& TextEvents() override;
    DesignEventsAnalytics& DesignEvents() override;
    TypedEventsAnalytics& TypedEvents() override;
    PublisherSdk& Publisher() override;
    bool IsIOS() const override { return false; }

private:
    struct Impl;
    std::unique_ptr<Impl> impl;
};

}  // namespace engine
