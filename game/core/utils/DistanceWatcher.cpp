/*
 * Turns a polled distance into two edge-triggered events: Update compares the current distance
 * with the limit and with the remembered state, and fires only when that state flips.
 */
#include "game/core/utils/DistanceWatcher.h"

#include <limits>

#include "engine/math/Vector3.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/text/Format.h"

namespace lawn {

DistanceWatcher::DistanceWatcher(engine::Transform* from, engine::Transform* to, float minDistance)
    : m_From(from), m_To(to), m_MinDistance(minDistance) {}

float DistanceWatcher::CurrentDistance() const {
    // Infinity lies beyond any finite limit, so losing a transform while reached makes the next
    // Update fire OnAway.
    if (!m_From || !m_To) return std::numeric_limits<float>::infinity();
    return engine::Vector3::Distance(m_From->position(), m_To->position());
}

void DistanceWatcher::Update() {
    const float distance = CurrentDistance();
    if (!m_IsReached && distance <= m_MinDistance) {
        // Set before the event, so a listener that asks IsReached or calls Update again sees the
        // new state.
        m_IsReached = true;
        OnReached.Invoke();
    } else if (m_IsReached && distance > m_MinDistance) {
        m_IsReached = false;
        OnAway.Invoke();
    }
}

std::string DistanceWatcher::ToString() const {
    auto name = [](const engine::Ref<engine::Transform>& t) { return t ? t->sceneObject().name : std::string("null"); };
    return engine::Format("IsReached = {0}, CurrentDist = {1}, MinDistance = {2}, From = {3}, To = {4}",
                          m_IsReached ? "True" : "False", CurrentDistance(), m_MinDistance, name(m_From), name(m_To));
}

}  // namespace lawn
