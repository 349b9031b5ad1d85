/*
 * Tests the object tree and the ways of finding things in it: parenting and positions, active
 * state, searches by name, tag and type, component casts, sibling order and references that empty
 * themselves. Small marker components stand for the different cases, such as a class that keeps
 * its own instance list or one with a second base. Several tests look once right after Destroy and
 * again after a step, since an object is first marked as destroyed and freed later.
 */
#include <gtest/gtest.h>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/InstanceList.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "tests/engine/core/EngineFixture.h"

namespace {
using GameObjectTest = EngineFixture;

struct Marker : Behaviour {};
struct OtherMarker : Behaviour {};
// Found from its own list of instances rather than by reading every component.
struct ListedMarker : Behaviour {
    using Listed = ListedMarker;
    // As a member it is built and destroyed together with the component, so an entry in the list
    // lasts as long as the object itself.
    InstanceList<ListedMarker> listed{this};
};
// Inherits the list member too, so its instances are entered among the ListedMarker ones; a search
// for this class has to pick them out from there.
struct DerivedListedMarker : ListedMarker {};
// A second base after the component, so a cast to it moves the pointer.
struct Tappable {
    virtual ~Tappable() = default;
    int taps = 0;
};
struct TappableMarker : Behaviour, Tappable {};

template <typename>
class FindTest : public EngineFixture {};
using MarkerKinds = testing::Types<Marker, ListedMarker>;
// Runs the same search test once for a class without an instance list and once for one with it, so
// both ways of searching must give equal results.
TYPED_TEST_SUITE(FindTest, MarkerKinds);
}  // namespace

TEST_F(GameObjectTest, WorldPositionAddsTheParentsAndSetParentKeepsItOnRequest) {
    struct Case {
        bool worldPositionStays;
        Vector3 local, world;
    };
    const Case cases[] = {
        {true, {-1, 2, 0}, {3, 3, 0}},
        {false, {3, 3, 0}, {7, 4, 0}},
    };
    // Mid sits at (1,1,0) + (3,0,0) = (4,1,0) in the world. Keeping Moved at world (3,3,0) needs
    // the local position (3,3,0) - (4,1,0) = (-1,2,0). Without keeping it, the local (3,3,0) stays
    // as it is and the world position becomes (7,4,0).
    for (const Case& c : cases) {
        Engine::Reset();
        GameObject& root = GameObject::Create("Root");
        root.SetPosition({1, 1, 0});
        GameObject& mid = GameObject::Create("Mid", &root);
        mid.SetLocalPosition({3, 0, 0});
        GameObject& moved = GameObject::Create("Moved");
        moved.SetPosition({3, 3, 0});

        ASSERT_TRUE(moved.SetParent(&mid, c.worldPositionStays));
        EXPECT_EQ(moved.localPosition(), c.local) << c.worldPositionStays;
        EXPECT_EQ(moved.position(), c.world) << c.worldPositionStays;
        EXPECT_EQ(mid.GetChild(0), &moved);
        EXPECT_EQ(&moved.scene(), &root.scene());
    }
}

TEST_F(GameObjectTest, SetParentRefusesItsOwnSubtree) {
    GameObject& root = GameObject::Create("Root");
    GameObject& child = GameObject::Create("Child", &root);
    GameObject& grandchild = GameObject::Create("Grandchild", &child);
    // Accepting either call would close a loop in the tree, and a walk up through the parents
    // would never end. A refusal must also leave the existing links untouched, which the last two
    // checks confirm.
    EXPECT_FALSE(root.SetParent(&grandchild));
    EXPECT_FALSE(root.SetParent(&root));
    EXPECT_EQ(root.parent(), nullptr);
    EXPECT_EQ(grandchild.parent(), &child);
}

TEST_F(GameObjectTest, ActiveInHierarchyFollowsTheWholePath) {
    GameObject& root = GameObject::Create("Root");
    GameObject& child = GameObject::Create("Child", &root);
    child.AddComponent<HookRecorder>();
    GameObject& off = GameObject::Create("Off", &child);
    // Switched off before its recorder is added, so this object stays inactive throughout and none
    // of the later logs may hold a line from it.
    off.SetActive(false);
    off.AddComponent<HookRecorder>();
    TakeLog();

    // Only the root's own flag changes. The child keeps its flag but is no longer active in the
    // hierarchy, and that change of the combined state is what calls its OnDisable.
    root.SetActive(false);
    EXPECT_TRUE(child.activeSelf());
    EXPECT_FALSE(child.activeInHierarchy());
    EXPECT_EQ(TakeLog(), (Log{"Child.OnDisable"}));

    root.SetActive(true);
    EXPECT_FALSE(off.activeInHierarchy()) << "its own flag still holds it";
    EXPECT_EQ(TakeLog(), (Log{"Child.OnEnable"}));

    // Moving under an inactive parent has the same effect as being deactivated, and moving back
    // out the same as being activated, without any call to SetActive on the child.
    GameObject& parked = GameObject::Create("Parked");
    parked.SetActive(false);
    child.SetParent(&parked);
    EXPECT_EQ(TakeLog(), (Log{"Child.OnDisable"}));
    child.SetParent(nullptr);
    EXPECT_EQ(TakeLog(), (Log{"Child.OnEnable"}));
}

// Inside this test Marker means the type parameter and hides the struct of that name. Four objects
// share a tag: one plain, one inactive, one destroyed and one kept across scene loads, so each
// search shows which of them it leaves out.
TYPED_TEST(FindTest, FindsSeeLiveObjectsOnActivePathsEarliestFirst) {
    using Marker = TypeParam;
    GameObject& first = GameObject::Create("Enemy");
    first.tag = "Monster";
    Marker& firstMarker = first.AddComponent<Marker>();
    GameObject& hidden = GameObject::Create("Enemy");
    hidden.tag = "Monster";
    hidden.SetActive(false);
    Marker& hiddenMarker = hidden.AddComponent<Marker>();
    GameObject& doomed = GameObject::Create("Enemy");
    doomed.tag = "Monster";
    doomed.AddComponent<Marker>();
    GameObject& kept = GameObject::Create("Keeper");
    kept.tag = "Monster";
    Object::DontDestroyOnLoad(kept);
    Marker& keptMarker = kept.AddComponent<Marker>();
    // No step follows, so the object is marked but not yet freed; the searches below must already
    // pass over it.
    Object::Destroy(doomed);

    EXPECT_EQ(GameObject::Find("Enemy"), &first);
    EXPECT_EQ(GameObject::Find("Keeper"), &kept);
    EXPECT_EQ(GameObject::Find("enemy"), nullptr);
    EXPECT_EQ(GameObject::FindWithTag("Monster"), &first);
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("Monster"), (std::vector<GameObject*>{&first, &kept}));
    EXPECT_EQ(Object::FindObjectOfType<Marker>(), &firstMarker);
    EXPECT_EQ(Object::FindObjectsOfType<Marker>(), (std::vector<Marker*>{&firstMarker, &keptMarker}));
    // Passing true brings in the component on the inactive object, in its place by creation order.
    // The destroyed one stays out even then.
    EXPECT_EQ(Object::FindObjectsOfType<Marker>(true),
              (std::vector<Marker*>{&firstMarker, &hiddenMarker, &keptMarker}));
    EXPECT_EQ(Object::FindObjectOfType<OtherMarker>(true), nullptr);

    first.SetActive(false);
    EXPECT_EQ(GameObject::Find("Enemy"), nullptr);
}

TEST_F(GameObjectTest, ListedClassesAreFoundWithTheirDerivedClassesUntilFreed) {
    GameObject& a = GameObject::Create("A");
    DerivedListedMarker& derived = a.AddComponent<DerivedListedMarker>();
    a.AddComponent<Marker>();
    GameObject& b = GameObject::Create("B");
    ListedMarker& base = b.AddComponent<ListedMarker>();
    ListedMarker& later = a.AddComponent<ListedMarker>();

    // A search going object by object would return both components of A before the one on B. The
    // expected order is that of creation instead: A's first, then B's, then A's second.
    EXPECT_EQ(Object::FindObjectsOfType<ListedMarker>(), (std::vector<ListedMarker*>{&derived, &base, &later}))
        << "creation order across objects";
    EXPECT_EQ(Object::FindObjectsOfType<DerivedListedMarker>(), (std::vector<DerivedListedMarker*>{&derived}));
    EXPECT_EQ(a.GetComponent<ListedMarker>(), &derived);
    EXPECT_EQ(b.GetComponent<DerivedListedMarker>(), nullptr);

    // The mark alone takes A's components out of the search results, even when inactive ones are
    // asked for. The list itself is checked after the step, once the components have been freed.
    Object::Destroy(a);
    EXPECT_EQ(Object::FindObjectsOfType<ListedMarker>(true), (std::vector<ListedMarker*>{&base}));
    Engine::Step(0.0);
    EXPECT_EQ(InstanceList<ListedMarker>::All(), (std::vector<ListedMarker*>{&base})) << "freed ones leave the list";
    SceneManager::Register("Next", [](Scene&) {});
    ASSERT_TRUE(SceneManager::LoadScene("Next"));
    Engine::Step(0.0);
    EXPECT_TRUE(Object::FindObjectsOfType<ListedMarker>(true).empty()) << "a scene load takes the rest";
}

TEST_F(GameObjectTest, ComponentLookupsByType) {
    GameObject& root = GameObject::Create("Root");
    Marker& a = root.AddComponent<Marker>();
    Marker& b = root.AddComponent<Marker>();
    GameObject& off = GameObject::Create("Off", &root);
    off.SetActive(false);
    // Off was created before On, so in a walk through the children this component comes first. The
    // default lookup skips it as inactive and goes on to the one two levels down; the lookup with
    // true stops here.
    OtherMarker& deep = off.AddComponent<OtherMarker>();
    GameObject& on = GameObject::Create("On", &root);
    OtherMarker& shallow = GameObject::Create("Deeper", &on).AddComponent<OtherMarker>();

    EXPECT_EQ(root.GetComponent<Marker>(), &a);
    EXPECT_EQ(root.GetComponents<Marker>(), (std::vector<Marker*>{&a, &b}));
    // A base class matches as well, and the component added first wins.
    EXPECT_EQ(root.GetComponent<Behaviour>(), &a);
    EXPECT_EQ(root.GetComponent<OtherMarker>(), nullptr);
    EXPECT_EQ(root.GetComponentInChildren<Marker>(), &a) << "itself first";
    EXPECT_EQ(root.GetComponentInChildren<OtherMarker>(), &shallow) << "skips the inactive child";
    EXPECT_EQ(root.GetComponentInChildren<OtherMarker>(true), &deep);
}

// A cast that succeeded once lands on the same part of the object every time after, the moved second base too; one
// that failed keeps failing, whatever object of that class is asked.
TEST_F(GameObjectTest, ComponentCastsRememberWhereTheirClassSits) {
    GameObject& root = GameObject::Create("Root");
    std::vector<TappableMarker*> markers = {&root.AddComponent<TappableMarker>(), &root.AddComponent<TappableMarker>()};
    Marker& plain = root.AddComponent<Marker>();
    // Two objects of one class, each asked in two rounds, put the same casts to the test both when
    // they are new and when they are repeated. The plain Marker does the same for casts that fail.
    for (int round = 0; round < 2; ++round) {
        for (TappableMarker* marker : markers) {
            Component* component = marker;
            Tappable* tappable = ComponentCast<Tappable>(component);
            ASSERT_EQ(tappable, static_cast<Tappable*>(marker)) << "round " << round;
            // The addresses must differ, or the check above would also pass for a cast that
            // returned the component's own address unchanged.
            EXPECT_NE(static_cast<void*>(tappable), static_cast<void*>(component));
            EXPECT_EQ(ComponentCast<TappableMarker>(component), marker);
            EXPECT_EQ(ComponentCast<Behaviour>(static_cast<const Component*>(component)), marker);
        }
        EXPECT_EQ(ComponentCast<Tappable>(&plain), nullptr) << "round " << round;
        EXPECT_EQ(ComponentCast<TappableMarker>(&plain), nullptr) << "round " << round;
    }
}

TEST_F(GameObjectTest, SiblingOrderCanBeChanged) {
    GameObject& parent = GameObject::Create("Parent");
    GameObject& a = GameObject::Create("A", &parent);
    GameObject& b = GameObject::Create("B", &parent);
    GameObject& c = GameObject::Create("C", &parent);
    // Starting from A, B, C this gives B, C, A. Moving A to the front restores A, B, C, and
    // putting C at index 1 then pushes B back to index 2.
    a.SetAsLastSibling();
    EXPECT_EQ(parent.children(), (std::vector<GameObject*>{&b, &c, &a}));
    a.SetAsFirstSibling();
    c.SetSiblingIndex(1);
    EXPECT_EQ(parent.children(), (std::vector<GameObject*>{&a, &c, &b}));
    EXPECT_EQ(b.GetSiblingIndex(), 2);
}

TEST_F(GameObjectTest, ObjectRefEmptiesWhenItsObjectIsDestroyed) {
    GameObject& object = GameObject::Create("O");
    Marker& marker = object.AddComponent<Marker>();
    ObjectRef<GameObject> objectRef = object;
    ObjectRef<Marker> markerRef = marker;
    // Made from another reference rather than from the object, and to a base class; it must empty
    // together with the one it came from.
    ObjectRef<Behaviour> asBase = markerRef;
    EXPECT_EQ(asBase.Get(), &marker);
    EXPECT_TRUE(objectRef == &object);

    Object::Destroy(object);
    EXPECT_FALSE(objectRef) << "empty from the mark on";
    EXPECT_FALSE(asBase);
    Step();
    // By now the marker has been freed, so the reference has to answer null without reading the
    // object it pointed to.
    EXPECT_EQ(markerRef.Get(), nullptr);
    EXPECT_TRUE(SceneManager::GetActiveScene().GetRootGameObjects().empty());
}
