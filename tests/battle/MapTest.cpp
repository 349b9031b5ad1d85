/*
 * Tests the battle backdrop and its cameras: which background a chapter gets, how its tiles scroll
 * and wrap, how a camera fits a target into view, shakes and keeps its aspect ratio. Each test
 * builds just the objects it needs on a freshly reset engine. Some work is done while an object is
 * being instantiated, so those tests prepare the target or the screen size first and read the
 * result without stepping the engine.
 */
#include <gtest/gtest.h>

#include "battle/BgTile.h"
#include "battle/CameraResolution.h"
#include "battle/GameManager.h"
#include "battle/Map.h"
#include "battle/OrthoCamera.h"
#include "battle/camera.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Screen.h"
#include "social/ConfigPop.h"

namespace {
class MapTest : public testing::Test {
protected:
    void SetUp() override { Engine::Reset(); }
    void TearDown() override {
        // The settings, the manager's statics and the screen size outlive a test. Without these
        // resets the vibration switched off in one test, or the last resolution of another, would
        // leak into the next.
        ConfigPop::ResetForTests();
        GameManager::ResetStatics();
        Screen::Reset();
        Engine::Reset();
    }
};
}  // namespace

TEST_F(MapTest, ChaptersPickTheirBackground) {
    struct Case {
        int chapter, index;
    };
    // Chapters 1 to 5 each have their own index, then five chapters share one. The cases fit
    // (chapter - 1) / 5 + 4 from chapter 5 on: chapter 10 gives 1 + 4 = 5, chapter 11 gives 2 + 4
    // = 6 and chapter 5001 gives 1004.
    for (const Case c : {Case{1, 0}, Case{5, 4}, Case{6, 5}, Case{10, 5}, Case{11, 6}, Case{16, 7}, Case{5001, 1004}})
        EXPECT_EQ(Map::StageMapIndex(c.chapter), c.index) << "chapter " << c.chapter;

    Map& map = GameObject::Create("map").AddComponent<Map>();
    map.farBgSpriteList = {"f0", "f1", "f2", "f3"};
    map.middleBgSpriteList = {"m0", "m1", "m2", "m3"};
    map.nearBgSpriteList = {"n0", "n1", "n2", "n3"};
    map.extensionBgSpriteList = {"", "e1"};
    BgTile& far = GameObject::Create("far").AddComponent<BgTile>();
    BgTile& extension = GameObject::Create("extension").AddComponent<BgTile>();
    map.bg_image_far = {&far};
    map.bg_image_extension = {&extension};
    map.ChangeMap(1);
    EXPECT_EQ(far.sprite, "f1");
    EXPECT_TRUE(extension.gameObject().activeSelf());
    EXPECT_EQ(extension.sprite, "e1");
    // Chapter 12 maps to index 6, which the four-entry lists do not have, so the index is capped
    // at 3. The extension list is shorter still and has no entry there, so that tile is hidden
    // instead.
    map.ChangeMap(Map::StageMapIndex(12));
    EXPECT_EQ(map.mapIndex, 3) << "past the list, the last background";
    EXPECT_EQ(far.sprite, "f3");
    EXPECT_FALSE(extension.gameObject().activeSelf()) << "no extension picture for that background";
}

TEST_F(MapTest, TilesScrollByLayerAndWrap) {
    Map& map = GameObject::Create("map").AddComponent<Map>();
    struct Case {
        std::vector<ObjectRef<BgTile>>* layer;
        float start, speed, end;
    };
    BgTile& far = GameObject::Create("far").AddComponent<BgTile>();
    BgTile& near = GameObject::Create("near").AddComponent<BgTile>();
    BgTile& back = GameObject::Create("back").AddComponent<BgTile>();
    map.bg_image_far = {&far};
    map.bg_image_near = {&near, &back};
    far.gameObject().SetLocalPosition({0.0f, 1.0f, 2.0f});
    near.gameObject().SetLocalPosition({-14.3f, 0.0f, 0.0f});
    back.gameObject().SetLocalPosition({14.3f, 0.0f, 0.0f});
    // MoveObject scales by the frame time, and this step sets it to 0.1 for both calls below.
    Engine::Step(0.1);
    map.MoveObject(1.0f);
    // The far layer moves 1.0 * 0.1 * 0.1 = 0.01 to the left, a tenth of what the near layer moves
    // in the same call.
    EXPECT_NEAR(far.gameObject().localPosition().x, -0.01f, 1e-6);
    EXPECT_EQ(far.gameObject().localPosition().y, 1.0f);
    EXPECT_NEAR(near.gameObject().localPosition().x, 14.3f, 1e-4) << "-14.4 jumps right by 28.7";
    // A negative speed scrolls the other way. The back tile went from 14.3 to 14.2 in the first
    // call and now gains 2.0 * 0.1 = 0.2.
    map.MoveObject(-2.0f);
    EXPECT_NEAR(back.gameObject().localPosition().x, -14.3f, 1e-4) << "14.2 walked back to 14.4 jumps left by 28.7";
}

TEST_F(MapTest, TheCameraFitEndsForTargetsItCanNeverShow) {
    struct Case {
        Vector3 target;
        bool inView;
        int maxSteps;
    };
    // The cases are a target already in view, one that the fit can reach, one behind the camera at
    // z -10, which is given up without a step, and one so far off that only the step limit ends
    // the search.
    const Case cases[] = {
        {{0.0f, 2.0f, 0.0f}, true, 0},
        {{7.0f, 0.0f, 0.0f}, true, 100},
        {{0.0f, 0.0f, -20.0f}, false, 0},
        {{1.0e6f, 0.0f, 0.0f}, false, camera::MaxFitSteps},
    };
    for (const Case& c : cases) {
        GameObject& target = GameObject::Create("target");
        target.SetPosition(c.target);
        // The target and the view are wired inside the prefab function because the fit has already
        // run when Instantiate returns.
        const Prefab build = [&target](GameObject& object) {
            object.SetLocalPosition({0.0f, 0.0f, -10.0f});
            OrthoCamera& view = object.AddComponent<OrthoCamera>();
            camera& holder = object.AddComponent<camera>();
            holder.cam = &view;
            holder.thirdCharacter = &target;
        };
        GameObject& object = GameObject::Instantiate(build);
        const camera& holder = *object.GetComponent<camera>();
        EXPECT_EQ(camera::CheckObjectInCamera(*object.GetComponent<OrthoCamera>(), c.target), c.inView);
        EXPECT_LE(holder.FitStepsTaken(), c.maxSteps);
    }
}

TEST_F(MapTest, ShakesStackByTheLargestAndStopWithoutVibration) {
    GameManager& manager = GameObject::Create("GameManager").AddComponent<GameManager>();
    camera& holder = GameObject::Create("Main_camera").AddComponent<camera>();
    manager.mainCamera = &holder.gameObject();
    holder.CallCameraShake(0.4f, 1.0f);
    holder.CallCameraShake(0.2f, 0.3f);
    Engine::Step(0.1);
    EXPECT_EQ(holder.shakeAmountList, (std::vector<float>{0.2f, 0.1f})) << "half the asked amount";
    // Seven steps make 0.7 seconds: the 0.3 second shake has run out and the 1.0 second one is
    // still listed.
    for (int i = 0; i < 6; ++i) Engine::Step(0.1);
    EXPECT_EQ(holder.shakeAmountList, (std::vector<float>{0.2f}));
    // The longer shake still has time left here, so the return to the origin comes from the
    // setting and not from the shake ending.
    ConfigPop::config.vibration = false;
    Engine::Step(0.1);
    EXPECT_EQ(holder.gameObject().localPosition(), holder.originPosition);

    camera& contents = GameObject::Create("Contents_camera").AddComponent<camera>();
    holder.gameObject().SetActive(false);
    contents.CallCameraShake(1.0f, 1.0f);
    EXPECT_TRUE(contents.shakeAmountList.empty()) << "no shake while the stage camera is off";
}

TEST_F(MapTest, ResolutionKeepsNineBySixteen) {
    struct Case {
        int width, height;
        Rect rect;
    };
    // The narrower side decides. At 1080x2340 the picture needs 1920 / 2340 = 0.8205 of the
    // height, with the rest split into two bars of 0.0897. At 1536x2048 it needs 1152 / 1536 =
    // 0.75 of the width, which leaves 0.125 on each side.
    const Case cases[] = {
        {1080, 1920, {0.0f, 0.0f, 1.0f, 1.0f}},
        {1080, 2340, {0.0f, 0.0897f, 1.0f, 0.8205f}},
        {1536, 2048, {0.125f, 0.0f, 0.75f, 1.0f}},
    };
    for (const Case& c : cases) {
        Screen::SetResolution(c.width, c.height);
        GameObject& object = GameObject::Instantiate([](GameObject& o) {
            o.AddComponent<OrthoCamera>();
            o.AddComponent<CameraResolution>();
        });
        const Rect r = object.GetComponent<OrthoCamera>()->rect;
        EXPECT_NEAR(r.x, c.rect.x, 1e-3) << c.width << "x" << c.height;
        EXPECT_NEAR(r.y, c.rect.y, 1e-3) << c.width << "x" << c.height;
        EXPECT_NEAR(r.width, c.rect.width, 1e-3) << c.width << "x" << c.height;
        EXPECT_NEAR(r.height, c.rect.height, 1e-3) << c.width << "x" << c.height;
    }
}
