#include "engine/sdk/LaterFrames.h"

#include "engine/scene/Engine.h"

namespace engine {

LaterFrames::~LaterFrames() { DropHook(); }

void LaterFrames::Queue(std::function<void()> action) {
    Engine& current = Engine::Current();
    if (&current != engine_) {
        // The engine the hook was on is gone (there is one at a time); what waited runs on this one.
        hook_ = 0;
        engine_ = &current;
    }
    pending_.push_back({current.time().frameCount(), std::move(action)});
    if (!hook_) hook_ = current.AddFrameHook(FramePhase::Deliver, [this] { RunDue(); });
}

void LaterFrames::RunDue() {
    const long long frame = engine_->time().frameCount();
    std::vector<Pending> due;
    std::vector<Pending> waiting;
    for (auto& entry : pending_) (entry.frame < frame ? due : waiting).push_back(std::move(entry));
    pending_ = std::move(waiting);
    if (pending_.empty()) DropHook();
    // Actions may queue more; those wait for the next frame.
    for (auto& entry : due) InvokeLogged("outside service callback", "", entry.action);
}

void LaterFrames::DropHook() {
    if (hook_ && Engine::TryCurrent() == engine_) engine_->RemoveFrameHook(hook_);
    hook_ = 0;
}

}  // namespace engine
