/*
 * Plays a mate's dialogue on the overlay and reads the result from the boxes on screen. Begin
 * opens the panel, sets who talks and starts the coroutines, Touch taps and steps one frame, and
 * Shown tells which speaker's box is visible. The lines come from the static DialogueInfo table,
 * which SetUp fills before it asks for the manager. The talk holds the game's pause claim until
 * the overlay closes.
 */
#include <gtest/gtest.h>

#include <string>

#include "battle/GameManager.h"
#include "data/tables/SheetTable.h"
#include "engine/ui/UiInput.h"
#include "guide/DialogueInfo.h"
#include "guide/DialogueManager.h"
#include "tests/ui/GameUiFixture.h"

namespace {
// Mate 7 talks in three lines, with a line of an unknown speaker among them; mate 8 has none.
const char* const Rows[][6] = {
    {"idx", "mateidx", "puppyidx", "speech", "scriptEn", "scriptKo"},
    {"MD_1", "7", "2", "puppy", "Are you hurt?", "ko"},
    {"MD_2", "7", "2", "mate", "Just hungry.", "ko"},
    {"MD_3", "7", "2", "narrator", "Meanwhile...", "ko"},
    {"MD_4", "7", "2", "puppy", "Come with us.", "ko"},
};

class DialogueManagerTest : public GameUiFixture {
protected:
    void SetUp() override {
        GameUiFixture::SetUp();
        std::string text;
        for (const auto& row : Rows) {
            for (const char* cell : row) text += std::string(cell) + '\t';
            text += '\v';
        }
        DialogueInfo::Read(SheetTable::FromText(DialogueInfo::Sheet, text));
        talk = DialogueManager::inst();
        ASSERT_NE(talk, nullptr);
        Engine::Step(Frame);
    }
    void TearDown() override {
        DialogueInfo::ResetForTests();
        DialogueManager::ResetForTests();
        GameUiFixture::TearDown();
    }

    // What the mate rescue does at a first rescue.
    void Begin(int mate) {
        root->dialoguePanel->SetActive(true);
        DialogueManager::mateidx = mate;
        DialogueManager::puppyidx = 2;
        // The coroutines take no arguments: they learn the mate and the puppy from the static
        // fields, which therefore have to be set before the start.
        manager->StartCoroutine(DialogueManager::ChangeSkel());
        manager->StartCoroutine(DialogueManager::StartDialogue());
        Engine::Step(Frame);
    }
    // A finger on the overlay, through hit-testing.
    void Touch() {
        EXPECT_TRUE(UiInput::Tap({540, 960})) << "the overlay takes the touch";
        Engine::Step(Frame);
    }
    // The shown box's speaker and text; empty when neither shows.
    std::string Shown() const {
        // Equal flags mean both boxes or neither, so a box left on from the line before gives
        // "both" and fails a test that expects one speaker.
        const bool puppy = talk->dialoguePuppy->activeSelf();
        const bool mate = talk->dialogueMate->activeSelf();
        if (puppy == mate) return puppy ? "both" : "";
        return puppy ? "puppy: " + talk->dialoguePuppyText->text : "mate: " + talk->dialogueMateText->text;
    }
    bool Open() const { return root->dialoguePanel->activeSelf(); }

    static constexpr double Frame = 0.01;
    DialogueManager* talk = nullptr;
};
}  // namespace

TEST_F(DialogueManagerTest, ALinePerTouchUnderThePauseAndTheTouchAfterTheLastResumes) {
    for (int round = 0; round < 2; ++round) {
        Begin(7);
        EXPECT_TRUE(Open());
        EXPECT_TRUE(GameManager::pauseClaim);
        EXPECT_EQ(talk->puppySkel->CurrentAnimationName(), "idle") << "the figures are loaded";
        EXPECT_EQ(Shown(), "puppy: Are you hurt?") << "round " << round << " starts at line 1";
        Touch();
        EXPECT_EQ(Shown(), "mate: Just hungry.");
        Touch();
        EXPECT_EQ(Shown(), "puppy: Come with us.") << "the unknown speaker's line is passed over";
        EXPECT_TRUE(GameManager::pauseClaim);
        Touch();
        EXPECT_FALSE(Open());
        EXPECT_FALSE(GameManager::pauseClaim);
        EXPECT_EQ(talk->idx, 0);
    }
}

TEST_F(DialogueManagerTest, TwoTouchesInOneFrameShowTwoLines) {
    Begin(7);
    // Both taps land before the step. The first moves from MD_1 to MD_2 and the second to MD_4,
    // because MD_3 has an unknown speaker; a manager that only noted "touched" once a frame would
    // stop at MD_2.
    UiInput::Tap({540, 960});
    UiInput::Tap({540, 960});
    Engine::Step(Frame);
    EXPECT_EQ(Shown(), "puppy: Come with us.");
}

TEST_F(DialogueManagerTest, AMateWithoutLinesClosesAtOnceAndLiftsThePause) {
    Begin(8);
    // No touch is made here: the one frame stepped in Begin has to be enough to close the panel
    // and give up the pause claim.
    EXPECT_FALSE(Open());
    EXPECT_FALSE(GameManager::pauseClaim);
    EXPECT_FALSE(talk->texting);
}
