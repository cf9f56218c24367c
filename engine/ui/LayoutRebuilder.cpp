#include "engine/ui/LayoutRebuilder.h"

#include <vector>

#include "engine/object/SceneObject.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

namespace engine {

namespace {

// Returns references rather than raw pointers because the callbacks run on this list may destroy a
// component; callers test each one before use.
template <class Interface>
std::vector<Ref<Component>> LiveComponents(const SceneObject& object) {
    std::vector<Ref<Component>> found;
    for (const auto& component : object.Components())
        if (dynamic_cast<Interface*>(component.get()) && component->IsAlive() && component->isActiveAndEnabled())
            found.emplace_back(component.get());
    return found;
}

void ForEachActiveChild(RectTransform& rect, void (*visit)(RectTransform&, bool), bool horizontal) {
    SceneObject& object = rect.sceneObject();
    // The count is read again on each turn, so the index stays in range if a visit removes
    // children.
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        SceneObject* child = object.GetChild(i);
        if (!child || !child->activeInHierarchy()) continue;
        if (auto* childRect = RectTransform::Of(*child)) visit(*childRect, horizontal);
    }
}

void CalculateInput(RectTransform& rect, bool horizontal) {
    ForEachActiveChild(rect, &CalculateInput, horizontal);
    for (auto& ref : LiveComponents<ILayoutElement>(rect.sceneObject()))
        if (auto* element = dynamic_cast<ILayoutElement*>(ref.Get()))
            horizontal ? element->CalculateLayoutInputHorizontal() : element->CalculateLayoutInputVertical();
}

void Control(RectTransform& rect, bool horizontal) {
    auto controllers = LiveComponents<ILayoutController>(rect.sceneObject());
    // Self controllers first, so a group sees its own final size.
    for (int selfPass = 1; selfPass >= 0; --selfPass)
        for (auto& ref : controllers) {
            Component* component = ref.Get();
            // Keeps a component only when being a self controller matches the pass, so each
            // controller runs in just one of the two.
            if (!component || (dynamic_cast<ILayoutSelfController*>(component) != nullptr) != (selfPass == 1)) continue;
            auto* controller = dynamic_cast<ILayoutController*>(component);
            horizontal ? controller->SetLayoutHorizontal() : controller->SetLayoutVertical();
        }
    ForEachActiveChild(rect, &Control, horizontal);
}

bool HasLayoutGroup(const SceneObject& object) {
    for (ILayoutGroup* group : object.GetComponents<ILayoutGroup>())
        if (dynamic_cast<Component*>(group)->isActiveAndEnabled()) return true;
    return false;
}

}  // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& root) {
    if (!root.sceneObject().activeInHierarchy()) return;
    CalculateInput(root, true);
    Control(root, true);
    CalculateInput(root, false);
    Control(root, false);
}

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform& rect) {
    RectTransform* root = &rect;
    // Climbs while the parent has an enabled layout group: for a label in group B inside group A,
    // the root ends as A. A group without a RectTransform is climbed past but never becomes the
    // root. With no current UISystem nothing is queued.
    for (SceneObject* parent = rect.sceneObject().parent(); parent && HasLayoutGroup(*parent);
         parent = parent->parent())
        if (auto* parentRect = RectTransform::Of(*parent)) root = parentRect;
    if (UISystem* ui = UISystem::Current()) ui->MarkLayoutRoot(*root);
}

void LayoutRebuilder::MarkLayoutForRebuild(const Component& component) {
    if (RectTransform* rect = RectTransform::Of(component.sceneObject())) MarkLayoutForRebuild(*rect);
}

}  // namespace engine
