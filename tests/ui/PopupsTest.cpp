/*
 * Pins down how pop-ups stack. Show moves a pop-up to the show area, adds it to the static
 * activeList and gives the canvas its order; Hide parks it again and hands the canvas back to the
 * pop-up now on top. One frame after a show, a pop-up the back key may close puts an entry on
 * GameManager's stack, and BackKeyAction works through that stack from the top. The remaining
 * tests cover clicks through overlapping buttons and the translation at the first show. Since the
 * list is static, tests that reuse pop-ups across cases finish a case with CloseAll.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/LanguageManager.h"
#include "engine/core/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiInput.h"
#include "guide/TutorialManager.h"
#include "tests/ui/GameUiFixture.h"
#include "tests/ui/TestPopups.h"

namespace {
class PopupsTest : public GameUiFixture {
protected:
    TestPopup& Pop(const char* name) { return *registry->Get<TestPopup>(name); }

    // The exit question is what a back press brings up when no entry on the stack handled it, so
    // it shows whether a press was used.
    bool ExitQuestionOpen() const { return holder->exit_popup_panel->activeSelf(); }
    void CloseExitQuestion() { holder->exit_popup_panel->SetActive(false); }

    // Copies the list entry by entry, so a pop-up shown twice appears twice.
    std::vector<Popups*> Listed() const {
        std::vector<Popups*> listed;
        for (const auto& entry : Popups::activeList) listed.push_back(entry.Get());
        return listed;
    }

    GameObject& ParentOf(const Popups& popup) const { return *popup.gameObject().parent(); }
};
}  // namespace

TEST_F(PopupsTest, ShowPutsThePopupOnTheShowAreaAndHideParksItAgain) {
    TestPopup& a = Pop("testPopA");
    a.Show(50);
    EXPECT_EQ(a.state, PopupState::Show);
    EXPECT_TRUE(a.gameObject().activeSelf());
    EXPECT_EQ(&ParentOf(a), &registry->showRect->gameObject());
    EXPECT_EQ(Listed(), std::vector<Popups*>{&a});
    EXPECT_EQ(Popups::GetCurrentPopup(), &a);
    EXPECT_TRUE(a.IsCurrentPopup(&a));

    // Creation has already reset the pop-up once, so the count is compared with its value before
    // the hide.
    const int resetsBefore = a.defaults;
    a.Hide();
    EXPECT_EQ(a.state, PopupState::Hide);
    EXPECT_FALSE(a.gameObject().activeSelf());
    EXPECT_EQ(&ParentOf(a), &registry->hideRect->gameObject());
    EXPECT_EQ(a.defaults, resetsBefore + 1);
    EXPECT_TRUE(Listed().empty());
    EXPECT_EQ(Popups::GetCurrentPopup(), nullptr);
    EXPECT_TRUE(AlarmRed::alarmChange) << "every hide runs the red-dot pass";
}

TEST_F(PopupsTest, ShowCanvasCarriesTheOrderOfThePopupOnTop) {
    // Inside this test the name hides the fixture's Step function, so no frames can be stepped
    // here by that name.
    struct Step {
        const char* popup;
        int showOrder;  // -1 hides
        int canvasOrder;
    };
    struct Case {
        const char* label;
        std::vector<Step> steps;
    };
    // In the second case hiding testPopA changes nothing, as testPopB is still on top with 60.
    // Once the list is empty the canvas keeps its last order, so 60 and 70 remain until another
    // show sets a new one.
    const Case cases[] = {
        {"the upper one goes first",
         {{"testPopA", 50, 50}, {"testPopB", 60, 60}, {"testPopB", -1, 50}, {"testPopA", -1, 50}}},
        {"the lower one goes first",
         {{"testPopA", 50, 50}, {"testPopB", 60, 60}, {"testPopA", -1, 60}, {"testPopB", -1, 60}}},
        {"the last hide keeps its order", {{"testPopA", 70, 70}, {"testPopA", -1, 70}, {"testPopB", 40, 40}}},
    };
    for (const Case& c : cases) {
        for (const Step& step : c.steps) {
            TestPopup& popup = Pop(step.popup);
            if (step.showOrder < 0) {
                popup.Hide();
            } else {
                popup.Show(step.showOrder);
            }
            EXPECT_EQ(showOrder(), step.canvasOrder) << c.label << ", after " << step.popup << " " << step.showOrder;
        }
        Popups::CloseAll();
    }
}

TEST_F(PopupsTest, HidingAPopupThatWasNeverShownStillResetsItAndRestoresTheTopOrder) {
    // The fetch makes the pop-up here, which accounts for the first reset.
    TestPopup& never = Pop("testPopC");
    EXPECT_EQ(never.defaults, 1) << "creation hides once, with initialize";
    EXPECT_FALSE(AlarmRed::alarmChange) << "creation runs no red-dot pass";

    Pop("testPopA").Show(50);
    // No pop-up asked for 7, so finding 50 afterwards proves that the hide wrote the order anew.
    registry->showCanvas->sortingOrder = 7;
    AlarmRed::alarmChange = false;
    never.Hide();
    EXPECT_EQ(never.defaults, 2);
    EXPECT_FALSE(never.gameObject().activeSelf());
    EXPECT_EQ(&ParentOf(never), &registry->hideRect->gameObject());
    EXPECT_EQ(showOrder(), 50);
    EXPECT_TRUE(AlarmRed::alarmChange);

    AlarmRed::alarmChange = false;
    never.Hide(true);
    EXPECT_EQ(never.defaults, 3);
    EXPECT_FALSE(AlarmRed::alarmChange) << "Hide(true) skips the red-dot pass";
}

TEST_F(PopupsTest, APopupShownTwiceIsListedTwiceAndEachHideTakesOneEntry) {
    TestPopup& a = Pop("testPopA");
    a.Show(50);
    a.Show(50);
    // Show does not look for an existing entry, so shows and hides have to balance before the list
    // is empty.
    EXPECT_EQ(Listed(), (std::vector<Popups*>{&a, &a}));
    a.Hide();
    EXPECT_EQ(Listed(), std::vector<Popups*>{&a});
    a.Hide();
    EXPECT_TRUE(Listed().empty());
}

TEST_F(PopupsTest, CloseAllExceptLeavesOnlyTheExceptedPopupOpen) {
    TestPopup& a = Pop("testPopA");
    TestPopup& b = Pop("testPopB");
    TestPopup& c = Pop("testPopC");
    a.Show(50);
    b.Show(50);
    c.Show(50);
    Popups::CloseAllExcept({&b});
    EXPECT_EQ(Listed(), std::vector<Popups*>{&b});
    EXPECT_EQ(a.state, PopupState::Hide);
    EXPECT_EQ(b.state, PopupState::Show);
    EXPECT_EQ(c.state, PopupState::Hide);

    // b is still open from above, so CloseAll has two pop-ups to close.
    a.Show(50);
    Popups::CloseAll();
    EXPECT_TRUE(Listed().empty());
    EXPECT_EQ(b.state, PopupState::Hide);
}

TEST_F(PopupsTest, CurrentBottomPopIsTheLatestBottomPopupShown) {
    Pop("testPopA").Show(50);
    EXPECT_EQ(Popups::GetCurrentBottomPop(), nullptr);
    TestPopup& bottom = Pop("testBottomPop");
    bottom.Show(50);
    // An ordinary pop-up on top changes the current pop-up but not the current bottom one.
    Pop("testPopB").Show(50);
    EXPECT_EQ(Popups::GetCurrentBottomPop(), &bottom);
    EXPECT_EQ(Popups::GetCurrentPopup(), &Pop("testPopB"));
}

TEST_F(PopupsTest, ToggleShowsAtFiftyAndHidesAgain) {
    TestPopup& a = Pop("testPopA");
    a.Toggle();
    EXPECT_EQ(a.state, PopupState::Show);
    EXPECT_EQ(a.setSortorder, 50);
    a.Toggle();
    EXPECT_EQ(a.state, PopupState::Hide);
}

TEST_F(PopupsTest, BackKeyEntryArrivesOneFrameAfterTheShow) {
    TestPopup& a = Pop("testPopA");
    a.Show(50);
    GameManager::BackKeyAction(true);
    EXPECT_EQ(a.state, PopupState::Show) << "a press in the frame of the show does not reach it";
    EXPECT_TRUE(ExitQuestionOpen()) << "the stack was still empty";

    // Put away so that the last check speaks for the second press alone.
    CloseExitQuestion();
    Step();
    GameManager::BackKeyAction(true);
    EXPECT_EQ(a.state, PopupState::Hide);
    EXPECT_FALSE(ExitQuestionOpen());
}

TEST_F(PopupsTest, DeviceBackKeyClosesTheTopPopupFirst) {
    TestPopup& a = Pop("testPopA");
    TestPopup& b = Pop("testPopB");
    a.Show(50);
    b.Show(60);
    // Gives both pop-ups their back-key entries; without it the key would find an empty stack.
    Step();
    // The key goes in as device input and is handled during the next step, unlike the direct
    // BackKeyAction calls in other tests.
    Input::PressKey(KeyCode::Escape);
    Step();
    EXPECT_EQ(b.state, PopupState::Hide);
    EXPECT_EQ(a.state, PopupState::Show);
    EXPECT_EQ(showOrder(), 50);
}

TEST_F(PopupsTest, AnEntryLeftByAPopupClosedByItsButtonIsDroppedInTheSamePress) {
    TestPopup& a = Pop("testPopA");
    TestPopup& b = Pop("testPopB");
    a.Show(50);
    b.Show(50);
    Step();
    // Hiding leaves b's entry on the stack above a's. The press takes b's entry, gets false, goes
    // on to a's and stops there, so the stack ends empty without the exit question.
    b.Hide();
    GameManager::BackKeyAction(true);
    EXPECT_EQ(a.state, PopupState::Hide) << "b's stale entry returned false, so a's entry ran next";
    EXPECT_TRUE(GameManager::backKeyStack.empty());
    EXPECT_FALSE(ExitQuestionOpen());
}

TEST_F(PopupsTest, APopupTheBackKeyMayNotCloseRegistersNoEntry) {
    TestPopup& a = Pop("testPopA");
    TestPopup& stay = Pop("testStayPop");
    a.Show(50);
    stay.Show(50);
    Step();
    EXPECT_EQ(GameManager::backKeyStack.size(), 1u);
    GameManager::BackKeyAction(true);
    EXPECT_EQ(a.state, PopupState::Hide) << "the closable pop-up below goes instead";
    EXPECT_EQ(stay.state, PopupState::Show);
}

TEST_F(PopupsTest, WhileTheTutorialOverlayIsActiveTheBackKeyClosesNothing) {
    struct Case {
        GameManager::GAMEMODE mode;
        bool exitQuestion;
    };
    // In all four modes the press empties the stack without closing a pop-up. The mode then
    // decides whether the exit question follows: it does in the two stage modes and not in the
    // other two.
    const Case cases[] = {
        {GameManager::GAMEMODE::STAGEMODE, true},
        {GameManager::GAMEMODE::STAGEBOSSMODE, true},
        {GameManager::GAMEMODE::GOLDMODE, false},
        {GameManager::GAMEMODE::MINIGAME_DRAWING, false},
    };
    TestPopup& a = Pop("testPopA");
    TestPopup& b = Pop("testPopB");
    root->tutorialPanel->SetActive(true);
    ASSERT_TRUE(TutorialManager::IsOverlayActive());
    for (const Case& c : cases) {
        manager->currentGameMode = c.mode;
        // The question may still be open from the previous mode and would spoil this case's check.
        CloseExitQuestion();
        a.Show(50);
        b.Show(50);
        Step();
        GameManager::BackKeyAction(true);
        const int mode = static_cast<int>(c.mode);
        EXPECT_EQ(a.state, PopupState::Show) << "mode " << mode;
        EXPECT_EQ(b.state, PopupState::Show) << "mode " << mode;
        EXPECT_TRUE(GameManager::backKeyStack.empty()) << "both entries were popped and dropped, mode " << mode;
        EXPECT_EQ(ExitQuestionOpen(), c.exitQuestion) << "mode " << mode;
        // The press left both pop-ups open, so they are closed here before the next mode shows
        // them again.
        Popups::CloseAll();
    }
}

TEST_F(PopupsTest, MultiClickStopsAfterItsLimitFrontMostFirst) {
    GameObject& canvas = GameObject::Create("ClickCanvas");
    canvas.AddComponent<Canvas>().sortingOrder = 10;
    std::vector<std::string> clicks;
    // Positions count from the canvas centre, (540, 960). Back spans 440 to 640 across and 860 to
    // 1060 up; Front spans 490 to 690 and 910 to 1110. The point (560, 980) is inside both, (460,
    // 880) in Back alone.
    auto addButton = [&](const char* name, float x, float y) {
        GameObject& object = GameObject::Create(name, &canvas);
        RectTransform& rect = object.AddComponent<Image>().rectTransform();
        rect.anchoredPosition = {x, y};
        rect.sizeDelta = {200.0f, 200.0f};
        object.AddComponent<Button>().onClick.AddListener([&clicks, name] { clicks.emplace_back(name); });
    };
    addButton("Back", 0.0f, 0.0f);
    addButton("Front", 50.0f, 50.0f);
    // Created last, so it lies in front, and its span of 515 to 565 by 935 to 985 takes in (560,
    // 980). It has no button and must not use up the limit.
    GameObject& plain = GameObject::Create("Plain", &canvas);
    plain.AddComponent<Image>().rectTransform().sizeDelta = {50.0f, 50.0f};

    struct Case {
        Vector2 pos;
        int limit;
        std::vector<std::string> clicked;
    };
    // A limit of 1 stops after Front, 2 reaches Back as well, and 0 means no limit.
    const Case cases[] = {
        {{560.0f, 980.0f}, 1, {"Front"}},
        {{560.0f, 980.0f}, 0, {"Front", "Back"}},
        {{560.0f, 980.0f}, 2, {"Front", "Back"}},
        {{460.0f, 880.0f}, 1, {"Back"}},
    };
    for (const Case& c : cases) {
        clicks.clear();
        Popups::MultiClick(c.pos, c.limit);
        EXPECT_EQ(clicks, c.clicked) << "limit " << c.limit << " at " << c.pos.x << ", " << c.pos.y;
    }
}

TEST_F(PopupsTest, TapAroundThePanelClosesThePopupAndReachesTheButtonBelow) {
    GameObject& canvas = GameObject::Create("BelowCanvas");
    canvas.AddComponent<Canvas>().sortingOrder = 1;
    GameObject& below = GameObject::Create("BelowButton", &canvas);
    // Fills its whole canvas, so any tap let through would be counted, including one on the panel.
    UiLayout::Stretch(below.AddComponent<Image>().rectTransform());
    int belowClicks = 0;
    below.AddComponent<Button>().onClick.AddListener([&belowClicks] { ++belowClicks; });

    TestPopup& a = Pop("testPopA");
    a.Show(50);
    UiInput::Tap(OnPanel);
    EXPECT_EQ(a.state, PopupState::Show) << "a tap on the panel itself closes nothing";
    EXPECT_EQ(belowClicks, 0);

    // A single tap does both: it closes the pop-up and still clicks the button on the lower
    // canvas.
    UiInput::Tap(AroundPanel);
    EXPECT_EQ(a.state, PopupState::Hide);
    EXPECT_EQ(belowClicks, 1);
}

TEST_F(PopupsTest, FirstShowTranslatesEveryTextOfThePopupUnderItsClassName) {
    TestPopup& a = Pop("testPopA");
    Step();
    EXPECT_TRUE(LanguageManager::ExternalTextCalls().empty()) << "created but not shown yet";

    a.Show(50);
    // The translation belongs to the start hook, so a frame has to pass after the show before the
    // call is recorded.
    Step();
    ASSERT_EQ(LanguageManager::ExternalTextCalls().size(), 1u);
    const auto& call = LanguageManager::ExternalTextCalls().front();
    // The class name is passed, not the registered name testPopA.
    EXPECT_EQ(call.typeName, "TestPopup");
    ASSERT_EQ(call.textList.size(), 1u) << "the inactive hint counts too";
    EXPECT_EQ(call.textList.front()->text, "Tap outside to close");
    ASSERT_EQ(call.textMeshList.size(), 1u);
    EXPECT_EQ(call.textMeshList.front()->text, "Close");

    // Hiding and showing again must not translate a second time, so the count stays at one.
    a.Hide();
    a.Show(50);
    Step();
    EXPECT_EQ(LanguageManager::ExternalTextCalls().size(), 1u) << "the start hook runs once";
}
