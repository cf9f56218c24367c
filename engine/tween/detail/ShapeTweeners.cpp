/*
 * Implements tweens that swing a vector or a rotation away from its starting value and put it
 * back, and one that walks a vector along a path. Each reads its getter once, in Startup, and
 * afterwards only writes through the setter, so changes made to the value by others meanwhile are
 * overwritten. The classes stay local to this source; callers get them from the Make functions as
 * plain TweenCore pointers.
 */
#include "engine/tween/detail/ShapeTweeners.h"

#include "engine/tween/Punch.h"
#include "engine/tween/TweenPath.h"
#include "engine/tween/detail/TweenerCore.h"

namespace engine::detail {
namespace {

class PunchTweener final : public TweenerCore {
public:
    PunchTweener(TweenManager& owner, std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                 Vector3 punch, float duration, int vibrato, float elasticity)
        : TweenerCore(owner, duration), getter_(std::move(getter)), setter_(std::move(setter)), punch_(punch),
          vibrato_(vibrato), elasticity_(elasticity) {}

protected:
    // Runs when the tween first moves, not when it is created, so a delayed or nested punch swings
    // about the value found at that time.
    void Startup() override { start_ = getter_(); }
    void ApplyAt(float eased) override { setter_(start_ + punch_ * PunchCurve(eased, vibrato_, elasticity_)); }
    void ApplyStart() override { setter_(start_); }
    // Writes the stored start instead of evaluating the curve, so rounding cannot leave an offset
    // behind after repeated punches.
    void ApplyEnd() override { setter_(start_); }

private:
    std::function<Vector3()> getter_;
    std::function<void(Vector3)> setter_;
    Vector3 punch_;
    int vibrato_;
    float elasticity_;
    Vector3 start_{};
};

class PunchRotationTweener final : public TweenerCore {
public:
    PunchRotationTweener(TweenManager& owner, std::function<Quaternion()> getter,
                         std::function<void(Quaternion)> setter, Vector3 punch, float duration, int vibrato,
                         float elasticity)
        : TweenerCore(owner, duration), getter_(std::move(getter)), setter_(std::move(setter)), punch_(punch),
          vibrato_(vibrato), elasticity_(elasticity) {}

protected:
    void Startup() override { start_ = getter_(); }
    void ApplyAt(float eased) override {
        // The Euler angles are scaled before they become a rotation: a punch of 30 degrees about
        // one axis with a curve factor of -0.5 gives a swing of -15 degrees. Multiplying on the
        // right applies that swing in the frame of start_; swapping the operands would turn about
        // the parent's axes.
        setter_(start_ * Quaternion::Euler(punch_ * PunchCurve(eased, vibrato_, elasticity_)));
    }
    void ApplyStart() override { setter_(start_); }
    void ApplyEnd() override { setter_(start_); }

private:
    std::function<Quaternion()> getter_;
    std::function<void(Quaternion)> setter_;
    Vector3 punch_;
    int vibrato_;
    float elasticity_;
    Quaternion start_{};
};

class PathTweener final : public TweenerCore {
public:
    PathTweener(TweenManager& owner, std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                std::vector<Vector3> waypoints, float duration, PathType type, int resolution)
        : TweenerCore(owner, duration), getter_(std::move(getter)), setter_(std::move(setter)),
          waypoints_(std::move(waypoints)), type_(type), resolution_(resolution) {}

protected:
    // The path can only be built here, because its first point is the value the getter returns at
    // the start. Until then the raw waypoints are kept; afterwards the path stays fixed, even if
    // the tween is restarted.
    void Startup() override { path_ = TweenPath(getter_(), waypoints_, type_, resolution_); }
    // The eased value is a fraction of the path's length, so a linear ease gives an even speed,
    // and an ease that goes above 1 runs on past the last point.
    void ApplyAt(float eased) override { setter_(path_.PointAt(eased)); }
    void ApplyStart() override { setter_(path_.PointAt(0.0f)); }
    // Takes the stored last point, or the start when there are no waypoints.
    void ApplyEnd() override { setter_(path_.End()); }

private:
    std::function<Vector3()> getter_;
    std::function<void(Vector3)> setter_;
    std::vector<Vector3> waypoints_;
    PathType type_;
    int resolution_;
    TweenPath path_;
};

}  // namespace

// Only builds the tween: the getter is not called yet, and TweenManager::Add is what registers it.
std::shared_ptr<TweenCore> MakePunchTweener(TweenManager& manager, std::function<Vector3()> getter,
                                            std::function<void(Vector3)> setter, Vector3 punch, float duration,
                                            int vibrato, float elasticity) {
    return std::make_shared<PunchTweener>(manager, std::move(getter), std::move(setter), punch, duration, vibrato,
                                          elasticity);
}

std::shared_ptr<TweenCore> MakePunchRotationTweener(TweenManager& manager, std::function<Quaternion()> getter,
                                                    std::function<void(Quaternion)> setter, Vector3 punch,
                                                    float duration, int vibrato, float elasticity) {
    return std::make_shared<PunchRotationTweener>(manager, std::move(getter), std::move(setter), punch, duration,
                                                  vibrato, elasticity);
}

// The waypoints are taken by value and moved into the tween, so the caller's list may change or go
// away afterwards.
std::shared_ptr<TweenCore> MakePathTweener(TweenManager& manager, std::function<Vector3()> getter,
                                           std::function<void(Vector3)> setter, std::vector<Vector3> waypoints,
                                           float duration, PathType type, int resolution) {
    return std::make_shared<PathTweener>(manager, std::move(getter), std::move(setter), std::move(waypoints),
                                         duration, type, resolution);
}

}  // namespace engine::detail
