/*
 * Checks that the event pop-ups can be reached through the registry by name. Both tests walk a
 * table that pairs a name with a small function, fetch the pop-up from the fixture's registry and
 * compare it with what the function expects. The first test also shows and hides two of the
 * screens, and the second checks the class of each one listed.
 */
#include <gtest/gtest.h>

#include "events/AttendanceEventPanel.h"
#include "events/DailyQuestPanel.h"
#include "events/EventPop.h"
#include "events/EventRewardPop.h"
#include "events/LuckyBoxChancePop.h"
#include "events/MonthAttendPop.h"
#include "events/OpenEventPop.h"
#include "events/PlaytimePanel.h"
#include "events/PuzzleEventPop.h"
#include "events/RulletEventPop.h"
#include "events/StartMissionPop.h"
#include "tests/ui/GameUiFixture.h"
#include "ui/PopupRef.h"

namespace {
class EventPopupsRegistered : public GameUiFixture {};

// Other screens (the event hub's tabs) open these by name.
TEST_F(EventPopupsRegistered, ShowAndHideByName) {
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas capture nothing. Their casts to
        // Popups* give them one common signature.
        Popups* (*find)();
    };
    const Case cases[] = {
        {OpenEventPop::PopupName, [] { return static_cast<Popups*>(OpenEventPop::Instance()); }},
        {PuzzleEventPop::PopupName, [] { return static_cast<Popups*>(PuzzleEventPop::Instance()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Popups* pop = registry->GetPopup(c.name);
        ASSERT_NE(pop, nullptr);
        EXPECT_EQ(c.find(), pop) << "the class's getter finds the registered instance";
        pop->Show(50);
        // One frame passes before the checks, so work left to the next frame is done.
        Step();
        EXPECT_EQ(pop->state, PopupState::Show);
        // This needs every parent active too, while after Hide the pop-up's own flag must be off.
        EXPECT_TRUE(pop->gameObject().activeInHierarchy());
        EXPECT_EQ(Popups::GetCurrentPopup(), pop);
        pop->Hide();
        Step();
        EXPECT_EQ(pop->state, PopupState::Hide);
        EXPECT_FALSE(pop->gameObject().activeSelf());
        // With no current pop-up left, the next case starts from a clear screen.
        EXPECT_EQ(Popups::GetCurrentPopup(), nullptr);
    }
}

// Every events, quests and missions pop-up is registered under its name and built as its own class.
TEST_F(EventPopupsRegistered, EachEventsPopupIsRegisteredAsItsClass) {
    struct Case {
        const char* name;
        // The test is a dynamic_cast, which gives null for an unrelated class; a subclass would
        // pass as well.
        bool (*isClass)(Popups*);
    };
    // A new event pop-up needs its own row here to be covered. Two classes keep their registry
    // name in Name, the others in PopupName.
    const Case cases[] = {
        {AttendanceEventPanel::PopupName, [](Popups* p) { return dynamic_cast<AttendanceEventPanel*>(p) != nullptr; }},
        {DailyQuestPanel::Name, [](Popups* p) { return dynamic_cast<DailyQuestPanel*>(p) != nullptr; }},
        {PlaytimePanel::PopupName, [](Popups* p) { return dynamic_cast<PlaytimePanel*>(p) != nullptr; }},
        {OpenEventPop::PopupName, [](Popups* p) { return dynamic_cast<OpenEventPop*>(p) != nullptr; }},
        {MonthAttendPop::PopupName, [](Popups* p) { return dynamic_cast<MonthAttendPop*>(p) != nullptr; }},
        {EventPop::PopupName, [](Popups* p) { return dynamic_cast<EventPop*>(p) != nullptr; }},
        {LuckyBoxChancePop::PopupName, [](Popups* p) { return dynamic_cast<LuckyBoxChancePop*>(p) != nullptr; }},
        {EventRewardPop::PopupName, [](Popups* p) { return dynamic_cast<EventRewardPop*>(p) != nullptr; }},
        {RulletEventPop::PopupName, [](Popups* p) { return dynamic_cast<RulletEventPop*>(p) != nullptr; }},
        {PuzzleEventPop::PopupName, [](Popups* p) { return dynamic_cast<PuzzleEventPop*>(p) != nullptr; }},
        {StartMissionPop::Name, [](Popups* p) { return dynamic_cast<StartMissionPop*>(p) != nullptr; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Popups* pop = registry->GetPopup(c.name);
        // A name without a pop-up ends the test here, so the rows after it are not tried; a wrong
        // class is reported and the loop goes on.
        ASSERT_NE(pop, nullptr);
        EXPECT_TRUE(c.isClass(pop));
    }
}
}  // namespace
