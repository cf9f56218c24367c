#pragma once
// Frame time of an engine. The frame driver feeds each frame's real duration; scaled time moves
// by that duration (capped at maximumDeltaTime) times timeScale, unscaled time by the capped
// duration, real time by the uncapped duration. In headless runs with a fixed step all three
// are exact sums of the steps, so runs are reproducible.
namespace engine {

class Time {
public:
    float deltaTime() const { return static_cast<float>(deltaTime_); }
    float unscaledDeltaTime() const { return static_cast<float>(unscaledDeltaTime_); }
    float time() const { return static_cast<float>(time_); }
    float unscaledTime() const { return static_cast<float>(unscaledTime_); }
    float realtimeSinceStartup() const { return static_cast<float>(realtime_); }
    double timeAsDouble() const { return time_; }
    double unscaledTimeAsDouble() const { return unscaledTime_; }
    double realtimeSinceStartupAsDouble() const { return realtime_; }
    // Frames begun so far; 0 before the first frame.
    long long frameCount() const { return frameCount_; }

    float timeScale() const { return timeScale_; }
    // ArgumentOutOfRangeError for a negative or non-finite scale.
    void SetTimeScale(float value);

    float maximumDeltaTime() const { return maximumDeltaTime_; }
    void SetMaximumDeltaTime(float value);  // must be positive

    // Settings read by the window front end: frames per second to aim for (-1: the platform's
    // default) and vertical sync (0 off, n: every n-th refresh).
    int targetFrameRate = -1;
    int vSyncCount = 0;

    // Called by the engine at the start of each frame.
    void BeginFrame(double realDeltaSeconds);

private:
    double deltaTime_ = 0.0;
    double unscaledDeltaTime_ = 0.0;
    double time_ = 0.0;
    double unscaledTime_ = 0.0;
    double realtime_ = 0.0;
    long long frameCount_ = 0;
    float timeScale_ = 1.0f;
    float maximumDeltaTime_ = 1.0f / 3.0f;
};

}  // namespace engine
