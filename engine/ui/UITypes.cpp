/*
 * Fills the type registry with the UI component kinds, each under a name, with its base type and,
 * where one is given, a factory. The engine's own types go in first, because the chains below
 * build on Component and Transform. Kinds registered without a factory serve here as bases for the
 * ones that follow them.
 */
#include "engine/ui/UITypes.h"

#include "engine/types/EngineTypes.h"
#include "engine/types/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/FrameRateCounter.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine {

// The string is the name a kind is registered under, separate from the C++ class name, so renaming
// a class leaves the string alone, while changing the string changes the registered name. A new UI
// component needs its own line here, placed after the line of its base.
void RegisterUITypes() {
    RegisterEngineTypes();
    auto& types = TypeRegistry::Instance();
    // Based on Transform rather than directly on Component, unlike the other kinds here, so it
    // counts as a Transform too.
    types.Register<RectTransform>("RectTransform").Base<Transform>().Factory();
    types.Register<Canvas>("Canvas").Base<Component>().Factory();
    types.Register<CanvasScaler>("CanvasScaler").Base<Component>().Factory();
    types.Register<CanvasGroup>("CanvasGroup").Base<Component>().Factory();
    types.Register<GraphicRaycaster>("GraphicRaycaster").Base<Component>().Factory();
    types.Register<EventSystem>("EventSystem").Base<Component>().Factory();
    // No factory: it is registered as the shared base of Image, RawImage and Label, which come
    // after it.
    types.Register<Graphic>("Graphic").Base<Component>();
    types.Register<Image>("Image").Base<Graphic>().Factory();
    types.Register<RawImage>("RawImage").Base<Graphic>().Factory();
    types.Register<Label>("Label").Base<Graphic>().Factory();
    types.Register<Mask>("Mask").Base<Component>().Factory();
    types.Register<RectMask2D>("RectMask2D").Base<Component>().Factory();
    types.Register<Button>("Button").Base<Component>().Factory();
    types.Register<ScrollRect>("ScrollRect").Base<Component>().Factory();
    types.Register<FrameRateCounter>("FrameRateCounter").Base<Component>().Factory();
    types.Register<LayoutElement>("LayoutElement").Base<Component>().Factory();
    types.Register<ContentSizeFitter>("ContentSizeFitter").Base<Component>().Factory();
    types.Register<LayoutGroup>("LayoutGroup").Base<Component>();
    // A middle link, again without a factory: the horizontal and vertical groups reach LayoutGroup
    // through it, while GridLayoutGroup derives from LayoutGroup directly.
    types.Register<HorizontalOrVerticalLayoutGroup>("HorizontalOrVerticalLayoutGroup").Base<LayoutGroup>();
    types.Register<HorizontalLayoutGroup>("HorizontalLayoutGroup").Base<HorizontalOrVerticalLayoutGroup>().Factory();
    types.Register<VerticalLayoutGroup>("VerticalLayoutGroup").Base<HorizontalOrVerticalLayoutGroup>().Factory();
    types.Register<GridLayoutGroup>("GridLayoutGroup").Base<LayoutGroup>().Factory();
}

}  // namespace engine
