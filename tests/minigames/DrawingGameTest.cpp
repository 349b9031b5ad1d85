#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/LineRenderer.h"
#include "minigames/ConcenGamePop.h"
#include "tests/minigames/DrawingFixture.h"
#include "ui/TextMeshPro_OutlineObject.h"

namespace {
class DrawingGameTest : public DrawingFixture {
protected:
    int HeartsShown() const {
        int shown = 0;
        for (const auto& heart : game->lifeObjectList) shown += heart->activeSelf() ? 1 : 0;
        return shown;
    }
    std::string ScoreText() const { return game->scoreText->text->text; }
};
}  // namespace

TEST_F(DrawingGameTest, ASwipesAngleDecidesItsKind) {
    struct Case {
        float angle;
        DrawLine line;
    };
    const Case angles[] = {
        {0, DrawLine::Horizontal},
        {17.5f, DrawLine::UpwardDiagonal},
        {17.49f, DrawLine::Horizontal},
        {-17.5f, DrawLine::Horizontal},
        {-17.51f, DrawLine::DownwardDiagonal},
        {72.5f, DrawLine::Vertical},
        {107.5f, DrawLine::DownwardDiagonal},
        {162.5f, DrawLine::Horizontal},
        {180, DrawLine::Horizontal},
        {-162.5f, DrawLine::UpwardDiagonal},
        {-162.51f, DrawLine::Horizontal},
        {-107.5f, DrawLine::Vertical},
        {-107.51f, DrawLine::UpwardDiagonal},
        {-72.5f, DrawLine::DownwardDiagonal},
        {-72.51f, DrawLine::Vertical},
    };
    for (const Case& c : angles) EXPECT_EQ(DrawingGame::LineOfAngle(c.angle), c.line) << c.angle;
    EXPECT_EQ(DrawingGame::MeasureAngle({5, 5}, {5, 5}), DrawLine::None) << "no length, no angle";

    // Through the drag input: one monster per kind, each killed only by its own kind of swipe.
    Play();
    struct SwipeCase {
        Vector2 offset;
        DrawLine line;
    };
    const SwipeCase swipes[] = {
        {{100, 100}, DrawLine::UpwardDiagonal},    // 45 degrees up and to the right
        {{-100, -100}, DrawLine::UpwardDiagonal},  // 45 degrees down and to the left
        {{-100, 100}, DrawLine::DownwardDiagonal}, {{0, -100}, DrawLine::Vertical},
        {{-100, 30}, DrawLine::Horizontal},        {{300, 94.6f}, DrawLine::UpwardDiagonal},  // 17.5 and a hair
    };
    for (const SwipeCase& c : swipes) {
        game->silenceTime = 0.0f;
        Arrange(
            {{DrawLine::Horizontal}, {DrawLine::Vertical}, {DrawLine::UpwardDiagonal}, {DrawLine::DownwardDiagonal}});
        const std::vector<DrawingMonster*> shown = Active();
        ASSERT_TRUE(Swipe(c.offset));
        int kills = 0;
        for (std::size_t i = 0; i < shown.size(); ++i) {
            const bool expected = static_cast<int>(i) + 1 == static_cast<int>(c.line);
            EXPECT_EQ(shown[i]->isDead(), expected) << c.offset.x << "," << c.offset.y << " monster " << i;
            kills += shown[i]->isDead() ? 1 : 0;
        }
        EXPECT_EQ(kills, 1);
        Step(60);
    }
}

TEST_F(DrawingGameTest, EverySwipePushesLivingMonstersByFiftyOverTheirStrokes) {
    Play();
    const std::vector<DrawLine> one = {DrawLine::Vertical};
    const std::vector<DrawLine> three(3, DrawLine::Vertical);
    const std::vector<DrawLine> ten(10, DrawLine::Horizontal);
    Arrange({one, three, ten}, 500.0f);
    const std::vector<DrawingMonster*> shown = Active();
    std::vector<float> before;
    for (DrawingMonster* monster : shown) before.push_back(Distance(*monster));
    // A miss: nothing has Upward next.
    ASSERT_TRUE(Swipe(DrawLine::UpwardDiagonal));
    EXPECT_NEAR(Distance(*shown[0]) - before[0], 50.0f, 1e-2f);
    EXPECT_NEAR(Distance(*shown[1]) - before[1], 16.0f, 1e-2f);
    EXPECT_NEAR(Distance(*shown[2]) - before[2], 5.0f, 1e-2f);
    EXPECT_GT(game->silenceTime, 0.0f);
    EXPECT_TRUE(game->silenceImage->activeSelf());

    // During the silence a swipe is refused: nothing moves.
    const float pushed = Distance(*shown[2]);
    StepSeconds(0.5);
    Swipe(DrawLine::Horizontal);
    EXPECT_EQ(shown[2]->drawTargetList.size(), 10u);
    EXPECT_NEAR(Distance(*shown[2]), pushed, 1e-3f);
    // After it, a hit; the push stays 5 for the ten-stroke monster that now has nine, and the dead one moves no more.
    StepSeconds(0.6);
    EXPECT_FALSE(game->silenceImage->activeSelf());
    ASSERT_TRUE(Swipe(DrawLine::Horizontal));
    EXPECT_EQ(shown[2]->drawTargetList.size(), 9u);
    ASSERT_TRUE(Swipe(DrawLine::Vertical));
    EXPECT_NEAR(Distance(*shown[2]), pushed + 10.0f, 1e-2f);
    EXPECT_TRUE(shown[0]->isDead());
    const float dead = Distance(*shown[0]);
    Swipe(DrawLine::Vertical);
    EXPECT_NEAR(Distance(*shown[0]), dead, 1e-3f);
    EXPECT_LE(game->silenceTime, 0.0f) << "the three-stroke monster took that hit";
}

TEST_F(DrawingGameTest, KillsOfARunScoreTenMoreEachUpToAHundredAndAMissStartsAgain) {
    Play();
    // Twelve kills in a row, then a miss, then one more kill.
    std::vector<int> scores;
    for (int kill = 0; kill < 12; ++kill) {
        Arrange({{DrawLine::Horizontal}, {DrawLine::Vertical, DrawLine::Vertical}});
        ASSERT_TRUE(Swipe(DrawLine::Horizontal));
        scores.push_back(game->score);
        Step(60);
    }
    EXPECT_EQ(scores, (std::vector<int>{10, 30, 60, 100, 150, 210, 280, 360, 450, 550, 650, 750}));
    EXPECT_EQ(ScoreText(), "Score : 750");
    // A hit that kills nothing keeps the run.
    Arrange({{DrawLine::Vertical, DrawLine::Vertical}, {DrawLine::Horizontal}});
    Swipe(DrawLine::Vertical);
    EXPECT_EQ(game->comboCount, 12);
    Swipe(DrawLine::UpwardDiagonal);
    EXPECT_EQ(game->comboCount, 0);
    StepSeconds(1.1);
    Arrange({{DrawLine::Horizontal}, {DrawLine::Vertical}});
    Swipe(DrawLine::Horizontal);
    EXPECT_EQ(game->score, 760);
    // One swipe kills every monster whose last stroke it is, in list order.
    Step(60);
    Arrange({{DrawLine::Horizontal}, {DrawLine::Horizontal}, {DrawLine::Vertical}});
    Swipe(DrawLine::Horizontal);
    EXPECT_EQ(game->score, 760 + 20 + 30);
    // The floating points rise 250 above the monster they score for.
    bool floated = false;
    for (const auto& text : game->comboScoreTextList) {
        if (text->text->text != "+ 30") continue;
        floated = true;
        // Over the second monster, where the swipe's push left it.
        const Vector2 above = game->drawingMonsterList[1]->LocalPosition() + Vector2{0, 250};
        EXPECT_EQ(RectTransform::Of(text->gameObject()).anchoredPosition, above);
    }
    EXPECT_TRUE(floated);
    // Their own animation hides them.
    StepSeconds(1.0);
    for (const auto& text : game->comboScoreTextList) EXPECT_FALSE(text->gameObject().activeSelf());
}

TEST_F(DrawingGameTest, FiveArrivalsLeaveNoHeartAndTheSixthEndsTheGameWithItsResult) {
    NewUserInfo& user = Data::pbData.newUserInfo;
    user.drawHigh = 5;
    user.drawGameCount = 2;
    Play();
    Arrange({{DrawLine::Horizontal}, {DrawLine::Vertical, DrawLine::Vertical}});
    Swipe(DrawLine::Horizontal);
    ASSERT_EQ(game->score, 10);
    ASSERT_EQ(game->comboCount, 1);
    for (int arrival = 1; arrival <= 6; ++arrival) {
        Step(60);
        // One monster right at the puppy's reach, walking in.
        Arrange({{DrawLine::Vertical}}, 197.0f);
        Active().front()->speed = 60.0f;
        Step(2);
        EXPECT_EQ(game->life, 5 - arrival) << arrival;
        EXPECT_EQ(HeartsShown(), std::max(5 - arrival, 0)) << arrival;
        EXPECT_EQ(game->comboCount, 0) << "an arrival breaks the run";
        EXPECT_EQ(game->score, 10) << "and scores nothing";
        EXPECT_EQ(DrawingGame::isPlaying, arrival < 6) << arrival;
    }
    // The result spent the ticket, paid the one skill summon ticket a score under 800 pays and kept the high score.
    EXPECT_EQ(user.drawGameCount, 1);
    EXPECT_EQ(user.summonTicketList[3], 1);
    EXPECT_EQ(user.drawHigh, 10);
    ASSERT_NE(ConcenGamePop::Get(), nullptr);
    EXPECT_TRUE(ConcenGamePop::Get()->gameObject().activeInHierarchy());
    EXPECT_TRUE(ConcenGamePop::Get()->newHighScore);
    // Frozen: monsters stand, swipes are refused.
    Arrange({{DrawLine::Vertical}}, 600.0f);
    Active().front()->speed = 60.0f;
    Step(30);
    EXPECT_NEAR(Distance(*Active().front()), 600.0f, 1e-3f);
    EXPECT_FALSE(Swipe(DrawLine::Vertical) && Active().front()->isDead());
    EXPECT_FALSE(Active().front()->isDead());
}

TEST_F(DrawingGameTest, TheCountdownHoldsTheFirstWaveAndTheLineFollowsTheFinger) {
    game->gameObject().SetActive(true);
    Step();
    ASSERT_EQ(Active().size(), 4u);
    EXPECT_EQ(game->stage, 1);
    EXPECT_EQ(game->countDownText->text->text, "3");
    const std::vector<float> start = {Distance(*Active()[0]), Distance(*Active()[1])};
    EXPECT_FALSE(UiDrag::Begin({540, 1000}) && game->isDrag) << "no swipes before play";
    UiDrag::Reset();
    StepSeconds(2.9);
    EXPECT_FALSE(DrawingGame::isPlaying);
    EXPECT_NEAR(Distance(*Active()[0]), start[0], 1e-3f);
    StepSeconds(0.2);
    EXPECT_TRUE(DrawingGame::isPlaying);
    EXPECT_FALSE(game->countDownText->gameObject().activeSelf());

    // The lower of two monsters is drawn in front.
    Arrange({{DrawLine::Vertical}, {DrawLine::Vertical}});
    Active()[0]->SetLocalPosition({600, 300});
    Active()[1]->SetLocalPosition({600, -300});
    Step();
    EXPECT_LT(Active()[0]->gameObject().GetSiblingIndex(), Active()[1]->gameObject().GetSiblingIndex());
    Active()[0]->SetLocalPosition({600, -400});
    Step();
    EXPECT_GT(Active()[0]->gameObject().GetSiblingIndex(), Active()[1]->gameObject().GetSiblingIndex());

    LineRenderer& line = *game->lineRenderer.Get();
    ASSERT_TRUE(UiDrag::Begin({540, 1000}));
    EXPECT_TRUE(line.gameObject().activeSelf());
    UiDrag::Move({540, 1200});
    EXPECT_EQ(game->currentLine, DrawLine::Vertical);
    EXPECT_EQ(line.GetPosition(1), (Vector2{540, 1200}));
    EXPECT_EQ(line.color, Color::red());
    // Drawn under the finger, though the panel starts above the bottom bar.
    const Vector2 drawn = game->drawArea->position() + line.GetPosition(1) * game->drawArea->lossyScale();
    EXPECT_NEAR(drawn.x, 540.0f, 0.5f);
    EXPECT_NEAR(drawn.y, 1200.0f, 0.5f);
    UiDrag::End({540, 1200});
    EXPECT_FALSE(line.gameObject().activeSelf());
    EXPECT_EQ(line.GetPosition(0), Vector2::zero());
    EXPECT_EQ(game->currentLine, DrawLine::None);
    EXPECT_TRUE(game->effectSkeleton->gameObject().activeSelf()) << "the hit effect where the finger came up";
    EXPECT_EQ(game->effectSkeleton->skin, "red");

    // Showing the panel again starts a new game.
    game->gameObject().SetActive(false);
    EXPECT_FALSE(DrawingGame::isPlaying);
    game->score = 90;
    game->gameObject().SetActive(true);
    EXPECT_EQ(game->score, 0);
    EXPECT_EQ(HeartsShown(), 5);
    EXPECT_FALSE(DrawingGame::isPlaying);
}
