/*
 * Passes each timeline edit from a weak handle to the SequenceCore behind it. Edits that take a
 * tween go through Place, which locks both handles before running the small lambda it is given;
 * intervals and callbacks lock only the sequence. Each edit returns *this for chaining, even when
 * the sequence is dead and nothing was changed.
 */
#include "engine/tween/Sequence.h"

#include "engine/tween/detail/SequenceCore.h"

namespace engine {
namespace {

detail::SequenceCore* AsSequence(const std::shared_ptr<detail::TweenCore>& core) {
    // Sequence handles are made only over sequence cores.
    return static_cast<detail::SequenceCore*>(core.get());
}

}  // namespace

Sequence& Sequence::Append(const TweenHandle& tween) {
    Place(tween, [](detail::SequenceCore& s, const auto& child) { s.Append(child); });
    return *this;
}

Sequence& Sequence::Join(const TweenHandle& tween) {
    Place(tween, [](detail::SequenceCore& s, const auto& child) { s.Join(child); });
    return *this;
}

Sequence& Sequence::Insert(float atPosition, const TweenHandle& tween) {
    Place(tween, [atPosition](detail::SequenceCore& s, const auto& child) { s.Insert(atPosition, child); });
    return *this;
}

// place may receive a null child: a dead or empty tween handle is handed on to the core
// unfiltered.
void Sequence::Place(const TweenHandle& tween, const PlaceFn& place) const {
    auto core = Lock();
    auto child = tween.Lock();
    // A tween handed to a sequence that has died would otherwise play on its own.
    if (!core || core->IsDead()) {
        // A nested child is left to the sequence that holds it; only a free one is killed here.
        if (child && !child->IsNested()) child->KillSilently();
        return;
    }
    place(*AsSequence(core), child);
}

Sequence& Sequence::AppendInterval(float interval) {
    if (auto core = Lock(); core && !core->IsDead()) AsSequence(core)->AppendInterval(interval);
    return *this;
}

Sequence& Sequence::PrependInterval(float interval) {
    if (auto core = Lock(); core && !core->IsDead()) AsSequence(core)->PrependInterval(interval);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    if (auto core = Lock(); core && !core->IsDead()) AsSequence(core)->AppendCallback(std::move(callback));
    return *this;
}

Sequence& Sequence::InsertCallback(float atPosition, std::function<void()> callback) {
    if (auto core = Lock(); core && !core->IsDead()) AsSequence(core)->InsertCallback(atPosition, std::move(callback));
    return *this;
}

}  // namespace engine
