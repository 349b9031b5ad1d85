/*
 * Steps the engine frame by frame and checks which trigger messages each object hears, and in what
 * order. Recorders attached by Hear write into one shared list, and Frame runs a step and takes
 * that list away, so each expectation covers a single contact pass. Changes made between two calls
 * of Frame are therefore seen together by the next pass. Within a pair, the collider created first
 * is told first.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Scene.h"
#include "engine/physics/TriggerContacts.h"
#include "engine/physics/TriggerHandler.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace {
// Shared by all recorders so that the order between different objects is kept; SetUp empties it
// for each test.
std::vector<std::string> contacts;

// Writes every contact it hears as "self phase other"; an action may run on enter.
struct ContactRecorder : Behaviour, TriggerHandler {
    // Optional; when empty, entering is only written down.
    std::function<void(Collider2D&)> onEnter;
    void OnTriggerEnter2D(Collider2D& other) override {
        Write("enter", other);
        // Runs after the line is written, so an action that destroys or hides an object cannot
        // change what was recorded.
        if (onEnter) onEnter(other);
    }
    void OnTriggerStay2D(Collider2D& other) override { Write("stay", other); }
    void OnTriggerExit2D(Collider2D& other) override { Write("exit", other); }
    void Write(const char* phase, Collider2D& other) {
        contacts.push_back(gameObject().name + " " + phase + " " + other.gameObject().name);
    }
};

class TriggerContactsTest : public PhysicsFixture {
protected:
    void SetUp() override {
        // The base call resets the world and starts catching warnings before this class clears its
        // own list.
        PhysicsFixture::SetUp();
        contacts.clear();
    }
    static ContactRecorder& Hear(Collider2D& collider) { return collider.gameObject().AddComponent<ContactRecorder>(); }
    static std::vector<std::string> Frame() {
        Engine::Step(0.1);
        // Hands over the lines and leaves the list empty, so the next frame starts from nothing.
        return std::exchange(contacts, {});
    }
};
using Contacts = std::vector<std::string>;

TEST_F(TriggerContactsTest, ATriggerPassingThroughHearsEnterThenStayThenExitAndSoDoesTheOtherSide) {
    BoxCollider2D& monster = Box("monster", {1.0f, 0.0f}, {0.5f, 1.0f});
    CircleCollider2D& missile = Circle("missile", {0.0f, 0.0f}, 0.1f, "Default");
    missile.isTrigger = true;
    Hear(monster);
    Hear(missile);

    // The monster covers x from 0.75 to 1.25 and the missile's radius is 0.1. At 0.5 the missile
    // ends at 0.6, short of it; 1.0 and 1.2 overlap; at 1.5 it begins at 1.4 and has left. Exit is
    // told once, so the last frame is silent.
    const float path[] = {0.5f, 1.0f, 1.2f, 1.5f, 2.0f};
    const Contacts heard[] = {
        {},
        {"monster enter missile", "missile enter monster"},
        {"monster stay missile", "missile stay monster"},
        {"monster exit missile", "missile exit monster"},
        {},
    };
    for (int frame = 0; frame < 5; ++frame) {
        missile.gameObject().SetPosition({path[frame], 0.0f, 0.0f});
        EXPECT_EQ(Frame(), heard[frame]) << "at x " << path[frame];
    }
}

TEST_F(TriggerContactsTest, OnlyPairsWithATriggerOnTwoObjectsMakeContacts) {
    // The walls overlap, but neither is a trigger, so they make no contact.
    Hear(Box("wallA", {0.0f, 0.0f}, {1.0f, 1.0f}));
    Hear(Box("wallB", {0.5f, 0.0f}, {1.0f, 1.0f}));
    BoxCollider2D& self = Box("self", {5.0f, 0.0f}, {1.0f, 1.0f});
    // A trigger on the same object as the box it overlaps makes no contact with it.
    self.gameObject().AddComponent<CircleCollider2D>().isTrigger = true;
    Hear(self);
    CircleCollider2D& spearA = Circle("spearA", {10.0f, 0.0f}, 0.5f);
    CircleCollider2D& spearB = Circle("spearB", {10.2f, 0.0f}, 0.5f);
    spearA.isTrigger = spearB.isTrigger = true;
    Hear(spearA);
    Hear(spearB);

    EXPECT_EQ(Frame(), (Contacts{"spearA enter spearB", "spearB enter spearA"}));
    // Two triggers still form one contact, told to both sides: two messages, a count of 1.
    EXPECT_EQ(TriggerContacts::Existing()->ContactCount(), 1);
}

TEST_F(TriggerContactsTest, DisablingOrHidingEndsAContactAndOnlyLiveHandlersHear) {
    BoxCollider2D& monster = Box("monster", {0.0f, 0.0f}, {1.0f, 1.0f});
    CircleCollider2D& trap = Circle("trap", {0.0f, 0.0f}, 0.5f);
    trap.isTrigger = true;
    ContactRecorder& monsterEars = Hear(monster);
    Hear(trap);
    EXPECT_EQ(Frame().size(), 2u);

    // Only the collider goes off; the object and its recorder stay active, so both sides hear the
    // exit.
    monster.SetEnabled(false);
    EXPECT_EQ(Frame(), (Contacts{"monster exit trap", "trap exit monster"}));
    monster.SetEnabled(true);
    // The contact begins again whether or not the monster's handler is enabled; only the trap's
    // side is heard.
    monsterEars.SetEnabled(false);
    EXPECT_EQ(Frame(), (Contacts{"trap enter monster"}));
    monsterEars.SetEnabled(true);

    // Hiding the whole object silences its recorder as well, so the exit reaches the trap alone.
    monster.gameObject().SetActive(false);
    EXPECT_EQ(Frame(), (Contacts{"trap exit monster"}));
    monster.gameObject().SetActive(true);
    EXPECT_EQ(Frame(), (Contacts{"monster enter trap", "trap enter monster"}));

    // A collider that is gone cannot be named: its partner hears no exit.
    Object::Destroy(monster.gameObject());
    EXPECT_EQ(Frame(), Contacts{});
    // The contact is dropped without a message, not kept waiting for a collider that no longer
    // exists.
    EXPECT_EQ(TriggerContacts::Existing()->ContactCount(), 0);
}

TEST_F(TriggerContactsTest, PairsAreToldInCreationOrderAndEachHandlerSeesWhatEarlierOnesChanged) {
    Hear(Box("first", {0.0f, 0.0f}, {1.0f, 1.0f}));
    Hear(Box("second", {0.1f, 0.0f}, {1.0f, 1.0f}));
    CircleCollider2D& missile = Circle("missile", {0.0f, 0.0f}, 0.2f, "Default");
    missile.isTrigger = true;
    ContactRecorder& ears = Hear(missile);
    // A missile goes back to its pool at its first hit, so it hears no second monster in that frame.
    ears.onEnter = [&missile](Collider2D&) { missile.gameObject().SetActive(false); };
    // The pair with "second" is still told after the missile has gone inactive: "second" hears its
    // enter, while the missile's own handler is skipped.
    EXPECT_EQ(Frame(), (Contacts{"first enter missile", "missile enter first", "second enter missile"}));
    // Both contacts were recorded, so both end in the next pass; the inactive missile hears
    // neither exit.
    EXPECT_EQ(Frame(), (Contacts{"first exit missile", "second exit missile"}));
}

TEST_F(TriggerContactsTest, AColliderHiddenAndShownBetweenPassesStartsNewContacts) {
    BoxCollider2D& monster = Box("monster", {0.0f, 0.0f}, {1.0f, 1.0f});
    CircleCollider2D& missile = Circle("missile", {0.0f, 0.0f}, 0.2f, "Default");
    missile.isTrigger = true;
    ContactRecorder& ears = Hear(missile);
    // The monster has no recorder yet, so only the missile's side shows up.
    EXPECT_EQ(Frame(), (Contacts{"missile enter monster"}));

    // Back to the pool and out again before the next pass: the old contact ends, a new one begins.
    missile.gameObject().SetActive(false);
    missile.gameObject().SetActive(true);
    // Nothing moved and the shapes overlap in both passes, yet this is no stay: going inactive
    // ended the contact, and the exit comes before the new enter.
    EXPECT_EQ(Frame(), (Contacts{"missile exit monster", "missile enter monster"}));
    EXPECT_EQ(Frame(), (Contacts{"missile stay monster"}));

    // A handler that destroys what it touched: the pass carries on, and nobody hears an exit from what is gone.
    Hear(monster);
    ears.onEnter = [](Collider2D& other) { Object::Destroy(other.gameObject()); };
    // Switching the collider off and on forces a fresh enter without moving anything, which is
    // what sets off the destroying action.
    monster.SetEnabled(false);
    monster.SetEnabled(true);
    EXPECT_EQ(Frame(), (Contacts{"monster exit missile", "missile exit monster", "monster enter missile",
                                 "missile enter monster"}));
    // The monster was destroyed during the last pass, so the missile hears neither a stay nor an
    // exit.
    EXPECT_EQ(Frame(), Contacts{});
}

TEST_F(TriggerContactsTest, TheContactPassLivesAcrossSceneLoadsAndComesBackAfterAReset) {
    // Nothing exists until the first collider is made; placing the wall below is enough to create
    // it.
    EXPECT_EQ(TriggerContacts::Existing(), nullptr);
    Box("wall", {0.0f, 0.0f}, {1.0f, 1.0f});
    ASSERT_NE(TriggerContacts::Existing(), nullptr);
    EXPECT_EQ(TriggerContacts::Existing()->gameObject().scene().name(), "DontDestroyOnLoad");

    Engine::Reset();
    // The reset removes it along with the world, and the colliders placed next must bring up a new
    // one that delivers contacts again.
    EXPECT_EQ(TriggerContacts::Existing(), nullptr);
    CircleCollider2D& trap = Circle("trap", {0.0f, 0.0f}, 0.5f);
    trap.isTrigger = true;
    Hear(trap);
    Hear(Box("wall", {0.0f, 0.0f}, {1.0f, 1.0f}));
    EXPECT_EQ(Frame(), (Contacts{"trap enter wall", "wall enter trap"}));
}
}  // namespace
