/*
 * Runs icon flights on pooled particles and calls back when each one ends. The Play overloads turn
 * world points into canvas points and join the public PlayUI overloads in one private PlayUI,
 * which takes particles from the pool and starts Fly, a two-leg coroutine that closes with Finish.
 * The pooled and active lists hold raw pointers, and taking or returning a particle moves it from
 * one to the other. A Flight is shared between its coroutine and the flights list, and its
 * finished flag makes sure it completes once.
 */
#include "game/ui/particles/AttractableParticlesSystemUI.h"

#include <algorithm>
#include <numbers>
#include <string>
#include <utility>

#include "engine/assets/Instantiate.h"
#include "engine/core/Errors.h"
#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "engine/object/Object.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/random/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Engine.h"
#include "engine/types/FieldVisitor.h"
#include "engine/ui/RectTransform.h"
#include "game/city/ICameraManager.h"
#include "game/core/services/Injection.h"
#include "game/core/utils/EasingFunctionsSingle.h"
#include "game/core/utils/UIExtensions.h"
#include "game/core/vibration/IVibrationController.h"
#include "game/ui/IUIFactory.h"
#include "game/ui/UI.h"
#include "game/ui/particles/AttractableParticleUI.h"

namespace lawn {

namespace {

constexpr float BurstScale = 1.0f;
constexpr float ArrivalScale = 0.5f;

engine::Vector2 RandomInsideUnitCircle() {
    // The square root spreads the points evenly over the area. A quarter of the random values fall
    // below 0.25 and give a radius below 0.5, and that inner circle holds a quarter of the area.
    const float radius = engine::Mathf::Sqrt(engine::Random::value());
    const float angle = engine::Random::value() * 2.0f * std::numbers::pi_v<float>;
    return engine::Vector2(radius * engine::Mathf::Cos(angle), radius * engine::Mathf::Sin(angle));
}

}  // namespace

// Held by shared_ptr so that a suspended Fly still has a valid object, and can read its finished
// flag, after the flight has been cut off and dropped from the list.
struct AttractableParticlesSystemUI::Flight {
    // Weak: a pool rebuilt mid-flight destroys the particles under it.
    std::vector<engine::Ref<AttractableParticleUI>> particles;
    engine::Vector2 to;
    float duration = 0.0f;
    Callback onComplete;
    bool finished = false;

    template <class F>
    void ForEach(F&& f) const {
        for (auto& particle : particles)
            if (AttractableParticleUI* p = particle.Get()) f(*p);
    }
};

void AttractableParticlesSystemUI::DescribeType(engine::TypeBuilder<AttractableParticlesSystemUI>& type) {
    type.Base<engine::Component>().Factory();
    DescribeConstruct(type, &AttractableParticlesSystemUI::Construct);
}

void AttractableParticlesSystemUI::VisitFields(engine::FieldVisitor& visitor) {
    visitor.Field("attractor", attractor);
    visitor.Required("particleTemplate", particleTemplate);
    visitor.Required("container", container);
    visitor.Field("sprites", sprites);
    visitor.Field("poolSize", poolSize);
    visitor.Field("splashParticlesDefaultAmount", splashParticlesDefaultAmount);
    visitor.Field("splashDuration", splashDuration);
    visitor.Field("splashRadius", splashRadius);
    visitor.Field("useVibrations", useVibrations);
}

void AttractableParticlesSystemUI::Construct(ICameraManager* cameraManager, IUIFactory* uiFactory,
                                             IVibrationController* vibrationController) {
    this->cameraManager = cameraManager;
    this->uiFactory = uiFactory;
    this->vibrationController = vibrationController;
}

void AttractableParticlesSystemUI::OnEnable() { Stop(); }

// A flight may already have built the pool.
void AttractableParticlesSystemUI::Start() {
    if (!poolCreated) CreatePool();
}

void AttractableParticlesSystemUI::OnDisable() {
    // The flights' routines end with the object; their payments must not. When the whole run is
    // shutting down there is nobody left to pay or to vibrate (the services may be gone already),
    // and what the flights carried went into the exit save.
    if (const engine::Engine* running = engine::Engine::TryCurrent(); !running || running->isShuttingDown()) {
        flights.clear();
        return;
    }
    // Flights go first, so that their callbacks run and their particles return; Stop then collects
    // what is still active, such as particles switched on through ActivateParticle.
    FinishAllFlights();
    Stop();
}

void AttractableParticlesSystemUI::SetIcons(std::vector<engine::Ref<engine::Sprite>> icons) { sprites = std::move(icons); }

void AttractableParticlesSystemUI::SetAttractor(engine::Transform* value) { attractor = engine::Ref<engine::Transform>(value); }

void AttractableParticlesSystemUI::SetVibrations(bool vibrate) { useVibrations = vibrate; }

engine::Vector3 AttractableParticlesSystemUI::AttractorWorldPosition() const {
    // An unset or destroyed attractor gives the default vector, so the flight still has an end
    // point and completes.
    engine::Transform* target = attractor.Get();
    return target ? target->position() : engine::Vector3();
}

engine::Vector2 AttractableParticlesSystemUI::AttractorPoint() const {
    const engine::Vector3 p = AttractorWorldPosition();
    return engine::Vector2(p.x, p.y);
}

engine::Vector2 AttractableParticlesSystemUI::ToCanvas(engine::Vector3 worldPoint) const {
    lawn::UI* ui = uiFactory ? uiFactory->UI() : nullptr;
    engine::RectTransform* canvas = ui ? ui->CanvasRectTransform : nullptr;
    engine::Camera* camera = cameraManager ? cameraManager->UICamera() : nullptr;
    if (!canvas || !camera) {
        // The flight still runs, so whatever waits for it is still paid.
        engine::LogError("The particles of '" + sceneObject().name + "' cannot be placed: " +
                         (canvas ? "there is no UI camera." : "the UI canvas is not built."));
        return engine::Vector2(worldPoint.x, worldPoint.y);
    }
    return UIExtensions::WorldToCanvasPosition(*canvas, *camera, worldPoint);
}

void AttractableParticlesSystemUI::Play(engine::Vector3 fromWorldPoint, Callback onComplete) {
    Play(fromWorldPoint, AttractorWorldPosition(), splashParticlesDefaultAmount, std::move(onComplete));
}

void AttractableParticlesSystemUI::Play(engine::Vector3 fromWorldPoint, int amount, Callback onComplete) {
    Play(fromWorldPoint, AttractorWorldPosition(), amount, std::move(onComplete));
}

void AttractableParticlesSystemUI::Play(engine::Vector3 fromWorldPoint, engine::Vector3 toWorldPoint, Callback onComplete) {
    Play(fromWorldPoint, toWorldPoint, splashParticlesDefaultAmount, std::move(onComplete));
}

void AttractableParticlesSystemUI::Play(engine::Vector3 fromWorldPoint, engine::Vector3 toWorldPoint, int amount,
                                        Callback onComplete) {
    // Both points are converted once, at launch, so a flight does not follow an attractor that
    // moves later.
    PlayUI(ToCanvas(fromWorldPoint), ToCanvas(toWorldPoint), amount, splashDuration, std::move(onComplete));
}

void AttractableParticlesSystemUI::PlayUI(engine::Vector2 fromScreenPoint, Callback onComplete) {
    PlayUI(fromScreenPoint, AttractorPoint(), splashParticlesDefaultAmount, splashDuration, std::move(onComplete));
}

void AttractableParticlesSystemUI::PlayUI(engine::Vector2 fromScreenPoint, int amount, Callback onComplete) {
    PlayUI(fromScreenPoint, AttractorPoint(), amount, splashDuration, std::move(onComplete));
}

void AttractableParticlesSystemUI::PlayUI(engine::Vector2 fromScreenPoint, engine::Vector2 toScreenPoint,
                                          Callback onComplete) {
    PlayUI(fromScreenPoint, toScreenPoint, splashParticlesDefaultAmount, splashDuration, std::move(onComplete));
}

void AttractableParticlesSystemUI::PlayUI(engine::Vector2 fromScreenPoint, engine::Vector2 toScreenPoint, int amount,
                                          Callback onComplete) {
    PlayUI(fromScreenPoint, toScreenPoint, amount, splashDuration, std::move(onComplete));
}

void AttractableParticlesSystemUI::PlayUI(engine::Vector2 from, engine::Vector2 to, int amount, float duration,
                                          Callback onComplete) {
    // Refused before anything is taken from the pool. An amount of 0 is valid: on an active
    // object, a flight without particles still lasts its time and then calls back.
    if (amount < 0) throw engine::ArgumentOutOfRangeError("amount", std::to_string(amount));
    if (!poolCreated) CreatePool();

    auto flight = std::make_shared<Flight>();
    flight->to = to;
    flight->duration = duration;
    flight->onComplete = std::move(onComplete);
    TakeParticles(*flight, amount);
    flight->ForEach([&](AttractableParticleUI& particle) {
        // Position and scale come before the targets, because setting a target records the
        // particle's present state as the start of the leg. Each icon thus grows from 0 at the
        // source while it heads for a random point around it.
        particle.TeleportTo(from);
        particle.SetScale(0.0f);
        particle.SetTargetScreenPoint(from + RandomInsideUnitCircle() * splashRadius);
        particle.SetTargetScale(BurstScale);
    });

    // Listed before the launch, so that OnDisable can find the flight and Finish can remove it.
    flights.push_back(flight);
    if (sceneObject().activeInHierarchy())
        StartCoroutine(Fly(flight));
    else
        Finish(flight);  // an inactive system cannot fly; the caller is paid at once
}

void AttractableParticlesSystemUI::TakeParticles(Flight& flight, int amount) {
    for (int i = 0; i < amount; ++i) {
        // CreateParticle puts its result into the pool, so back() has an element once it succeeds.
        // The pool grows on demand: with 64 particles, four overlapping flights of 20 need 80 and
        // create 16 more. If creation fails, the flight goes on with what it has.
        if (pooledParticles.empty() && !CreateParticle()) return;
        AttractableParticleUI* particle = pooledParticles.back();
        pooledParticles.pop_back();
        flight.particles.emplace_back(particle);
        activeParticles.push_back(particle);
        particle->Activate();
        if (!sprites.empty()) {
            const int index = engine::Random::Range(0, static_cast<int>(sprites.size()));
            particle->SetSprite(sprites[static_cast<std::size_t>(index)].Get());
        }
    }
}

// The flight comes by value so that the coroutine frame owns a share of it across suspensions; a
// reference could dangle once PlayUI has returned.
engine::Routine AttractableParticlesSystemUI::Fly(std::shared_ptr<Flight> flight) {
    const float half = flight->duration * 0.5f;
    // Each leg gets half the duration. A half of 0 would divide by zero, so progress is then 1 and
    // the leg is over in one step.
    auto progress = [half](float elapsed) { return half > 0.0f ? elapsed / half : 1.0f; };
    auto& time = engine::Engine::Current().time();

    float elapsed = 0.0f;
    while (elapsed <= half) {
        // Time is added before the move, so the first frame already shows progress. With a
        // duration of 1 and frames of 0.2 seconds, elapsed runs 0.2, 0.4, 0.6 and the leg takes
        // three frames.
        elapsed += time.unscaledDeltaTime();
        const float e = EasingFunctionsSingle::EaseOutSine(progress(elapsed));
        flight->ForEach([e](AttractableParticleUI& p) {
            p.MoveToTargetScreenPoint(e);
            p.MoveToTargetScale(e);
        });
        co_await engine::NextFrame{};
        // FinishAllFlights may have ended the flight during the suspension. Its particles are then
        // back in the pool, perhaps already flying for another, so this routine must not move them
        // again.
        if (flight->finished) co_return;
    }

    // Setting new targets also makes the second leg start from where each particle now stands,
    // which differs with its random burst point.
    flight->ForEach([&](AttractableParticleUI& p) {
        p.SetTargetScreenPoint(flight->to);
        p.SetTargetScale(ArrivalScale);
    });
    elapsed = 0.0f;
    while (elapsed <= half) {
        elapsed += time.unscaledDeltaTime();
        const float e = EasingFunctionsSingle::EaseInSine(progress(elapsed));
        flight->ForEach([e](AttractableParticleUI& p) {
            p.MoveToTargetScreenPoint(e);
            p.MoveToTargetScale(e);
        });
        co_await engine::NextFrame{};
        if (flight->finished) co_return;
    }
    Finish(flight);
}

void AttractableParticlesSystemUI::Finish(const std::shared_ptr<Flight>& flight) {
    // Callers must pass a pointer held outside flights, since the erase below would shift the
    // element under the reference. The flag is set before the callbacks, so one that disables this
    // object cannot make the same flight complete twice.
    if (flight->finished) return;
    flight->finished = true;
    std::erase(flights, flight);
    flight->ForEach([this](AttractableParticleUI& p) {
        // Stop may have pooled the particle already; returning it again would list it twice and
        // let it be taken twice.
        if (p.IsActive()) ReturnToPool(&p);
    });
    if (useVibrations && vibrationController) vibrationController->TriggerLightImpact();
    if (flight->onComplete) flight->onComplete();
    OnCompleted.Invoke();
}

void AttractableParticlesSystemUI::FinishAllFlights() {
    // A completion may start a new flight; that one is not cut off.
    std::vector<std::shared_ptr<Flight>> cutOff = std::move(flights);
    flights.clear();
    for (auto& flight : cutOff) Finish(flight);
}

void AttractableParticlesSystemUI::ReturnToPool(AttractableParticleUI* particle) {
    std::erase(activeParticles, particle);
    pooledParticles.push_back(particle);
    particle->Deactivate();
}

// Flights are not ended here, so their callbacks still come. The list is moved out first, so that
// nothing Deactivate sets off can change it during the loop.
void AttractableParticlesSystemUI::Stop() {
    std::vector<AttractableParticleUI*> active = std::move(activeParticles);
    activeParticles.clear();
    for (AttractableParticleUI* particle : active) {
        pooledParticles.push_back(particle);
        particle->Deactivate();
    }
}

void AttractableParticlesSystemUI::CreatePool() {
    poolCreated = true;
    if (engine::RectTransform* parent = container.Get()) {
        for (std::size_t i = 0; i < parent->ChildCount(); ++i) engine::Destroy(&parent->GetChild(i)->sceneObject());
    }
    // The raw pointers would outlive the destroyed children, so both lists are emptied before new
    // particles are added.
    pooledParticles.clear();
    activeParticles.clear();
    CreateParticles(poolSize);
}

void AttractableParticlesSystemUI::CreateParticles(int amount) {
    // Stopping at the first failure logs a missing template once and not once per particle.
    for (int i = 0; i < amount; ++i)
        if (!CreateParticle()) return;
}

AttractableParticleUI* AttractableParticlesSystemUI::CreateParticle() {
    engine::SceneObject* original = particleTemplate.Get();
    engine::RectTransform* parent = container.Get();
    if (!original || !parent) {
        engine::LogError("'" + sceneObject().name + "' has no " + (original ? "container" : "particle template") +
                         " to make particles with.");
        return nullptr;
    }
    engine::SceneObject* clone = engine::Instantiate(*original, parent);
    auto* particle = clone ? clone->GetComponent<AttractableParticleUI>() : nullptr;
    if (!particle) {
        engine::LogError("The particle template of '" + sceneObject().name + "' has no AttractableParticleUI.");
        if (clone) engine::Destroy(clone);
        return nullptr;
    }
    particle->Initialize();
    pooledParticles.push_back(particle);
    return particle;
}

void AttractableParticlesSystemUI::ActivateParticle(AttractableParticleUI* particle) {
    // Keeps an active particle from being listed twice. One switched on here belongs to no flight,
    // so it stays active until Stop or CreatePool clears it.
    if (!particle || particle->IsActive()) return;
    std::erase(pooledParticles, particle);
    activeParticles.push_back(particle);
    particle->Activate();
}

}  // namespace lawn
