/*
 * Lays nested tweens and callbacks out on one timeline and plays them as a single tween. The
 * building calls fill items_ and stretch duration_; Startup then sorts the items, and Render
 * brings the nested tweens to their local times and runs the callbacks passed on the way.
 */
#pragma once
// A timeline of nested tweens and callbacks.
#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/detail/TweenCore.h"

namespace engine::detail {

class SequenceCore final : public TweenCore {
public:
    using TweenCore::TweenCore;

    double CycleDuration() const override { return duration_; }
    bool TargetsAlive() const override;

    // Building (InvalidOperationError once the sequence has started or is itself nested).
    void Append(const std::shared_ptr<TweenCore>& tween);
    void Join(const std::shared_ptr<TweenCore>& tween);
    void Insert(double at, const std::shared_ptr<TweenCore>& tween);
    void AppendInterval(double interval);
    void PrependInterval(double interval);
    void AppendCallback(std::function<void()> callback);
    void InsertCallback(double at, std::function<void()> callback);

protected:
    void Startup() override;
    void Render(double from, double to, bool fire, bool atCycleStart) override;

private:
    struct Item {
        // Includes the nested tween's own delay, which Place moves here.
        double start = 0.0;
        std::shared_ptr<TweenCore> tween;  // or else
        std::function<void()> callback;
    };

    void CheckOpen() const;
    void Place(double at, const std::shared_ptr<TweenCore>& tween);
    void RenderForward(double from, double to, bool fire, bool atCycleStart);
    void RenderBackward(double from, double to, bool fire, bool atCycleStart);
    void TweensForwardTo(double time, bool fire, std::size_t end);
    void TweensBackwardTo(double time, bool fire, std::size_t callbackIndex);

    std::vector<Item> items_;  // sorted by start (stably) when the sequence starts
    // Length of one cycle, and the place where Append puts the next tween.
    double duration_ = 0.0;
    // Taken before the tween's own delay is added, so Join lines up with the gap too.
    double lastPlacedAt_ = 0.0;
};

}  // namespace engine::detail
