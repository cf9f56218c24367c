#pragma once
// A recording fake of the outside services for tests: every call of all four services lands in
// one list, in call order, as a line of text, and the test decides when the asynchronous answers
// come. The lines:
//   text.Initialize            text.NewCustomEvent <name> {<key>: <value>, ...}
//   design.RequestTrackingAuthorization   design.Initialize
//   design.NewDesignEvent <id>            design.NewDesignEvent <id> <value>
//   typed.InitializeServices   typed.StartDataCollection
//   typed.RecordEvent <name> {<key>: <type> <value>, ...}
//   publisher.AddReadyListener publisher.Initialize
//   publisher.NotifyLevelStarted <level type> <number> <custom text>   (also ...Completed, ...Failed)
// Numbers are written in the invariant culture.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/sdk/OutsideServices.h"

namespace engine {

class RecordingOutsideServices : public OutsideServices {
public:
    RecordingOutsideServices();
    ~RecordingOutsideServices() override;
    RecordingOutsideServices(const RecordingOutsideServices&) = delete;
    RecordingOutsideServices& operator=(const RecordingOutsideServices&) = delete;

    TextEventsAnalytics& TextEvents() override;
    DesignEventsAnalytics& DesignEvents() override;
    TypedEventsAnalytics& TypedEvents() override;
    PublisherSdk& Publisher() override;
    bool IsIOS() const override { return isIOS; }

    const std::vector<std::string>& Calls() const { return calls; }
    void ClearCalls() { calls.clear(); }

    // The typed services' start-up notification.
    void RaiseServicesInitialized();
    // Calls every ready listener added so far, in order.
    void ReportPublisherReady();
    // Answers the tracking requests made so far, each once.
    void AnswerTrackingAuthorization(TrackingAuthorization answer);

    bool isIOS = false;

private:
    struct Services;

    std::vector<std::string> calls;
    std::unique_ptr<Services> services;
};

}  // namespace engine
