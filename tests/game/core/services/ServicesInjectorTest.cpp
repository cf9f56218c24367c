/*
 * Checks which Construct methods the injector calls, in what order and with which services, for
 * each injection mode. The fixture classes cover the shapes a class chain can take: one level, two
 * levels, a gap in the middle, no Construct, no registration, and plain objects that are not
 * components. Each Construct appends its tag and level to one shared list, and the tests compare
 * that list as a whole. SetUp describes the fixture types and initializes a full locator first,
 * since injection needs both the type descriptions and the registered services. A last test
 * applies the same descriptions to the game's own classes.
 */
#include "game/core/services/ServicesInjector.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/object/SceneObject.h"
#include "engine/scene/Scene.h"
#include "game/core/factory/GameFactory.h"
#include "game/core/scenes/ISceneLoader.h"
#include "game/core/services/Injection.h"
#include "game/core/services/ServicesLocator.h"
#include "game/core/states/GameStateMachine.h"
#include "game/core/time/ITimeController.h"
#include "tests/game/core/services/ServicesTestSupport.h"

namespace lawn {
namespace {

// Every Construct call of the fixtures below, as "<tag>:<class level>".
std::vector<std::string> calls;

class TestBaseComponent : public engine::Component, public IInjectable {
public:
    static void DescribeType(engine::TypeBuilder<TestBaseComponent>& type) {
        type.Base<engine::Component>().Factory();
        DescribeConstruct(type, &TestBaseComponent::Construct);
    }
    std::string tag;
    // Stays null until the base level's Construct runs, so a test can tell from it whether that
    // level was reached.
    ISceneLoader* sceneLoader = nullptr;

private:
    void Construct(ISceneLoader* sceneLoader) {
        this->sceneLoader = sceneLoader;
        calls.push_back(tag + ":Base");
    }
};

// Its Construct hides the base one and does not override it: the two are separate private methods
// with different parameters. Both run only if the injector walks the described levels.
class TestDerivedComponent : public TestBaseComponent {
public:
    static void DescribeType(engine::TypeBuilder<TestDerivedComponent>& type) {
        type.Base<TestBaseComponent>().Factory();
        DescribeConstruct(type, &TestDerivedComponent::Construct);
    }
    ITimeController* timeController = nullptr;
    GameStateMachine* machine = nullptr;

private:
    void Construct(ITimeController* timeController, GameStateMachine* machine) {
        this->timeController = timeController;
        this->machine = machine;
        calls.push_back(tag + ":Derived");
    }
};

// A level without Construct between two that have one.
class TestMiddleComponent : public TestBaseComponent {
public:
    // Names its base but describes no Construct, so a walk up the chain has to pass through this
    // level without stopping.
    static void DescribeType(engine::TypeBuilder<TestMiddleComponent>& type) { type.Base<TestBaseComponent>(); }
};

class TestLeafComponent : public TestMiddleComponent {
public:
    static void DescribeType(engine::TypeBuilder<TestLeafComponent>& type) {
        type.Base<TestMiddleComponent>();
        DescribeConstruct(type, &TestLeafComponent::Construct);
    }

private:
    void Construct(GameStateMachine*) { calls.push_back(tag + ":Leaf"); }
};

// Registered but without a Construct, which is allowed and injects nothing. TestForgotToRegister
// below is the opposite case, an error.
class TestWithoutConstruct : public engine::Component, public IInjectable {
public:
    static void DescribeType(engine::TypeBuilder<TestWithoutConstruct>& type) { type.Base<engine::Component>(); }
};

// Asks for a service class that is registered only under its interface.
class TestAsksForServiceClass : public TestBaseComponent {
public:
    static void DescribeType(engine::TypeBuilder<TestAsksForServiceClass>& type) {
        type.Base<TestBaseComponent>();
        DescribeConstruct(type, &TestAsksForServiceClass::Construct);
    }

private:
    // The first parameter is a registered key and the second is not, so the lookup fails after one
    // argument has already been found.
    void Construct(ITimeController*, GameFactory*) { calls.push_back(tag + ":AsksForServiceClass"); }
};

// Inherits a DescribeType written for its base and is left out of SetUp on purpose. Describing it
// there would defeat the test that expects an error naming it.
class TestForgotToRegister : public TestBaseComponent {};

// Not a component and so without a scene object, which makes it usable with the class modes alone.
class TestPlainBase : public IInjectable {
public:
    static void DescribeType(engine::TypeBuilder<TestPlainBase>& type) {
        DescribeConstruct(type, &TestPlainBase::Construct);
    }

private:
    void Construct(ISceneLoader*) { calls.push_back("plain:Base"); }
};

class TestPlainDerived : public TestPlainBase {
public:
    static void DescribeType(engine::TypeBuilder<TestPlainDerived>& type) {
        type.Base<TestPlainBase>();
        DescribeConstruct(type, &TestPlainDerived::Construct);
    }

private:
    void Construct(ITimeController*) { calls.push_back("plain:Derived"); }
};

class ServicesInjectorTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto& types = engine::TypeRegistry::Instance();
        types.Describe<TestBaseComponent>("TestBaseComponent");
        types.Describe<TestDerivedComponent>("TestDerivedComponent");
        types.Describe<TestMiddleComponent>("TestMiddleComponent");
        types.Describe<TestLeafComponent>("TestLeafComponent");
        types.Describe<TestWithoutConstruct>("TestWithoutConstruct");
        types.Describe<TestAsksForServiceClass>("TestAsksForServiceClass");
        types.Describe<TestPlainBase>("TestPlainBase");
        types.Describe<TestPlainDerived>("TestPlainDerived");
        scene = &world.CreateActiveScene("Test");
        hierarchy = test::BuildServicesHierarchy(*scene);
        // Fills the locator; until then there would be no services to hand to a Construct.
        hierarchy.locator->Initialize(hierarchy.machine);
        // The list outlives the fixture, so entries of an earlier test are removed here.
        calls.clear();
    }

    // Works for types that have a tag, which here means TestBaseComponent and its descendants. The
    // tag is set after the component wakes, but before any injection the tests make.
    template <class T>
    T* Add(engine::SceneObject& object, const std::string& tag) {
        auto* component = object.AddComponent<T>();
        component->tag = tag;
        return component;
    }

    test::TestWorld world;
    engine::Scene* scene = nullptr;
    test::ServicesHierarchy hierarchy;
};

using Calls = std::vector<std::string>;

TEST_F(ServicesInjectorTest, ClassReachesOnlyTheRunTimeClassAndHierarchyEveryLevelMostDerivedFirst) {
    auto* object = scene->CreateRoot("Object");
    auto* derived = Add<TestDerivedComponent>(*object, "d");

    ServicesInjector::Inject(derived, InjectionMethod::Class);
    EXPECT_EQ(calls, Calls{"d:Derived"});
    EXPECT_EQ(derived->machine, hierarchy.machine);
    EXPECT_EQ(derived->timeController, hierarchy.locator->GetService<ITimeController>());
    // The base level was not called, so its field is still empty.
    EXPECT_EQ(derived->sceneLoader, nullptr);

    calls.clear();
    ServicesInjector::Inject(derived, InjectionMethod::ClassHierarchy);
    EXPECT_EQ(calls, (Calls{"d:Derived", "d:Base"}));
    EXPECT_EQ(derived->sceneLoader, hierarchy.locator->GetService<ISceneLoader>());

    calls.clear();
    ServicesInjector::Inject(Add<TestLeafComponent>(*object, "leaf"), InjectionMethod::ClassHierarchy);
    // The middle level leaves no entry, yet the base behind it is still reached.
    EXPECT_EQ(calls, (Calls{"leaf:Leaf", "leaf:Base"}));

    calls.clear();
    // A local object with no scene behind it: the class modes work from its described type alone.
    TestPlainDerived plain;
    ServicesInjector::Inject(&plain, InjectionMethod::ClassHierarchy);
    EXPECT_EQ(calls, (Calls{"plain:Derived", "plain:Base"}));
}

// root: d0 (derived)
//   a: b1 (base), d2 (derived)
//     deep: b3
//   off (inactive): d4
//   bare (nothing injectable)
TEST_F(ServicesInjectorTest, SceneObjectModesWalkTheTreeInactiveObjectsIncluded) {
    struct Case {
        InjectionMethod mode;
        Calls expected;
    };
    // The tree is walked depth first, a component's own object before its children, so b3 under a
    // comes before d4. SceneObject calls just the run-time class of each component. The top-only
    // mode skips the root and everything below its direct children, and takes the first injectable
    // component of each child through all its levels: b1 but not d2, then both levels of d4. The
    // last mode visits the whole tree with every level, which gives eight calls where the first
    // gives five.
    const Case cases[] = {
        {InjectionMethod::SceneObject, {"d0:Derived", "b1:Base", "d2:Derived", "b3:Base", "d4:Derived"}},
        {InjectionMethod::SceneObjectTopHierarchyOnly, {"b1:Base", "d4:Derived", "d4:Base"}},
        {InjectionMethod::SceneObjectHierarchy,
         {"d0:Derived", "d0:Base", "b1:Base", "d2:Derived", "d2:Base", "b3:Base", "d4:Derived", "d4:Base"}},
    };
    auto* root = scene->CreateRoot("Root");
    Add<TestDerivedComponent>(*root, "d0");
    auto* a = root->CreateChild("a");
    Add<TestBaseComponent>(*a, "b1");
    Add<TestDerivedComponent>(*a, "d2");
    Add<TestBaseComponent>(*a->CreateChild("deep"), "b3");
    // Created inactive; its entries in all three expected lists show that the walk does not skip
    // such objects.
    Add<TestDerivedComponent>(*root->CreateChild("off", false), "d4");
    root->CreateChild("bare")->AddComponent<TestWithoutConstruct>();

    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        calls.clear();
        ServicesInjector::Inject(root, c.mode);
        EXPECT_EQ(calls, c.expected);
        // A component stands for its scene object.
        calls.clear();
        // Passes d0 instead of its object. The result must be the same list, not d0's calls alone.
        ServicesInjector::Inject(root->GetComponent<TestDerivedComponent>(), c.mode);
        EXPECT_EQ(calls, c.expected);
    }
}

TEST_F(ServicesInjectorTest, NoneAndNonSceneObjectsDoNothingAndUnknownModesAreOutOfRange) {
    auto* object = scene->CreateRoot("Object");
    auto* derived = Add<TestDerivedComponent>(*object, "d");
    TestPlainDerived plain;
    ServicesInjector::Inject(derived, InjectionMethod::None);
    // The scene object modes have nothing to walk for a plain object and must return quietly,
    // without falling back to its class.
    for (auto mode : {InjectionMethod::SceneObject, InjectionMethod::SceneObjectTopHierarchyOnly,
                      InjectionMethod::SceneObjectHierarchy})
        ServicesInjector::Inject(&plain, mode);
    ServicesInjector::Inject(object->AddComponent<TestWithoutConstruct>(), InjectionMethod::ClassHierarchy);
    EXPECT_TRUE(calls.empty());

    try {
        // The cast makes a value that names no mode. It must be rejected with the parameter's name
        // and the value as text.
        ServicesInjector::Inject(derived, static_cast<InjectionMethod>(6));
        ADD_FAILURE() << "mode 6 was accepted";
    } catch (const engine::ArgumentOutOfRangeError& e) {
        EXPECT_EQ(e.ParamName, "injectionMethod");
        EXPECT_EQ(e.ActualValue, "6");
    }
}

TEST_F(ServicesInjectorTest, AnUnregisteredParameterTypeFailsBeforeThatLevelIsCalled) {
    auto* asking = Add<TestAsksForServiceClass>(*scene->CreateRoot("Object"), "a");
    EXPECT_THROW(ServicesInjector::Inject(asking, InjectionMethod::Class), engine::KeyNotFoundError);
    // Levels run most derived first, so the failing lookup comes before the base, whose own
    // parameter could have been found.
    EXPECT_THROW(ServicesInjector::Inject(asking, InjectionMethod::ClassHierarchy), engine::KeyNotFoundError);
    EXPECT_TRUE(calls.empty());  // not even the base level ran: the walk stopped at the error
}

TEST_F(ServicesInjectorTest, AnInjectableClassThatIsNotRegisteredIsNamed) {
    auto* forgot = scene->CreateRoot("Object")->AddComponent<TestForgotToRegister>();
    // Covers both routes to the class, given directly and found by walking its object.
    for (auto mode : {InjectionMethod::Class, InjectionMethod::ClassHierarchy, InjectionMethod::SceneObjectHierarchy}) {
        try {
            ServicesInjector::Inject(forgot, mode);
            ADD_FAILURE() << "an unregistered class was injected";
        } catch (const engine::InvalidOperationError& e) {
            EXPECT_NE(std::string(e.what()).find("TestForgotToRegister"), std::string::npos) << e.what();
        }
    }
    EXPECT_TRUE(calls.empty());
}

// Every Construct of the game asks only for keys the locator registers.
TEST_F(ServicesInjectorTest, EveryRegisteredConstructParameterIsARegisteredServiceKey) {
    auto keys = hierarchy.locator->ServiceTypes();
    int constructs = 0;
    for (const auto* type : engine::TypeRegistry::Instance().All()) {
        // The registry is shared by the whole process and also holds test types, some of which ask
        // for unregistered services on purpose. rfind with position 0 matches a prefix only, so
        // fixture types have to be registered under names that begin with "Test".
        if (type->name.rfind("Test", 0) == 0 || !type->HasConstruct()) continue;
        ++constructs;
        for (auto parameter : type->construct->parameterTypes)
            EXPECT_NE(std::find(keys.begin(), keys.end(), parameter), keys.end())
                << type->name << " asks for " << parameter.name();
    }
    // Keeps the test from passing on a registry that is empty or nearly so, where the loop would
    // check little or nothing.
    EXPECT_GT(constructs, 30);
}

}  // namespace
}  // namespace lawn
