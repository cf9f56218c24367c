#pragma once
#include "game/core/factory/IGraphicsManager.h"

namespace lawn {

// Frame pacing, and the shadow and fog distances a renderer draws with.
class GraphicsManager : public IGraphicsManager {
public:
    void SetShadowDistance(float newDistance) override { shadowDistance = newDistance; }
    void SetFogDistance(float start, float end) override {
        fogStartDistance = start;
        fogEndDistance = end;
    }
    void SetQuality() override;

    float ShadowDistance() const { return shadowDistance; }
    float FogStartDistance() const { return fogStartDistance; }
    float FogEndDistance() const { return fogEndDistance; }

private:
    float shadowDistance = 150.0f;
    float fogStartDistance = 0.0f;
    float fogEndDistance = 300.0f;
};

}  // namespace lawn
