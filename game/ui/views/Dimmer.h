#pragma once
// A background shade that fades in from clear to its template alpha and fades out before it
// deactivates, in scaled time.
#include "engine/object/Component.h"
#include "engine/types/TypeRegistry.h"

namespace engine {
class Image;
}

namespace lawn {

class Dimmer : public engine::Component {
public:
    static void DescribeType(engine::TypeBuilder<Dimmer>& type);
    void VisitFields(engine::FieldVisitor& visitor) override;

    // Always from alpha 0.
    void Show();
    void Hide();
    bool IsShown() const;

    engine::Image* bg = nullptr;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Initialize();

    float initialDimmerAlpha = 0.0f;
};

}  // namespace lawn
