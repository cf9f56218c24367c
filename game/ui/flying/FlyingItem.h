#pragma once
// A short-lived text shown at a point of the city: it rises, then shrinks and fades out, and
// destroys itself. Its animations run in unscaled time, so it keeps moving while the game is
// paused.
#include <string>

#include "engine/events/Event.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/tween/Sequence.h"
#include "engine/types/TypeRegistry.h"
#include "engine/ui/Label.h"

namespace lawn {

class FlyingItem : public engine::Component {
public:
    static void DescribeType(engine::TypeBuilder<FlyingItem>& type);
    void VisitFields(engine::FieldVisitor& visitor) override;

    // Places the item for `worldPosition` and starts its rise and fade.
    virtual void Play(engine::Vector3 worldPosition) = 0;
    void Play(engine::Vector3 worldPosition, std::string text);
    void Play(engine::Vector3 worldPosition, std::string text, engine::Color color);
    void Play(engine::Vector3 worldPosition, std::string text, engine::Color color, float duration);

    engine::Event<>& OnDestroyed() { return onDestroyed; }
    // Raised by every item as it goes, after its own OnDestroyed.
    static engine::Event<FlyingItem*>& OnDestroyedGlobal();

    engine::Ref<engine::Label> textField;
    // Local units; canvas units for items on the UI canvas.
    float moveUpDistance = 2.0f;
    // Seconds of the rise.
    float duration = 0.5f;
    // Uniform scale at the end of the fade.
    float finalScale = 0.5f;
    // Fraction of `duration` after which the shrinking and fading start.
    float fadingStartOffset = 0.5f;

protected:
    void OnDestroy() override;

    // Activates the item, then rises from its current local position and fades; the fade
    // sequence is returned so that a kind can join its own fades to it.
    engine::Sequence Animate();
    float FadeDuration() const;

private:
    engine::Event<> onDestroyed;
};

}  // namespace lawn
