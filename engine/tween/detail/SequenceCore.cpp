#include "engine/tween/detail/SequenceCore.h"

#include <algorithm>
#include <string>

#include "engine/core/Errors.h"
#include "engine/log/Log.h"

namespace engine::detail {
namespace {

double CheckedTime(double seconds, const char* what) {
    if (seconds >= 0.0) return seconds;
    LogWarning(std::string("Sequence ") + what + " " + std::to_string(seconds) + " is not a time; using 0");
    return 0.0;
}

}  // namespace

bool SequenceCore::TargetsAlive() const {
    if (!TweenCore::TargetsAlive()) return false;
    for (const Item& item : items_)
        if (item.tween && !item.tween->TargetsAlive()) return false;
    return true;
}

void SequenceCore::CheckOpen() const {
    if (started) throw InvalidOperationError("A sequence cannot change once it has started");
    if (parent) throw InvalidOperationError("A sequence cannot change once it is inside another sequence");
}

void SequenceCore::Place(double at, const std::shared_ptr<TweenCore>& tween) {
    CheckOpen();
    if (!tween || tween->IsDead()) {
        LogWarning("A killed tween cannot be added to a sequence; skipped");
        return;
    }
    if (tween.get() == this) throw InvalidOperationError("A sequence cannot contain itself");
    if (tween->parent) throw InvalidOperationError("The tween is already inside a sequence");
    if (tween->started) throw InvalidOperationError("A tween that has started cannot be added to a sequence");
    if (tween->manager != manager) throw InvalidOperationError("The tween belongs to another tween manager");
    if (tween->loops < 0) {
        LogWarning("An endless tween inside a sequence plays one cycle");
        tween->loops = 1;
    }
    // The nested tween's own delay becomes a gap before it on the timeline.
    double start = at + tween->delay;
    tween->delay = 0.0f;
    tween->delayLeft = 0.0;
    tween->parent = this;
    duration_ = std::max(duration_, start + tween->FullDuration());
    lastPlacedAt_ = at;
    items_.push_back({start, tween, nullptr});
}

void SequenceCore::Append(const std::shared_ptr<TweenCore>& tween) { Place(duration_, tween); }

void SequenceCore::Join(const std::shared_ptr<TweenCore>& tween) { Place(lastPlacedAt_, tween); }

void SequenceCore::Insert(double at, const std::shared_ptr<TweenCore>& tween) {
    Place(CheckedTime(at, "insert position"), tween);
}

void SequenceCore::AppendInterval(double interval) {
    CheckOpen();
    duration_ += CheckedTime(interval, "interval");
}

void SequenceCore::PrependInterval(double interval) {
    CheckOpen();
    interval = CheckedTime(interval, "interval");
    for (Item& item : items_) item.start += interval;
    duration_ += interval;
    lastPlacedAt_ += interval;
}

void SequenceCore::AppendCallback(std::function<void()> callback) {
    CheckOpen();
    items_.push_back({duration_, nullptr, std::move(callback)});
}

void SequenceCore::InsertCallback(double at, std::function<void()> callback) {
    CheckOpen();
    at = CheckedTime(at, "insert position");
    duration_ = std::max(duration_, at);
    items_.push_back({at, nullptr, std::move(callback)});
}

void SequenceCore::Startup() {
    std::stable_sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) { return a.start < b.start; });
}

void SequenceCore::Render(double from, double to, bool fire, bool atCycleStart) {
    if (to >= from)
        RenderForward(from, to, fire, atCycleStart);
    else
        RenderBackward(from, to, fire, atCycleStart);
}

// Callbacks passed on the way run at their own times: the nested tweens placed before a callback
// (earlier, or at the same time and added earlier) are first brought up to its time, so that even
// one large step gives every event in timeline order. A callback counts as passed when it lies in
// (from, to] going forward ([to, from) going back), or exactly at `from` when that is where the
// cycle began. Times are compared shifted by the epsilon so that a callback near a frame boundary
// runs in exactly one frame.
void SequenceCore::RenderForward(double from, double to, bool fire, bool atCycleStart) {
    if (fire) {
        for (std::size_t i = 0; i < items_.size(); ++i) {
            const Item& item = items_[i];
            if (item.start > to + kTimeEpsilon) break;
            if (item.tween) continue;
            bool passed = item.start > from + kTimeEpsilon || (atCycleStart && item.start >= from - kTimeEpsilon);
            if (!passed) continue;
            TweensForwardTo(std::clamp(item.start, from, to), true, i);
            if (IsDead()) return;
            Call(item.callback);
            if (IsDead()) return;
        }
    }
    TweensForwardTo(to, fire, items_.size());
}

void SequenceCore::RenderBackward(double from, double to, bool fire, bool atCycleStart) {
    if (fire) {
        for (std::size_t i = items_.size(); i-- > 0;) {
            const Item& item = items_[i];
            if (item.tween || item.start < to - kTimeEpsilon) continue;
            bool passed = item.start < from - kTimeEpsilon || (atCycleStart && item.start <= from + kTimeEpsilon);
            if (!passed) continue;
            TweensBackwardTo(std::clamp(item.start, to, from), true, i);
            if (IsDead()) return;
            Call(item.callback);
            if (IsDead()) return;
        }
    }
    TweensBackwardTo(to, fire, items_.size());
}

// In timeline order, every nested tween among the first `end` items that `time` has reached goes
// to its local time there.
void SequenceCore::TweensForwardTo(double time, bool fire, std::size_t end) {
    for (std::size_t i = 0; i < end; ++i) {
        if (IsDead()) return;
        const Item& item = items_[i];
        if (item.start > time + kTimeEpsilon) break;
        if (!item.tween) continue;
        double local = std::clamp(time - item.start, 0.0, item.tween->FullDuration());
        if (item.tween->started && item.tween->NestedPosition() == local) continue;
        item.tween->Goto(local, fire);
    }
}

// In reverse order, so that of two tweens of one value the earlier one writes last; only tweens
// that have started move back. Before the callback at `callbackIndex` (items_.size(): none), the
// tweens placed at its time but ahead of it wait: going back they follow it.
void SequenceCore::TweensBackwardTo(double time, bool fire, std::size_t callbackIndex) {
    const double tieStart = callbackIndex < items_.size() ? items_[callbackIndex].start : 0.0;
    for (std::size_t i = items_.size(); i-- > 0;) {
        if (IsDead()) return;
        const Item& item = items_[i];
        if (!item.tween || !item.tween->started) continue;
        if (i < callbackIndex && callbackIndex < items_.size() && item.start >= tieStart - kTimeEpsilon) continue;
        double local = std::clamp(time - item.start, 0.0, item.tween->FullDuration());
        if (item.tween->NestedPosition() == local) continue;
        item.tween->Goto(local, fire);
    }
}

}  // namespace engine::detail
