#pragma once
#include <functional>

#include "engine/object/SceneObject.h"
#include "game/core/services/IService.h"
#include "game/progression/indicators/IndicatorId.h"

namespace lawn {

class Indicator;

// Creates direction indicators from templates listed by IndicatorId and destroys them.
class IIndicatorsProvider : public IService {
public:
    // Finds the requested indicator component on the spawned object's root.
    using IndicatorFinder = engine::Component* (*)(engine::SceneObject& clone);

    // Destroys every indicator it created, newest first; no template is released.
    virtual void Clear() = 0;
    // Destroys the indicator; the template of its id is released once no created indicator is
    // left. Nothing for null.
    virtual void DestroyAndRemoveIndicatorFromPlayer(Indicator* indicator) = 0;

    // Spawns the template of `id`; `onCreated` gets its T once it exists.
    template <class T>
    void AttachIndicatorToPlayer(IndicatorId id, std::function<void(T*)> onCreated) {
        AttachIndicator(id, &FindIndicator<T>, [onCreated = std::move(onCreated)](Indicator* indicator) {
            if (onCreated) onCreated(static_cast<T*>(indicator));
        });
    }

    virtual void AttachIndicator(IndicatorId id, IndicatorFinder finder, std::function<void(Indicator*)> onCreated) = 0;

private:
    template <class T>
    static engine::Component* FindIndicator(engine::SceneObject& clone) {
        return clone.GetComponent<T>();
    }
};

}  // namespace lawn
