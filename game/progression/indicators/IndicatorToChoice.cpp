/*
 * Ties an indicator to a choice giver through two events, one hiding the icons and one showing
 * them. Awake subscribes and OnDestroy removes the same pair, so the two must change together.
 * Without a giver it behaves as a plain indicator.
 */
#include "game/progression/indicators/IndicatorToChoice.h"

#include "engine/types/FieldVisitor.h"
#include "game/core/factory/IGameFactory.h"
#include "game/core/services/Injection.h"
#include "game/progression/IIndicatorsProvider.h"
#include "game/progression/choices/ChoiceGiverSpawner.h"
#include "game/ui/showhide/CanvasGroupFader.h"

namespace lawn {

void IndicatorToChoice::DescribeType(engine::TypeBuilder<IndicatorToChoice>& type) {
    type.Base<Indicator>().Factory();
    DescribeConstruct(type, &IndicatorToChoice::Construct);
}

void IndicatorToChoice::VisitFields(engine::FieldVisitor& visitor) {
    Indicator::VisitFields(visitor);
    visitor.Field("spawner", spawner);
}

void IndicatorToChoice::Construct(IIndicatorsProvider* indicatorsProvider, IGameFactory* gameFactory) {
    this->indicatorsProvider = indicatorsProvider;
    this->gameFactory = gameFactory;
}

void IndicatorToChoice::Awake() {
    // The base step gathers the images SetColor needs.
    Indicator::Awake();
    if (auto* giver = spawner.Get()) {
        giver->OnCountdownStarted.Add(this, &IndicatorToChoice::OnCountdownStarted);
        giver->OnReady.Add(this, &IndicatorToChoice::OnReady);
    }
}

void IndicatorToChoice::OnDestroy() {
    if (auto* giver = spawner.Get()) {
        giver->OnCountdownStarted.Remove(this, &IndicatorToChoice::OnCountdownStarted);
        giver->OnReady.Remove(this, &IndicatorToChoice::OnReady);
    }
    Indicator::OnDestroy();
}

void IndicatorToChoice::Update() {
    auto* giver = spawner.Get();
    // The base step would show the icons again while they are outside the target radius, undoing
    // the hide from OnCountdownStarted. Distance text and OnUpdate pause with it.
    if (giver && giver->IsTimerActive()) return;
    Indicator::Update();
}

void IndicatorToChoice::OnCountdownStarted() {
    if (icons) icons->Hide();
}

void IndicatorToChoice::OnReady() {
    // Shown whatever the distance; with a target set, the next Update hides them again if they are
    // within its radius.
    if (icons) icons->Show();
}

}  // namespace lawn
