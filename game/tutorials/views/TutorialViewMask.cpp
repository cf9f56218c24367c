#include "game/tutorials/views/TutorialViewMask.h"

#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/types/FieldVisitor.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"
#include "game/city/ICameraManager.h"
#include "game/core/services/Injection.h"
#include "game/core/utils/MathExtensions.h"
#include "game/ui/IUIFactory.h"

namespace lawn {

void TutorialViewMask::DescribeType(engine::TypeBuilder<TutorialViewMask>& type) {
    type.Base<TutorialView>().Factory();
    DescribeConstruct(type, &TutorialViewMask::Construct);
}

void TutorialViewMask::VisitFields(engine::FieldVisitor& visitor) {
    TutorialView::VisitFields(visitor);
    visitor.Required("main", main);
    visitor.Required("mask", mask);
    visitor.Required("bg", bg);
    visitor.Required("blocks", blocks);
    visitor.Field("useBlocks", useBlocks);
}

void TutorialViewMask::Construct(IUIFactory* uiFactory, ICameraManager* cameraManager) {
    this->uiFactory = uiFactory;
    this->cameraManager = cameraManager;
}

void TutorialViewMask::Initialize() {
    CanvasGroupFader::Initialize();
    // Sizes and centres the background once at the start, since Update does so only when there is
    // a target.
    UpdateBg();
    if (!blocks.empty() && blocks.front()) {
        // The blockers are switched as a group through the parent of the first one, so they are
        // expected to share that parent.
        if (auto* group = blocks.front()->parent()) group->sceneObject().SetActive(useBlocks);
    }
    for (auto* block : blocks) {
        if (!block) continue;
        // With no offset and no extra size, a blocker's rectangle follows from its anchors alone,
        // which are all that UpdateBlocks sets.
        block->SetAnchoredPosition(engine::Vector2::Zero());
        block->SetSizeDelta(engine::Vector2::Zero());
    }
    // Remembered for ResetAlpha, so it has to be read before SetAlpha first changes the colour.
    if (bg) bgInitialAlpha = bg->color().a;
}

// Position and size are not applied here; they follow in the next Update that finds the view
// shown.
void TutorialViewMask::Show(engine::Transform* target) {
    SetTarget(target);
    Show();
}

void TutorialViewMask::SetTarget(engine::Transform* target) {
    this->target = engine::Ref<engine::Transform>(target);
    // A new target drops an earlier SetSize. A caller who wants a fixed size must therefore set it
    // after the target.
    isSizeOverriden = false;
}

void TutorialViewMask::SetSize(engine::Vector2 size) {
    if (mask) mask->SetSizeDelta(size);
    isSizeOverriden = true;
}

void TutorialViewMask::SetAlpha(float alpha) {
    if (!bg) return;
    engine::Color color = bg->color();
    color.a = alpha;
    bg->SetColor(color);
}

void TutorialViewMask::ResetAlpha() { SetAlpha(bgInitialAlpha); }

void TutorialViewMask::Update() {
    TutorialView::Update();
    Follow();
}

void TutorialViewMask::OnEnable() {
    TutorialView::OnEnable();
    if (engine::UISystem* ui = engine::UISystem::Current())
        lateFollow = ui->OnWillRenderCanvases.Subscribe([this] { Follow(); });
}

void TutorialViewMask::OnDisable() {
    lateFollow.Reset();
    TutorialView::OnDisable();
}

void TutorialViewMask::Follow() {
    if (!target || !IsShown()) return;
    SnapToTarget();
    UpdateSize();
    UpdateBg();
    UpdateBlocks();
}

bool TutorialViewMask::TryGetCanvasPoint(engine::Vector2& point) const {
    // The target is tested first because its position is read for the call.
    return target && TutorialView::TryGetCanvasPoint(uiFactory, cameraManager, target->position(), point);
}

void TutorialViewMask::SnapToTarget() {
    engine::Vector2 point;
    if (main && TryGetCanvasPoint(point)) main->SetAnchoredPosition(point);
}

void TutorialViewMask::UpdateSize() {
    // A size given by SetSize wins until the next SetTarget.
    if (isSizeOverriden || !mask) return;
    // A world target has no rectangle: the hole keeps the size it had.
    auto* targetRect = dynamic_cast<engine::RectTransform*>(target.Get());
    if (!targetRect) return;
    mask->SetSizeDelta(targetRect->rect().Size() + engine::Vector2(MaskOffset, MaskOffset));
}

void TutorialViewMask::UpdateBg() {
    if (!bg || !main) return;
    engine::RectTransform* bgRect = bg->rectTransform();
    if (!bgRect) return;
    bgRect->SetSizeDelta(main->rect().Size() + engine::Vector2(BgOffset, BgOffset));
    // Counters main's move, so the dark screen stays put while the hole travels.
    bgRect->SetAnchoredPosition(-main->anchoredPosition());
    engine::Vector3 local = bgRect->localPosition();
    local.z = 0.0f;
    bgRect->SetLocalPosition(local);
}

void TutorialViewMask::UpdateBlocks() {
    // All four sides are needed to close off the hole, so with fewer entries none is laid out.
    if (!useBlocks || blocks.size() < 4 || !bg || !mask) return;
    engine::RectTransform* bgRect = bg->rectTransform();
    engine::Vector2 point;
    if (!bgRect || !TryGetCanvasPoint(point)) return;
    const engine::Rect area = bgRect->rect();
    // The canvas point can be measured against the background because UpdateBg holds that still.
    // The results are fractions of its size, the unit anchors use: in an area from -500 to 500, an
    // x of 100 lies at 0.6.
    const float nx = MathExtensions::Normalize(point.x, area.XMin(), area.XMin() + area.width);
    const float ny = MathExtensions::Normalize(point.y, area.YMin(), area.YMin() + area.height);
    const engine::Vector2 hole = mask->rect().Size();
    // Half the hole, as a fraction too: 200 wide in an area of 1000 gives 0.1. With nx at 0.6 the
    // right blocker begins at 0.7 and the left one ends at 0.5.
    const float hw = hole.x * 0.5f / area.width;
    const float hh = hole.y * 0.5f / area.height;
    // Minimum and maximum anchors for the blockers above, below, right and left of the hole, in
    // that order. The side ones span the full height and so overlap the others at the corners.
    const engine::Vector2 anchors[4][2] = {
        {{0.0f, ny + hh}, {1.0f, 1.0f}},
        {{0.0f, 0.0f}, {1.0f, ny - hh}},
        {{nx + hw, 0.0f}, {1.0f, 1.0f}},
        {{0.0f, 0.0f}, {nx - hw, 1.0f}},
    };
    for (std::size_t i = 0; i < 4; ++i) {
        // A null entry is skipped without shifting the rest, so each blocker keeps its side.
        if (!blocks[i]) continue;
        blocks[i]->SetAnchorMin(anchors[i][0]);
        blocks[i]->SetAnchorMax(anchors[i][1]);
    }
}

}  // namespace lawn
