#include "social/ChatObj.h"

#include "data/LanguageManager.h"
#include "engine/time/DateTime.h"
#include "engine/ui/Button.h"
#include "growth/GrowthUi.h"
#include "social/Chat.h"
#include "social/ChatConfigPop.h"
#include "ui/UiLayout.h"

namespace {
constexpr int MenuSortOrder = 50;

// One variant of the row: picture, nick with rank, time and text.
GameObject& Variant(ChatObj& row, GameObject& root, const std::string& name) {
    GameObject& variant = GrowthUi::Node(name, root, "ChatObj.variant");
    row.profiles.push_back(&UiLayout::AddPlaced<Image>(variant, "profile", "ChatObj." + name + "Profile"));
    row.names.push_back(&UiLayout::AddPlaced<RichText>(variant, "name", "ChatObj." + name + "Name"));
    row.times.push_back(&UiLayout::AddPlaced<RichText>(variant, "time", "ChatObj." + name + "Time"));
    row.chats.push_back(&UiLayout::AddPlaced<RichText>(variant, "chat", "ChatObj." + name + "Chat"));
    return variant;
}

void SetMargins(GameObject* variant, float left, float right) {
    if (!variant) return;
    RectTransform& rect = RectTransform::Of(*variant);
    rect.sizeDelta.x = -(left + right);
    rect.anchoredPosition.x = (left - right) / 2;
}
}  // namespace

void ChatObj::Template(GameObject& root) {
    root.name = "chatObj";
    ChatObj& row = root.AddComponent<ChatObj>();
    // The row's picture is what a tap hits.
    root.AddComponent<Image>().sprite = "chat_row";
    root.AddComponent<Button>().onClick.AddListener(GrowthUi::On(row, [](ChatObj& live) { live._OnClick(); }));
    row.mineObj = &Variant(row, root, "mine");
    row.yourObj = &Variant(row, root, "your");
    row.mineObj->SetActive(false);
    row.yourObj->SetActive(false);
}

void ChatObj::SetChat(const ChatRecieveProtocol& message) {
    thisprotocol = message;
    mineObj->SetActive(false);
    yourObj->SetActive(false);
    const std::string name = RichText::Escape(LanguageManager::GetDefaultNick(message.nick)) +
                             " <color=#B19879>[" + RichText::Escape(message.rank) + "]</color>";
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (RichText* text = names[i].Get()) text->text = name;
        if (RichText* text = chats[i].Get()) text->text = RichText::Escape(message.chat);
        if (Image* picture = profiles[i].Get()) picture->sprite = "profilePuppySpriteList_" + std::to_string(message.profile);
    }
    WriteTimes();
    if (message.isMine) {
        hl = {0, MINEPADDING};
        SetMargins(mineObj.Get(), hl.left, hl.right);
        mineObj->SetActive(true);
    } else {
        hl = {MINEPADDING, 0};
        SetMargins(yourObj.Get(), hl.left, hl.right);
        yourObj->SetActive(true);
    }
    gameObject().SetAsLastSibling();
}

void ChatObj::WriteTimes() {
    const std::string ago = Chat::Ago(thisprotocol.sendMsgTime);
    for (const ObjectRef<RichText>& time : times)
        if (RichText* text = time.Get()) text->text = ago;
}

void ChatObj::Update() {
    const int second = DateTime::Now().Second();
    if (second == lastSecond) return;
    lastSecond = second;
    WriteTimes();
}

void ChatObj::_OnClick() {
    if (ChatConfigPop* menu = ChatConfigPop::inst()) {
        menu->Setup(thisprotocol);
        menu->Show(MenuSortOrder);
    }
}
