#pragma once
// The HUD widget of the current mission: icon, description and a progress bar reading
// "done/target". The missions manager drives it; taps on it are reported through OnClick.
#include <string>

#include "engine/events/Event.h"
#include "engine/object/Ref.h"
#include "engine/tween/Tween.h"
#include "game/ui/showhide/CanvasGroupFader.h"

namespace engine {
class Image;
class Label;
class ParticleSystem;
class Sprite;
}  // namespace engine

namespace lawn {

class AttractAnimationCanvasGroupFadePop;
class HyperCasualButton;
class ProgressBar;

class MissionsView : public CanvasGroupFader {
public:
    static void DescribeType(engine::TypeBuilder<MissionsView>& type);
    void VisitFields(engine::FieldVisitor& visitor) override;

    void Initialize(engine::Sprite* icon, const std::string& description, int currentProgress, int maxProgress);
    // Text "current/max" in abbreviated numbers; the fill animates to current / max.
    void SetProgress(int current, int max);
    void SetIcon(engine::Sprite* icon);
    void SetDescription(const std::string& text);
    // Flashes the success cover and plays the effect; IsAnimating for the next 0.5 s (real time).
    void PlayCompleteAnimation();
    // Fades out at once, or when a running success animation ends.
    void HideView();

    bool IsAnimating() const { return isAnimating; }

    engine::Event<> OnClick;

    engine::Ref<engine::Image> icon;
    engine::Label* description = nullptr;
    lawn::ProgressBar* progressBar = nullptr;
    HyperCasualButton* button = nullptr;
    AttractAnimationCanvasGroupFadePop* successCover = nullptr;
    engine::Ref<engine::ParticleSystem> effect;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void RaiseClick();

    engine::Tween successAnimation;
    engine::Subscription buttonClick;
    bool isAnimating = false;
    bool hideWhenAnimationEnds = false;
};

}  // namespace lawn
