#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "data/Data.h"
#include "engine/anim/SkeletonAnimator.h"
#include "engine/audio/AudioService.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/io/Resources.h"
#include "engine/random/Random.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiDrag.h"
#include "engine/ui/UiInput.h"
#include "minigames/DrawingGame.h"
#include "minigames/DrawingMonster.h"
#include "ui/GameSceneUi.h"
#include "ui/Popups.h"
#include "ui/UiLayout.h"

// The drawing game's panel on a screen canvas, built from its template with the resources of content/ and a fixed
// seed. Time goes forward only by stepping the engine; swipes go through the drag input as a finger's would.
class DrawingFixture : public testing::Test {
protected:
    using DrawLine = DrawingGame::DrawLine;
    static constexpr double Frame = 1.0 / 60.0;

    void SetUp() override {
        Debug::SetConsole(false);
        ResetAll();
        Resources::SetRoot(GAME_CONTENT_DIR);
        Random::InitState(11);
        // The main canvas and the result pop-up's registry.
        GameSceneUi::Build();
        GameObject& canvas = GameObject::Create("Canvas");
        canvas.AddComponent<Canvas>();
        UiLayout::Stretch(RectTransform::Of(canvas));
        GameObject& root = GameObject::Create("drawingGame", &canvas);
        DrawingGame::Template(root);
        game = root.GetComponent<DrawingGame>();
    }
    void TearDown() override {
        ResetAll();
        Debug::ResetForTests();
    }
    static void ResetAll() {
        Engine::Reset();
        Screen::Reset();
        UiInput::Reset();
        UiDrag::Reset();
        AudioService::Reset();
        UiLayout::ResetForTests();
        Resources::ResetForTests();
        Data::Reset();
        DrawingGame::ResetForTests();
        DrawingMonster::ResetForTests();
        Popups::ResetForTests();
    }

    static void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) Engine::Step(Frame);
    }
    static void StepSeconds(double seconds) { Step(static_cast<int>(std::lround(seconds / Frame))); }

    // Shows the panel and runs the countdown: the first wave stands, play has begun.
    void Play() {
        game->gameObject().SetActive(true);
        StepSeconds(3.0);
        Step();
        ASSERT_TRUE(DrawingGame::isPlaying);
    }

    // The monsters shown now, in list order.
    std::vector<DrawingMonster*> Active() const {
        std::vector<DrawingMonster*> shown;
        for (const auto& entry : game->drawingMonsterList) {
            if (DrawingMonster* monster = entry.Get(); monster && monster->gameObject().activeSelf()) {
                shown.push_back(monster);
            }
        }
        return shown;
    }

    // Shows the first monster objects of the list with these strokes, standing still at this distance right of
    // the puppy, one row each; the other monsters leave.
    void Arrange(const std::vector<std::vector<DrawLine>>& strokes, float distance = 800.0f) {
        while (game->drawingMonsterList.size() < strokes.size()) game->GenerateMonster(0);
        for (std::size_t i = 0; i < game->drawingMonsterList.size(); ++i) {
            DrawingMonster& monster = *game->drawingMonsterList[i].Get();
            monster.gameObject().SetActive(i < strokes.size());
            if (i >= strokes.size()) continue;
            monster.drawTargetList = strokes[i];
            monster.targetMaxCount = static_cast<int>(strokes[i].size());
            monster.ShowTargets();
            monster.skeletonGraphic->SetAnimation(0, "run", true);
            monster.speed = 0.0f;
            monster.SetLocalPosition({distance, 200.0f * static_cast<float>(i)});
        }
    }

    // A straight swipe across the middle of the panel by offset screen points.
    static bool Swipe(Vector2 offset) { return UiDrag::Swipe("drawingGame/backgroundImage", offset); }
    // A swipe of the kind: a stroke of 200 points at the kind's angle.
    static bool Swipe(DrawLine line) {
        switch (line) {
            case DrawLine::Horizontal:
                return Swipe({200, 0});
            case DrawLine::Vertical:
                return Swipe({0, 200});
            case DrawLine::UpwardDiagonal:
                return Swipe({150, 150});
            default:
                return Swipe({150, -150});
        }
    }

    static float Distance(const DrawingMonster& monster) {
        const Vector2 at = monster.LocalPosition();
        return std::sqrt(at.x * at.x + at.y * at.y);
    }

    DrawingGame* game = nullptr;
};
