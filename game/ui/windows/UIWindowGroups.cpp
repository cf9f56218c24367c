/*
 * Switches a window between canvas groups by setting each group's active state, alpha and input
 * flags together, at once or through one sequence of joined fades. Both ShowGroup overloads drop
 * the running sequence first, so an earlier fade doesn't keep changing groups the new call has
 * just set. An index that matches no group, such as -1, hides them all.
 */
#include "game/ui/windows/UIWindowGroups.h"

#include <cstddef>

#include "engine/tween/Tweens.h"
#include "engine/types/FieldVisitor.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UITweens.h"

namespace lawn {

namespace {

void SetGroupInput(engine::CanvasGroup& group, bool value) {
    group.blocksRaycasts = value;
    group.interactable = value;
}

engine::Tween FadeGroup(engine::CanvasGroup* group, float alpha, float time) {
    return engine::TweenFade(*group, alpha, time);
}

}  // namespace

void UIWindowGroups::DescribeType(engine::TypeBuilder<UIWindowGroups>& type) { type.Base<UIWindow>(); }

void UIWindowGroups::VisitFields(engine::FieldVisitor& visitor) {
    UIWindow::VisitFields(visitor);
    visitor.Field("groups", groups);
}

void UIWindowGroups::OnDestroy() {
    // The fades act on the groups, so they are stopped before the base class tears the window
    // down.
    KillSequence();
    UIWindow::OnDestroy();
}

void UIWindowGroups::KillSequence() {
    sequence.Kill();
    sequence = {};
}

void UIWindowGroups::ShowGroup(int index) {
    KillSequence();
    for (std::size_t i = 0; i < groups.size(); ++i) {
        engine::CanvasGroup* group = groups[i];
        const bool shown = static_cast<int>(i) == index;
        if (shown) {
            group->SetAlpha(1.0f);
            group->sceneObject().SetActive(true);
        } else {
            group->sceneObject().SetActive(false);
            group->SetAlpha(0.0f);
        }
        SetGroupInput(*group, shown);
    }
}

// Runs in scaled game time; groups that are already hidden are left alone.
void UIWindowGroups::ShowGroup(int index, float time) {
    KillSequence();
    sequence = engine::Tweens::NewSequence();
    for (std::size_t i = 0; i < groups.size(); ++i) {
        engine::CanvasGroup* group = groups[i];
        if (static_cast<int>(i) == index) {
            group->sceneObject().SetActive(true);
            group->SetAlpha(0.0f);
            SetGroupInput(*group, true);
            sequence.Join(FadeGroup(group, 1.0f, time));
        } else if (group->sceneObject().activeSelf()) {
            // Input goes off at the start of the fade, so a group on its way out takes no more
            // touches.
            SetGroupInput(*group, false);
            // The callback runs later, when the group may be gone, so it holds a Ref it can test
            // instead of the raw pointer.
            engine::Ref<engine::CanvasGroup> fading(group);
            sequence.Join(FadeGroup(group, 0.0f, time).OnComplete([fading] {
                if (fading) fading->sceneObject().SetActive(false);
            }));
        }
    }
}

}  // namespace lawn
