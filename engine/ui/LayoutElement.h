#pragma once
// Sizes a rectangle asks its layout group for, set by hand; -1 leaves a size to the other
// elements on the object (an image, a label). With ignoreLayout its group leaves it alone.
#include "engine/object/Component.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/LayoutRebuilder.h"

namespace engine {

class LayoutElement : public Component, public ILayoutElement, public ILayoutIgnorer {
public:
    bool ignoreLayout() const override { return ignoreLayout_; }
    // Each setter marks the layout the element belongs to when the value changes.
    void SetIgnoreLayout(bool value) { Set(ignoreLayout_, value); }

    void SetMinWidth(float value) { Set(minWidth_, value); }
    void SetMinHeight(float value) { Set(minHeight_, value); }
    void SetPreferredWidth(float value) { Set(preferredWidth_, value); }
    void SetPreferredHeight(float value) { Set(preferredHeight_, value); }
    void SetFlexibleWidth(float value) { Set(flexibleWidth_, value); }
    void SetFlexibleHeight(float value) { Set(flexibleHeight_, value); }
    void SetLayoutPriority(int value) { Set(layoutPriority_, value); }

    void CalculateLayoutInputHorizontal() override {}
    void CalculateLayoutInputVertical() override {}
    float minWidth() const override { return minWidth_; }
    float preferredWidth() const override { return preferredWidth_; }
    float flexibleWidth() const override { return flexibleWidth_; }
    float minHeight() const override { return minHeight_; }
    float preferredHeight() const override { return preferredHeight_; }
    float flexibleHeight() const override { return flexibleHeight_; }
    int layoutPriority() const override { return layoutPriority_; }

    void VisitFields(FieldVisitor& visitor) override;

protected:
    void OnEnable() override { LayoutRebuilder::MarkLayoutForRebuild(*this); }
    void OnDisable() override { LayoutRebuilder::MarkLayoutForRebuild(*this); }

private:
    template <class T>
    void Set(T& field, T value) {
        if (field == value) return;
        field = value;
        LayoutRebuilder::MarkLayoutForRebuild(*this);
    }

    bool ignoreLayout_ = false;
    float minWidth_ = -1.0f;
    float minHeight_ = -1.0f;
    float preferredWidth_ = -1.0f;
    float preferredHeight_ = -1.0f;
    float flexibleWidth_ = -1.0f;
    float flexibleHeight_ = -1.0f;
    int layoutPriority_ = 1;
};

}  // namespace engine
