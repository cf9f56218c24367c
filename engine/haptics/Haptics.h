#pragma once
// Haptic feedback through preset patterns. The device behind it is a back end: the window front
// end may install a real one; headless runs and tests use the recording back end.
#include <memory>
#include <vector>

namespace engine {

// The presets by their library numbers.
enum class HapticPattern {
    Selection = 0,
    Success = 1,
    Warning = 2,
    Failure = 3,
    LightImpact = 4,
    MediumImpact = 5,
    HeavyImpact = 6,
};

class HapticsBackEnd {
public:
    virtual ~HapticsBackEnd() = default;
    virtual void Play(HapticPattern pattern) = 0;
};

// Keeps every pattern played, in order.
class RecordingHapticsBackEnd : public HapticsBackEnd {
public:
    void Play(HapticPattern pattern) override { played_.push_back(pattern); }
    const std::vector<HapticPattern>& Played() const { return played_; }
    void Clear() { played_.clear(); }

private:
    std::vector<HapticPattern> played_;
};

class Haptics {
public:
    // Plays a preset on the installed back end; without one the request is dropped.
    static void Play(HapticPattern pattern);

    // Installs a back end (nullptr removes it) and returns the previous one.
    static std::shared_ptr<HapticsBackEnd> SetBackEnd(std::shared_ptr<HapticsBackEnd> backEnd);
    static HapticsBackEnd* BackEnd();
};

// While alive, records every haptic played; restores the previous back end when it goes.
class HapticsRecorder {
public:
    HapticsRecorder();
    ~HapticsRecorder();
    HapticsRecorder(const HapticsRecorder&) = delete;
    HapticsRecorder& operator=(const HapticsRecorder&) = delete;

    const std::vector<HapticPattern>& Played() const { return recording_->Played(); }
    void Clear() { recording_->Clear(); }

private:
    std::shared_ptr<RecordingHapticsBackEnd> recording_;
    std::shared_ptr<HapticsBackEnd> previous_;
};

}  // namespace engine
