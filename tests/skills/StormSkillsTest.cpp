#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/core/Time.h"
#include "skills/storm/ThunderRain.h"
#include "skills/storm/UfoBeam.h"
#include "tests/support/SkillSceneFixture.h"

namespace {

// The registry's rows 28 and 29 are the saucer and the thundercloud; the party stands at (-1.35, 0).
class StormSkillsTest : public SkillSceneFixture {
protected:
    static constexpr std::size_t UfoRow = 28, RainRow = 29;

    void SetUp() override {
        SkillSceneFixture::SetUp();
        BuildSkillScene();
        BuildPools();
        AddRows(30);
        Row(UfoRow).duration = 6;
        Row(UfoRow).delay = 0.5f;
        Row(UfoRow).maxTarget = 3;
        Row(RainRow).duration = 6;
        Data::pbData.newUserInfo.userStage = 5;
    }
    SkillData& Row(std::size_t row) { return store->skillDataList[row]; }
    template <typename T>
    T& Equip(std::vector<int> preset) {
        SetPreset(std::move(preset));
        skills->InitializeSkill();
        return *Skill<T>(static_cast<std::size_t>(skills->slotIndexList[0]));
    }
    void Cast(int slot = 0) { ASSERT_TRUE(skills->SkillReady(slot)); }
    float CasterX() const { return party->gameObject().position().x; }

    // Steps one frame and tells whether the cloud dropped a bolt in it: a new landing point at the back of the queue.
    bool StepDropped(const ThunderRain& rain) {
        const std::size_t before = rain.thunderTargetPosQueue.size();
        const Vector3 last = before ? rain.thunderTargetPosQueue.back() : Vector3{};
        Step();
        const auto& points = rain.thunderTargetPosQueue;
        return !points.empty() && (points.size() > before || !(points.back() == last));
    }
};

// The cloud drifts right at 0.5 a second from its cast to the end of its duration; while "idle" loops it drops a
// bolt every 0.1 to 0.5 s, from the first frame that sees "idle", 1.2 left to 1.0 right of it and 2.0 to 2.4 below;
// a dropped bolt stays where it fell while the cloud moves on; "end" stops the drops and its completion resets.
TEST_F(StormSkillsTest, TheCloudDriftsRightAndDropsBoltsBelowItWhileIdle) {
    ThunderRain& rain = Equip<ThunderRain>({static_cast<int>(RainRow), -1, -1, -1, -1});
    Cast();
    const Vector3 start = rain.gameObject().position();
    EXPECT_FLOAT_EQ(start.x, CasterX() + 0.5f);
    EXPECT_FLOAT_EQ(start.y, 2.5f);
    struct Drop {
        int frame;
        ObjectRef<SkeletonAnimator> bolt;
        Vector3 point;
    };
    std::vector<Drop> drops;
    int firstIdleFrame = -1;
    float endX = 0.0f;
    for (int frame = 1; frame <= 480 && rain.gameObject().activeSelf(); ++frame) {
        const bool dropped = StepDropped(rain);
        const Vector3 cloud = rain.gameObject().position();
        if (dropped) {
            const Vector3 point = rain.thunderTargetPosQueue.back();
            EXPECT_GE(point.x - cloud.x, -1.2f - 1e-4f) << "frame " << frame;
            EXPECT_LE(point.x - cloud.x, 1.0f + 1e-4f) << "frame " << frame;
            EXPECT_GE(point.y - cloud.y, -2.4f - 1e-4f) << "frame " << frame;
            EXPECT_LE(point.y - cloud.y, -2.0f + 1e-4f) << "frame " << frame;
            drops.push_back({frame, rain.thunderUseQueue.back(), point});
        }
        for (const Drop& drop : drops) {
            if (drop.frame != frame - 15) continue;
            const Vector3 at = drop.bolt->gameObject().position();
            EXPECT_NEAR(at.x, drop.point.x, 1e-4f) << "a bolt stays where it fell";
            EXPECT_NEAR(at.y, drop.point.y, 1e-4f);
        }
        if (firstIdleFrame < 0 && rain.IsStorming()) firstIdleFrame = frame;
        if (rain.spineAnimation->CurrentAnimationName(0) == "end" && endX == 0.0f) endX = cloud.x;
    }
    ASSERT_GE(drops.size(), 11u);
    EXPECT_EQ(drops.front().frame, firstIdleFrame + 1) << "the first update that sees idle drops a bolt";
    for (std::size_t i = 1; i < drops.size(); ++i) {
        const double gap = (drops[i].frame - drops[i - 1].frame) * Frame;
        EXPECT_GE(gap, 0.1 - 1e-6);
        EXPECT_LE(gap, 0.5 + 2 * Frame);
    }
    EXPECT_LE(drops.back().frame * Frame, 6.0 + Frame) << "no bolt after the duration";
    EXPECT_NEAR(endX - start.x, 0.5f * 6.0f, 0.01f);
    EXPECT_FALSE(rain.gameObject().activeSelf()) << "the end's completion resets the cloud";
    EXPECT_TRUE(rain.thunderUseQueue.empty());
    EXPECT_TRUE(rain.thunderTargetPosQueue.empty());
}

// On its damage event a bolt strikes the first enemy the 1.5 × 0.75 box around its landing point finds on the
// side's layers, whatever its tag; one hit a bolt.
TEST_F(StormSkillsTest, ABoltStrikesTheFirstEnemyUnderItsBox) {
    struct Spot {
        float dx, dy;
        const char* layer;
        const char* tag;
    };
    struct Case {
        const char* what;
        std::vector<Spot> enemies;
        std::vector<std::size_t> hits;
    };
    const Case cases[] = {
        {"the nearer of two", {{0.05f, 0.0f, "Monster", "Monster"}, {0.5f, 0.0f, "Monster", "Monster"}}, {1, 0}},
        {"just inside the box's right edge", {{0.05f + 0.99f, 0.0f, "Monster", "Monster"}}, {1}},
        {"just below its bottom edge", {{0.05f, -0.64f, "Monster", "Monster"}}, {0}},
        {"a boss", {{0.05f, 0.0f, "Boss", "Monster"}}, {1}},
        {"untagged", {{0.05f, 0.0f, "Monster", "Untagged"}}, {1}},
        {"off the target layers",
         {{0.05f, 0.0f, "Default", "Monster"}, {0.1f, 0.0f, "PvpRivalTarget", "Monster"}},
         {0, 0}},
    };
    ThunderRain& rain = Equip<ThunderRain>({static_cast<int>(RainRow), -1, -1, -1, -1});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Cast();
        for (int frame = 0; frame < 120 && rain.thunderTargetPosQueue.empty(); ++frame) Step();
        ASSERT_EQ(rain.thunderTargetPosQueue.size(), 1u);
        const Vector3 point = rain.thunderTargetPosQueue.front();
        std::vector<RecordingEnemy*> enemies;
        for (const Spot& spot : c.enemies)
            enemies.push_back(&AddEnemy(point.x + spot.dx, point.y + spot.dy, spot.layer, spot.tag));
        // The event comes 0.3 s after the drop; the next bolt's comes 0.4 s after it at the earliest.
        StepSeconds(0.35);
        for (std::size_t i = 0; i < enemies.size(); ++i) {
            EXPECT_EQ(enemies[i]->hits.size(), c.hits[i]) << "enemy " << i;
            for (const RecordingEnemy::Hit& hit : enemies[i]->hits)
                EXPECT_EQ(hit.skillIndex, static_cast<int>(RainRow));
        }
        for (RecordingEnemy* enemy : enemies) Object::Destroy(enemy->gameObject());
        skills->ResetSkillObject();
        Step();
    }
}

// Bolts are made only while none is idle and are used again; a reset returns every bolt in flight at once and a new
// cast starts over at the caster.
TEST_F(StormSkillsTest, BoltsAreReusedAndAResetTakesThemAllBack) {
    ThunderRain& rain = Equip<ThunderRain>({static_cast<int>(RainRow), -1, -1, -1, -1});
    Cast();
    int dropped = 0;
    for (int frame = 0; frame < 240; ++frame) dropped += StepDropped(rain) ? 1 : 0;
    const int made = rain.BoltCount();
    // A bolt lives 0.6 s and they fall at least 0.1 s apart.
    EXPECT_LE(made, 7);
    EXPECT_GT(dropped, made) << "bolts were used again";
    ASSERT_FALSE(rain.thunderUseQueue.empty());
    skills->ResetSkillObject();
    EXPECT_FALSE(rain.gameObject().activeSelf());
    EXPECT_TRUE(rain.thunderUseQueue.empty());
    EXPECT_TRUE(rain.thunderTargetPosQueue.empty());
    EXPECT_EQ(static_cast<int>(rain.thunderPoolQueue.size()), made);
    EXPECT_TRUE(std::none_of(rain.thunderPoolQueue.begin(), rain.thunderPoolQueue.end(),
                             [](const ObjectRef<SkeletonAnimator>& bolt) { return bolt->gameObject().activeSelf(); }));

    party->gameObject().SetPosition({-2.0f, 0.0f, 0.0f});
    Cast();
    EXPECT_FLOAT_EQ(rain.gameObject().position().x, -1.5f);
    for (int frame = 0; frame < 120 && !StepDropped(rain); ++frame) {
    }
    EXPECT_EQ(rain.BoltCount(), made);
    EXPECT_EQ(static_cast<int>(rain.thunderPoolQueue.size()), made - 1);
}

// The saucer waits through "start", races at 5 a second until it is one unit ahead of the caster, then cruises at 2.
TEST_F(StormSkillsTest, TheSaucerCatchesUpAndThenCruises) {
    UfoBeam& ufo = Equip<UfoBeam>({static_cast<int>(UfoRow), -1, -1, -1, -1});
    Cast();
    const float startX = ufo.gameObject().position().x;
    EXPECT_FLOAT_EQ(startX, CasterX() + 0.5f);
    int fast = 0, cruising = 0;
    for (int frame = 0; frame < 180; ++frame) {
        const bool idle = ufo.IsStorming();
        const float before = ufo.gameObject().position().x;
        Step();
        const float moved = ufo.gameObject().position().x - before;
        if (!idle) {
            EXPECT_EQ(moved, 0.0f) << "frame " << frame;
            continue;
        }
        const bool behind = before < CasterX() + 1.0f;
        EXPECT_NEAR(moved, (behind ? 5.0f : 2.0f) * Frame, 1e-5f) << "frame " << frame;
        ++(behind ? fast : cruising);
    }
    EXPECT_NEAR(fast, 6, 1) << "0.5 units at 5 a second";
    EXPECT_GT(cruising, 100);
}

// Every delay seconds the beam strikes up to maxTarget enemies tagged "Monster" on the side's layers under it.
TEST_F(StormSkillsTest, TheBeamStrikesUpToItsCapEveryDelay) {
    UfoBeam& ufo = Equip<UfoBeam>({static_cast<int>(UfoRow), -1, -1, -1, -1});
    std::vector<RecordingEnemy*> enemies;
    // The beam's box is centred 2 below the saucer, at y = 0.5: enemies 1, 2 and 3 are the nearest.
    for (int i = 0; i < 5; ++i) enemies.push_back(&AddEnemy(0.0f, 0.3f * static_cast<float>(i)));
    const auto Follow = [&] {
        for (RecordingEnemy* enemy : enemies) {
            Vector3 at = enemy->gameObject().position();
            at.x = ufo.gameObject().position().x;
            enemy->gameObject().SetPosition(at);
        }
    };
    Cast();
    std::vector<int> beamFrames;
    std::size_t total = 0;
    int firstIdle = -1;
    for (int frame = 1; frame <= 420 && ufo.gameObject().activeSelf(); ++frame) {
        Follow();
        Step();
        if (firstIdle < 0 && ufo.IsStorming()) firstIdle = frame;
        std::size_t now = 0;
        for (RecordingEnemy* enemy : enemies) now += enemy->hits.size();
        if (now == total) continue;
        EXPECT_EQ(now - total, 3u) << "frame " << frame;
        total = now;
        beamFrames.push_back(frame);
    }
    ASSERT_GE(beamFrames.size(), 9u);
    EXPECT_NEAR((beamFrames.front() - firstIdle) * Frame, 0.5, 2 * Frame);
    for (std::size_t i = 1; i < beamFrames.size(); ++i)
        EXPECT_NEAR((beamFrames[i] - beamFrames[i - 1]) * Frame, 0.5, 2 * Frame);
    for (std::size_t i = 0; i < 5; ++i)
        EXPECT_EQ(enemies[i]->hits.size(), i >= 1 && i <= 3 ? beamFrames.size() : 0u)
            << "the nearest three, enemy " << i;
}

// Who a beam strikes, on each side: the tag and the side's layers decide.
TEST_F(StormSkillsTest, TheBeamTakesTaggedEnemiesOnItsSidesLayers) {
    struct Case {
        bool rivalSide;
        const char* layer;
        const char* tag;
        bool struck;
    };
    const Case cases[] = {
        {false, "Monster", "Monster", true},         {false, "Boss", "Monster", true},
        {false, "Monster", "Untagged", false},       {false, "Default", "Monster", false},
        {false, "PvpRivalTarget", "Monster", false}, {true, "PvpRivalTarget", "Monster", true},
        {true, "Monster", "Monster", false},         {true, "Boss", "Monster", false},
    };
    Row(UfoRow).maxTarget = 10;
    Equip<UfoBeam>({static_cast<int>(UfoRow), -1, -1, -1, -1});
    SkillManager& theirs = BuildRivalSide(static_cast<int>(UfoRow), {3.0f, 0.0f, 0.0f});
    std::vector<RecordingEnemy*> enemies;
    for (std::size_t i = 0; i < std::size(cases); ++i)
        enemies.push_back(&AddEnemy(0.0f, 0.2f * static_cast<float>(i), cases[i].layer, cases[i].tag));
    for (const bool rivalSide : {false, true}) {
        SkillManager& side = rivalSide ? theirs : *skills;
        UfoBeam& ufo = *dynamic_cast<UfoBeam*>(side.iSkillList[UfoRow].Get());
        ASSERT_TRUE(side.SkillReady(0));
        EXPECT_FLOAT_EQ(ufo.gameObject().position().x, (rivalSide ? 3.0f : CasterX()) + 0.5f);
        for (int frame = 0; frame < 90; ++frame) {
            for (RecordingEnemy* enemy : enemies) {
                Vector3 at = enemy->gameObject().position();
                at.x = ufo.gameObject().position().x;
                enemy->gameObject().SetPosition(at);
            }
            Step();
        }
        for (std::size_t i = 0; i < std::size(cases); ++i) {
            if (cases[i].rivalSide != rivalSide) continue;
            EXPECT_EQ(!enemies[i]->hits.empty(), cases[i].struck)
                << (rivalSide ? "rival " : "player ") << cases[i].layer << " " << cases[i].tag;
        }
        side.ResetSkillObject();
        for (RecordingEnemy* enemy : enemies) enemy->hits.clear();
    }
}

// The saucer shakes the screen in its first "idle" frame and then every half second while it is left of x = 4; a
// bolt that finds nobody still shakes it.
TEST_F(StormSkillsTest, StormsShakeTheScreen) {
    camera& view = BuildShakeCamera();
    UfoBeam& ufo = Equip<UfoBeam>({static_cast<int>(UfoRow), static_cast<int>(RainRow), -1, -1, -1});
    Cast();
    // A shake starts where the camera's list of running shakes grows.
    std::vector<int> starts;
    std::vector<float> startX;
    int firstIdle = -1;
    for (int frame = 0; frame < 360; ++frame) {
        if (firstIdle < 0 && ufo.IsStorming()) firstIdle = frame;
        const std::size_t before = view.shakeAmountList.size();
        Step();
        if (view.shakeAmountList.size() <= before) continue;
        starts.push_back(frame);
        startX.push_back(ufo.gameObject().position().x);
    }
    ASSERT_GE(starts.size(), 3u);
    EXPECT_EQ(starts.front(), firstIdle);
    for (std::size_t i = 1; i < starts.size(); ++i) EXPECT_NEAR((starts[i] - starts[i - 1]) * Frame, 0.5, 2 * Frame);
    EXPECT_LT(startX.back(), 4.0f);
    EXPECT_GT(startX.back() + 2.0f * (0.5f + 2 * static_cast<float>(Frame)), 4.0f) << "none after x = 4";
    EXPECT_LT(starts.back() * Frame, 6.0 - 1.0) << "well before the duration ends";
    skills->ResetSkillObject();
    StepSeconds(1.0);
    ASSERT_TRUE(view.shakeAmountList.empty());

    ThunderRain& rain = *Skill<ThunderRain>(RainRow);
    Cast(1);
    for (int frame = 0; frame < 120 && rain.thunderTargetPosQueue.empty(); ++frame) Step();
    for (int frame = 0; frame < 30 && view.shakeAmountList.empty(); ++frame) Step();
    EXPECT_EQ(view.shakeAmountList, (std::vector<float>{0.05f})) << "half the intensity of 0.1, with nobody struck";
}

// A cast's completion handler leaves with it: however many casts, the source hears each completion once.
TEST_F(StormSkillsTest, ACastsHandlerLeavesWithIt) {
    Equip<UfoBeam>({static_cast<int>(UfoRow), static_cast<int>(RainRow), -1, -1, -1});
    for (std::size_t row : {UfoRow, RainRow}) {
        StormSkill& storm = *Skill<StormSkill>(row);
        const int slot = row == UfoRow ? 0 : 1;
        for (int cast = 0; cast < 4; ++cast) {
            ASSERT_TRUE(skills->SkillReady(slot));
            StepSeconds(0.3);
            EXPECT_EQ(storm.spineAnimation->onComplete.Count(), 1) << "row " << row << ", cast " << cast;
            if (cast % 2) skills->ResetSkillObject();
        }
        StepSeconds(8.0);
        EXPECT_FALSE(storm.gameObject().activeSelf()) << "row " << row;
        EXPECT_EQ(storm.spineAnimation->onComplete.Count(), 0) << "row " << row;
    }
}

// The saucer scrolls with the world; the cloud keeps its own course.
TEST_F(StormSkillsTest, OnlyTheSaucerScrollsWithTheWorld) {
    UfoBeam& ufo = Equip<UfoBeam>({static_cast<int>(UfoRow), static_cast<int>(RainRow), -1, -1, -1});
    ThunderRain& rain = *Skill<ThunderRain>(RainRow);
    Cast(0);
    Cast(1);
    StepSeconds(1.0);
    const float ufoX = ufo.gameObject().position().x, rainX = rain.gameObject().position().x;
    skills->MoveObject(6.0f);
    EXPECT_NEAR(ufo.gameObject().position().x, ufoX - 6.0f * static_cast<float>(Time::deltaTime()), 1e-5f);
    EXPECT_FLOAT_EQ(rain.gameObject().position().x, rainX);
}

}  // namespace
