#include <gtest/gtest.h>

#include "events/OpenEventPop.h"
#include "events/PuzzleEventPop.h"
#include "tests/ui/GameUiFixture.h"
#include "ui/PopupRef.h"

namespace {
class EventPopupsRegistered : public GameUiFixture {};

// Other screens (the event hub's tabs) open these by name.
TEST_F(EventPopupsRegistered, ShowAndHideByName) {
    struct Case {
        const char* name;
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
        Step();
        EXPECT_EQ(pop->state, PopupState::Show);
        EXPECT_TRUE(pop->gameObject().activeInHierarchy());
        EXPECT_EQ(Popups::GetCurrentPopup(), pop);
        pop->Hide();
        Step();
        EXPECT_EQ(pop->state, PopupState::Hide);
        EXPECT_FALSE(pop->gameObject().activeSelf());
        EXPECT_EQ(Popups::GetCurrentPopup(), nullptr);
    }
}
}  // namespace
