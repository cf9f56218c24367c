#pragma once
// Tells when one transform comes within a distance of another and when it leaves again; each
// event fires once per change. The caller decides how often to Update.
#include <string>

#include "engine/events/Event.h"
#include "engine/object/Ref.h"

namespace engine {
class Transform;
}

namespace lawn {

class DistanceWatcher {
public:
    DistanceWatcher(engine::Transform* from, engine::Transform* to, float minDistance);

    void Update();
    bool IsReached() const { return m_IsReached; }
    // Infinity while either transform is gone.
    float CurrentDistance() const;
    std::string ToString() const;

    engine::Event<> OnReached;
    engine::Event<> OnAway;

private:
    engine::Ref<engine::Transform> m_From;
    engine::Ref<engine::Transform> m_To;
    float m_MinDistance = 0.0f;
    bool m_IsReached = false;
};

}  // namespace lawn
