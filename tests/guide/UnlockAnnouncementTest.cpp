/*
 * Covers how newly opened content is announced: a banner, a HUD line that leads to a screen, a
 * popup, and covers that lie over locked content. Most tests raise the best stage in the save and
 * call CheckUnlock, which compares it with the static lastStageValue and picks the rows that
 * opened. The rows come from a small sheet read in SetUp. Others put rows into the queue or the
 * HUD directly, where only the display matters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/tables/SheetTable.h"
#include "engine/core/Time.h"
#include "guide/Blind.h"
#include "guide/UnlockLine.h"
#include "guide/UnlockNotice.h"
#include "guide/UnlockPop.h"
#include "tests/ui/GamePanelFixture.h"
#include "ui/PopupRegistry.h"
#include "ui/TextMeshPro_OutlineObject.h"

namespace {
using U = UnlockContentType;

// Stands in for the screens a HUD line leads to.
class RoutePopup final : public Popups {
public:
    static void Template(GameObject& root) { UiLayout::Stretch(root.AddComponent<RoutePopup>().rectTransform()); }
};
const char* const RouteScreens[] = {"friendPanelV2", "eventPop", "passPopup", "noticePop"};

// Rows at 1-2: two banner rows and two line rows; at 1-3 a dungeon banner; at 1-4 a line that leads nowhere.
const char* const Rows[][7] = {
    {"idx", "type", "desEn", "chapter", "stage", "showStyle", "notice"},
    {"1", "ranking", "Rankings", "1", "2", "popup", "True"},
    {"2", "chat", "Chat", "1", "2", "none", "False"},
    {"3", "friend", "Friends", "1", "2", "popup", "True"},
    {"4", "dungeon", "Dungeons", "1", "3", "popup", "False"},
    {"5", "hardtimebtn", "A package", "1", "4", "tutorial", "True"},
};

class UnlockAnnouncementTest : public GamePanelFixture {
protected:
    void SetUp() override {
        // Runs before the base SetUp, so the screens are known by the time the UI is built. Only
        // names registered here are noted, and TearDown removes just those.
        for (const char* name : RouteScreens)
            if (!PopupRegistry::Find(name) && PopupRegistry::Register(name, RoutePopup::Template))
                standIns.push_back(name);
        GamePanelFixture::SetUp();
        std::string text;
        for (const auto& row : Rows) {
            for (const char* cell : row) text += std::string(cell) + '\t';
            text += '\v';
        }
        UnlockData::Read(SheetTable::FromText(UnlockData::SheetName, text));
        banner = UnlockNotice::inst();
        ASSERT_NE(banner, nullptr);
        // Listeners get the rows that opened whether or not anything is shown for them, so
        // announced can be longer than what the screen shows.
        opened = UnlockPop::contentOpened.AddListener([this](const UnlockData& row) { announced.push_back(row.idx); });
    }
    void TearDown() override {
        // The listener captures this and has to go before the fixture does; the event is static
        // and would call into a dead object.
        UnlockPop::contentOpened.RemoveListener(opened);
        for (const char* name : standIns) PopupRegistry::Unregister(name);
        GamePanelFixture::TearDown();
    }

    void ReachBest(int chapter, int stage) {
        user().bestChapter = chapter;
        user().bestStage = stage;
        UnlockPop::CheckUnlock();
    }
    // Walks the children in order, so the result runs from the top line down. Hidden lines stay
    // children of the HUD's list and are left out.
    std::vector<UnlockLine*> ShownLines() const {
        std::vector<UnlockLine*> shown;
        GameObject& lines = hud->unlockLineAlign->gameObject();
        for (int i = 0; i < lines.childCount(); ++i) {
            GameObject* line = lines.GetChild(i);
            if (line->activeSelf()) shown.push_back(line->GetComponent<UnlockLine>());
        }
        return shown;
    }
    std::string BannerText() const { return banner->msg1->text->text + "|" + banner->msg2->text->text; }
    float Alpha() const { return banner->msg1->GetColor().a; }
    // Existing does not have to find the popup, and one that was never made counts as not shown.
    bool Shown(const char* name) const {
        Popups* popup = registry->Existing(name);
        return popup && popup->state == PopupState::Show;
    }

    UnlockNotice* banner = nullptr;
    std::vector<std::string> announced;
    std::vector<const char*> standIns;
    int opened = 0;
};
}  // namespace

TEST_F(UnlockAnnouncementTest, TheFirstBestStageOfARunIsOnlyRecordedAndEachLaterOneAnnouncesOnce) {
    ReachBest(1, 2);
    // Chapter and stage are kept as one number: 1-2 is 102 and 1-3 is 103, so a later stage
    // compares as greater.
    EXPECT_EQ(UnlockPop::lastStageValue, 102);
    EXPECT_FALSE(banner->IsShowing());
    EXPECT_TRUE(ShownLines().empty());
    EXPECT_EQ(announced, (std::vector<std::string>{"1", "2", "3"})) << "listeners still hear what opened";

    ReachBest(1, 3);
    EXPECT_TRUE(banner->IsShowing());
    EXPECT_EQ(BannerText(), "Dungeons|");
    EXPECT_TRUE(ShownLines().empty()) << "the dungeon row has no notice";
    EXPECT_EQ(announced, (std::vector<std::string>{"1", "2", "3", "4"}));

    UnlockPop::CheckUnlock();
    EXPECT_EQ(announced.size(), 4u) << "the same best stage announces nothing again";
    EXPECT_EQ(UnlockPop::lastStageValue, 103);
}

TEST_F(UnlockAnnouncementTest, ACheckShowsTheFirstBannerRowAndTheFirstLineRowOnly) {
    // Makes 1-1 the last stage seen. Without it this would be the first check of the run, which
    // shows no banner and no line.
    UnlockPop::lastStageValue = 101;
    ReachBest(1, 2);
    EXPECT_EQ(BannerText(), "Rankings|");
    // Friends opens at 1-2 with the popup style too, but it is dropped, not kept for a later
    // banner.
    EXPECT_TRUE(UnlockPop::unlockQueue.empty());
    const std::vector<UnlockLine*> lines = ShownLines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]->thisdata.type, U::Ranking);
    EXPECT_EQ(lines[0]->unlocknoticeTxt->text->text, "Rankings");
}

TEST_F(UnlockAnnouncementTest, DungeonsDimTheScreenAndLoopTheirTextOtherContentsDoNot) {
    const struct {
        U type;
        float scale;
        bool dimmed;
        const char* opening;
        const char* afterOpening;
    } cases[] = {
        {U::Dungeon_Gold, 0.9f, true, "unlock", "text"},
        {U::Shop_Bone, 1.08f, false, "idle", ""},
    };
    // Empties the table, so that the only row that can show is the one each case puts into the
    // queue.
    UnlockData::ResetForTests();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.opening);
        UnlockData row;
        row.type = c.type;
        row.desEn = "Open";
        row.showStyle = UnlockShowStyle::Popup;
        UnlockPop::unlockQueue.push_back(row);
        user().bestStage += 1;
        // Puts the last seen value one below the new best stage, so the check sees an advance and
        // not the first stage of a run.
        UnlockPop::lastStageValue = UnlockPop::BestStageValue() - 1;
        UnlockPop::CheckUnlock();

        SkeletonAnimator& view = *banner->skeleton;
        EXPECT_FLOAT_EQ(RectTransform::Of(view.gameObject()).localScale.x, c.scale);
        // The text undoes the scale of the figure it sits on: 0.9 times 1/0.9 is 1, so it keeps
        // its size for every content.
        EXPECT_FLOAT_EQ(banner->msg1->rectTransform().localScale.x, 1.0f / c.scale);
        EXPECT_EQ(banner->blind->gameObject().activeSelf(), c.dimmed);
        EXPECT_EQ(view.CurrentAnimationName(), c.opening);
        EXPECT_FLOAT_EQ(Alpha(), 0.0f);
        // The steps add up from the banner's start: at 1.3 seconds the opening is over, at 2.3 the
        // text is fully visible, and at 4.4 the banner is gone.
        Seconds(1.3);
        EXPECT_EQ(view.CurrentAnimationName(), c.afterOpening);
        Seconds(1.0);
        EXPECT_GE(Alpha(), 1.0f) << "the text fades in within a second";
        EXPECT_TRUE(banner->IsShowing());
        Seconds(2.1);
        EXPECT_FALSE(banner->IsShowing());
        EXPECT_FALSE(banner->blind->gameObject().activeSelf());
    }

    UnlockData later;
    later.type = U::Shop_Bone;
    later.desEn = "Later";
    UnlockPop::unlockQueue.push_back(later);
    // No check is made here: the banner takes the waiting row on its own frame. This way in dims
    // the screen even for Shop_Bone, which was not dimmed when it came through CheckUnlock.
    Frames(1);
    EXPECT_EQ(BannerText(), "Later|");
    EXPECT_TRUE(banner->blind->gameObject().activeSelf()) << "a row left in the queue shows in the dungeon style";
    EXPECT_TRUE(UnlockPop::unlockQueue.empty());
}

TEST_F(UnlockAnnouncementTest, TheFadeKeepsItsPaceWhileTheGameIsPaused) {
    banner->testmsg = "First\vSecond\vThird";
    banner->Test2();
    EXPECT_EQ(BannerText(), "First|Second") << "the vertical tab starts the second line; more parts are dropped";
    Seconds(1.3);
    ASSERT_EQ(banner->skeleton->CurrentAnimationName(), "") << "the opening animation is over";
    // What the game manager does while the game is paused.
    Time::SetTimeScale(GameManager::PAUSED_TIME_SCALE);
    // The opening is over by now, so the time under the pause measures the text's fade.
    Pause(true);
    Seconds(1.1);
    EXPECT_GE(Alpha(), 1.0f);
    // The two bounds fix the pace at about 1 a second: a fade slowed by the paused time scale
    // fails the lower one, a fade sped up too far fails the upper one.
    EXPECT_LT(Alpha(), 1.1f);
    Pause(false);
}

TEST_F(UnlockAnnouncementTest, TouchingALineClosesThePopupsAndOpensItsContent) {
    const struct {
        U type;
        const char* screen;
        // The event hub opens with its first event screen.
        std::size_t shown;
    } cases[] = {
        {U::Friend, "friendPanelV2", 1}, {U::eventIcon, "eventPop", 2}, {U::Pass, "passPopup", 1},
        {U::PVP, "pvpPop", 1},           {U::HardTimeBtn, nullptr, 0},
    };
    // The other contents are used as they are; PVP is unlocked by hand before its line is touched.
    UnlockPop::UnlockForTests(U::PVP);
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        UnlockData row;
        row.type = c.type;
        hud->ShowUnlockNotice(row);
        // An open popup gives the touch something to close; without it the check that noticePop is
        // gone would prove nothing.
        registry->GetPopup("noticePop")->Show(50);
        ASSERT_EQ(ShownLines().size(), 1u);
        ASSERT_TRUE(UiInput::TapButton("unlockLineAlign/unlockLine"));
        EXPECT_TRUE(ShownLines().empty());
        EXPECT_FALSE(Shown("noticePop"));
        if (c.screen) {
            EXPECT_TRUE(Shown(c.screen));
        }
        // The count catches a popup that should not be there. HardTimeBtn leads nowhere and
        // expects 0: the touch still closes the open popup and removes the line.
        EXPECT_EQ(Popups::activeList.size(), c.shown);
        Popups::CloseAll();
    }
}

TEST_F(UnlockAnnouncementTest, ALineGoesWhenItsContentsScreenOpens) {
    UnlockData bone;
    bone.type = U::Shop_Bone;
    UnlockData shop;
    shop.type = U::Shop;
    hud->ShowUnlockNotice(bone);
    hud->ShowUnlockNotice(shop);
    Frames(1);
    ASSERT_EQ(ShownLines().size(), 2u);
    // Kept before the first line goes, to compare with afterwards: y falls from line to line, so
    // moving up means a greater y.
    const float second = ShownLines()[1]->rectTransform().anchoredPosition.y;
    EXPECT_LT(second, ShownLines()[0]->rectTransform().anchoredPosition.y) << "the lines stack downwards";
    // The event names a content, not a line, so only the Shop_Bone line may react. The list is
    // read without a frame between, so the line has to be gone and the rest moved up within the
    // call.
    UnlockLine::CloseLine.Invoke(U::Shop_Bone);
    const std::vector<UnlockLine*> lines = ShownLines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]->thisdata.type, U::Shop);
    EXPECT_GT(lines[0]->rectTransform().anchoredPosition.y, second) << "the line left moves up";
}

TEST_F(UnlockAnnouncementTest, ACoverHidesALockedContentUntilItOpens) {
    Blind& cover = Blind::Create(hud->gameObject(), U::Dungeon);
    Blind& open = Blind::Create(hud->gameObject(), U::Ranking);
    // Only the save changes, with no check after it. The cover made earlier stays on, while one
    // created now reads the new stage and starts hidden.
    user().bestStage = 2;
    Blind& openAtStart = Blind::Create(hud->gameObject(), U::Ranking);
    EXPECT_TRUE(cover.gameObject().activeSelf());
    EXPECT_TRUE(open.gameObject().activeSelf()) << "1-1 is below the ranking's 1-2";
    EXPECT_FALSE(openAtStart.gameObject().activeSelf());
    EXPECT_EQ(cover.unlockText->text->text, "Open after STAGE 1 - 3");

    cover.OnClick();
    Frames(1);
    EXPECT_EQ(Notice(), "This content opens after STAGE 1 - 3");

    // This is the first check of the run, which shows no banner; a cover has to go all the same.
    // The dungeon's cover waits for 1-3 and stays.
    ReachBest(1, 2);
    EXPECT_FALSE(open.gameObject().activeSelf()) << "a content opening takes its cover away";
    EXPECT_TRUE(cover.gameObject().activeSelf());
}

TEST_F(UnlockAnnouncementTest, ThePopupShowsItsRowAndItsButtonLeadsToThePass) {
    UnlockPop* pop = registry->Get<UnlockPop>("unlockPop");
    ASSERT_NE(pop, nullptr);
    UnlockData row;
    row.type = U::Pass;
    row.desEn = "The pass is now open!";
    // Setup fills in the text and also shows the popup; there is no separate Show call.
    pop->Setup(row);
    EXPECT_TRUE(Shown("unlockPop"));
    EXPECT_EQ(showOrder(), 50);
    EXPECT_EQ(pop->unlockText->text->text, "The pass is now open!");

    // The button closes its own popup as it opens the pass, so the two do not lie on top of each
    // other.
    ASSERT_TRUE(UiInput::TapButton("unlockPop/panel/goButton"));
    EXPECT_FALSE(Shown("unlockPop"));
    EXPECT_TRUE(Shown("passPopup"));
}
