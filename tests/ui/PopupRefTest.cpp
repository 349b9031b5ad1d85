/*
 * Checks that a registered name leads to one pop-up, made at the first fetch and parked inactive
 * under the hide area. The static PopupRegistry holds names and templates, while the fixture's
 * registry makes and keeps the instances. The main test takes each entry through fetch, show, hide
 * and show again; the others cover a destroyed instance, refused names and registrations, the safe
 * area and a language change.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "data/LanguageManager.h"
#include "engine/ui/Screen.h"
#include "tests/ui/GameUiFixture.h"
#include "tests/ui/TestPopups.h"
#include "ui/PendingPOp.h"
#include "ui/PopupRegistry.h"

namespace {
using PopupRefTest = GameUiFixture;

// Looks at the direct parent alone; a pop-up nested deeper does not count.
bool IsUnder(const Popups& popup, const RectTransform& area) {
    return popup.gameObject().parent() == &area.gameObject();
}
}  // namespace

// Walks the registry itself, so every pop-up registered by any linked subsystem is covered.
TEST_F(PopupRefTest, EveryRegisteredPopupIsMadeOnceAndShowsHidesAndShowsAgain) {
    const auto& entries = PopupRegistry::Entries();
    ASSERT_FALSE(entries.empty());
    std::set<std::string> names;
    std::set<Popups*> instances;
    for (const PopupRegistry::Entry& entry : entries) {
        SCOPED_TRACE(entry.name);
        EXPECT_TRUE(names.insert(entry.name).second) << "registered once";
        // Cleared before the fetch, as the hides of the previous entry may have set it.
        AlarmRed::alarmChange = false;
        Popups* popup = registry->GetPopup(entry.name);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(registry->GetPopup(entry.name), popup) << "the second fetch returns the first instance";
        EXPECT_TRUE(instances.insert(popup).second) << "an instance of its own";
        EXPECT_FALSE(popup->gameObject().activeSelf());
        EXPECT_TRUE(IsUnder(*popup, *registry->hideRect));
        EXPECT_EQ(popup->state, PopupState::Hide);
        EXPECT_FALSE(AlarmRed::alarmChange) << "a fetch never runs the red-dot pass";

        // The first round hides the pop-up itself; the second leaves it open, so that CloseAll
        // below has something to close.
        for (int round = 0; round < 2; ++round) {
            popup->Show(50);
            Step();
            EXPECT_TRUE(popup->gameObject().activeInHierarchy()) << "round " << round;
            EXPECT_EQ(popup->state, PopupState::Show);
            EXPECT_EQ(Popups::GetCurrentPopup(), popup);
            if (round == 0) {
                popup->Hide();
                Step();
                EXPECT_FALSE(popup->gameObject().activeSelf());
                EXPECT_TRUE(IsUnder(*popup, *registry->hideRect));
            }
        }
        Popups::CloseAll();
        Step();
        EXPECT_TRUE(Popups::activeList.empty());
    }
    EXPECT_EQ(instances.size(), entries.size());
    // Equal counts mean that each pop-up went back to the hide area and that nothing else was left
    // there.
    EXPECT_EQ(registry->hideRect->gameObject().childCount(), static_cast<int>(entries.size()));
}

TEST_F(PopupRefTest, AGetterAfterTheInstanceWasDestroyedMakesANewOne) {
    // Ids are compared rather than pointers, since a new instance could land on the freed address.
    const uint64_t first = registry->GetPopup("testPopA")->GetInstanceID();
    Object::Destroy(registry->GetPopup("testPopA")->gameObject());
    Step();
    Popups* second = registry->GetPopup("testPopA");
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second->GetInstanceID(), first);
    EXPECT_TRUE(IsUnder(*second, *registry->hideRect));
}

TEST_F(PopupRefTest, UnknownNamesWrongClassesAndBadRegistrationsAreRefused) {
    // Announces that the errors logged below are intended; they are counted at the end.
    expectErrors = true;
    EXPECT_EQ(registry->GetPopup("noSuchPop"), nullptr);
    EXPECT_EQ(registry->Get<PendingPOp>("testPopA"), nullptr) << "testPopA makes a TestPopup";
    EXPECT_FALSE(PopupRegistry::Register("testPopA", TestPopup::Template)) << "the name is taken";
    EXPECT_FALSE(PopupRegistry::Register("", TestPopup::Template));
    EXPECT_FALSE(PopupRegistry::Register("emptyTemplate", nullptr));
    EXPECT_TRUE(PopupRegistry::Register("noPopup", [](GameObject&) {}));
    EXPECT_EQ(registry->GetPopup("noPopup"), nullptr) << "a template that adds no pop-up";
    // The registry is static, so a leftover entry would make the walk over all entries fail on its
    // null pop-up.
    PopupRegistry::Unregister("noPopup");
    // Two refused fetches, three refused registrations and the template without a pop-up make six;
    // registering "noPopup" itself succeeds and logs nothing.
    EXPECT_EQ(errors.size(), 6u);
}

TEST_F(PopupRefTest, PopupAreasCoverTheSafeArea) {
    struct Case {
        const char* label;
        Rect safeArea;
    };
    // On a 1080 x 1920 screen the first case loses 80 at the top and the second 20 at each side
    // and 60 at top and bottom. The full screen comes last, so the areas must also grow back.
    const Case cases[] = {
        {"notch at the top", {0.0f, 0.0f, 1080.0f, 1840.0f}},
        {"rounded corners all round", {20.0f, 60.0f, 1040.0f, 1800.0f}},
        {"no notch", {0.0f, 0.0f, 1080.0f, 1920.0f}},
    };
    for (const Case& c : cases) {
        Screen::SetSafeArea(c.safeArea);
        registry->SetSafeArea();
        for (RectTransform* area : {registry->showRect.Get(), registry->hideRect.Get(), registry->topRect.Get()}) {
            const Rect world = area->WorldRect();
            EXPECT_NEAR(world.x, c.safeArea.x, 1e-3) << c.label << " " << area->gameObject().name;
            EXPECT_NEAR(world.y, c.safeArea.y, 1e-3) << c.label << " " << area->gameObject().name;
            EXPECT_NEAR(world.width, c.safeArea.width, 1e-3) << c.label << " " << area->gameObject().name;
            EXPECT_NEAR(world.height, c.safeArea.height, 1e-3) << c.label << " " << area->gameObject().name;
        }
    }
}

TEST_F(PopupRefTest, LanguageChangeRetranslatesExistingPopupsExceptTheNine) {
    // Both pop-ups are made but not shown, so the translation done at a first show cannot add to
    // the calls counted below.
    registry->GetPopup("testPopA");
    registry->GetPopup("pvpSkillBuyPop");
    registry->TranslateAllPop();
    const auto& calls = LanguageManager::ExternalTextCalls();
    ASSERT_EQ(calls.size(), 1u) << "testPopA only: pvpSkillBuyPop is one of the nine, testPopB was never made";
    EXPECT_EQ(calls.front().typeName, "TestPopup");
    // Existing is used because GetPopup would make the pop-up it asks about.
    EXPECT_EQ(registry->Existing("testPopB"), nullptr) << "the language change creates nothing";
}
