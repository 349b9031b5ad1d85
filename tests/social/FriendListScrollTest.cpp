#include <functional>
#include <string>
#include <vector>

#include "engine/render/DrawListBuilder.h"
#include "engine/render/RenderTable.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiDrag.h"
#include "engine/ui/UiInput.h"
#include "social/FriendBanList.h"
#include "social/FriendPanelV2.h"
#include "social/FriendRecieveList.h"
#include "social/FriendRecommendList.h"
#include "social/FriendSendList.h"
#include "tests/social/FriendFixture.h"

namespace {
// The friend pop-up shown; its lists hold more rows than their view shows at once (the view takes five).
class FriendListScrollTest : public FriendFixture {
protected:
    void TearDown() override {
        UiDrag::Reset();
        FriendFixture::TearDown();
        FriendRecieveList::ResetForTests();
        FriendSendList::ResetForTests();
        FriendBanList::ResetForTests();
        FriendRecommendList::ResetForTests();
    }

    static GameObject& ButtonOf(const FriendRow& row, const std::string& name) {
        for (GameObject* child : row.gameObject().children())
            if (child->name == name && child->GetComponent<Button>()) return *child;
        ADD_FAILURE() << "no " << name;
        return row.gameObject();
    }
    static Vector2 Centre(const GameObject& object) {
        return object.GetComponent<RectTransform>()->WorldRect().center();
    }
    static bool TakesTap(const GameObject& button) { return UiInput::TapTarget(Centre(button)) == &button; }
    static ScrollRect& ViewOf(const FriendRow& row) {
        return *row.gameObject().parent()->parent()->GetComponent<ScrollRect>();
    }
    // Drags the list by dy screen points from the middle of its view, as a finger would.
    static bool Drag(const FriendRow& row, float dy) {
        return UiDrag::Swipe(DrawListBuilder::PathOf(ViewOf(row).gameObject()), {0.0f, dy}, 4);
    }

    // How much of object the frame draws, as a share of its rect: 0 when its list's mask hides it all.
    static float DrawnShare(const GameObject& object) {
        const RenderTable table = RenderTable::LoadBuiltIn().value_or(RenderTable{});
        const DrawList list = DrawListBuilder::Build(table, {});
        for (const DrawCommand& command : list.commands) {
            if (command.source != &object) continue;
            const PixelRect shown = command.clip ? command.rect.Intersect(*command.clip) : command.rect;
            return shown.width * shown.height / (command.rect.width * command.rect.height);
        }
        ADD_FAILURE() << DrawListBuilder::PathOf(object) << " is not drawn";
        return -1.0f;
    }

    // Fills Row's list with the records, as a load's reply does; returns the rows shown.
    template <class Row>
    static std::vector<FriendRow*> FillList(const std::vector<PublicUserInfoData>& records) {
        Row::Rows::Fill(records, SIZE_MAX);
        const std::vector<Row*> shown = Row::Rows::Listed();
        return {shown.begin(), shown.end()};
    }
    static std::vector<PublicUserInfoData> Players(int count) {
        std::vector<PublicUserInfoData> records;
        for (int i = 0; i < count; ++i) {
            PublicUserInfoData data;
            data.ownerUUID = "player-" + std::to_string(i);
            data.nickname = "Pal" + std::to_string(i);
            records.push_back(data);
        }
        return records;
    }
};

// Each list of the pop-up: its last row lies past the view, neither drawn nor tapped there, until a drag up brings
// it in and takes the first row out instead.
TEST_F(FriendListScrollTest, EachListScrollsItsLastRowIntoViewAndOnlyRowsInViewTakeTaps) {
    FriendPanelV2& pop = OpenFriendPanel();
    struct Case {
        const char* list;
        std::function<void()> open;
        std::function<std::vector<FriendRow*>(const std::vector<PublicUserInfoData>&)> fill;
        const char* button;
    };
    const Case cases[] = {
        {"friends", [&] { pop._OnClickBottomButton(0); }, FillList<FriendListV2>, "heartButton"},
        {"received",
         [&] {
             pop._OnClickBottomButton(2);
             pop._OnClickRequestPanel(0);
         },
         FillList<FriendRecieveList>, "okButton"},
        {"sent", [&] { pop._OnClickRequestPanel(1); }, FillList<FriendSendList>, "noButton"},
        {"blocked", [&] { pop._OnClickRequestPanel(2); }, FillList<FriendBanList>, "deleteButton"},
        {"recommended", [&] { pop._OnClickBottomButton(3); }, FillList<FriendRecommendList>, "addButton"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list);
        c.open();
        Settle();
        const std::vector<FriendRow*> rows = c.fill(Players(8));
        ASSERT_EQ(rows.size(), 8u);
        Engine::Step(FrameSeconds);
        GameObject& first = ButtonOf(*rows.front(), c.button);
        GameObject& last = ButtonOf(*rows.back(), c.button);
        EXPECT_TRUE(TakesTap(first));
        EXPECT_FALSE(TakesTap(last));
        EXPECT_FLOAT_EQ(DrawnShare(last), 0.0f);

        ASSERT_TRUE(Drag(*rows.front(), 5000.0f));
        EXPECT_FLOAT_EQ(ViewOf(*rows.front()).verticalNormalizedPosition(), 0.0f) << "the drag stops at the end";
        EXPECT_TRUE(TakesTap(last));
        EXPECT_FLOAT_EQ(DrawnShare(last), 1.0f);
        EXPECT_FALSE(TakesTap(first));
        EXPECT_FLOAT_EQ(DrawnShare(first), 0.0f);

        ASSERT_TRUE(Drag(*rows.back(), -5000.0f));
        EXPECT_TRUE(TakesTap(first));
    }
}

// Six players asking: the last request, out of view, takes no tap; dragged in, it is accepted by a tap, and the
// rows left close up without leaving the list scrolled past its end.
TEST_F(FriendListScrollTest, TheLastOfALongRequestListIsAcceptedOnceDraggedIntoView) {
    Player("Me");
    for (int i = 0; i < 6; ++i) {
        const std::string name = "Pal" + std::to_string(i);
        Player(name);
        QuorServerFriend::RequestFriend(uuids["Me"]);
        Settle();
    }
    Act("Me");
    OpenFriendPanel();
    ASSERT_TRUE(UiInput::TapButton("friendPanelV2/panel/bottomBtn2"));
    Settle();
    Engine::Step(FrameSeconds);
    std::vector<FriendRecieveList*> rows = FriendRecieveList::Rows::Listed();
    ASSERT_EQ(rows.size(), 6u);
    FriendRecieveList& last = *rows.back();
    const std::string lastId = last.ownerUUID();

    // Out of view the tap goes to what the panel shows there, never to the row.
    const GameObject* hit = UiInput::TapTarget(Centre(ButtonOf(last, "okButton")));
    ASSERT_NE(hit, nullptr);
    for (const GameObject* at = hit; at; at = at->parent())
        EXPECT_NE(at, &ViewOf(last).gameObject()) << DrawListBuilder::PathOf(*hit);

    ASSERT_TRUE(Drag(last, 2000.0f));
    ASSERT_TRUE(TakesTap(ButtonOf(last, "okButton")));
    UiInput::Tap(Centre(ButtonOf(last, "okButton")));
    Settle();
    Engine::Step(FrameSeconds);
    rows = FriendRecieveList::Rows::Listed();
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(FriendRecieveList::Rows::Showing(lastId), nullptr);
    EXPECT_TRUE(Manager().IsMyFriend(lastId));
    // The list is one row shorter and still ends at the view's bottom: its new last row is in reach.
    EXPECT_FLOAT_EQ(ViewOf(*rows.back()).verticalNormalizedPosition(), 0.0f);
    EXPECT_TRUE(TakesTap(ButtonOf(*rows.back(), "okButton")));
    EXPECT_TRUE(TakesTap(ButtonOf(*rows[1], "okButton")));
}

// Two requests fit the view: a drag moves neither row, and both take their taps where they stand.
TEST_F(FriendListScrollTest, AShortListDoesNotMove) {
    Player("Me");
    for (const char* name : {"Rex", "Bo"}) {
        Player(name);
        QuorServerFriend::RequestFriend(uuids["Me"]);
        Settle();
    }
    Act("Me");
    FriendPanelV2& pop = OpenFriendPanel();
    pop._OnClickBottomButton(2);
    Settle();
    Engine::Step(FrameSeconds);
    const std::vector<FriendRecieveList*> rows = FriendRecieveList::Rows::Listed();
    ASSERT_EQ(rows.size(), 2u);
    std::vector<Rect> before;
    for (const FriendRecieveList* row : rows) before.push_back(row->rectTransform().WorldRect());

    for (const float dy : {600.0f, -600.0f}) {
        ASSERT_TRUE(Drag(*rows.front(), dy));
        for (std::size_t i = 0; i < rows.size(); ++i) {
            EXPECT_EQ(rows[i]->rectTransform().WorldRect(), before[i]) << dy << " row " << i;
            EXPECT_TRUE(TakesTap(ButtonOf(*rows[i], "okButton"))) << dy << " row " << i;
        }
    }
}
}  // namespace
