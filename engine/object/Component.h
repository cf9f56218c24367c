#pragma once
// A component of a scene object, with the lifecycle callbacks the frame loop drives:
//
//   Awake       once, when its object first becomes active in the hierarchy of a loaded scene
//               (at AddComponent for an already active object), enabled or not;
//   OnEnable    each time it becomes enabled and active in the hierarchy (inside SetActive,
//               SetEnabled, AddComponent or a scene load, synchronously);
//   Start       once, at the start of the first Update phase after it was first enabled;
//   Update      each frame (phase 3), LateUpdate (phase 5), in execution order;
//   OnDisable   each time it stops being enabled and active in the hierarchy, and before OnDestroy;
//   OnDestroy   when it is destroyed, if it ever had its Awake;
//   OnApplicationFocus(hasFocus) on every active, enabled component when the focus changes.
//
// An exception thrown from any callback is caught, logged with the object's name, and the
// frame goes on. The owning scene object is set before any callback; it is not available in
// the constructor.
#include <memory>

#include "engine/object/Object.h"
#include "engine/routine/Routine.h"

namespace engine {

class FieldVisitor;
class SceneObject;
class Transform;
class Engine;

// Common execution orders; lower runs first, components with the same order run in the order
// they were enabled.
namespace ExecutionOrders {
inline constexpr int Input = -1000;
inline constexpr int Default = 0;
inline constexpr int Camera = 1000;
}  // namespace ExecutionOrders

class Component : public Object {
public:
    Component();
    ~Component() override;

    SceneObject& sceneObject() const { return *owner_; }
    Transform& transform() const;

    bool enabled() const { return enabled_; }
    // Runs OnEnable / OnDisable at once when this changes whether the component is live.
    void SetEnabled(bool value);
    // Enabled, and its object active in the hierarchy of a loaded scene.
    bool isActiveAndEnabled() const;

    // Read once each time the component is enabled; keep it constant per kind.
    virtual int ExecutionOrder() const { return ExecutionOrders::Default; }

    // Starts a routine owned by this component; its first step runs now. Refused (logged, empty
    // handle) while the object is inactive in the hierarchy. The component's routines end when
    // its object is deactivated or destroyed; disabling the component alone does not end them.
    RoutineHandle StartCoroutine(Routine routine);
    // Stops a routine started on this component; a no-op for empty, finished or foreign handles.
    void StopCoroutine(const RoutineHandle& handle);
    void StopAllCoroutines();

    // Field access for the type registry and template cloning.
    virtual void VisitFields(FieldVisitor& visitor) { (void)visitor; }

    // Shortcut to the owning scene object's GetComponent.
    template <class T, class O = SceneObject>
    T* GetComponent() const {
        return static_cast<const O*>(owner_)->template GetComponent<T>();
    }

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationFocus(bool hasFocus) { (void)hasFocus; }

    void DestroyNow() override;

private:
    friend class SceneObject;
    friend class Engine;
    friend struct Lifecycle;

    // Overridden by the kinds that work each frame. The defaults tell the frame loop that the
    // kind has no such step, so it stops calling them; being private, they cannot be reached
    // from an override (which would silence it).
    virtual void Update() { hasUpdate_ = false; }
    virtual void LateUpdate() { hasLateUpdate_ = false; }

    SceneObject* owner_ = nullptr;
    bool hasUpdate_ = true;
    bool hasLateUpdate_ = true;
    bool enabled_ = true;
    bool awoken_ = false;
    bool live_ = false;  // between OnEnable and OnDisable
    bool started_ = false;
    bool startQueued_ = false;
    bool destroying_ = false;
    int executionOrder_ = 0;  // cached at enable
    unsigned long long liveSequence_ = 0;
    long long lastUpdateFrame_ = -1;  // one Update / LateUpdate per frame, even if re-enabled
    long long lastLateUpdateFrame_ = -1;
};

}  // namespace engine

// Components are used together with their scene object.
#include "engine/object/SceneObject.h"
