/*
 * Prepares a signed-in player with the game scene's UI on top of the local server fixture, and
 * gives the ranking tests short ways to read the board and the message box. Requests finish only
 * while the engine is stepped, so a test that starts one calls Settle before it looks at the
 * result.
 */
#pragma once
#include <string>

#include "backend/MessageBoxes.h"
#include "battle/GameManager.h"
#include "data/Data.h"
#include "engine/core/Engine.h"
#include "engine/io/Resources.h"
#include "guide/UnlockLine.h"
#include "social/RankData.h"
#include "social/RankPop.h"
#include "tests/backend/DevServerFixture.h"
#include "ui/GameSceneUi.h"
#include "ui/Pubilc_popup_panel.h"

// A signed-in player in the game scene's UI, for the ranking against the local backend.
class RankFixture : public DevServerFixture {
protected:
    void SetUp() override {
        DevServerFixture::SetUp();
        Resources::SetRoot(GAME_CONTENT_DIR);
        SignIn("rank20261231");
        GameObject::Create("GameManager").AddComponent<GameManager>();
        GameSceneUi::Build();
        Engine::Step(FrameSeconds);
    }

    void TearDown() override {
        // Board data, pop-up and unlock lines are static and would otherwise reach the next test.
        RankData::ResetForTests();
        RankPop::ResetForTests();
        UnlockLine::ResetForTests();
        DevServerFixture::TearDown();
    }

    static RankPop& Pop() { return *RankPop::inst(); }
    // Asks for the state and the visibility together, and a pop-up that does not exist counts as
    // closed.
    static bool Open() {
        const RankPop* pop = RankPop::inst();
        return pop && pop->state == PopupState::Show && pop->gameObject().activeInHierarchy();
    }
    static std::string Shown(const ObjectRef<TextMeshPro_OutlineObject>& widget) {
        const TextMeshPro_OutlineObject* live = widget.Get();
        return live ? live->text->text : std::string("<none>");
    }
    static bool BoxShown() {
        const Pubilc_popup_panel* box = MessageBoxes::Game();
        return box && box->gameObject().activeSelf();
    }
    static std::string BoxText() { return Shown(MessageBoxes::Game()->infoText); }
    static std::string BoxTitle() { return Shown(MessageBoxes::Game()->titleText); }

    // Steps until the open board's request chain has ended.
    void Settle() {
        // A failed ASSERT here leaves only Settle; the calling test continues. The few steps after
        // it give the last reply's effects time to appear.
        ASSERT_TRUE(StepUntil([] { return QuorServer::processingList.empty(); }));
        StepAWhile(5);
    }
};
