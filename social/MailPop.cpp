/*
 * Builds and runs the mailbox pop-up. Opening it asks QuorServer for the mail and, on success,
 * binds one MailList row to each position of Data::pbData.newUserInfo.mailDataList. Rows and
 * reward cells are pooled: they are hidden and bound again rather than rebuilt, so mailLists[i]
 * stays paired with mail i. _OnClickGetAll lets the shown rows receive their mail, and Received
 * then saves before it redraws the list. Closing only takes the panel away; Update sees the
 * inactive panel and hides the pop-up itself.
 */
#include "social/MailPop.h"

#include "backend/BackendMailFunc.h"
#include "backend/MailDataQuorServer.h"
#include "backend/QuorServer.h"
#include "data/Data.h"
#include "data/TIME_MAXIMUM.h"
#include "engine/core/GameObject.h"
#include "growth/GrowthUi.h"
#include "social/MailDate.h"
#include "social/MailList.h"
#include "social/MailRewardList.h"
#include "ui/AlarmRed.h"
#include "ui/ItemInfoButton.h"
#include "ui/ItemSprites.h"
#include "ui/PopupRegistry.h"
#include "ui/Reward_instance_panel.h"
#include "ui/UIManager.h"
#include "ui/UiLayout.h"
#include "ui/Uianimation_contorller.h"

namespace {
// Nothing reads this constant: its initializer registers the template during static
// initialization, before any code can ask for the pop-up by name.
[[maybe_unused]] const bool registered = PopupRegistry::Register(MailPop::PopupName, MailPop::Template);

// Null when there is no UIManager or it has no controller. Callers then go without animation:
// OnEnable just leaves the panel active, and closing deactivates it directly.
Uianimation_contorller* Animations() {
    UIManager* root = UIManager::Instance();
    return root ? root->animation_contorller.Get() : nullptr;
}
}  // namespace

void MailPop::Template(GameObject& root) {
    using namespace GrowthUi;
    root.name = PopupName;
    MailPop& pop = root.AddComponent<MailPop>();
    pop.luckyboxSprite = ItemSprites::luckybox;
    pop.spuppyboxSprite = ItemSprites::spuppybox;
    pop.rouletteSprite = ItemSprites::rouletteticket;
    UiLayout::Stretch(pop.rectTransform());
    AddEmptyBack(pop);
    GameObject& frame = Picture("panel", root, "popup_box", "MailPop.panel").gameObject();
    pop.panel = &frame;
    Label("title", frame, "MailPop.title", "Mailbox");
    TapButton("closeButton", frame, "close_button", "MailPop.closeButton",
              On(pop, [](MailPop& live) { live.OnClickCloseButton(); }));
    pop.mailListParent = &ScrollGrid("mailList", frame, "MailPop.mailList");
    // Starts with the "off" picture, because no row is bound yet; ShowGetAllButton chooses the
    // picture after each binding. Only the picture changes there, so a tap still reaches
    // _OnClickGetAll, which ends early when no row received anything.
    Button& all = TapButton("getAllButton", frame, pop.getAllSprite[1], "MailPop.getAllButton",
                            On(pop, [](MailPop& live) { live._OnClickGetAll(); }));
    Label("text", all.gameObject(), "MailPop.getAllText", "Receive All");
    pop.getAllButton = &all;

    GameObject& read = Picture("readPanel", frame, "popup_box", "MailPop.readPanel").gameObject();
    pop.readPanel = &read;
    pop.readTitle = &Label("readTitle", read, "MailPop.readTitle");
    pop.readContent = &Label("readContent", read, "MailPop.readContent");
    pop.readExpire = &Label("readExpire", read, "MailPop.readExpire");
    pop.rewardListParent = &Node("rewardList", read, "MailPop.rewardList");
    Image& info = Picture("itemInfoButton", read, "item_info_button", "MailPop.readItemInfoButton");
    info.gameObject().AddComponent<Button>();
    pop.readItemInfoButton = &info.gameObject().AddComponent<ItemInfoButton>();
    // The handler holds an ObjectRef and checks it on each tap instead of keeping a bare pointer.
    // It closes the read view only; the mail list behind it stays open.
    TapButton("closeButton", read, "close_button", "MailPop.readCloseButton", [panel = ObjectRef<GameObject>(&read)] {
        if (GameObject* live = panel.Get()) live->SetActive(false);
    });
    read.SetActive(false);
}

void MailPop::OnEnable() {
    // Not at the registry's creation, which activates the pop-up once before it parks it hidden.
    if (state != PopupState::Show) return;
    // Lets OnDisable tell a real closing from the deactivation after the registry's creation, when
    // the flag is still false and the alarm check is skipped.
    shownOnce = true;
    // Must come before the rows are bound. A row knows its mail by position, so removing an entry
    // afterwards would shift the later mails under the wrong rows.
    BackendMailFunc::CheckExpiring();
    ShowMailList();
    if (GameObject* frame = panel.Get()) {
        // The last closing left the panel inactive. Without this, Update would find an inactive
        // panel in the Show state and hide the pop-up again.
        frame->SetActive(true);
        if (Uianimation_contorller* animations = Animations())
            animations->Play_Panel_animation(&RectTransform::Of(*frame), 1.0f);
    }
    if (GameObject* read = readPanel.Get()) read->SetActive(false);
}

void MailPop::OnDisable() {
    if (shownOnce) AlarmRed::Check();
}

void MailPop::Update() {
    GameObject* frame = panel.Get();
    // Checking each frame makes both ways of closing, the animated exit and the plain
    // SetActive(false), end in the same Hide. The state test keeps Hide from being called again
    // once the pop-up has left Show.
    if (state == PopupState::Show && frame && !frame->activeInHierarchy()) Hide();
}

void MailPop::OnClickCloseButton() {
    GameObject* frame = panel.Get();
    if (!frame) return;
    // The exit animation ends by deactivating the panel; the frame check then hides the pop-up.
    if (Uianimation_contorller* animations = Animations()) {
        animations->Play_Panel_Exit_animation(&RectTransform::Of(*frame), 1.0f);
    } else {
        frame->SetActive(false);
    }
}

void MailPop::ShowMailList() {
    // Every row is hidden first and BindList shows only those it needs. With five pooled rows and
    // three mails, rows 0 to 2 return and rows 3 and 4 stay hidden. If the request fails, the list
    // stays empty.
    for (const ObjectRef<MailList>& row : mailLists)
        if (MailList* live = row.Get()) live->gameObject().SetActive(false);
    // The reply may arrive after the mailbox is gone, so the callback holds a reference it can
    // test rather than this.
    const ObjectRef<MailPop> self(this);
    QuorServer::GetMail(
        [self](const std::string&) {
            if (MailPop* live = self.Get()) live->BindList();
        },
        [](const std::string&) {});
}

void MailPop::BindList() {
    ScrollRect* list = mailListParent.Get();
    RectTransform* content = list ? list->content.Get() : nullptr;
    if (!content) return;
    const std::size_t count = Data::pbData.newUserInfo.mailDataList.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Two cases need a new row: the pool is shorter than the mail list, or the row in this
        // slot no longer exists. The second must refill the same slot, since appending would break
        // the match between slot and mail position.
        if (i >= mailLists.size() || !mailLists[i]) {
            MailList& made = MailList::Build(content->gameObject(), *this);
            if (i < mailLists.size()) {
                mailLists[i] = &made;
            } else {
                mailLists.emplace_back(&made);
            }
        }
        MailList& row = *mailLists[i].Get();
        row.gameObject().SetActive(true);
        row.Setup(i);
    }
    ArrangeRows();
    ShowGetAllButton();
}

// Rows stand in their sibling order (not yet received first), hidden ones taking no place.
void MailPop::ArrangeRows() {
    ScrollRect* list = mailListParent.Get();
    RectTransform* content = list ? list->content.Get() : nullptr;
    if (content) UiLayout::StackShownRows(*content, "MailList.row", "MailList.rowStep");
}

void MailPop::ShowGetAllButton() {
    bool any = false;
    // Hidden rows are skipped because they may still carry the index of an earlier binding.
    for (const ObjectRef<MailList>& row : mailLists)
        if (MailList* live = row.Get(); live && live->gameObject().activeSelf() && live->IsRecievable()) any = true;
    if (Button* button = getAllButton.Get())
        if (Image* picture = button->gameObject().GetComponent<Image>()) picture->sprite = getAllSprite[any ? 0 : 1];
}

void MailPop::SetReadData(const MailData& mail) {
    readData = mail;
    if (readTitle) readTitle->SetText(mail.title.value_or(""));
    if (readContent) readContent->SetText(mail.content.value_or(""));
    // A mail without an expiry date, or with an empty one, shows a blank line, so Parse is not
    // given an empty string.
    const std::string expiry = mail.expirationDate.value_or("");
    if (readExpire)
        readExpire->SetText(expiry.empty() ? std::string()
                                           : TIME_MAXIMUM::CalculateTimeToMail(MailDate::Parse(expiry)));
    ShowReward(mail);
    if (GameObject* read = readPanel.Get()) read->SetActive(true);
    // The info button describes the first attachment only; the empty check guards the access to
    // items[0].
    if (ItemInfoButton* info = readItemInfoButton.Get(); info && !mail.items.empty())
        info->Setup(mail.items[0], mail.items[0].itemIndex);
}

void MailPop::ShowReward(const MailData& mail) {
    // Cells left from a longer mail must not show through: after a mail with three attachments,
    // one with a single attachment uses cell 0 and leaves cells 1 and 2 hidden.
    for (const ObjectRef<MailRewardList>& cell : rewardLists)
        if (MailRewardList* live = cell.Get()) live->gameObject().SetActive(false);
    GameObject* parent = rewardListParent.Get();
    if (!parent) return;
    for (std::size_t k = 0; k < mail.items.size(); ++k) {
        if (k >= rewardLists.size() || !rewardLists[k]) {
            MailRewardList& made = MailRewardList::Build(*parent, static_cast<int>(k));
            if (k < rewardLists.size()) {
                rewardLists[k] = &made;
            } else {
                rewardLists.emplace_back(&made);
            }
        }
        MailRewardList& cell = *rewardLists[k].Get();
        cell.gameObject().SetActive(true);
        cell.Setup(mail, static_cast<int>(k));
    }
}

void MailPop::_OnClickGetAll() {
    // The list is static and outlives each tap, so without clearing it the items of the previous
    // receive-all would be shown again.
    getAllList.clear();
    bool received = false;
    // GetAll stands left of the || on purpose. With received first, the expression would
    // short-circuit after the first success and the remaining rows would not receive their mail.
    for (const ObjectRef<MailList>& row : mailLists)
        if (MailList* live = row.Get(); live && live->gameObject().activeSelf()) received = live->GetAll() || received;
    if (!received) return;
    Received();
    // Saving and redrawing come before this test because a mail can be received without any
    // attachment being granted. Only the reward panel needs items to show.
    if (getAllList.empty()) return;
    if (Reward_instance_panel* rewards = Reward_instance_panel::Instance()) rewards->InitializePanel(getAllList);
}

void MailPop::Received() {
    // A received mail must not come back with a crash: written now, not with the next save.
    Data::SaveLocalAtOnce();
    ArrangeRows();
    ShowGetAllButton();
}

void MailPop::SendMail() {
    MailDataQuorServer mail;
    mail.title = "testmail";
    mail.content = "this is testmail content";
    mail.nickname = QuorServer::userNickname;
    mail.uuid = QuorServer::userUUID;
    mail.items = std::vector<MailItem>{{0, 100, 0}, {1, 100, 0}, {2, 100, 0}};
    // All three entries are the user's own id, so the test mail names no other user.
    mail.r_list = std::vector<std::string>(3, QuorServer::userUUID);
    QuorServer::SendMail(
        mail, [](const std::string&) {}, [](const std::string&) {});
}
