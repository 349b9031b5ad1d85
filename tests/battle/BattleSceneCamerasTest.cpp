#include <gtest/gtest.h>

#include "battle/BattleScene.h"
#include "battle/OrthoCamera.h"
#include "battle/camera.h"
#include "tests/support/BattleSceneFixture.h"

namespace {
class BattleSceneCameras : public BattleSceneFixture {};

const OrthoCamera& View(GameObject* camera) {
    return *camera->GetComponent<OrthoCamera>();
}
}  // namespace

// The scene's cameras stand where the layout table puts them, each in front of its own field: the stage camera sees
// the stage party and the monsters that walk up to it; the contents camera the dungeon and PvP lane, the rival's
// lane above it and the name tags 2 units above both, the party left of the centre and the targets still out of view
// on the right where they start.
TEST_F(BattleSceneCameras, EachCameraSeesItsOwnField) {
    BuildManager(false);
    BattleScene::BuildCameras(manager);
    ASSERT_TRUE(manager->mainCamera && manager->contentsCamera);
    EXPECT_FALSE(manager->contentsCamera->activeSelf()) << "the stage is shown first";
    EXPECT_EQ(manager->ContentsView(), manager->contentsCamera->GetComponent<OrthoCamera>());
    struct Case {
        const char* what;
        GameObject* camera;
        Vector3 point;
        bool inView;
    };
    const Case cases[] = {
        {"stage party", manager->mainCamera.Get(), {-1.35f, 1.8f, 0}, true},
        {"stage monster in reach", manager->mainCamera.Get(), {1.5f, 1.6f, 0}, true},
        {"stage party from the contents camera", manager->contentsCamera.Get(), {-1.35f, 1.8f, 0}, false},
        {"dungeon party", manager->contentsCamera.Get(), {-1.35f, -9.5f, 0}, true},
        {"last sub puppy", manager->contentsCamera.Get(), {-2.25f, -9.2f, 0}, true},
        {"lowest mystery lane", manager->contentsCamera.Get(), {1.5f, -9.9f, 0}, true},
        {"rival lane", manager->contentsCamera.Get(), {-1.35f, -8.5f, 0}, true},
        {"player's tag", manager->contentsCamera.Get(), {-1.35f, -7.5f, 0}, true},
        {"rival's tag", manager->contentsCamera.Get(), {-1.35f, -6.5f, 0}, true},
        {"target in reach", manager->contentsCamera.Get(), {1.5f, -9.5f, 0}, true},
        {"target where it starts", manager->contentsCamera.Get(), {18, -9.5f, 0}, false},
        {"dungeon party from the stage camera", manager->mainCamera.Get(), {-1.35f, -9.5f, 0}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(camera::CheckObjectInCamera(View(c.camera), c.point), c.inView) << c.what;
    }
    for (GameObject* camera : {manager->mainCamera.Get(), manager->contentsCamera.Get()}) {
        EXPECT_LT(View(camera).WorldToViewportPoint({-1.35f, 0, 0}).x, 0.5f) << camera->name << ": party on the left";
    }
}
