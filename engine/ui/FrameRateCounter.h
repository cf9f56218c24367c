#pragma once
// An on-screen frame-rate counter: the frames shown per second of real time, measured over each
// `updateInterval` seconds and written into its label through `format` ({0} takes the rate).
// It starts measuring afresh whenever it is enabled, and shows `waitingText` until the first
// interval has passed.
#include <string>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace engine {

class Label;

class FrameRateCounter : public Component {
public:
    Ref<Label> label;
    float updateInterval = 0.5f;
    std::string format = "{0:0} FPS";
    std::string waitingText = "-- FPS";

    // The last measurement; 0 before the first.
    double FramesPerSecond() const { return framesPerSecond_; }

    void VisitFields(FieldVisitor& visitor) override;

protected:
    void OnEnable() override;
    void Update() override;

private:
    void Show(const std::string& text);

    double intervalStart_ = 0.0;
    int frames_ = 0;
    double framesPerSecond_ = 0.0;
};

}  // namespace engine
