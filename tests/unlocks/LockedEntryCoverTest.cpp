/*
 * Builds the game scene at a given best stage and checks the covers that lie on locked menu and
 * shop entries. Covers are found by the path of their entry, then compared for type, visibility,
 * label and the notice a tap brings up. After that the best stage is raised one content at a time,
 * and all covers are checked again after each raise.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectPath.h"
#include "guide/Blind.h"
#include "tests/support/GameSceneFixture.h"
#include "ui/MainCanvasRef.h"
#include "ui/TextMeshPro_OutlineObject.h"

namespace {
using U = UnlockContentType;

class LockedEntryCoverTest : public GameSceneFixture {
protected:
    // The cover on the entry at path, or nullptr.
    static Blind* Cover(const std::string& entry) {
        const std::string path = entry + "/blind";
        const std::vector<ObjectPath::Part> parts = ObjectPath::Split(path);
        // Inactive covers are searched too: the cover of an open entry still exists but is
        // switched off, and the test has to find it to see that.
        for (Blind* cover : Object::FindObjectsOfType<Blind>(true))
            if (ObjectPath::EndsWith(cover->gameObject(), parts, false)) return cover;
        return nullptr;
    }
    static std::string Notice() {
        UIManager* root = UIManager::Instance();
        return root->simpleNoticeImage->activeSelf() ? root->simpleNoticeText->text : std::string();
    }
};
}  // namespace

// At 2-7 the collections (2-6) are open; the friends (2-8), the monthly attendance (2-9), the bone shop (3-7) and
// the rankings (4-4) are not.
TEST_F(LockedEntryCoverTest, LockedEntriesWearTheirCoverUntilTheirStage) {
    Build(2, 7);
    // The menu pop-up and the shop panel are opened first, as their entries carry the covers and
    // must be on screen to be tapped.
    PopupRef::inst()->GetPopup("hambergerMenu")->Show(50);
    MainCanvasRef::instance()->SetPanelVisible("new_shop_Panel", 1);
    StepSeconds(0.5);
    // In the order they open.
    const struct {
        const char* entry;
        U type;
        const char* opensAt;
        int chapter;
        int stage;
    } cases[] = {
        {"menuPanel/collectionButton", U::Collection, nullptr, 2, 6},
        {"menuPanel/friendButton", U::Friend, "2 - 8", 2, 8},
        {"menuPanel/monthAttendButton", U::MonthAttend, "2 - 9", 2, 9},
        {"new_shop_Panel/menuButton2", U::Shop_Bone, "3 - 7", 3, 7},
        {"menuPanel/rankingButton", U::Ranking, "4 - 4", 4, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        Blind* cover = Cover(c.entry);
        ASSERT_NE(cover, nullptr);
        EXPECT_EQ(cover->type, c.type);
        EXPECT_EQ(cover->gameObject().activeSelf(), c.opensAt != nullptr);
        if (!c.opensAt) continue;
        EXPECT_EQ(cover->unlockText->text->text, std::string("Open after STAGE ") + c.opensAt);
        ASSERT_TRUE(UiInput::TapButton(std::string(c.entry) + "/blind"));
        StepSeconds(0.1);
        EXPECT_EQ(Notice(), std::string("This content opens after STAGE ") + c.opensAt);
    }

    // Each cover goes at the new best stage that opens its content, the later ones stay.
    NewUserInfo& user = Data::pbData.newUserInfo;
    UnlockPop::Init();
    for (const auto& opened : cases) {
        if (!opened.opensAt) continue;
        user.bestChapter = opened.chapter;
        user.bestStage = opened.stage;
        UnlockPop::CheckUnlock();
        for (const auto& c : cases) {
            // Chapter and stage become one number to compare: 3-7 is 307, so at that stage 209 and
            // 307 are open while 404 stays covered.
            const bool open = c.chapter * 100 + c.stage <= opened.chapter * 100 + opened.stage;
            EXPECT_EQ(Cover(c.entry)->gameObject().activeSelf(), !open) << c.entry << " at " << opened.opensAt;
        }
    }
}
