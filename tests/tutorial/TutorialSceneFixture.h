#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/Scenes.h"
#include "backend/EventSettings.h"
#include "backend/QuorServer.h"
#include "backend/ServerManager.h"
#include "battle/GameManager.h"
#include "battle/Player.h"
#include "data/DBManager.h"
#include "data/Data.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/io/DataPath.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/Resources.h"
#include "engine/random/Random.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiInput.h"
#include "growth/Summon_result_panel.h"
#include "guide/TutorialManager.h"
#include "guide/TutorialQuestManager.h"
#include "guide/TutorialTouchAnim.h"
#include "tests/support/GameSceneFixture.h"
#include "ui/PopupRef.h"
#include "ui/PopupRegistry.h"
#include "ui/Popups.h"
#include "ui/Reward_instance_panel.h"
#include "ui/UIManager.h"
#include "ui/UiLayout.h"

// The game scene the game builds, on the game's own tables, for a player at chapter 5 who owns every unit; the
// tutorial segments are all cleared but the ones a test names, so the stage loop starts none of its own. A test
// starts a segment and walks it as a player would: a tap on the touch hint where it shows, else on the next
// button, through hit-testing.
class TutorialSceneFixture : public GameSceneFixture {
protected:
    void SetUp() override {
        GameSceneFixture::SetUp();
        // Preferences the lessons change (the language) stay in the test's own folder.
        folder =
            std::filesystem::path(testing::TempDir()) / ("tutorial-" + std::to_string(::getpid()) + "-" +
                                                         testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        DataPath::Set(folder.string());
        PlayerPrefs::ResetInstanceForTests();
        // The texts, as the start routine loads them from the table set.
        GameObject& reader = GameObject::Create("TranslationReader");
        reader.AddComponent<ServerManager>().StartCoroutine(reader.GetComponent<ServerManager>()->GetTranslateData());
        Step(2);
        ASSERT_FALSE(store->translateIndexDic.empty());
    }

    void TearDown() override {
        GameSceneFixture::TearDown();
        PlayerPrefs::ResetInstanceForTests();
        DataPath::ResetForTests();
        std::error_code error;
        std::filesystem::remove_all(folder, error);
    }

    // The scene with every segment but open cleared, a few seconds in, no pop-up open.
    void Build(std::vector<int> open = {}) {
        openSegments = std::move(open);
        GameSceneFixture::Build(FieldChapter, FieldStage);
        overlay = TutorialManager::inst();
        ASSERT_NE(overlay, nullptr);
    }

    void PrepareSave(NewUserInfo& user) override {
        // Its mails carry dates the red-dot pass warns about on every run.
        user.mailDataList.clear();
        user.tutorialClearList.clear();
        for (int segment : TutorialManager::Segments) {
            if (std::find(openSegments.begin(), openSegments.end(), segment) == openSegments.end())
                user.tutorialClearList.push_back(segment);
        }
    }

    static void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) Engine::Step(Frame);
    }

    // Starts the segment whose first step is first, as the step-number property does for a start value.
    void Start(int first) {
        UIManager::tutoIndex = first;
        GameManager::Instance()->StartCoroutine(overlay->CheckSummonAndTuto());
    }

    // Steps until a step after the seen-th has run and is ready (or has hidden the overlay); false when none comes
    // within limit seconds.
    bool NextStepReady(int seen, double limit = 5.0) {
        for (int i = 0; i < static_cast<int>(limit / Frame); ++i) {
            if (overlay->stepRuns != seen && (!overlay->texting || !TutorialManager::IsOverlayActive())) return true;
            Step();
        }
        return false;
    }

    // Where a player touches to go on: the hint where it shows, else the next button's centre. The point must
    // reach what it means to touch.
    ::testing::AssertionResult TouchToGoOn() {
        Vector2 point;
        GameObject* meant = nullptr;
        if (TutorialManager::HintPoint(point)) {
            meant = overlay->stage0TouchAnimation->gameObject().activeInHierarchy()
                        ? &overlay->stage0TouchAnimation->gameObject()
                        : &overlay->tutorialGuideTouchAnimation->gameObject();
        } else if (Button* next = overlay->tutoButton.Get(); next && next->gameObject().activeInHierarchy()) {
            point = next->rectTransform().WorldRect().center();
            meant = &next->gameObject();
        } else {
            return ::testing::AssertionFailure() << "step " << overlay->runningStep << " shows nothing to touch";
        }
        GameObject* reached = UiInput::TapTarget(point);
        if (reached != meant)
            return ::testing::AssertionFailure() << "step " << overlay->runningStep << ": the touch reaches "
                                                 << (reached ? reached->name : std::string("nothing"));
        UiInput::Tap(point);
        return ::testing::AssertionSuccess();
    }

    static bool RewardShown() {
        const Reward_instance_panel* rewards = Reward_instance_panel::Instance();
        return rewards && rewards->gameObject().activeInHierarchy();
    }

    // Skips and closes an open summon result as the player does.
    static void CloseSummonResult() {
        for (int i = 0; i < 600 && Summon_result_panel::IsOpen(); ++i) {
            const Summon_result_panel* result = Summon_result_panel::Instance();
            const GameObject* start = result->animation_start_panel.Get();
            if (start && start->activeSelf()) {
                UiInput::TapButton("Summon_result_panel/skip_button");
            } else if (!Summon_result_panel::isShowRoutine) {
                UiInput::TapButton("Summon_result_panel/menuPanel/closeButton");
            }
            StepSeconds(0.25);
        }
    }

    // Walks what first begins until the overlay is gone for good (summon results closed on the way): the steps
    // shown, in order.
    std::vector<int> Walk(int first, int maxSteps = 60) {
        lastRuns = overlay->stepRuns;
        Start(first);
        return Follow(maxSteps);
    }

    // Walks on from the steps run after the lastRuns-th.
    std::vector<int> Follow(int maxSteps = 60) {
        std::vector<int> shown;
        for (int guard = 0; guard < maxSteps; ++guard) {
            if (NextStepReady(lastRuns)) {
                shown.push_back(overlay->runningStep);
                lastRuns = overlay->stepRuns;
            } else if (TutorialManager::IsOverlayActive()) {
                ADD_FAILURE() << "no step after " << overlay->runningStep;
                break;
            }
            if (TutorialManager::IsOverlayActive()) {
                // A claimed reward shows over everything until it closes by itself.
                for (int i = 0; i < 600 && RewardShown(); ++i) StepSeconds(0.1);
                EXPECT_TRUE(TouchToGoOn());
                continue;
            }
            // A hand-over: the game runs on until a summon result comes, closes and starts what follows.
            for (int i = 0; i < 180 && !Summon_result_panel::IsOpen(); ++i) Step();
            if (Summon_result_panel::IsOpen()) CloseSummonResult();
            for (int i = 0; i < 120 && !TutorialManager::IsOverlayActive(); ++i) Step();
            if (!TutorialManager::IsOverlayActive() && overlay->stepRuns == lastRuns) break;
        }
        return shown;
    }

    static std::vector<int32_t> Cleared() { return Data::pbData.newUserInfo.tutorialClearList; }
    static bool IsCleared(int segment) {
        const auto& list = Data::pbData.newUserInfo.tutorialClearList;
        return std::find(list.begin(), list.end(), segment) != list.end();
    }

    std::filesystem::path folder;
    std::vector<int> openSegments;
    TutorialManager* overlay = nullptr;
    int lastRuns = 0;
};
