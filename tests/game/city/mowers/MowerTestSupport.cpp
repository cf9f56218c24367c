/*
 * Builds a mower in code instead of loading a template, and gives tests the means to drive it. A
 * test calls AddOfficeArea first, because SpawnMower and the pixel helpers use the area and office
 * it stores without checking them for null. SpawnMower then assembles the parts, injects the
 * fakes, activates the object and initializes the mower from a new save entry. From there RunUntil
 * advances frames, while PaintPixels and ReadBack stand in for grass being cut and the count
 * coming back.
 */
#include "tests/game/city/mowers/MowerTestSupport.h"

#include "engine/anim/Animator.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshBuilder.h"
#include "engine/nav/NavMeshData.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/paint/DecalBrush.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/city/characters/CharacterAnimationsHandler.h"
#include "game/city/characters/CharacterControllerMovement.h"
#include "game/city/characters/CharacterNavMeshAgentMovement.h"
#include "game/city/characters/CharacterView.h"
#include "game/city/grass/PixelsCounterGPU.h"
#include "game/city/grass/RenderTextureDataProvider.h"
#include "game/city/map/Grass.h"
#include "game/core/save/SaveLoadManager.h"
#include "game/ui/showhide/GameObjectShower.h"
#include "game/ui/views/ProgressBar.h"
#include "tests/game/city/characters/CharacterTestSupport.h"

namespace lawn::test {

namespace {

// One flat square of two triangles from -4 to 10 on x and z, which reaches 4 units past each side
// of the 6 x 6 office area. The indices are wound so that both triangles face up. The mesh is
// built on the first call and shared by later fixtures, which just add and remove their own
// instance of it.
std::shared_ptr<engine::NavMeshData> Ground() {
    static std::shared_ptr<engine::NavMeshData> mesh = [] {
        engine::NavMeshBuildSource ground;
        ground.vertices = {{-4, 0, -4}, {10, 0, -4}, {-4, 0, 10}, {10, 0, 10}};
        ground.indices = {0, 2, 1, 1, 2, 3};
        return engine::NavMeshBuilder::Build({ground});
    }();
    return mesh;
}

}  // namespace

// Answers for the characters config itself and passes every other type on to the map configs. The
// cast is needed because the method is const while the interface hands out a pointer to a mutable
// config.
IConfig* MowerConfigs::GetConfig(std::type_index configType) const {
    if (configType == typeid(CharactersConfig)) return const_cast<CharactersConfig*>(&characters);
    return map.GetConfig(configType);
}

MowerFixture::MowerFixture() : animations(lawn::testing::CharacterAnimations()) {
    // The kernel has to be registered under the name and function the counter declares, since
    // SpawnMower gives each counter this one program.
    counterProgram.AddKernel(std::string(PixelsCounterGPU::KernelName), std::string(PixelsCounterGPU::KernelFunction));
    ground = engine::NavMesh::AddNavMeshData(Ground());
}

// The navigation mesh is reached through static calls and outlives the fixture, so an instance
// left in place would still be there for the next test.
MowerFixture::~MowerFixture() { engine::NavMesh::RemoveNavMeshData(ground); }

Area& MowerFixture::AddOfficeArea() {
    // 6 units at 8 pixels per unit make a mask of 48 pixels a side, 48 * 48 = 2304 in all.
    area = &AddArea(AreaId::Area1, 0.0f, 6.0f, 48);
    engine::SceneObject* officeObject = area->sceneObject().CreateChild("Office", false);
    office = officeObject->AddComponent<TestOffice>();
    office->Id = BuildingId::LawnMowersOffice1;
    // Set by hand, because the office's own start-up does not run to find its area.
    office->SetArea(area);
    return *area;
}

LawnMowerConfig& MowerFixture::AddKind(CharacterId id, TierId tier, int targetPixels) {
    auto config = std::make_unique<LawnMowerConfig>();
    config->Tier = tier;
    config->TargetGrassPixelsPerReward = targetPixels;
    // The characters config gets a plain pointer and `kinds` keeps the ownership. Since each
    // config has its own heap allocation, the pointer and the returned reference stay good when
    // the vector grows. A second call with the same id adds another config and leaves the earlier
    // one alive in `kinds`.
    mowerConfigs.characters.Configs.Set(id, config.get());
    kinds.push_back(std::move(config));
    return *kinds.back();
}

// Works in a fixed order: components, references between them, services, factory, activation, save
// entry, initialization. A step that needs an earlier one would otherwise meet a null reference or
// a missing service. The returned parts are plain pointers into the scene and own nothing.
MowerParts MowerFixture::SpawnMower(CharacterId id, engine::Vector3 position, engine::Color brush) {
    MowerParts parts;
    // A root of its own: the office is never activated. Inactive until injected, as the asset
    // provider instantiates.
    engine::SceneObject* object = scene->CreateRoot("Mower" + std::to_string(++spawnedMowers), false);
    object->transform().SetPosition(position);
    auto* controller = object->AddComponent<engine::CharacterController>();
    controller->center = {0, 0.5f, 0};
    auto* agent = object->AddComponent<engine::NavMeshAgent>();
    auto* steering = object->AddComponent<CharacterControllerMovement>();
    parts.navigation = object->AddComponent<CharacterNavMeshAgentMovement>();
    parts.mower = object->AddComponent<LawnMower>();
    auto* view = object->AddComponent<CharacterView>();
    parts.counter = object->AddComponent<PixelsCounterGPU>();
    parts.counter->pixelsCounterComputeShader = engine::Ref<engine::ComputeProgram>(&counterProgram);
    parts.provider = object->AddComponent<LawnMowerProgressProvider>();

    engine::SceneObject* model = object->CreateChild("Model");
    // Three unequal factors, so that width, height and length of the model can be told apart in a
    // result.
    model->transform().SetLocalScale({2.0f, 1.0f, 3.0f});
    auto* animator = model->AddComponent<engine::Animator>();
    animator->SetController(animations.get());
    auto* renderer = model->AddComponent<engine::MeshRenderer>();
    renderer->SetSharedMaterial(&modelMaterial);
    parts.model = renderer;

    engine::SceneObject* brushObject = object->CreateChild("Paint.DecalBrush", false);
    parts.brush = brushObject->AddComponent<engine::DecalBrush>();
    engine::SceneObject* particlesObject = object->CreateChild("GrassParticles", false);
    parts.particles = particlesObject->AddComponent<engine::ParticleSystem>();
    // Without this the particles could start by themselves on activation, and a test could not
    // tell that from the mower starting them.
    parts.particles->playOnAwake = false;

    engine::SceneObject* panel = object->CreateChild("Panel", false);
    panel->transform().SetLocalPosition({0.0f, 2.0f, 0.0f});
    parts.view = panel->AddComponent<LawnMowerView>();
    parts.view->canvasGroup = engine::Ref<engine::CanvasGroup>(panel->AddComponent<engine::CanvasGroup>());
    engine::SceneObject* bar = panel->CreateChild("ProgressBar");
    auto* progressBar = bar->AddComponent<ProgressBar>();
    auto* fill = bar->CreateChild("Fill")->AddComponent<engine::Image>();
    fill->type = engine::Image::Type::Filled;
    progressBar->fill = engine::Ref<engine::Image>(fill);
    parts.view->ProgressBar = engine::Ref<ProgressBar>(progressBar);
    parts.view->TierIcon = engine::Ref<engine::Image>(panel->CreateChild("TierIcon")->AddComponent<engine::Image>());
    parts.income = panel->CreateChild("Income", false)->AddComponent<engine::Label>();
    parts.income->SetText("x{0}");
    parts.view->IncomeText = engine::Ref<engine::Label>(parts.income);

    steering->character = parts.mower;
    steering->characterController = controller;
    parts.navigation->character = parts.mower;
    parts.navigation->navMeshAgent = agent;
    LawnMower& mower = *parts.mower;
    mower.Id = id;
    mower.characterControllerMovement = steering;
    mower.navMeshAgentMovement = parts.navigation;
    mower.view = view;
    mower.PaintBrush = engine::Ref<engine::DecalBrush>(parts.brush);
    mower.LawnMowerView = engine::Ref<LawnMowerView>(parts.view);
    mower.progressProvider = engine::Ref<LawnMowerProgressProvider>(parts.provider);
    mower.lawnMowerModel = engine::Ref<engine::Renderer>(renderer);
    view->character = parts.mower;
    view->animator = animator;
    view->skinnedMeshRenderer = renderer;
    view->modelShower = model->AddComponent<GameObjectShower>();
    view->animationsHandler = model->AddComponent<CharacterAnimationsHandler>();
    // The link runs both ways: the mower already points to its provider, and the provider needs
    // the mower back.
    parts.provider->lawnMower = engine::Ref<LawnMower>(parts.mower);
    parts.provider->pixelsCounter = engine::Ref<PixelsCounterGPU>(parts.counter);
    parts.provider->grassParticles = engine::Ref<engine::ParticleSystem>(parts.particles);

    ConstructWith(mower, {saves, &mowerConfigs, &progress});
    ConstructWith(*parts.provider, {&currencies, &spawner});
    mower.SetFactory(office);
    // Comes after the injection and SetFactory, so components that start up on activation find
    // their references and services in place.
    object->SetActive(true);

    CharactersFactoryData& officeData = DataOf(area->Id).GetFactoryData(office->Id);
    // Taken before the entry is added, so ids count from 1: an empty office gives the first mower
    // 1 and the next one 2.
    auto workerId = static_cast<std::int32_t>(officeData.WorkersData.size() + 1);
    parts.data = &officeData.AddWorkerData(workerId, position, brush, false);
    mower.InitializeLawnMower(*parts.data);
    return parts;
}

// Raises the event directly, so listeners react within this call and no GPU read-back has to be
// waited for.
void MowerFixture::ReadBack() { area->Grass()->RenderTextureDataProvider()->OnPixelsUpdated().Invoke(); }

// Checks the condition after each frame, not before the first one. At least one frame therefore
// runs even if the condition already holds, and the smallest successful result is 1, not 0.
int MowerFixture::RunUntil(const std::function<bool()>& condition, int maxFrames) {
    for (int frame = 1; frame <= maxFrames; ++frame) {
        Frames(1);
        if (condition()) return frame;
    }
    return -1;
}

void MowerFixture::PaintPixels(int count, engine::Color32 color) {
    engine::RenderTexture& texture = *area->Grass()->Texture();
    const int width = texture.width();
    // Fills row by row from pixel (0, 0). With a width of 48, a count of 50 paints the whole first
    // row and two pixels of the second. The count must not exceed width times height, as nothing
    // here stops it at the last row.
    for (int i = 0; i < count; ++i) texture.SetPixel(i % width, i / width, color);
}

}  // namespace lawn::test
