/*
 * Registers the popup types and the handler that opens the area popup, and binds two animation
 * event names to methods of IntroSceneUI.
 */
#include "game/ui/popups/PopupTypes.h"

#include "engine/anim/AnimationEvents.h"
#include "engine/types/TypeRegistry.h"
#include "game/ui/IntroSceneUI.h"
#include "game/ui/popups/AreaClearedPopup.h"
#include "game/ui/popups/AreaClearedPopupOpenHandler.h"
#include "game/ui/popups/TextBubblePopup.h"
#include "game/ui/popups/UIPopup.h"

namespace lawn {

void RegisterPopupTypes() {
    auto& types = engine::TypeRegistry::Instance();
    types.Describe<UIPopup>("UIPopup");
    types.Describe<TextBubblePopup>("TextBubblePopup");
    types.Describe<AreaClearedPopup>("AreaClearedPopup");
    types.Describe<AreaClearedPopupOpenHandler>("AreaClearedPopupOpenHandler");
    // The event is found by this string, which is separate from the method's name: renaming the
    // method does not change it.
    engine::AnimationEvents::Register<IntroSceneUI>("InvokeOnFadedOut", &IntroSceneUI::InvokeOnFadedOut);
    engine::AnimationEvents::Register<IntroSceneUI>("InvokeOnFadeOutFinished", &IntroSceneUI::InvokeOnFadeOutFinished);
}

}  // namespace lawn
