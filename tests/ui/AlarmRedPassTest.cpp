/*
 * Checks how a pass runs and how the dots follow it, rather than the single conditions.
 * AlarmRed::Check refills the static lists and sets alarmChange; the next frame raises
 * OnAlarmRedChanged once, and each listening dot compares its own types with the lists. Most tests
 * therefore attach a dot, call Check and then Step before they look at it. Other tests cover
 * requests made during a pass, a pass that fails, panels that switch their groups on, and the dots
 * on the real HUD buttons.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/ScrollRect.h"
#include "tests/ui/AlarmRedFixture.h"
#include "ui/Bottom_panel.h"
#include "ui/CanvasRef_Sort_5.h"
#include "ui/Game_panel.h"
#include "ui/Menu_Hamberg.h"

namespace {
class AlarmRedPassTest : public AlarmRedFixture {
protected:
    // The object carries its Button before the dot is attached, because the tapping test clicks
    // through the dot's targetBtn.
    AlarmRed& Dot(std::vector<AlarmType> types, std::vector<BlueAlarmType> blueTypes = {}) {
        GameObject& button = GameObject::Create("button", &root->gameObject());
        button.AddComponent<Button>();
        return AlarmRed::Attach(button, std::move(types), std::move(blueTypes));
    }
    // Reads the dot's own active flag, so the answer does not depend on whether the menu or panel
    // around it is open.
    static bool Shown(const AlarmRed& dot) { return dot.redDot->activeSelf(); }
    // Track 0 holds the dot's colour: alarm_1 is red and alarm_2 is blue. A hidden dot also has an
    // animation, so check Shown as well.
    static std::string Animation(const AlarmRed& dot) { return dot.redSkelUI->CurrentAnimationName(0); }
    // Searches inactive children too, since a dot may sit in a closed menu. A null button gives
    // null, so callers can pass a missing reference and test the result once.
    static AlarmRed* DotOn(const GameObject* button) {
        return button ? button->GetComponentInChildren<AlarmRed>(true) : nullptr;
    }
    static AlarmRed* DotOn(const Component* button) { return button ? DotOn(&button->gameObject()) : nullptr; }
    // Looks at direct children only and returns the first with that name, or null if there is
    // none.
    static GameObject* Child(const GameObject& parent, const std::string& name) {
        for (int i = 0; i < parent.childCount(); ++i) {
            if (parent.GetChild(i)->name == name) return parent.GetChild(i);
        }
        return nullptr;
    }
    // Mail is found early in a pass, before the library panel is built. The tests use it as the
    // entry that is already in the list when something happens midway.
    static void NewMail() {
        MailData mail;
        mail.isNew = true;
        user().mailDataList.push_back(mail);
    }
};

// Builds itself during the pass and asks for another pass from inside it.
class ReentrantPanel final : public Behaviour {
public:
    // The three defaults are the opposite of what the test expects or, for the list, empty. A
    // panel that never wakes therefore fails the test instead of passing unnoticed.
    static inline bool sawChecking = false;
    static inline std::vector<AlarmType> listAfterRequest;
    static inline bool changeAfterRequest = true;

    // isChecking is read before the inner request, and the list is copied after it. The copy is
    // needed because the outer pass goes on adding entries to the original.
    void Awake() override {
        sawChecking = AlarmRed::isChecking;
        AlarmRed::Check();
        listAfterRequest = AlarmRed::alarmRedList;
        changeAfterRequest = AlarmRed::alarmChange;
    }
};
}  // namespace

// Writes the lists by hand and calls CheckThis, so no pass or event is involved. One dot serves
// all the rows, which also shows that a dot lit by one row goes dark again in the next.
TEST_F(AlarmRedPassTest, ADotShowsRedOverBlueAndBlueOnlyWhenActive) {
    struct Case {
        std::vector<AlarmType> red;
        std::vector<BlueAlarmType> blue;
        std::vector<AlarmType> types;
        std::vector<BlueAlarmType> blueTypes;
        bool shown;
        const char* animation;
    };
    // The first row matches both colours and red wins. In the third, both lists have entries but
    // none that the dot carries, so it is hidden. In the last, one match among several types is
    // enough.
    const Case cases[] = {
        {{AlarmType::Rank}, {BlueAlarmType::MeatAD}, {AlarmType::Rank}, {BlueAlarmType::MeatAD}, true, "alarm_1"},
        {{}, {BlueAlarmType::MeatAD}, {AlarmType::Rank}, {BlueAlarmType::MeatAD}, true, "alarm_2"},
        {{AlarmType::Profile}, {BlueAlarmType::BuffAD_1}, {AlarmType::Rank}, {BlueAlarmType::MeatAD}, false, "alarm_2"},
        {{}, {}, {}, {BlueAlarmType::MeatAD}, false, "alarm_2"},
        {{AlarmType::IdleFull, AlarmType::Rank}, {}, {AlarmType::Rank, AlarmType::Menu}, {}, true, "alarm_1"},
    };
    AlarmRed& dot = Dot({});
    for (const Case& c : cases) {
        AlarmRed::alarmRedList = c.red;
        AlarmRed::alarmBlueList = c.blue;
        dot.thisTypes = c.types;
        dot.thisBlueTypes = c.blueTypes;
        dot.CheckThis();
        EXPECT_EQ(Shown(dot), c.shown) << c.animation;
        EXPECT_EQ(Animation(dot), c.animation);
    }
}

// Opening Ranking with rankCheck still false raises Rank. The test keeps the pass and the display
// apart: the list changes inside Check, the existing dot not before the next frame.
TEST_F(AlarmRedPassTest, DotsFollowThePassInTheNextFrame) {
    Unlock({UnlockContentType::Ranking});
    AlarmRed& dot = Dot({AlarmType::Rank});
    EXPECT_FALSE(Shown(dot)) << "nothing is active before the first pass";

    AlarmRed::Check();
    EXPECT_TRUE(Red(AlarmType::Rank));
    EXPECT_FALSE(Shown(dot)) << "the dots wait for the event";
    Step();
    EXPECT_TRUE(Shown(dot));
    EXPECT_TRUE(Shown(Dot({AlarmType::Rank}))) << "a dot made between passes shows the last pass at once";

    // Removes the condition. The dot again needs both a new pass and a frame before it goes dark.
    user().rankCheck = true;
    AlarmRed::Check();
    Step();
    EXPECT_FALSE(Shown(dot));
}

// Despite its name, ChangeForceActive(true) keeps the dot hidden, even though the pass finds its
// type and the event has been raised. Releasing it evaluates the current lists without another
// pass.
TEST_F(AlarmRedPassTest, AForcedDotStaysHiddenUntilReleased) {
    Unlock({UnlockContentType::Ranking});
    AlarmRed& dot = Dot({AlarmType::Rank});
    dot.ChangeForceActive(true);
    AlarmRed::Check();
    Step(2);
    EXPECT_FALSE(Shown(dot));
    dot.ChangeForceActive(false);
    EXPECT_TRUE(Shown(dot)) << "released, it looks at the lists at once";
}

// Both requests run before the frame ends and set the same flag. The frame turns the flag into one
// event and clears it, so a frame without a new pass stays silent.
TEST_F(AlarmRedPassTest, RequestsOfOneFrameRaiseOneEvent) {
    int events = 0;
    AlarmRed::OnAlarmRedChanged.AddListener([&events] { ++events; });
    AlarmRed::Check();
    AlarmRed::Check();
    EXPECT_TRUE(AlarmRed::alarmChange);
    Step();
    EXPECT_EQ(events, 1);
    EXPECT_FALSE(AlarmRed::alarmChange);
    Step();
    EXPECT_EQ(events, 1) << "no pass, no event";
}

// Check must return before it clears anything. The seeded IdleFull would vanish if the lists were
// reset, and the open Ranking would add Rank if the conditions ran.
TEST_F(AlarmRedPassTest, WithoutAUiRootNothingChanges) {
    AlarmRed::alarmRedList = {AlarmType::IdleFull};
    Unlock({UnlockContentType::Ranking});
    Object::Destroy(root->gameObject());
    AlarmRed::Check();
    EXPECT_EQ(AlarmRed::alarmRedList, std::vector<AlarmType>{AlarmType::IdleFull});
    EXPECT_FALSE(AlarmRed::alarmChange);
    EXPECT_FALSE(AlarmRed::isChecking);
}

// The pass itself builds the registered library panel, which places the builder below in the
// middle of it: after NewMail was found and before Rank.
TEST_F(AlarmRedPassTest, ARequestFromInsideThePassIsDropped) {
    NewMail();
    Unlock({UnlockContentType::Ranking});
    AlarmRed* mailDot = nullptr;
    AlarmRed* rankDot = nullptr;
    // ReentrantPanel is added first, so its inner request has already been dropped when the two
    // dots are attached. The builder writes to locals by reference, which works because Check runs
    // it while this test is still on the stack.
    RegisterPanel("libraryPanel", [&](GameObject& panel) {
        panel.AddComponent<ReentrantPanel>();
        mailDot = &AlarmRed::Attach(panel, {AlarmType::NewMail});
        rankDot = &AlarmRed::Attach(panel, {AlarmType::Rank});
    });

    AlarmRed::Check();

    EXPECT_TRUE(ReentrantPanel::sawChecking);
    EXPECT_EQ(ReentrantPanel::listAfterRequest, std::vector<AlarmType>{AlarmType::NewMail})
        << "the inner request did not clear or refill the lists";
    // A dropped request leaves alarmChange alone. The flag is set when the outer pass completes,
    // as checked below.
    EXPECT_FALSE(ReentrantPanel::changeAfterRequest);
    EXPECT_TRUE(Red(AlarmType::Rank)) << "the running pass completes";
    EXPECT_TRUE(AlarmRed::alarmChange);
    EXPECT_FALSE(AlarmRed::isChecking);
    ASSERT_NE(mailDot, nullptr);
    EXPECT_TRUE(Shown(*mailDot)) << "a dot made during the pass sees what was found so far";
    // Rank had not been found when this dot was attached. It is in the list by now, but the dot
    // learns of it through the event in the next frame.
    EXPECT_FALSE(Shown(*rankDot));
    Step();
    EXPECT_TRUE(Shown(*rankDot)) << "the event sets it right";
}

// A failure must not leave isChecking set, or later requests would be dropped as if they came from
// inside a pass.
TEST_F(AlarmRedPassTest, AFailingConditionEndsThePassAndTheNextRequestRunsAFullOne) {
    expectErrors = true;
    NewMail();
    Unlock({UnlockContentType::Ranking});
    RegisterPanel("libraryPanel");
    // Two puppies in the table but one record in the save: the lookup of the second fails inside
    // the library group, after NewMail and before Rank.
    store->puppyInfoList.resize(2);
    save().userPuppyInfoList = {NewUserPuppyInfo(0, 1, 0, 0, 0, {0, 0, 0})};

    AlarmRed::Check();
    EXPECT_EQ(AlarmRed::alarmRedList, std::vector<AlarmType>{AlarmType::NewMail}) << "what was found before stays";
    EXPECT_FALSE(AlarmRed::alarmChange);
    EXPECT_FALSE(AlarmRed::isChecking);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("AlarmRed"), std::string::npos);

    // The missing record makes the save sound again. The second pass then gets as far as Rank and
    // logs nothing new, so the error count stays at 1.
    save().userPuppyInfoList.push_back(NewUserPuppyInfo(1, 1, 0, 0, 0, {0, 0, 0}));
    AlarmRed::Check();
    EXPECT_TRUE(Red(AlarmType::Rank));
    EXPECT_TRUE(AlarmRed::alarmChange);
    EXPECT_EQ(errors.size(), 1u);
}

// Seven alarm types depend on whether their panel or pop-up is registered. The save satisfies all
// seven conditions from the start, so registration alone decides which one is raised.
TEST_F(AlarmRedPassTest, PanelGroupsRunOnlyWithTheirPanel) {
    // A save in which every panel-bound condition finds something.
    store->puppyInfoList.resize(1);
    save().userPuppyInfoList = {NewUserPuppyInfo(0, 1, 0, 0, 1, {0, 0, 0})};
    store->mateDataList.resize(1);
    // Level 1 with 3 duplicates is just enough for a merge; the skill below uses the same numbers.
    save().userMateList = {UserMateData(0, 1, 3, 0, 0)};
    store->skillDataList.resize(1);
    save().userSkillDataList = {UserSkillData(0, 1, 3, 0)};
    user().bestChapter = 2;
    store->dailyQuestDataList = {DailyQuestData{0, "Hunt", 1, 0, 0}};
    save().userDailyQuest = {{1}, {0}};
    // The set's one member is the puppy above at level 1, which is greater than the set level of
    // 0, so the set is ready.
    store->puppyCollectionDataList = {CollectionData{0, "Pack", 0, 1.0f, 1.0f, {}, {0}}};
    save().userCollectionData.puppyLevelList = {0};
    Unlock({UnlockContentType::Collection});
    user().playTimeForContents = 900;

    struct Case {
        const char* panel;
        bool popup;
        AlarmType member;
    };
    const Case cases[] = {
        {"libraryPanel", false, AlarmType::PuppyStatus},      {"matePanel", false, AlarmType::MateMerge},
        {"skill_select_panel", false, AlarmType::SkillMerge}, {"new_shop_Panel", false, AlarmType::ShopFreeMeat},
        {"dailyQuestPanel", true, AlarmType::DailyQuest},     {"collectionPanel", true, AlarmType::Collection_Puppy},
        {"playtimePanel", true, AlarmType::Play_Time},
    };
    const std::vector<AlarmType> bound = {AlarmType::PuppyStatus,  AlarmType::MateMerge,  AlarmType::SkillMerge,
                                          AlarmType::ShopFreeMeat, AlarmType::DailyQuest, AlarmType::Collection_Puppy,
                                          AlarmType::Play_Time};
    // A screen that is built registers itself: each pop-up slot starts empty here, and gets its own back at the end.
    std::vector<PopupRegistry::Entry> built;
    for (const Case& c : cases) {
        const PopupRegistry::Entry* entry = c.popup ? PopupRegistry::Find(c.panel) : nullptr;
        if (!entry) continue;
        // The entry is copied before Unregister, because the pointer from Find refers to the
        // registry's own record.
        built.push_back(*entry);
        PopupRegistry::Unregister(c.panel);
    }
    Pass();
    for (AlarmType member : bound) EXPECT_FALSE(Red(member)) << "no panel: " << static_cast<int>(member);

    for (const Case& c : cases) {
        if (c.popup) {
            // Registers directly instead of through RegisterPopup, which would note the name for
            // TearDown. TearDown would then unregister the game's own entry that this test puts
            // back at the end.
            PopupRegistry::Register(c.panel, TestPopup::Template);
        } else {
            // An empty panel will do, as the group asks for the panel's existence and not for its
            // contents.
            MenuPanelRegistry::Register(c.panel, [](GameObject&) {});
        }
        Pass();
        // Exactly one of the seven may be raised, so this also catches a panel that switches on
        // another panel's group.
        for (AlarmType member : bound) EXPECT_EQ(Red(member), member == c.member) << c.panel;
        if (c.popup) {
            // The pass has built the pop-up, so both the instance and its registration have to go.
            // If either stayed, this group could still run in the next row and break its exact
            // match.
            Object::Destroy(registry->Existing(c.panel)->gameObject());
            PopupRegistry::Unregister(c.panel);
        } else {
            Object::Destroy(*holder->GetPanel(c.panel));
            MenuPanelRegistry::Unregister(c.panel);
        }
    }
    for (PopupRegistry::Entry& entry : built) PopupRegistry::Register(entry.name, entry.build);
}

// While an upgrade quest is current, the pass also scrolls the upgrade list to the matching row.
// Position 1 is the top of the list and 0 the bottom.
TEST_F(AlarmRedPassTest, UpgradeQuestsScrollTheUpgradeList) {
    GameObject& questPanel = GameObject::Create("tutorialQuestPanel", &root->gameObject());
    CanvasRef_Sort_5::inst()->tutorialQuestPanel = &questPanel;
    user().bestChapter = 2;
    store->tutorialDataList = {TutorialData{0, "Upgrade", "Upgrade", 5, 0, 0, 0}};
    save().userTutorialData = UserTutorialData(0, {0}, {0});
    // The search includes inactive objects, so the list is found even if the upgrade panel is
    // closed.
    ScrollRect& list = *holder->upgrade_panel->GetComponentInChildren<ScrollRect>(true);
    // Makes the content tall enough to scroll, so that the list's position can really change.
    list.content->sizeDelta = {0.0f, 3000.0f};

    struct Case {
        std::vector<int32_t>* quests[2];
        float position;
    };
    // The critical upgrades lie at the bottom and life at the top. In the last row the quest is in
    // a bottom list and a top list at once, and the top wins.
    const Case cases[] = {
        {{&TutorialQuestManager::upgradeCriticalDamageList, nullptr}, 0.0f},
        {{&TutorialQuestManager::upgradeCriticalPercentList, nullptr}, 0.0f},
        {{&TutorialQuestManager::upgradeLifeList, nullptr}, 1.0f},
        {{&TutorialQuestManager::upgradeCriticalDamageList, &TutorialQuestManager::upgradeAttackDamageList}, 1.0f},
    };
    for (const Case& c : cases) {
        // Empties the quest lists that the previous row filled. The rows hold pointers to the
        // static lists themselves, so what is pushed below is what the pass reads.
        TutorialQuestManager::ResetForTests();
        for (std::vector<int32_t>* quests : c.quests) {
            if (quests) quests->push_back(0);
        }
        // Starts each row in the middle, so that ending at 0 or 1 proves that the pass moved the
        // list.
        list.SetVerticalNormalizedPosition(0.5f);
        Pass();
        EXPECT_FLOAT_EQ(list.verticalNormalizedPosition(), c.position);
    }
}

// The frame and the reset clear the flag first, so the click alone can have set it.
TEST_F(AlarmRedPassTest, TappingTheTargetButtonRequestsAPass) {
    AlarmRed& dot = Dot({AlarmType::Rank});
    Step();
    AlarmRed::alarmChange = false;
    dot.targetBtn->onClick.Invoke();
    EXPECT_TRUE(AlarmRed::alarmChange);
}

// The dot and the anchor hang under different parents, so the test compares world positions and
// not anchored ones. The dot catches up in the next frame.
TEST_F(AlarmRedPassTest, AHeldDotFollowsItsRect) {
    AlarmRed& dot = Dot({AlarmType::Rank});
    RectTransform& anchor = RectTransform::Of(GameObject::Create("anchor", &root->gameObject()));
    anchor.anchoredPosition = {120.0f, -340.0f};
    dot.holdPostion = &anchor;
    Step();
    EXPECT_FLOAT_EQ(dot.rectTransform().position().x, anchor.position().x);
    EXPECT_FLOAT_EQ(dot.rectTransform().position().y, anchor.position().y);
}

// The event is static and outlives the dots, so a destroyed dot must remove its listener. Raising
// the event afterwards would otherwise call into a dead object.
TEST_F(AlarmRedPassTest, ADestroyedDotLeavesTheEvent) {
    const int before = AlarmRed::OnAlarmRedChanged.ListenerCount();
    AlarmRed& dot = Dot({AlarmType::Rank});
    EXPECT_EQ(AlarmRed::OnAlarmRedChanged.ListenerCount(), before + 1);
    Object::Destroy(dot.gameObject());
    Unlock({UnlockContentType::Ranking});
    AlarmRed::Check();
    Step(2);
    EXPECT_EQ(AlarmRed::OnAlarmRedChanged.ListenerCount(), before);
}

// Uses the real HUD, menu and bottom bar instead of test buttons, and checks both where dots are
// placed and what they show after one pass.
TEST_F(AlarmRedPassTest, HudButtonsCarryTheirDots) {
    Game_panel* hud = GameObject::Instantiate(Game_panel::Template, &CanvasRef_Sort_5::inst()->gameObject())
                          .GetComponent<Game_panel>();
    Menu_Hamberg* menu = registry->Get<Menu_Hamberg>("hambergerMenu");
    Bottom_panel* bar = root->bottom_panel();
    ASSERT_NE(bar, nullptr);
    AlarmRed* shop = DotOn(bar->list_bottom_menu_button[Bottom_panel::ShopButton].Get());
    AlarmRed* library = DotOn(bar->list_bottom_menu_button[Bottom_panel::LibraryButton].Get());
    AlarmRed* quests = DotOn(hud->dailyQuestButton.Get());
    AlarmRed* mail = DotOn(Child(*menu->menuPanel, "postButton"));
    // Stops here if a dot is missing, since the checks below dereference all four.
    ASSERT_TRUE(shop && library && quests && mail);
    EXPECT_EQ(DotOn(bar->list_bottom_menu_button[Bottom_panel::PvpButton].Get()), nullptr);

    RegisterPanel("new_shop_Panel");
    RegisterPopup("dailyQuestPanel");
    user().bestChapter = 2;
    // Without free meat the shop has no red reason left, so its dot falls back to blue.
    user().freeMeatCount = 0;
    store->dailyQuestDataList = {DailyQuestData{0, "Hunt", 1, 0, 0}};
    save().userDailyQuest = {{1}, {0}};
    NewMail();
    AlarmRed::Check();
    Step();

    EXPECT_TRUE(Shown(*shop)) << "the advertisement diamonds";
    EXPECT_EQ(Animation(*shop), "alarm_2");
    EXPECT_FALSE(Shown(*library));
    EXPECT_FALSE(Shown(*quests)) << "its button is not open yet";
    // The parent was inactive, so the dot had not yet evaluated anything. Activating it is enough,
    // with no further pass or frame, because the lists still hold the last result.
    hud->dailyQuestButton->gameObject().parent()->SetActive(true);
    EXPECT_TRUE(Shown(*quests)) << "a dot that wakes late evaluates at once";
    EXPECT_TRUE(Shown(*mail));
}
