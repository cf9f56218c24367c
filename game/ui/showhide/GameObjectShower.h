#pragma once
// Shows a scene object with a scale pop from where it is, hides it by shrinking it to nothing and
// then deactivating it. Scaled game time.
#include "engine/math/Vector3.h"
#include "game/ui/showhide/ShowerHider.h"

namespace lawn {

class GameObjectShower : public ShowerHider {
public:
    static void DescribeType(engine::TypeBuilder<GameObjectShower>& type);

    using ShowerHider::Hide;
    using ShowerHider::Show;
    // Up to 1.2 times the initial scale, then to it: 2 x duration.
    void Show(float duration) override;
    void Hide(float duration) override;
    void ShowNow() override;
    void HideNow() override;

protected:
    void Initialize() override;

    engine::Vector3 initialScale = engine::Vector3::One();
};

}  // namespace lawn
