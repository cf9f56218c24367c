/*
 * Makes the curtain available as a service by forwarding each call to the referenced
 * LoadingCurtain.
 */
#pragma once
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/types/TypeRegistry.h"
#include "game/core/factory/ILoadingCurtainManager.h"
#include "game/core/factory/LoadingCurtain.h"

namespace lawn {

class LoadingCurtainManager : public engine::Component, public ILoadingCurtainManager {
public:
    static void DescribeType(engine::TypeBuilder<LoadingCurtainManager>& type);
    void VisitFields(engine::FieldVisitor& visitor) override;

    // The pair is uneven: this covers the screen without a fade, while Hide takes the curtain's
    // FadeDuration.
    void Show() override { loadingCurtain->ShowNow(); }
    void Hide() override { loadingCurtain->Hide(); }

    engine::Ref<LoadingCurtain> loadingCurtain;
};

}  // namespace lawn
