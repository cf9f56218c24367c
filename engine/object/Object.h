#pragma once
// Base of everything the engine hands out weak handles to: scene objects, components, and any
// other engine object (configs, assets). Each has a unique non-zero instance id, a name and an
// alive flag shared with its weak handles (Ref<T>), so a handle never dangles.
#include <memory>
#include <string>

namespace engine {

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    int InstanceId() const { return instanceId_; }
    // False once the object has been destroyed (Destroy has run its course, or it was deleted).
    bool IsAlive() const { return *alive_; }
    // True from a Destroy call until the end-of-frame pass actually destroys the object.
    bool IsDestroyPending() const { return destroyPending_; }

    // The flag shared with weak handles; false once the object is gone.
    const std::shared_ptr<const bool>& AliveToken() const { return aliveToken_; }

    std::string name;

protected:
    // Destroys the object now: callbacks, then release. Scene objects and components remove
    // themselves from their owner; a plain Object is only marked dead (its owner keeps the
    // memory and can see IsAlive() turn false).
    virtual void DestroyNow();
    void MarkDead() { *alive_ = false; }

private:
    friend void Destroy(Object* object);
    friend void DestroyImmediate(Object* object);

    int instanceId_;
    bool destroyPending_ = false;
    std::shared_ptr<bool> alive_;
    std::shared_ptr<const bool> aliveToken_;
};

// Destroys the object at the end of the current frame (phase 8). With no engine running the
// object is destroyed at once. Null, dead or already pending objects are ignored.
//
// A scene object goes with its whole hierarchy: every enabled component of it gets OnDisable
// (parents before children, components in order), then every component that had its Awake gets
// OnDestroy (children before parents, components in order). A component goes alone.
void Destroy(Object* object);

// Destroys the object now, with the same callbacks. For tests, teardown and engine internals.
void DestroyImmediate(Object* object);

}  // namespace engine
