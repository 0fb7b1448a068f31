// Lifecycle order on scene load, on instantiation through the container and on (de)activation;
// deferred destroys, deferred scene loads, persistent objects and handles.
#include "CoreTestSupport.h"

namespace coretest {
namespace {

using Lines = std::vector<std::string>;

class Lifecycle : public CoreTest {};

// The work goes phase by phase over the whole scene, not object by object: both Awakes come before
// the first Construct, and both Constructs before the first OnEnable. An Awake can therefore not
// count on injected members, while OnEnable and Start can. "built" comes first because no callback
// runs inside the builder, and "loaded" comes last because Start has already run when Load
// returns.
TEST_F(Lifecycle, SceneLoadAwakesAllThenInjectsAllThenEnablesThenStartsBeforeTheFirstFrame) {
    Service service;
    InjectedProbe* a = nullptr;
    InjectedProbe* b = nullptr;
    Load(1, [&](Scene& scene) {
        scene.CreateObject("Installers").AddComponent<ServiceInstaller>(service);
        a = &scene.CreateObject("A").AddComponent<InjectedProbe>("A");
        // Fixed steps are traced just for probes that ask for them, so B's traces below would show
        // none even on a long frame.
        a->NoteFixedSteps = true;
        auto& objB = scene.CreateObject("B");
        b = &objB.AddComponent<InjectedProbe>("B");
        // Switched off while still building: B keeps its Awake and Construct but gets neither
        // OnEnable nor Start until it is first activated.
        objB.SetActive(false);
        Note("built");
    });
    Note("loaded");
    EXPECT_EQ(Trace(), (Lines{"built", "A.Awake", "B.Awake", "A.Construct", "B.Construct", "A.OnEnable", "A.Start",
                              "loaded"}));
    EXPECT_TRUE(a->HadServiceOnEnable);
    EXPECT_EQ(b->Injected, &service);  // inactive objects are injected too

    Trace().clear();
    Frames(1);
    // A frame of the default length holds five fixed steps here, and all of them run before the
    // single Update.
    EXPECT_EQ(TraceOf("A"), (Lines{"A.FixedUpdate", "A.FixedUpdate", "A.FixedUpdate", "A.FixedUpdate",
                                   "A.FixedUpdate", "A.Update", "A.LateUpdate"}));
    EXPECT_TRUE(TraceOf("B").empty());

    // Activation: OnEnable before SetActive returns, Start scheduled before its first Update.
    Trace().clear();
    b->GetGameObject().SetActive(true);
    Note("returned");
    EXPECT_EQ(Trace(), (Lines{"B.OnEnable", "returned"}));
    EXPECT_TRUE(b->HadServiceOnEnable);
    Trace().clear();
    Frames(1, 0.01f);
    // The Start that B missed at load is made up in the first frame after activation, ahead of
    // Update.
    EXPECT_EQ(TraceOf("B"), (Lines{"B.Start", "B.Update", "B.LateUpdate"}));

    // Deactivation: OnDisable before SetActive returns; again on: OnEnable, no second Start.
    Trace().clear();
    b->GetGameObject().SetActive(false);
    Note("off");
    b->GetGameObject().SetActive(true);
    Frames(1, 0.01f);
    // The first two entries come from the SetActive calls themselves, the last two from the frame.
    // Start is owed once in a component's life, so a later activation does not bring it back.
    EXPECT_EQ(TraceOf("B"), (Lines{"B.OnDisable", "B.OnEnable", "B.Update", "B.LateUpdate"}));
}

// A callback depends on the effective state, which is an object's own flag combined with those of
// its parents. D is off by its own flag, so switching P changes nothing for it and it stays out of
// both traces.
TEST_F(Lifecycle, ParentActivationReachesChildrenWhoseOwnFlagIsOn) {
    Scene& scene = LoadEmpty();
    auto& parent = scene.CreateObject("P");
    auto& child = parent.CreateChild("C");
    auto& offChild = parent.CreateChild("D");
    parent.AddComponent<Probe>("P");
    child.AddComponent<Probe>("C");
    offChild.AddComponent<Probe>("D");
    offChild.SetActive(false);
    // Drops what the set-up noted, so that the traces below hold only the effects of switching the
    // parent.
    Trace().clear();

    parent.SetActive(false);
    EXPECT_EQ(Trace(), (Lines{"P.OnDisable", "C.OnDisable"}));
    EXPECT_FALSE(child.ActiveInHierarchy());
    // Switching the parent leaves the child's own flag alone; that flag is what brings C back when
    // P is switched on again.
    EXPECT_TRUE(child.ActiveSelf());
    Trace().clear();
    parent.SetActive(true);
    EXPECT_EQ(Trace(), (Lines{"P.OnEnable", "C.OnEnable"}));
}

// An instantiated tree passes through the same phases as a loaded scene, root before child in
// each. The difference is Start: a scene load runs it before returning, while Instantiate leaves
// it to the next frame, so a caller can still set up the object it gets back.
TEST_F(Lifecycle, ContainerInstantiateBuildsAwakesInjectsEnablesAndReturnsWithStartBeforeFirstUpdate) {
    Service service;
    Scene& scene = Load(1, [&](Scene& s) { s.CreateObject("Installers").AddComponent<ServiceInstaller>(service); });
    // The build function fills a root it is handed, and it has finished before the first Awake of
    // the new tree.
    Prefab prefab{"Thing", [](GameObject& root) {
                      Note("build");
                      root.AddComponent<InjectedProbe>("Root");
                      root.CreateChild("Child").AddComponent<InjectedProbe>("Child");
                  }};
    Trace().clear();
    GameObject& made = scene.GetContainer().Instantiate(prefab, Vector2{3, 4});
    Note("returned");
    EXPECT_EQ(Trace(), (Lines{"build", "Root.Awake", "Child.Awake", "Root.Construct", "Child.Construct",
                              "Root.OnEnable", "Child.OnEnable", "returned"}));
    EXPECT_EQ(made.GetTransform().Position(), (Vector2{3, 4}));
    EXPECT_TRUE(made.GetComponent<InjectedProbe>()->HadServiceOnEnable);

    Trace().clear();
    Frames(1, 0.01f);
    EXPECT_EQ(TraceOf("Root"), (Lines{"Root.Start", "Root.Update", "Root.LateUpdate"}));

    // An inactive template is injected but not enabled or started.
    Prefab inactive{"Off", [](GameObject& root) {
                        root.AddComponent<InjectedProbe>("Off");
                        root.SetActive(false);
                    }};
    Trace().clear();
    GameObject& off = scene.GetContainer().Instantiate(inactive);
    // The frame is needed to show that no OnEnable, Start or Update comes late, once the template
    // has been injected.
    Frames(1, 0.01f);
    EXPECT_EQ(TraceOf("Off"), (Lines{"Off.Awake", "Off.Construct"}));
    EXPECT_EQ(off.GetComponent<InjectedProbe>()->Injected, &service);
}

TEST_F(Lifecycle, AnInactiveCopyAwakesAndIsInjectedButEnablesAndStartsOnlyWhenFirstSwitchedOn) {
    // What the pools fill themselves with: their objects' bodies and colliders wait until first used.
    Service service;
    Scene& scene = Load(1, [&](Scene& s) { s.CreateObject("Installers").AddComponent<ServiceInstaller>(service); });
    Prefab prefab{"Pooled", [](GameObject& root) {
                      root.AddComponent<InjectedProbe>("Root");
                      root.CreateChild("Child").AddComponent<InjectedProbe>("Child");
                  }};
    Trace().clear();
    GameObject& made = scene.GetContainer().InstantiateInactive(prefab, Vector2{2, 5});
    Frames(2, 0.01f);
    EXPECT_EQ(Trace(), (Lines{"Root.Awake", "Child.Awake", "Root.Construct", "Child.Construct"}));
    EXPECT_FALSE(made.ActiveSelf());
    EXPECT_EQ(made.GetTransform().Position(), (Vector2{2, 5}));

    Trace().clear();
    made.SetActive(true);
    Note("switched on");
    Frames(1, 0.01f);
    EXPECT_EQ(TraceOf("Root"), (Lines{"Root.OnEnable", "Root.Start", "Root.Update", "Root.LateUpdate"}));
    EXPECT_EQ(TraceOf("Child").front(), "Child.OnEnable");
    EXPECT_EQ(Trace()[2], "switched on");
    EXPECT_TRUE(made.GetComponent<InjectedProbe>()->HadServiceOnEnable);

    // A plain copy, not injected, behaves the same.
    Prefab plainPrefab{"Plain", [](GameObject& root) { root.AddComponent<InjectedProbe>("Plain"); }};
    Trace().clear();
    GameObject& plain = scene.InstantiateInactive(plainPrefab, nullptr);
    Frames(1, 0.01f);
    EXPECT_EQ(TraceOf("Plain"), (Lines{"Plain.Awake"}));
    EXPECT_EQ(plain.GetComponent<InjectedProbe>()->Injected, nullptr);
}

// A component added from another component's Awake did not exist when the load began its Awake
// pass. It must still be picked up by each later phase, exactly once: a list of components fixed
// beforehand would skip Late's Construct and Start.
TEST_F(Lifecycle, ComponentsAddedWhileTheSceneAwakesTakePartInTheBuild) {
    Service service;
    InjectedProbe* late = nullptr;
    Load(1, [&](Scene& scene) {
        scene.CreateObject("Installers").AddComponent<ServiceInstaller>(service);
        auto& obj = scene.CreateObject("A");
        auto& first = obj.AddComponent<Probe>("A");
        first.OnAwake = [&] { late = &obj.AddComponent<InjectedProbe>("Late"); };
    });
    // Also proves that the Awake hook ran; without it the pointer would still be null.
    ASSERT_NE(late, nullptr);
    EXPECT_EQ(TraceOf("Late"), (Lines{"Late.Awake", "Late.Construct", "Late.OnEnable", "Late.Start"}));
}

// Instantiate injects its objects on the spot, here in the middle of the scene's Awake pass and
// before the scene's own Construct pass. The bindings must therefore be in the container before
// Pool awakes, or the bullet would be left without its service.
TEST_F(Lifecycle, ObjectsMadeThroughTheContainerDuringAwakeFindTheInstallersBindings) {
    // Pools fill themselves when they awake; their objects need the scene's services by then.
    Service service;
    Load(1, [&](Scene& scene) {
        scene.CreateObject("Installers").AddComponent<ServiceInstaller>(service);
        auto& pool = scene.CreateObject("Pool").AddComponent<Probe>("Pool");
        pool.OnAwake = [&] {
            scene.GetContainer().Instantiate(Prefab{"Bullet", [](GameObject& o) { o.AddComponent<InjectedProbe>("Bullet"); }});
        };
    });
    auto bullets = SceneManager::Instance().ActiveScene()->FindObjectsOfType<InjectedProbe>();
    // Stops the test here on a wrong count, because the next line reads the first element.
    ASSERT_EQ(bullets.size(), 1u);
    EXPECT_EQ(bullets[0]->Injected, &service);
}

// The request is made in the middle of a frame and carried out at its end. Until then handles stay
// valid, but the doomed tree is already left out of updates: V and K have had their Update when
// Killer asks, and get no LateUpdate.
TEST_F(Lifecycle, DestroyIsDeferredToTheEndOfTheFrameAndHandlesThenTestFalse) {
    Scene& scene = LoadEmpty();
    auto& victim = scene.CreateObject("Victim");
    auto& probe = victim.AddComponent<Probe>("V");
    victim.CreateChild("Kid").AddComponent<Probe>("K");
    // Created after the victim, so V and K update before Killer does and the request falls between
    // their Update and their LateUpdate.
    auto& killer = scene.CreateObject("Killer").AddComponent<Probe>("Killer");
    Ref<Probe> handle(probe);
    Ref<GameObject> objectHandle(victim);
    GameLoop::RunFrame(0.01f);  // everything starts
    killer.OnUpdated = [&] {
        // Updates is already 1 after the frame above, so the hook acts in the traced frame, where
        // the count reaches 2.
        if (killer.Updates == 2) {
            scene.Destroy(victim);
            Note("destroy asked");
        }
    };
    killer.OnLate = [&] {
        if (killer.Updates == 2) Note(handle ? "handle alive in LateUpdate" : "handle dead in LateUpdate");
    };
    Trace().clear();
    GameLoop::RunFrame(0.01f);
    // Teardown also goes by phase: the whole tree is disabled, parent first, before the first
    // OnDestroy. An OnDisable can thus still reach the other objects of the tree.
    EXPECT_EQ(Trace(), (Lines{"V.Update", "K.Update", "Killer.Update", "destroy asked", "Killer.LateUpdate",
                              "handle alive in LateUpdate", "V.OnDisable", "K.OnDisable", "V.OnDestroy",
                              "K.OnDestroy"}));
    EXPECT_FALSE(handle);
    EXPECT_FALSE(objectHandle);
    EXPECT_EQ(handle.Get(), nullptr);
    EXPECT_EQ(scene.Find("Victim"), nullptr);
    EXPECT_EQ(scene.Find("Kid"), nullptr);
}

// Destroying one component defers its teardown like that of an object. In between, GetComponent
// passes over it, so a second component of the same type is found instead.
TEST_F(Lifecycle, DestroyingAComponentLeavesItsObject) {
    Scene& scene = LoadEmpty();
    auto& obj = scene.CreateObject("O");
    auto& gone = obj.AddComponent<Probe>("Gone");
    obj.AddComponent<Probe>("Stays");
    Ref<Probe> handle(gone);
    scene.Destroy(gone);
    EXPECT_EQ(obj.GetComponent<Probe>()->Tag, "Stays");  // hidden from lookups at once
    Trace().clear();
    GameLoop::RunFrame(0.01f);
    // Destroyed before its first frame, the component gets neither Start nor Update, just the two
    // teardown calls.
    EXPECT_EQ(TraceOf("Gone"), (Lines{"Gone.OnDisable", "Gone.OnDestroy"}));
    EXPECT_FALSE(handle);
    EXPECT_EQ(obj.Components().size(), 1u);
}

TEST_F(Lifecycle, AnObjectMarkedToGoWhenSwitchedOffLivesOnUntilItsOwnFlagGoesOff) {
    Scene& scene = LoadEmpty();
    auto& flying = scene.CreateObject("Flying");
    flying.AddComponent<Probe>("F");
    auto& resting = scene.CreateObject("Resting");
    resting.SetActive(false);
    Ref<GameObject> flyingHandle(flying), restingHandle(resting);
    GameLoop::RunFrame(0.01f);

    // One that is off already goes at the end of this frame; one still at work goes on working.
    resting.DestroyWhenSwitchedOff();
    flying.DestroyWhenSwitchedOff();
    Trace().clear();
    GameLoop::RunFrame(0.01f);
    EXPECT_FALSE(restingHandle);
    ASSERT_TRUE(flyingHandle);
    EXPECT_EQ(TraceOf("F"), (Lines{"F.Update", "F.LateUpdate"}));

    // Switching it off is its end: deferred like any destroy.
    flying.SetActive(false);
    EXPECT_TRUE(flyingHandle);
    Trace().clear();
    GameLoop::RunFrame(0.01f);
    EXPECT_FALSE(flyingHandle);
    EXPECT_EQ(TraceOf("F"), (Lines{"F.OnDestroy"}));
}

// LoadScene only records the request. The frame finishes with the old scene still active, then the
// old objects are torn down, and after that the new scene is built, awoken, enabled and started,
// all before RunFrame returns.
TEST_F(Lifecycle, SceneLoadTakesEffectAtTheEndOfTheFrameAndPersistentObjectsSurvive) {
    auto& sm = SceneManager::Instance();
    Probe* keeper = nullptr;
    Probe* local = nullptr;
    sm.Register(2, "Second", [](Scene& s) { s.CreateObject("New").AddComponent<Probe>("New"); });
    Load(1, [&](Scene& s) {
        auto& k = s.CreateObject("Keeper");
        keeper = &k.AddComponent<Probe>("Keeper");
        local = &s.CreateObject("Local").AddComponent<Probe>("Local");
        // Moving the object out of its scene during Awake has to work, since that is before the
        // load has finished its later phases.
        keeper->OnAwake = [&] { SceneManager::Instance().DontDestroyOnLoad(k); };
    });
    Ref<Probe> keeperRef(keeper), localRef(local);
    int loadedIndex = -1;
    // The handler writes to a local by reference, so it has to be removed before the test returns.
    auto conn = sm.SceneLoaded.Add([&](int index) { loadedIndex = index; });
    local->OnUpdated = [&] {
        sm.LoadScene(2);
        Note(sm.ActiveScene()->BuildIndex() == 1 ? "still 1" : "switched early");
    };
    Trace().clear();
    GameLoop::RunFrame(0.01f);
    EXPECT_EQ(sm.ActiveScene()->BuildIndex(), 2);
    EXPECT_EQ(loadedIndex, 2);
    // Both old probes still get LateUpdate after the request. New has its Start but no Update,
    // which waits for the next frame. Keeper has no entry during the switch: it is neither
    // disabled nor awoken again.
    EXPECT_EQ(Trace(), (Lines{"Keeper.Update", "Local.Update", "still 1", "Keeper.LateUpdate", "Local.LateUpdate",
                              "Local.OnDisable", "Local.OnDestroy", "New.Awake", "New.OnEnable", "New.Start"}));
    EXPECT_FALSE(localRef);
    // The next line goes through this handle, so the test must stop here if Keeper is gone.
    ASSERT_TRUE(keeperRef);
    EXPECT_EQ(&keeperRef->GetScene(), &sm.Persistent());
    Trace().clear();
    GameLoop::RunFrame(0.01f);
    // Keeper now lives in the persistent scene, and that scene is updated along with the active
    // one.
    EXPECT_EQ(TraceOf("Keeper"), (Lines{"Keeper.Update", "Keeper.LateUpdate"}));
    conn.Remove();
}

// The index is not registered, so the request must fail without tearing down the current scene
// first.
TEST_F(Lifecycle, LoadingAnUnknownSceneKeepsTheCurrentOneAndLogs) {
    LogCatcher log;
    Scene& scene = LoadEmpty();
    SceneManager::Instance().LoadScene(4242);
    // Loads take effect at the end of a frame, so the check means something only after one has
    // run.
    GameLoop::RunFrame(0.01f);
    EXPECT_EQ(SceneManager::Instance().ActiveScene(), &scene);
    EXPECT_TRUE(log.Has("4242"));
}

}  // namespace
}  // namespace coretest
