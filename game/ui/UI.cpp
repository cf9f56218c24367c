#include "game/ui/UI.h"

#include "engine/types/FieldVisitor.h"
#include "engine/ui/Canvas.h"
#include "game/city/ICameraManager.h"
#include "game/core/services/Injection.h"
#include "game/ui/CompletedWindow.h"
#include "game/ui/GameOverWindow.h"
#include "game/ui/HUD.h"
#include "game/ui/LevelLoadingWindow.h"

namespace lawn {

void UI::DescribeType(engine::TypeBuilder<UI>& type) {
    type.Base<engine::Component>().Factory();
    DescribeConstruct(type, &UI::Construct);
}

void UI::VisitFields(engine::FieldVisitor& visitor) {
    visitor.Field("HUD", HUD);
    visitor.Field("CompletedWindow", CompletedWindow);
    visitor.Field("GameOverWindow", GameOverWindow);
    visitor.Field("LevelLoadingWindow", LevelLoadingWindow);
    visitor.Field("Canvas", Canvas);
}

void UI::Construct(ICameraManager* cameraManager) { this->cameraManager = cameraManager; }

void UI::Initialize() { CanvasRectTransform = Canvas ? Canvas->rectTransform() : nullptr; }

}  // namespace lawn
