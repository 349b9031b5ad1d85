#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "backend/ServerManager.h"
#include "battle/MonsterLifeBarObject.h"
#include "battle/OrthoCamera.h"
#include "engine/ui/RectTransform.h"
#include "modes/PvpPlayerInfoObject.h"
#include "tests/modes/PvpFixture.h"
#include "ui/UiLayout.h"

namespace {
const DateTime Now(2026, 12, 1, 12, 0, 0);

// A match on the scene's cameras, seen through the contents camera.
class PvpField : public PvpFixture {
protected:
    void SetUp() override {
        PvpFixture::SetUp();
        GameObject& clock = GameObject::Create("ServerManager");
        ServerManager& server = clock.AddComponent<ServerManager>();
        server.runsStartRoutine = false;
        server.servertime = Now;
        store->pvpSeasonInfoList = {{Now.AddSeconds(-60), Now.AddSeconds(60), PvpSeason::Pinata}};
        BuildMatchScene();
        BattleScene::BuildCameras(manager);
        manager->currentGameMode = GameManager::GAMEMODE::PVP;
        rival->SetRival(PvpPop::MakeGeneratedOpponent());
        // The PvP mode's set-up: the contents camera, the race HUD, the party at the start, the match.
        manager->InitializePvpMode();
        view = manager->ContentsView();
    }

    // Screen pixels between a canvas object's pivot and where the contents camera shows world.
    float Off(GameObject& object, Vector3 world) const {
        const Vector2 at = RectTransform::Of(object).position();
        const Vector2 want = view->WorldToScreenPoint(world);
        return std::max(std::abs(at.x - want.x), std::abs(at.y - want.y));
    }

    const OrthoCamera* view = nullptr;
};
}  // namespace

// The name tags and the pinatas' life bars are canvas objects: each frame they go where the contents camera shows
// the field, a tag on the point 2 units above its party and a bar over its pinata, and they move with them. The two
// tags and the two bars lie apart on the screen.
TEST_F(PvpField, TagsAndLifeBarsFollowTheFieldThroughTheContentsCamera) {
    ASSERT_TRUE(view);
    const float above = UiLayout::Values("PvpPinataObject.lifeBarAbove").value().front();
    const auto check = [&](const char* when) {
        SCOPED_TRACE(when);
        const PlayerFrame* parties[] = {party, rival};
        for (int k = 0; k < 2; ++k) {
            PvpPlayerInfoObject& tag = *pvp->pvpPlayerInfoObjectList[static_cast<std::size_t>(k)];
            EXPECT_EQ(tag.targetPlayer.Get(), parties[k]);
            const Vector3 target = parties[k]->gameObject().position();
            EXPECT_LT(Off(tag.gameObject(), target + Vector3{0, PvpPlayerInfoObject::Above, 0}), 0.5f) << "tag " << k;
            PvpPinataObject& pinata = *pvp->pvpPinataObjectList[static_cast<std::size_t>(k)];
            GameObject& bar = pinata.lifeBarObject->gameObject();
            EXPECT_LT(Off(bar, pinata.gameObject().position() + Vector3{0, above, 0}), 0.5f) << "life bar " << k;
        }
        const auto apart = [](auto* a, auto* b) {
            const Rect common = RectTransform::Of(a->gameObject())
                                    .WorldRect()
                                    .Intersect(RectTransform::Of(b->gameObject()).WorldRect());
            return common.width <= 0.0f || common.height <= 0.0f;
        };
        EXPECT_TRUE(apart(pvp->pvpPlayerInfoObjectList[0].Get(), pvp->pvpPlayerInfoObjectList[1].Get()));
        EXPECT_TRUE(
            apart(pvp->pvpPinataObjectList[0]->lifeBarObject.Get(), pvp->pvpPinataObjectList[1]->lifeBarObject.Get()));
    };
    Step();
    check("at the start");
    StepSeconds(3);
    rival->gameObject().SetPosition(rival->gameObject().position() + Vector3{-5, 0, 0});
    Step();
    check("after the race ran and the rival was pushed back");
}
