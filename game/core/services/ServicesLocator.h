#pragma once
// The registry of the game's 35 services, keyed by the type each is registered under (an
// interface, or the class itself for ServicesLocator, GameStateMachine, SaveLoadManager and
// LawnMowersDataProvider). Filled once by Initialize, in a fixed order that the load and save
// passes follow; look-ups match the key exactly.
//
// Sixteen services are components found on the locator's object or its active descendants; the
// state machine is handed in; the other eighteen are plain objects the locator creates and owns.
#include <cstddef>
#include <memory>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "engine/events/Event.h"
#include "engine/object/Component.h"
#include "engine/types/TypeRegistry.h"
#include "game/core/services/IService.h"

namespace lawn {

class GameStateMachine;

class ServicesLocator : public engine::Component, public IService {
public:
    static void DescribeType(engine::TypeBuilder<ServicesLocator>& type);
    ~ServicesLocator() override;

    // The locator of the run: empty until Initialize, read by the injector and a few components.
    static ServicesLocator* Instance() { return instance; }

    // Registers, injects and loads every service. Throws InvalidOperationError naming every
    // component service missing (or inactive) beneath the locator, before anything is injected.
    void Initialize(GameStateMachine* gameStateMachine);

    // The entry under exactly T; KeyNotFoundError when T was never registered.
    template <class T>
    T* GetService() const {
        return dynamic_cast<T*>(GetService(typeid(T)));
    }
    IService* GetService(std::type_index serviceType) const;

    // Save() on every saveable service in registration order, the progress manager last, since
    // it writes the whole record the others have written their parts into.
    void SaveAllServicesData();

    // The registered keys in registration order.
    std::vector<std::type_index> ServiceTypes() const;
    std::size_t Count() const { return services.size(); }

    engine::Event<>& OnAllServicesLoaded() { return onAllServicesLoaded; }

private:
    void RegisterServices();
    void TryToInjectParametersForEachService();
    void LoadAllServicesData();

    template <class TService>
    void RegisterService(TService* implementation) {
        Add(typeid(TService), implementation);
    }
    // A plain service: created here, owned by the locator.
    template <class TService, class TImplementation>
    void CreateService() {
        auto implementation = std::make_unique<TImplementation>();
        RegisterService<TService>(static_cast<TService*>(implementation.get()));
        ownedServices.push_back(std::move(implementation));
    }
    // The first component that is a TService on this object or an active descendant, depth first.
    template <class TService>
    TService* RegisterComponentService() {
        TService* found = sceneObject().GetComponentInChildren<TService>(false);
        RegisterService<TService>(found);
        if (!found) missingComponentServices.push_back(typeid(TService));
        return found;
    }
    void Add(std::type_index serviceType, IService* service);
    // A copy of the entries, for passes that call into the services.
    std::vector<IService*> Snapshot() const;

    static ServicesLocator* instance;

    GameStateMachine* gameStateMachine = nullptr;
    engine::OrderedMap<std::type_index, IService*> services;
    std::vector<std::unique_ptr<IService>> ownedServices;
    std::vector<std::type_index> missingComponentServices;
    engine::Event<> onAllServicesLoaded;
};

}  // namespace lawn
