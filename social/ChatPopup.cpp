/*
 * Builds and drives the chat pop-up: a public panel with a message list and an ignore list, and a
 * friend panel for private lines. ShowPublicChat gives a message a row from chatQueue, or a new
 * one, and tracks it in objList, while OffChatObject returns rows to the queue under an inactive
 * parent. Both ShowChat overloads pool the listed rows before they replay stored messages. Update
 * follows the screen height and the unlock stage, and the inputUsable flag it sets gates both send
 * methods.
 */
#include <algorithm>

#include "backend/QuorServerFriend.h"
#include "backend/PublicUserInfoData.h"
#include "backend/ServerManager.h"
#include "data/Data.h"
#include "data/LanguageManager.h"
#include "data/StartMissionProgress.h"
#include "data/TIME_MAXIMUM.h"
#include "engine/core/Debug.h"
#include "engine/text/Formatter.h"
#include "engine/time/DateTime.h"
#include "growth/GrowthUi.h"
#include "guide/UnlockLine.h"
#include "guide/UnlockPop.h"
#include "social/Chat.h"
#include "social/ChatBanList.h"
#include "social/ChatLine.h"
#include "social/ChatObj.h"
#include "ui/PopupRef.h"
#include "ui/PopupRegistry.h"
#include "ui/UiLayout.h"

namespace {
// The constant exists for its initialiser, which registers the template during static
// initialisation, before inst looks the name up.
[[maybe_unused]] const bool registered = PopupRegistry::Register(Chat::Name, Chat::Template);

constexpr int PublicView = 0;
constexpr int IgnoreView = 1;

// A typed text: the input's text over a placeholder shown while it is empty.
RichText& Input(const std::string& name, GameObject& panel, std::string_view layoutKey) {
    Image& box = GrowthUi::Picture(name + "Box", panel, "input_box", layoutKey);
    // The text is returned rather than the box. A caller that needs the box, as the placeholder in
    // Template does, goes through the text's parent.
    return UiLayout::AddPlaced<RichText>(box.gameObject(), name, "Chat.inputText");
}

// Rows of a list content in sibling order, one under the other; the content grows to hold them.
void StackRows(GameObject* content, std::string_view gridKey) {
    if (!content) return;
    // Hidden rows take no slot, so both the positions and the content height follow the number of
    // active rows.
    int shown = 0;
    for (GameObject* row : content->children()) {
        if (!row->activeSelf()) continue;
        GrowthUi::PlaceInGrid(RectTransform::Of(*row), shown++, gridKey);
    }
    RectTransform::Of(*content).sizeDelta.y = GrowthUi::GridHeight(shown, gridKey);
}

void CountChatMission() {
    // Without an installed mission tracker the chat still opens and nothing is counted.
    if (StartMissionProgress* missions = StartMissionProgress::Installed())
        missions->AddMissionProgress(Chat::ChatMission, 1);
}
}  // namespace

void Chat::Template(GameObject& root) {
    using namespace GrowthUi;
    Chat& pop = root.AddComponent<Chat>();
    UiLayout::Stretch(pop.rectTransform());
    AddEmptyBack(pop);
    Image& panel = Picture("panel", root, "popup_box", "Chat.panel");
    RectTransform& panelRect = panel.rectTransform();
    // Pivot at the middle of the bottom edge: when Update changes the panel's height, the bottom
    // edge stays in place and the top one moves.
    panelRect.pivot = {0.5f, 0.0f};
    pop.panelRect = &panelRect;
    GameObject& frame = panel.gameObject();
    pop.chatTitle = &Label("chatTitle", frame, "Chat.title", "Chatting");
    TapButton("closeButton", frame, "close_button", "Chat.close", On(pop, [](Chat& live) { live._OnClickExit(); }));

    GameObject& publicPanel = Node("publicChatPanel", frame, "Chat.publicPanel");
    pop.publicChatPanel = &publicPanel;
    for (int view = 0; view < 2; ++view) {
        const std::string index = std::to_string(view);
        // Sprite 0 marks the chosen view and 1 the other, so the message list starts as chosen.
        // _OnClickPublicView uses the same two indexes.
        Button& button = TapButton("publicViewBtn" + index, publicPanel, pop.publicViewSprites[view == 0 ? 0 : 1],
                                   "Chat.publicView" + index,
                                   On(pop, [view](Chat& live) { live._OnClickPublicView(view); }));
        pop.publicViewBtns.push_back(button.gameObject().GetComponent<Image>());
        TextMeshPro_OutlineObject& caption = Label("caption", button.gameObject(), "Chat.viewCaption");
        (view == PublicView ? pop.chatText : pop.ignoreChatListText) = &caption;
    }
    ScrollRect& list = ScrollGrid("publicList", publicPanel, "Chat.list");
    // The order of publicViews has to match the buttons made above: _OnClickPublicView compares a
    // view's position with the number its button passes, 0 for messages and 1 for the ignore list.
    pop.publicViews.push_back(&list.gameObject());
    pop.chatPrent = &list.content->gameObject();
    pop.publicParent = &list.content->gameObject();
    pop.chatPrefab = ChatObj::Template;
    ScrollRect& bans = ScrollGrid("banList", publicPanel, "Chat.list");
    pop.publicViews.push_back(&bans.gameObject());
    pop.banListParent = &bans.content->gameObject();
    pop.banListPrefab = ChatBanList::Template;
    bans.gameObject().SetActive(false);
    RichText& publicInput = Input("publicchatInputField", publicPanel, "Chat.input");
    pop.publicchatInputField = &publicInput;
    pop.inputFieldEditor = &publicInput;
    // The placeholder is put in the input's box under the same layout key as the typed text, so
    // the two share one spot. Update shows it while nothing is typed.
    pop.chatTempText = &UiLayout::AddPlaced<RichText>(*publicInput.gameObject().parent(), "chatTempText", "Chat.inputText");
    Button& send = CaptionButton("sendBtn", publicPanel, "button_yellow", "Chat.send", "Send");
    send.onClick.AddListener(On(pop, [](Chat& live) { live.PublicSendChat(); }));
    pop.sendBtn = &send;

    GameObject& friendPanel = Node("friendChatPanel", frame, "Chat.friendPanel");
    pop.friendChatPanel = &friendPanel;
    pop.friendChatTextTitle = &Label("friendChatTextTitle", friendPanel, "Chat.friendTitle", "Friend Chatting");
    TapButton("friendExitButton", friendPanel, "button_gray", "Chat.friendExit",
              On(pop, [](Chat& live) { live._OnClickFriendExit(); }));
    pop.friendchatInputField = &Input("friendchatInputField", friendPanel, "Chat.input");
    Button& friendSend = CaptionButton("friendSendBtn", friendPanel, "button_yellow", "Chat.send", "Send");
    friendSend.onClick.AddListener(On(pop, [](Chat& live) { live.SendChat(); }));
    pop.friendSendBtn = &friendSend;
    friendPanel.SetActive(false);

    // Pooled rows wait under this inactive node, outside the list content, so StackRows does not
    // come across them.
    GameObject& parked = GameObject::Create("offParent", &root);
    parked.SetActive(false);
    pop.offParent = &parked;
    root.SetActive(false);
}

Chat* Chat::inst() {
    PopupRef* registry = PopupRef::inst();
    // Asking the registry for the name first gives null when the pop-up was not registered, before
    // any Get is tried.
    if (!registry || !PopupRegistry::Find(Name)) return nullptr;
    return registry->Get<Chat>(Name);
}

void Chat::Show(int sortOrder) {
    Popups::Show(sortOrder);
    // Titles are set at each showing, so a language chosen while the pop-up was closed is picked
    // up here.
    if (TextMeshPro_OutlineObject* text = chatText.Get()) text->SetTextTR("Chatting");
    if (TextMeshPro_OutlineObject* text = ignoreChatListText.Get()) text->SetTextTR("Ignore List");
    if (TextMeshPro_OutlineObject* text = friendChatTextTitle.Get()) text->SetTextTR("Friend Chatting");
}

void Chat::Update() {
    const float height = rectTransform().rect().height;
    // The panel takes half of the pop-up's height, so 1920 gives 960. Comparing with the last
    // height keeps the layout untouched on frames without a change.
    if (height != screensize) {
        screensize = height;
        if (RectTransform* panel = panelRect.Get()) panel->sizeDelta.y = screensize / 2;
    }
    const int stage = UnlockPop::BestStageValue();
    // The best stage serves as the trigger: the unlock check, the buttons and the placeholder text
    // are worked out again when it differs from the last one seen, not on each frame. Locked chat
    // names the stage that opens it in the placeholder.
    if (stage != laststage) {
        laststage = stage;
        inputUsable = UnlockPop::IsUnlock(UnlockContentType::Chat);
        if (Button* send = sendBtn.Get()) send->interactable = inputUsable;
        if (Button* send = friendSendBtn.Get()) send->interactable = inputUsable;
        if (RichText* placeholder = chatTempText.Get())
            placeholder->text = inputUsable ? LanguageManager::TranslateSingleWord(SendMessage)
                                            : Formatter::Format(LanguageManager::TranslateSingleWord(OpensAfter),
                                                                {UnlockPop::GetOpenStageString(UnlockContentType::Chat)});
    }
    if (RichText* placeholder = chatTempText.Get()) {
        const RichText* typed = inputFieldEditor.Get();
        // A missing input counts as empty, so the placeholder stays visible.
        placeholder->gameObject().SetActive(!typed || typed->text.empty());
    }
}

void Chat::SetActiveChat(ChatChannelType type) {
    // The channel is stored for any type, but a type other than Private and Public leaves panels
    // and title as they are.
    channelType = type;
    if (type == ChatChannelType::Private) {
        if (GameObject* panel = friendChatPanel.Get()) panel->SetActive(true);
        if (GameObject* panel = publicChatPanel.Get()) panel->SetActive(false);
        if (TextMeshPro_OutlineObject* title = chatTitle.Get()) title->SetTextTR("Friend Chat");
    } else if (type == ChatChannelType::Public) {
        if (GameObject* panel = publicChatPanel.Get()) panel->SetActive(true);
        if (GameObject* panel = friendChatPanel.Get()) panel->SetActive(false);
        if (TextMeshPro_OutlineObject* title = chatTitle.Get()) title->SetTextTR("Chatting");
    }
}

void Chat::_OnClickExit() {
    if (GameObject* panel = publicChatPanel.Get()) panel->SetActive(false);
    if (GameObject* panel = friendChatPanel.Get()) panel->SetActive(false);
    Hide();
}

void Chat::_OnClickFriendExit() {
    // Set back before leaving, so the friend channel does not remain selected after the pop-up is
    // hidden.
    channelType = ChatChannelType::Public;
    _OnClickExit();
}

bool Chat::IsBlocked(const ChatRecieveProtocol& message) {
    // Own lines pass before the ban list is searched, so they show even if the player's own UUID
    // were on it.
    if (message.isMine) return false;
    const std::vector<std::string>& banned = Data::pbData.newUserInfo.friendBanList;
    return std::find(banned.begin(), banned.end(), message.fromUUID) != banned.end();
}

ChatObj& Chat::GetChatObject() {
    ChatObj* row = nullptr;
    // Queue entries can outlive their rows. Dead ones are dropped until a live row turns up, and
    // an emptied queue leads to a new row below.
    while (!row && !chatQueue.empty()) {
        row = chatQueue.front().Get();
        chatQueue.pop_front();
    }
    // A pooled row was made inactive and moved under offParent, so both steps are undone before it
    // is handed out.
    if (row) {
        row->gameObject().SetActive(true);
        row->gameObject().SetParent(chatPrent.Get(), false);
        return *row;
    }
    GameObject& made = GameObject::Instantiate(chatPrefab, chatPrent.Get());
    return *made.GetComponent<ChatObj>();
}

void Chat::OffChatObject(ChatObj& row) {
    // Opening the public list again pools every listed row; one that then leaves the list is pooled already, and
    // a row pooled twice would be handed out twice.
    if (std::find(chatQueue.begin(), chatQueue.end(), ObjectRef<ChatObj>(&row)) == chatQueue.end())
        chatQueue.emplace_back(&row);
    row.gameObject().SetActive(false);
    row.gameObject().SetParent(offParent.Get(), false);
}

void Chat::ShowPublicChat(const ChatRecieveProtocol& message) {
    // Checked before a row is taken, so a blocked message uses up neither a pooled row nor a place
    // in the list.
    if (IsBlocked(message)) return;
    ChatObj& row = GetChatObject();
    row.gameObject().SetParent(publicParent.Get(), false);
    // ShowChat pools rows without taking them out of objList, so a reused row may be listed
    // already. Adding it again would list one row twice and spoil the count against MaxLines.
    if (std::find(objList.begin(), objList.end(), ObjectRef<ChatObj>(&row)) == objList.end()) objList.emplace_back(&row);
    // A call adds at most one entry, so dropping one from the front is enough to hold the limit. A
    // dead entry is erased as well, just without being pooled.
    if (objList.size() > MaxLines) {
        if (ChatObj* oldest = objList.front().Get()) OffChatObject(*oldest);
        objList.erase(objList.begin());
    }
    row.SetChat(message);
    // Stacked last, once the new row is in the content and a dropped one has left it.
    StackRows(publicParent.Get(), "ChatObj.grid");
}

void Chat::ShowChat() {
    // OffChatObject changes chatQueue and leaves objList alone, so the loop's iterators stay
    // valid.
    for (const ObjectRef<ChatObj>& row : objList)
        if (ChatObj* shown = row.Get()) OffChatObject(*shown);
    for (const ChatRecieveProtocol& message : publicChatList) ShowPublicChat(message);
    // Newchat is a callable that may be unset, hence the test before the call; an empty list has
    // no last message to pass.
    if (!publicChatList.empty() && ChatLine::Newchat)
        ChatLine::Newchat(publicChatList.back(), ChatChannelType::Public, {}, {});
    CountChatMission();
}

void Chat::ShowChat(const std::string& indate, const std::string& /*nick*/) {
    gameObject().SetAsLastSibling();
    targetIndate = indate;
    for (const ObjectRef<ChatObj>& row : objList)
        if (ChatObj* shown = row.Get()) OffChatObject(*shown);
    const auto conversation = privateChatList.find(indate);
    if (conversation == privateChatList.end()) {
        // Creates an empty conversation for a partner without one, so later lookups find it. An
        // empty id gets no entry.
        if (!indate.empty()) privateChatList[indate];
    } else {
        for (const ChatRecieveProtocol& message : conversation->second) ShowFriendChat(message);
    }
    CountChatMission();
}

void Chat::_OnClickPublicView(int idx) {
    // The view whose position equals idx is shown and the rest are hidden. An idx that matches no
    // view would hide them all.
    for (std::size_t view = 0; view < publicViews.size(); ++view) {
        const bool chosen = static_cast<int>(view) == idx;
        if (GameObject* shown = publicViews[view].Get()) shown->SetActive(chosen);
        if (view < publicViewBtns.size())
            if (Image* button = publicViewBtns[view].Get()) button->sprite = publicViewSprites[chosen ? 0 : 1];
        if (!chosen) ShowBanList();
    }
}

void Chat::ShowBanList() {
    // The reply may come after the pop-up is gone, so the handler holds a reference it can test
    // instead of a raw this.
    const ObjectRef<Chat> self(this);
    QuorServerFriend::GetPublicData(
        Data::pbData.newUserInfo.friendBanList,
        [self](const std::string& reply) {
            Chat* pop = self.Get();
            if (!pop) return;
            const std::vector<PublicUserInfoData> profiles = PublicUserInfoData::ReadProfileList(reply);
            for (std::size_t i = 0; i < profiles.size(); ++i) {
                // Rows from an earlier reply are refilled in place. With two rows and three
                // profiles, the first two are reused and the third is instantiated and appended.
                ChatBanList& row = i < pop->banLists.size() && pop->banLists[i] ? *pop->banLists[i].Get()
                                                                                 : pop->InstantiateBanList();
                // A profile lacking a nickname or owner still fills its row, with empty strings.
                row.SetBanList(profiles[i].nickname.value_or(""), profiles[i].ownerUUID.value_or(""));
            }
            StackRows(pop->banListParent.Get(), "ChatBanList.grid");
        },
        [](const std::string& error) { Debug::Log("chat: the ignore list failed: " + error); });
}

ChatBanList& Chat::InstantiateBanList() {
    GameObject& made = GameObject::Instantiate(banListPrefab, banListParent.Get());
    made.SetActive(true);
    ChatBanList& row = *made.GetComponent<ChatBanList>();
    banLists.emplace_back(&row);
    return row;
}

void Chat::PublicSendChat() {
    // Tested here as well as through the button's interactable state, so a call from elsewhere is
    // held back while chat is locked.
    if (!inputUsable) return;
    if (RichText* input = publicchatInputField.Get()) PublicSendChat(input->text);
}

void Chat::SendChat() {
    if (!inputUsable) return;
    if (RichText* input = friendchatInputField.Get()) SendChat(input->text);
}

int64_t Chat::ServerUtcTicks() {
    // Zero ticks stand for a server time not known yet. They are passed on as 0 unconverted,
    // because shifting them to UTC would turn the marker into a seemingly real time.
    const DateTime server = ServerManager::ServerTime();
    return server.Ticks() != 0 ? SystemClock::ToUtc(server).Ticks() : 0;
}

std::string Chat::Ago(int64_t ticks) {
    // Both moments are UTC ticks; a local time passed as ticks would be off by the zone's offset.
    return TIME_MAXIMUM::CalculateTime(DateTime(ticks), DateTime(ServerUtcTicks()));
}
