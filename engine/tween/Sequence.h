#pragma once
// A sequence: tweens and callbacks on one timeline, played as one tween.
//
//   Append(t)          t starts at the current end of the timeline
//   Join(t)            t starts together with the tween added last (Append, Join or Insert)
//   Insert(at, t)      t starts at `at` seconds
//   AppendInterval(s)  the timeline grows by s seconds of nothing
//   PrependInterval(s) everything already placed moves s seconds later
//   AppendCallback(f)  f runs at the current end; InsertCallback(at, f) at `at`
//
// A nested tween's own delay becomes a gap before it; its loops play inside its slot (an endless
// one plays once, with a warning); its time base, pause state and id no longer matter, and it
// cannot be killed on its own. The sequence may be changed only until it starts (its first
// update) and only while it is not itself nested; later changes are InvalidOperationError.
//
// On every cycle each callback runs exactly once, as the playhead passes it in the direction of
// that cycle (a yo-yo loop passes backwards on its odd cycles); callbacks at the very start of a
// cycle run when the cycle begins. Nested tweens reached in one step are brought up to date in
// timeline order (reverse order when playing backwards), so chained tweens of one value hand it
// on correctly even in a large step. A restart loop first rewinds every nested tween to its
// start, last one first.
//
// If the target of any nested tween is destroyed, the whole sequence dies silently with it.
#include <functional>

#include "engine/tween/Tween.h"

namespace engine {

namespace detail {
class SequenceCore;
}

class Sequence final : public TweenOptions<Sequence> {
public:
    Sequence() = default;

    Sequence& Append(const TweenHandle& tween);
    Sequence& Join(const TweenHandle& tween);
    Sequence& Insert(float atPosition, const TweenHandle& tween);
    Sequence& AppendInterval(float interval);
    Sequence& PrependInterval(float interval);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float atPosition, std::function<void()> callback);

private:
    friend class TweenManager;
    using PlaceFn = std::function<void(detail::SequenceCore&, const std::shared_ptr<detail::TweenCore>&)>;
    void Place(const TweenHandle& tween, const PlaceFn& place) const;
    explicit Sequence(std::weak_ptr<detail::TweenCore> core) : TweenOptions(std::move(core)) {}
};

}  // namespace engine
