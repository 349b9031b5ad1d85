/*
 * Builds the friend pop-up and steers its four tabs: friends, chat, requests and recommendations.
 * Template creates the widgets and gives the list classes their static row parents; after that,
 * opening the pop-up or pressing a tab switches the panels and starts that tab's load. The lists
 * fetch and fill their own rows, while chat drawing goes through the hooks in chatViews, which
 * count and log a call when nothing is attached. The last tab and request panel are remembered and
 * loaded again at the next opening. Points and the friend count are polled in Update.
 */
#include "social/FriendPanelV2.h"

#include <algorithm>

#include "battle/GameManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "shop/New_shop_panel.h"
#include "data/Data.h"
#include "data/LanguageManager.h"
#include "engine/text/Formatter.h"
#include "engine/ui/RichText.h"
#include "guide/UnlockLine.h"
#include "engine/core/Debug.h"
#include "engine/ui/ScrollRect.h"
#include "growth/GrowthUi.h"
#include "social/BadWord.h"
#include "social/Chat.h"
#include "social/FriendBanList.h"
#include "social/FriendListV2.h"
#include "social/FriendRecieveList.h"
#include "social/FriendRecommendList.h"
#include "social/FriendSendList.h"
#include "ui/PopupRef.h"
#include "ui/PopupRegistry.h"
#include "ui/TextMeshPro_OutlineObject.h"
#include "ui/UIManager.h"
#include "ui/UiLayout.h"

namespace {
// Only the initializer's effect matters: it registers the pop-up's name with its Template during
// static initialization, and the flag itself is never read.
[[maybe_unused]] const bool registered = PopupRegistry::Register(FriendPanelV2::PopupName, FriendPanelV2::Template);

// The order follows the tab index, which is also cast to FRIENDMODE and used for bgColors, so all
// of them must change together.
constexpr const char* TabNames[FriendPanelV2::TabCount] = {"Friends", "Chat", "Request", "Recommend"};
// The order must match the cases in _OnClickRequestPanel and the row parents set in Template.
constexpr const char* RequestTitles[FriendPanelV2::RequestPanelCount] = {"Received", "Sent", "Block list"};

GameObject& AddButtonObject(GameObject& parent, const std::string& name, const std::string& sprite,
                            const std::string& layout) {
    GameObject& object = GameObject::Create(name, &parent);
    object.AddComponent<Image>().sprite = sprite;
    UiLayout::Place(RectTransform::Of(object), layout);
    object.AddComponent<Button>();
    return object;
}

template <class Method>
void OnClick(GameObject& object, FriendPanelV2& pop, Method method) {
    // The object must already have a Button, as those from AddButtonObject do. The method is
    // copied into the listener and runs only while the pop-up exists.
    object.GetComponent<Button>()->onClick.AddListener([self = ObjectRef<FriendPanelV2>(&pop), method] {
        if (FriendPanelV2* live = self.Get()) method(*live);
    });
}

GameObject& AddContainer(GameObject& parent, const std::string& name, const std::string& layout) {
    GameObject& object = GameObject::Create(name, &parent);
    UiLayout::Place(RectTransform::Of(object), layout);
    return object;
}

// A list of rows that scrolls inside its tab; the rows go under the returned content.
GameObject& AddList(GameObject& parent, const std::string& name, const std::string& layout) {
    ScrollRect& view = GrowthUi::ScrollGrid(name, parent, layout);
    // A clear picture over the whole view, so a press between the rows' widgets drags the list too.
    view.gameObject().AddComponent<Image>().color = Color::clear();
    return view.content->gameObject();
}

Routine OpenFriendshipShop() {
    // The shop panel is looked up after the wait, so it is the one present in the next frame.
    co_await NextFrame();
    if (New_shop_panel* shop = New_shop_panel::Instance()) shop->InitializeFriendshipShopPanel();
}
}  // namespace

FriendPanelV2::ChatViews& FriendPanelV2::chatViews() {
    // Created at the first call, so hooks can be attached before the pop-up itself is built.
    static ChatViews views;
    return views;
}

void FriendPanelV2::ChatViews::Missing(const std::string& what) {
    ++unset;
    Debug::LogWarning("FriendPanelV2: nothing shows " + what);
}

FriendPanelV2* FriendPanelV2::Existing() {
    PopupRef* registry = PopupRef::inst();
    // Gives null when there is no registry, no pop-up under this name, or one of another type;
    // callers must test the result.
    return registry ? dynamic_cast<FriendPanelV2*>(registry->Existing(PopupName)) : nullptr;
}

void FriendPanelV2::Template(GameObject& root) {
    FriendPanelV2& pop = root.AddComponent<FriendPanelV2>();
    UiLayout::Stretch(pop.rectTransform());
    AddEmptyBack(pop);
    GameObject& panel = GameObject::Create("panel", &root);
    panel.AddComponent<Image>().sprite = "popup_box";
    UiLayout::Place(RectTransform::Of(panel), "FriendPanelV2.panel");
    TextMeshPro_OutlineObject& title = TextMeshPro_OutlineObject::Create("title", panel);
    UiLayout::Place(title.rectTransform(), "FriendPanelV2.title");
    title.SetTextTR("Friends");
    GameObject& shopButton = GameObject::Create("friendShopButton", &panel);
    shopButton.AddComponent<Image>().sprite = "button_yellow";
    UiLayout::Place(RectTransform::Of(shopButton), "FriendPanelV2.friendShopButton");
    TextMeshPro_OutlineObject::Create("label", shopButton).SetTextTR("Friendship Shop");
    shopButton.AddComponent<Button>().onClick.AddListener([self = ObjectRef<FriendPanelV2>(&pop)] {
        if (FriendPanelV2* live = self.Get()) live->_OnClickFriendShop();
    });
    pop.BG = panel.GetComponent<Image>();
    pop.pointText = &UiLayout::AddPlaced<RichText>(panel, "pointText", "FriendPanelV2.pointText");
    pop.friendCountText = &UiLayout::AddPlaced<RichText>(panel, "friendCountText", "FriendPanelV2.friendCountText");

    // Each pass adds one entry to bottomBtns, bottomBtnsOn and bottomBtnPanels, so one index fits
    // all three. Tab 2 gets bottomBtn2 and tabPanel2; the panels share one layout key and lie on
    // the same spot, so only one should be active.
    for (int tab = 0; tab < TabCount; ++tab) {
        const std::string index = std::to_string(tab);
        GameObject& button = AddButtonObject(panel, "bottomBtn" + index, "button_gray", "FriendPanelV2.bottomBtn" + index);
        OnClick(button, pop, [tab](FriendPanelV2& live) { live._OnClickBottomButton(tab); });
        // The selected marker lies under the label.
        GameObject& on = GameObject::Create("on", &button);
        on.AddComponent<Image>().sprite = "button_yellow";
        UiLayout::Stretch(RectTransform::Of(on));
        TextMeshPro_OutlineObject::Create("label", button).SetTextTR(TabNames[tab]);
        pop.bottomBtns.push_back(button.GetComponent<Button>());
        pop.bottomBtnsOn.push_back(&on);
        pop.bottomBtnPanels.push_back(&AddContainer(panel, "tabPanel" + index, "FriendPanelV2.tabPanel"));
    }
    GameObject& friendsTab = *pop.bottomBtnPanels[0].Get();
    // The row pool's parent is static, so it has to be set here before the first load makes rows.
    FriendListV2::Rows::parent = &AddList(friendsTab, "friendlistParent", "FriendPanelV2.list");
    OnClick(AddButtonObject(friendsTab, "receiveAllButton", "button_yellow", "FriendPanelV2.receiveAllButton"), pop,
            [](FriendPanelV2& live) { live._OnClickReceiveAllPoint(); });
    OnClick(AddButtonObject(friendsTab, "sendAllButton", "button_yellow", "FriendPanelV2.sendAllButton"), pop,
            [](FriendPanelV2& live) { live._OnClickSendAllPoint(); });
    // The button exists only for testers, and its handler checks the flag again.
    if (Data::isTester)
        OnClick(AddButtonObject(friendsTab, "resetButton", "button_gray", "FriendPanelV2.resetButton"), pop,
                [](FriendPanelV2& live) { live._OnClickResetFriendPoint(); });

    GameObject& talkTab = *pop.bottomBtnPanels[1].Get();
    // Panel 0 holds the conversation list and panel 1 the open conversation; ShowChatPanel and
    // ShowChat rely on these numbers.
    for (int chat = 0; chat < 2; ++chat)
        pop.chatPanels.push_back(&AddContainer(talkTab, "chatPanel" + std::to_string(chat), "FriendPanelV2.listParent"));
    pop.chatParent = &AddContainer(*pop.chatPanels[0], "chatParent", "FriendPanelV2.chatParent");
    GameObject& conversation = *pop.chatPanels[1].Get();
    pop.targetNick = &TextMeshPro_OutlineObject::Create("targetNick", conversation);
    UiLayout::Place(pop.targetNick->rectTransform(), "FriendPanelV2.targetNick");
    pop.chatContentParent = &AddContainer(conversation, "chatContentParent", "FriendPanelV2.chatContentParent");
    pop.chatInput = &UiLayout::AddPlaced<RichText>(conversation, "chatInput", "FriendPanelV2.chatInput");
    GameObject& send = AddButtonObject(conversation, "sendButton", "button_yellow", "FriendPanelV2.sendButton");
    TextMeshPro_OutlineObject::Create("label", send).SetTextTR("Send");
    OnClick(send, pop, [](FriendPanelV2& live) { live.SendChat(); });

    GameObject& requestTab = *pop.bottomBtnPanels[2].Get();
    pop.requestTitle = &TextMeshPro_OutlineObject::Create("requestTitle", requestTab);
    UiLayout::Place(pop.requestTitle->rectTransform(), "FriendPanelV2.requestTitle");
    std::array<GameObject*, RequestPanelCount> requestRows{};
    for (int sub = 0; sub < RequestPanelCount; ++sub) {
        const std::string index = std::to_string(sub);
        GameObject& button =
            AddButtonObject(requestTab, "requestBtn" + index, pop.requestBtnSprites[0], "FriendPanelV2.requestBtn" + index);
        TextMeshPro_OutlineObject::Create("label", button).SetTextTR(RequestTitles[sub]);
        OnClick(button, pop, [sub](FriendPanelV2& live) { live._OnClickRequestPanel(sub); });
        pop.requestBtns.push_back(button.GetComponent<Image>());
        requestRows[sub] = &AddList(requestTab, "requestPanel" + index, "FriendPanelV2.requestList");
        // Keeps the parent of the rows' content, so switching a sub-panel acts on what holds the
        // rows and not on the rows' object alone.
        pop.requestPanels.push_back(requestRows[sub]->parent());
    }
    FriendRecieveList::Rows::parent = requestRows[0];
    FriendSendList::Rows::parent = requestRows[1];
    FriendBanList::Rows::parent = requestRows[2];

    GameObject& recommendTab = *pop.bottomBtnPanels[3].Get();
    FriendRecommendList::Rows::parent = &AddList(recommendTab, "recommendParent", "FriendPanelV2.list");
    pop.findNickInput = &UiLayout::AddPlaced<RichText>(recommendTab, "findNickInput", "FriendPanelV2.findNickInput");
    OnClick(AddButtonObject(recommendTab, "findButton", "button_yellow", "FriendPanelV2.findButton"), pop,
            [](FriendPanelV2& live) { live._OnClickFind(); });
    OnClick(AddButtonObject(recommendTab, "refreshButton", "button_gray", "FriendPanelV2.refreshButton"), pop,
            [](FriendPanelV2& live) { live._OnClickRefresh(); });

    GameObject& close = GameObject::Create("closeButton", &panel);
    close.AddComponent<Image>().sprite = "close_button";
    UiLayout::Place(RectTransform::Of(close), "FriendPanelV2.closeButton");
    close.AddComponent<Button>().onClick.AddListener([self = ObjectRef<FriendPanelV2>(&pop)] {
        if (FriendPanelV2* live = self.Get()) live->Hide();
    });
    // Set only when every widget is in place, because OnEnable would otherwise load a tab into a
    // half-built pop-up.
    pop.built = true;
    root.SetActive(false);
}

void FriendPanelV2::OnEnable() {
    if (!built) return;
    UnlockLine::CloseLine.Invoke(UnlockContentType::Friend);
    // Loads the remembered tab afresh, so each opening asks the backend again.
    _OnClickBottomButton(lastbbindex);
}

void FriendPanelV2::Update() {
    const int point = Data::pbData.newUserInfo.friendPoint;
    // Compared with the last value shown, so the text is rewritten only after a change.
    if (point != lastpoint) {
        lastpoint = point;
        if (RichText* text = pointText.Get()) text->text = std::to_string(point);
    }
    const int count = static_cast<int>(FriendListV2::Rows::Listed().size());
    if (count != lastfriendcount) {
        lastfriendcount = count;
        // With 12 friends listed this reads "12 / 30".
        if (RichText* text = friendCountText.Get()) text->text = Formatter::Format("{0} / 30", {count});
    }
}

// Changes only what is visible and loads nothing, which lets ChatToTarget move to the chat tab
// without fetching the conversation list.
void FriendPanelV2::SelectTab(int menuindex) {
    for (std::size_t tab = 0; tab < bottomBtnsOn.size(); ++tab) {
        const bool selected = static_cast<int>(tab) == menuindex;
        if (GameObject* on = bottomBtnsOn[tab].Get()) on->SetActive(selected);
        if (GameObject* content = bottomBtnPanels[tab].Get()) content->SetActive(selected);
    }
    // An index outside the tabs would read past bgColors; it leaves the colour as it was.
    if (Image* background = BG.Get(); background && menuindex >= 0 && menuindex < TabCount)
        background->color = bgColors[menuindex];
}

void FriendPanelV2::_OnClickBottomButton(int menuindex) {
    // Checked before the index is stored or cast, so a bad one keeps the present tab and
    // lastbbindex stays usable for OnEnable.
    if (menuindex < 0 || menuindex >= TabCount) return;
    lastbbindex = menuindex;
    currentFriendMode = static_cast<FRIENDMODE>(menuindex);
    SelectTab(menuindex);
    switch (currentFriendMode) {
        case FRIENDMODE::FRIENDLIST:
            FriendListV2::InitializeList();
            break;
        case FRIENDMODE::TALK:
            // Pressing the tab goes back to the conversation list, even from an open conversation.
            ShowChatPanel(0);
            // The hook may be empty, and calling an empty one would fail, so that case is counted
            // and logged instead.
            if (const auto& load = chatViews().getLatestChatList) {
                load();
            } else {
                chatViews().Missing("the conversation list");
            }
            break;
        case FRIENDMODE::REQUEST:
            // A negative value means no sub-panel has been chosen yet, and the received requests
            // open first.
            _OnClickRequestPanel(lastRequestIndex < 0 ? 0 : lastRequestIndex);
            break;
        case FRIENDMODE::RECOMMAND:
            FriendRecommendList::GetRandomList();
            break;
    }
}

void FriendPanelV2::_OnClickRequestPanel(int index) {
    lastRequestIndex = index;
    for (std::size_t sub = 0; sub < requestPanels.size(); ++sub) {
        if (GameObject* content = requestPanels[sub].Get()) content->SetActive(static_cast<int>(sub) == index);
        // The two arrays grow together in Template, so sub is valid for both. Sprite 1 marks the
        // selected button, sprite 0 the others.
        if (Image* button = requestBtns[sub].Get())
            button->sprite = requestBtnSprites[static_cast<int>(sub) == index ? 1 : 0];
    }
    switch (index) {
        case 0:
            FriendRecieveList::InitializeList();
            break;
        case 1:
            FriendSendList::InitializeList();
            break;
        case 2:
            FriendBanList::ShowBanList();
            break;
        default:
            // Returns early so that the title below is read only for indexes 0 to 2.
            return;
    }
    if (TextMeshPro_OutlineObject* title = requestTitle.Get()) title->SetTextTR(RequestTitles[index]);
}

void FriendPanelV2::_OnClickFind() {
    const RichText* input = findNickInput.Get();
    // An empty field, or a text that BadWord::Check turns down, ends here without a search or a
    // message.
    if (!input || input->text.empty() || !BadWord::Check(input->text)) return;
    FriendRecommendList::FindUser(input->text);
}

void FriendPanelV2::_OnClickRefresh() {
    FriendRecommendList::GetRandomList();
}

void FriendPanelV2::_OnClickReceiveAllPoint() {
    FriendListV2::GetAllPoint();
}

void FriendPanelV2::_OnClickSendAllPoint() {
    FriendListV2::SendAllPoint();
}

void FriendPanelV2::_OnClickResetFriendPoint() {
    if (!Data::isTester) return;
    NewUserInfo& user = Data::pbData.newUserInfo;
    // Restores the day's allowance and forgets who sent and received gifts; points already
    // credited stay.
    user.friendPointExchangeCount = DailyAllowance;
    user.friendPointSendList.clear();
    user.friendPointReceieveList.clear();
}

// Sets the panels' own flags only; they appear on screen only while the chat tab is active too.
void FriendPanelV2::ShowChatPanel(int index) {
    for (std::size_t chat = 0; chat < chatPanels.size(); ++chat)
        if (GameObject* content = chatPanels[chat].Get()) content->SetActive(static_cast<int>(chat) == index);
}

void FriendPanelV2::_OnClickFriendShop() {
    PopupRef* registry = PopupRef::inst();
    // Only the drone pop-up is named as an exception, so this pop-up is not spared either.
    Popups::CloseAllExcept({registry ? registry->Existing("dronePopUp") : nullptr});
    if (UIManager* root = UIManager::Instance()) root->OnClickShopPanel();
    if (New_shop_panel* shop = New_shop_panel::Instance()) shop->On_Click_menu(New_shop_panel::BoneMenu, false);
    // The last step waits a frame. It runs on the GameManager because this pop-up has just been
    // told to close and should not carry the coroutine.
    if (GameManager* manager = GameManager::Instance()) manager->StartCoroutine(OpenFriendshipShop());
}

void FriendPanelV2::ChatToTarget(const std::string& targetuuid, const std::string& nick) {
    // Set before the hook runs: the hook takes no arguments, so the partner has to be in place by
    // then.
    targetUUID = targetuuid;
    // The next opening therefore returns to the chat tab.
    lastbbindex = static_cast<int>(FRIENDMODE::TALK);
    // Goes through SelectTab because _OnClickBottomButton would show the conversation list and
    // load it.
    SelectTab(lastbbindex);
    ShowChatPanel(1);
    if (const auto& show = chatViews().showLastChat) {
        show();
    } else {
        chatViews().Missing("the conversation");
    }
    if (TextMeshPro_OutlineObject* shown = targetNick.Get()) shown->SetText(RichText::Escape(nick));
}

void FriendPanelV2::ShowChat(const ChatRecieveProtocol& data) {
    const std::vector<std::string>& blocked = Data::pbData.newUserInfo.friendBanList;
    // The player's own lines always pass; a line from someone on the block list is dropped before
    // it is drawn.
    if (!data.isMine && std::find(blocked.begin(), blocked.end(), data.fromUUID) != blocked.end()) return;
    const GameObject* conversation = chatPanels.size() > 1 ? chatPanels[1].Get() : nullptr;
    // Tests the whole chain of parents, so a message is drawn only while the pop-up, its chat tab
    // and the conversation are all active.
    if (!conversation || !conversation->activeInHierarchy()) return;
    if (const auto& add = chatViews().addChat) {
        add(data);
    } else {
        chatViews().Missing("a private message");
    }
}

void FriendPanelV2::SendChat() {
    RichText* input = chatInput.Get();
    if (!input) return;
    // Chat::SendChat is given only the text, so the receiver must be set before the call.
    Chat::targetIndate = targetUUID;
    Chat::SendChat(input->text);
}
