// The scene container: single instances, lazy singles under their type and interfaces, itself,
// and Construct injection.
#include "CoreTestSupport.h"

namespace coretest {
namespace {

// The interface under which Factory is also bound, so tests can ask for either type.
struct IFactory {
    virtual ~IFactory() = default;
    virtual int Make() = 0;
};

// Made by the container, which passes itself to the constructor. Made counts constructions, which
// shows when and how often the lazy single is built.
struct Factory : IFactory {
    explicit Factory(Container& c) : Owner(&c) { ++Made; }
    int Make() override { return 42; }
    Container* Owner;
    static inline int Made = 0;
};

class Needy : public Component {
public:
    // One parameter of each kind: a bound instance, the container itself, a lazy single by its
    // interface, and a pointer, which may be null when nothing is bound. A missing reference
    // parameter stops the whole call.
    void Construct(Service& service, Container& container, IFactory& factory, Factory* optional) {
        Got = &service;
        Own = &container;
        Fact = &factory;
        Optional = optional;
    }
    // The null defaults remain if Construct is never called, which the missing-service test relies
    // on.
    Service* Got = nullptr;
    Container* Own = nullptr;
    IFactory* Fact = nullptr;
    Factory* Optional = nullptr;
};

class ContainerTests : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        // The counter is static and outlives each test, so it has to start from zero here.
        Factory::Made = 0;
    }
};

TEST_F(ContainerTests, SingleInstanceLazySingleAndItself) {
    Scene& scene = LoadEmpty();
    Container& c = scene.GetContainer();
    Service service;
    c.BindInstance(service);
    // One binding under two types: whichever is asked for first builds the object, and the other
    // finds the same one.
    c.BindLazySingle<Factory, IFactory>();

    EXPECT_EQ(&c.Resolve<Service>(), &service);
    EXPECT_EQ(&c.Resolve<Container>(), &c);
    EXPECT_EQ(Factory::Made, 0);  // nothing made until asked for
    IFactory& viaInterface = c.Resolve<IFactory>();
    Factory& viaType = c.Resolve<Factory>();
    Factory& again = c.Resolve<Factory>();
    EXPECT_EQ(Factory::Made, 1);
    EXPECT_EQ(static_cast<IFactory*>(&viaType), &viaInterface);
    EXPECT_EQ(&again, &viaType);
    EXPECT_EQ(viaType.Owner, &c);  // made with the container
    // For a type nobody bound, TryResolve answers null while Resolve throws.
    EXPECT_EQ(c.TryResolve<Probe>(), nullptr);
    EXPECT_THROW(c.Resolve<Probe>(), std::runtime_error);
}

TEST_F(ContainerTests, EachSceneHasItsOwnContainerAndLazySingle) {
    auto install = [](Scene& s) {
        s.GetContainer().BindLazySingle<Factory, IFactory>();
        // Resolving inside the build makes the single at once, so each load adds exactly one to
        // Made.
        s.GetContainer().Resolve<IFactory>();
    };
    Scene& first = Load(1, install);
    Factory* firstFactory = &first.GetContainer().Resolve<Factory>();
    Scene& second = Load(2, install);
    EXPECT_EQ(Factory::Made, 2);
    EXPECT_NE(&second.GetContainer().Resolve<Factory>(), nullptr);
    (void)firstFactory;
}

TEST_F(ContainerTests, ConstructGetsEveryParameterKindBeforeEnable) {
    Service service;
    Needy* needy = nullptr;
    Load(1, [&](Scene& s) {
        s.CreateObject("Installers").AddComponent<ServiceInstaller>(service);
        s.GetContainer().BindLazySingle<Factory, IFactory>();
        // The pointer is taken out of the build callback, as Load returns only the scene.
        needy = &s.CreateObject("N").AddComponent<Needy>();
    });
    ASSERT_NE(needy, nullptr);
    EXPECT_EQ(needy->Got, &service);
    EXPECT_EQ(needy->Own, &SceneManager::Instance().ActiveScene()->GetContainer());
    EXPECT_EQ(needy->Fact->Make(), 42);
    // The pointer parameter is filled because Factory is bound, and it is the same object that the
    // interface parameter received.
    EXPECT_EQ(needy->Optional, &SceneManager::Instance().ActiveScene()->GetContainer().Resolve<Factory>());
}

TEST_F(ContainerTests, AMissingServiceLogsTheTypeAndSkipsConstruct) {
    LogCatcher log;
    Needy* needy = nullptr;
    // Nothing is bound here. The failure is logged with the missing type and the object's name,
    // and Load still returns normally.
    Load(1, [&](Scene& s) { needy = &s.CreateObject("Lonely").AddComponent<Needy>(); });
    EXPECT_EQ(needy->Got, nullptr);
    EXPECT_TRUE(log.Has("Service"));
    EXPECT_TRUE(log.Has("Lonely"));
}

TEST_F(ContainerTests, AnOptionalPointerParameterMayStayEmpty) {
    struct Optional : Component {
        void Construct(Service* s) {
            Called = true;
            Got = s;
        }
        bool Called = false;
        // A non-null marker that is never dereferenced: finding null afterwards proves that
        // Construct stored it.
        Service* Got = reinterpret_cast<Service*>(1);
    };
    Optional* o = nullptr;
    Load(1, [&](Scene& s) { o = &s.CreateObject("O").AddComponent<Optional>(); });
    EXPECT_TRUE(o->Called);
    EXPECT_EQ(o->Got, nullptr);
}

TEST_F(ContainerTests, ALazySingleThatNeedsItselfIsReportedNotLooped) {
    struct Loop {
        // Asks for the very object being built. Unless the container notices this, each
        // constructor would start another until the stack ran out; instead the inner Resolve
        // throws and the error leaves through the outer one.
        explicit Loop(Container& c) { c.Resolve<Loop>(); }
    };
    Scene& scene = LoadEmpty();
    scene.GetContainer().BindLazySingle<Loop>();
    EXPECT_THROW(scene.GetContainer().Resolve<Loop>(), std::runtime_error);
}

}  // namespace
}  // namespace coretest
