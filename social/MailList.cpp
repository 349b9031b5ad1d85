/*
 * Draws one mailbox row for a mail in Data::pbData.newUserInfo.mailDataList and pays out its
 * attachments. Build makes the widgets, Setup stores the mail's index and fills them, and the
 * click handlers look the mail up again by that index, so it must still mean the same mail when
 * they run. The Codes table turns an attachment's item code into a picture, a grade and a display
 * item. Both ways of receiving, the row's own button and GetAll, check IsRecievable and then share
 * Receive.
 */
#include "social/MailList.h"

#include <algorithm>
#include <optional>

#include "backend/BackendMailFunc.h"
#include "backend/MailItemType.h"
#include "backend/ServerManager.h"
#include "data/DBManager.h"
#include "data/Data.h"
#include "data/TIME_MAXIMUM.h"
#include "engine/core/GameObject.h"
#include "growth/GrowthUi.h"
#include "social/MailDate.h"
#include "social/MailPop.h"
#include "ui/ItemInfoButton.h"
#include "ui/ItemSprites.h"
#include "ui/Reward_instance_panel.h"

namespace {
using Code = MailItemType;

// Where an attachment's picture and grade come from.
enum class Art { Goods, Puppy, Weapon, Armor, Accessory, SummonTicket, Skill, Mate, DungeonTicket, Named };

// The mail item codes as the mailbox shows them. displayIndex -1 keeps the attachment's itemIndex; a shown
// sprite goes into the display item.
struct CodeRow {
    Code code;
    Art art;
    // Read only for Art::Goods rows, as the index given to ItemSprites::Goods; the other rows
    // leave it 0.
    int goods;
    // An Art::Named row must set this, since Picture builds a std::string from it and that must
    // not be given null.
    const char* named;
    int32_t displayType;
    int32_t displayIndex;
    bool showsSprite;
};

// Several codes may share a display type and are then told apart by another field: DigCount,
// ConcenCount, RecruitCount and DrawCount are all type 10 with indexes 0 to 3, while weapon, armor
// and accessory are all type 4 and differ by equipment type.
constexpr CodeRow Codes[] = {
    {Code::Bone, Art::Goods, 0, nullptr, 0, -1, false},
    {Code::Meat, Art::Goods, 1, nullptr, 1, -1, false},
    {Code::Puppy, Art::Puppy, 0, nullptr, 2, -1, false},
    {Code::Weapon, Art::Weapon, 0, nullptr, 4, -1, false},
    {Code::Armor, Art::Armor, 0, nullptr, 4, -1, false},
    {Code::Accessory, Art::Accessory, 0, nullptr, 4, -1, false},
    {Code::SummonTicket, Art::SummonTicket, 0, nullptr, 6, -1, false},
    {Code::Skill, Art::Skill, 0, nullptr, 5, -1, false},
    {Code::Mate, Art::Mate, 0, nullptr, 3, -1, false},
    {Code::DigCount, Art::Goods, 2, nullptr, 10, 0, false},
    {Code::ConcenCount, Art::Goods, 3, nullptr, 10, 1, false},
    {Code::RecruitCount, Art::Goods, 4, nullptr, 10, 2, false},
    {Code::DrawCount, Art::Goods, 5, nullptr, 10, 3, false},
    {Code::DungeonTicket, Art::DungeonTicket, 0, nullptr, 8, -1, false},
    {Code::LuckyBox, Art::Named, 0, ItemSprites::luckybox, 22, -1, true},
    {Code::SPuppyBox, Art::Named, 0, ItemSprites::spuppybox, 26, -1, true},
    {Code::RoulletTicket, Art::Named, 0, ItemSprites::rouletteticket, 27, -1, true},
    {Code::RemoveAD, Art::Goods, 6, nullptr, 28, -1, true},
    {Code::BuffUnlimited, Art::Goods, 7, nullptr, 29, -1, true},
};

// Null for a code the table does not list; each caller picks its own fallback.
const CodeRow* Find(int32_t code) {
    for (const CodeRow& row : Codes)
        if (static_cast<int32_t>(row.code) == code) return &row;
    return nullptr;
}

// Gives -1 for whatever is not equipment, and MakeItemObject passes that on as the display item's
// equipment type.
int EquipmentType(Art art) {
    switch (art) {
        case Art::Weapon:
            return 0;
        case Art::Armor:
            return 1;
        case Art::Accessory:
            return 2;
        default:
            return -1;
    }
}

// The list position of the attachment's row, by the converter each kind uses; the id itself without a store.
int Position(Art art, int32_t id) {
    const DBManager* store = DBManager::Instance();
    if (!store) return id;
    switch (art) {
        case Art::Puppy:
            return store->GetConvertUnitIndex(id);
        case Art::Mate:
            // Mates stand in their own list.
            return DBManager::GetConvertEquipmentIndex(store->mateDataList, id);
        case Art::Skill:
            return store->GetConvertSkillIndex(id);
        case Art::Weapon:
        case Art::Armor:
        case Art::Accessory:
            // Only the three equipment kinds get here, so the cast takes 0, 1 or 2 and never the
            // -1.
            return store->GetConvertEquipmentIndex(static_cast<EQUIPMENT_TYPE>(EquipmentType(art)), id);
        default:
            return id;
    }
}

// A position outside the list gives grade 0: with 3 rows, positions 0 to 2 read a row, while -1
// and 3 give 0. Ids without a matching row therefore need no check in Grade.
template <typename Row>
int GradeAt(const std::vector<Row>& rows, int position) {
    return position >= 0 && static_cast<std::size_t>(position) < rows.size()
               ? rows[static_cast<std::size_t>(position)].gradeIndex
               : 0;
}

// The grade comes from the list that Position's index belongs to, so the two switches must pair
// each kind with the same list. Goods, tickets and named items have no such list and count as
// grade 0.
int Grade(Art art, int32_t id) {
    const DBManager* store = DBManager::Instance();
    if (!store) return 0;
    switch (art) {
        case Art::Puppy:
            return GradeAt(store->puppyInfoList, Position(art, id));
        case Art::Weapon:
            return GradeAt(store->weaponList, Position(art, id));
        case Art::Armor:
            return GradeAt(store->armorList, Position(art, id));
        case Art::Accessory:
            return GradeAt(store->accessoryList, Position(art, id));
        case Art::Skill:
            return GradeAt(store->skillDataList, Position(art, id));
        case Art::Mate:
            return GradeAt(store->mateDataList, Position(art, id));
        default:
            return 0;
    }
}

// Puppies, mates, skills and equipment are looked up by list position, so their id is converted
// first; the two ticket kinds use itemIndex as it stands.
std::string Picture(const CodeRow& row, const MailItem& item) {
    switch (row.art) {
        case Art::Goods:
            return ItemSprites::Goods(row.goods);
        case Art::Puppy:
            return ItemSprites::Puppy(Position(row.art, item.itemIndex));
        case Art::Mate:
            return ItemSprites::Mate(Position(row.art, item.itemIndex));
        case Art::Skill:
            return ItemSprites::Skill(Position(row.art, item.itemIndex));
        case Art::Weapon:
        case Art::Armor:
        case Art::Accessory:
            return ItemSprites::Equipment(EquipmentType(row.art), Position(row.art, item.itemIndex));
        case Art::SummonTicket:
            return ItemSprites::SummonTicket(item.itemIndex);
        case Art::DungeonTicket:
            return ItemSprites::DungeonTicket(item.itemIndex);
        case Art::Named:
            return row.named;
    }
    return MailList::EmptySprite;
}
}  // namespace

// The gift picture stands for a whole mail of two or more attachments, and that test comes before
// the position check. With three attachments and dynamicicon false any position gives the gift;
// with dynamicicon true position 1 gives the second attachment's own picture and position 3 the
// empty one.
std::string MailList::GetItemSprite(const MailData& data, int position, bool dynamicicon) {
    if (data.items.size() >= 2 && !dynamicicon) return GiftSprite;
    if (position < 0 || static_cast<std::size_t>(position) >= data.items.size()) return EmptySprite;
    const MailItem& item = data.items[static_cast<std::size_t>(position)];
    const CodeRow* row = Find(item.itemType);
    return row ? Picture(*row, item) : GiftSprite;
}

// Unlike the overload for a whole mail, an unlisted code gives the empty picture here, not the
// gift.
std::string MailList::GetItemSprite(const MailItem& item) {
    const CodeRow* row = Find(item.itemType);
    return row ? Picture(*row, item) : EmptySprite;
}

// Starts from the mail's own values, so an unlisted code keeps its type, index and count. A listed
// one is translated: a ConcenCount attachment of 5 becomes type 10, index 1, count 5.
ItemObjectInfo MailList::MakeItemObject(const MailItem& item) {
    ItemObjectInfo info(item.itemType, -1, 0, item.itemIndex, item.itemCount, false, std::nullopt);
    const CodeRow* row = Find(item.itemType);
    if (!row) return info;
    info.itemType = row->displayType;
    if (row->displayIndex >= 0) info.itemIndex = row->displayIndex;
    // A dungeon ticket carries its itemIndex in this field as well.
    info.equipmentType = row->art == Art::DungeonTicket ? item.itemIndex : EquipmentType(row->art);
    // Graded by the attachment's own id, not by info.itemIndex, which the table may have replaced
    // above.
    info.gradeIndex = Grade(row->art, item.itemIndex);
    if (row->showsSprite) info.sprite = Picture(*row, item);
    return info;
}

ItemObjectInfo MailList::MakeItemObject(const MailItem& item, const std::string& picture) {
    ItemObjectInfo info = MakeItemObject(item);
    info.sprite = picture;
    return info;
}

MailList& MailList::Build(GameObject& parent, MailPop& owner) {
    using namespace GrowthUi;
    GameObject& root = Picture("mailRow", parent, "mail_row_bg", "MailList.row").gameObject();
    MailList& row = root.AddComponent<MailList>();
    row.owner = &owner;
    Image& picture = Picture("itemImage", root, EmptySprite, "MailList.itemImage");
    row.itemImage = &picture;
    picture.gameObject().AddComponent<Button>();
    ItemInfoButton& info = picture.gameObject().AddComponent<ItemInfoButton>();
    info.icon = &picture;
    row.itemInfoButton = &info;
    row.itemCountText = &Label("itemCountText", root, "MailList.itemCountText");
    // Placed by the same layout row as itemImage, so the two share one spot; ShowReward shows one
    // and hides the other.
    row.emptyImage = &Picture("emptyImage", root, EmptySprite, "MailList.itemImage", false).gameObject();
    row.recievedMark = &Picture("recievedMark", root, "mail_received", "MailList.recievedMark", false).gameObject();
    row.titleText = &Label("titleText", root, "MailList.titleText");
    row.expireText = &Label("expireText", root, "MailList.expireText");
    Button& get = TapButton("getButton", root, "mail_get_button", "MailList.button",
                            On(row, [](MailList& live) { live._OnClickGet(); }));
    row.getButton = &get;
    row.getButtonText = &Label("text", get.gameObject(), "MailList.buttonText");
    Button& read = TapButton("readButton", root, "mail_read_button", "MailList.button",
                             On(row, [](MailList& live) { live._OnClickRead(); }));
    row.readButton = &read;
    row.readButtonText = &Label("text", read.gameObject(), "MailList.buttonText");
    row.newDot = &Picture("newDot", root, "red_dot", "MailList.newDot", false).gameObject();
    return row;
}

// Looked up on each use instead of kept, since a pointer into the vector is lost when the vector
// reallocates. Null when the index is past the end, which callers must check.
MailData* MailList::Mail() const {
    std::vector<MailData>& mails = Data::pbData.newUserInfo.mailDataList;
    return mailIndex < mails.size() ? &mails[mailIndex] : nullptr;
}

void MailList::Setup(std::size_t index) {
    mailIndex = index;
    MailData* mail = Mail();
    if (!mail) return;
    ShowReward(*mail);
    ShowMarks(*mail);
    if (titleText) titleText->SetText(mail->title.value_or(""));
    const std::string expiry = mail->expirationDate.value_or("");
    // A mail without an expiry date never expires and shows no countdown.
    if (expireText)
        expireText->SetText(expiry.empty() ? std::string()
                                           : TIME_MAXIMUM::CalculateTimeToMail(MailDate::Parse(expiry)));
    SortList(*mail);
    SwitchButtons();
    if (ItemInfoButton* info = itemInfoButton.Get(); info && !mail->items.empty())
        info->Setup(mail->items[0], mail->items[0].itemIndex);
}

// Only attachment 0 decides: a mail without attachments, or whose first one is of type None, shows
// the empty picture and no count.
void MailList::ShowReward(const MailData& mail) {
    const bool shows = !mail.items.empty() && mail.items[0].itemType != static_cast<int32_t>(MailItemType::None);
    if (Image* picture = itemImage.Get()) {
        picture->sprite = shows ? GetItemSprite(mail, 0, false) : std::string(EmptySprite);
        picture->gameObject().SetActive(shows);
    }
    if (GameObject* empty = emptyImage.Get()) empty->SetActive(!shows);
    if (itemCountText) itemCountText->SetText(shows ? std::to_string(mail.items[0].itemCount) : std::string());
}

void MailList::ShowMarks(const MailData& mail) {
    if (GameObject* mark = recievedMark.Get()) mark->SetActive(mail.isRecieved);
    if (GameObject* dot = newDot.Get()) dot->SetActive(mail.isNew);
}

// Each call moves the row to one end, so the order of calls matters: setting up unreceived mails
// 0, 1 and 2 in turn leaves 2 in front, then 1, then 0.
void MailList::SortList(const MailData& mail) {
    if (mail.isRecieved) {
        gameObject().SetAsLastSibling();
    } else {
        gameObject().SetAsFirstSibling();
    }
}

// Exactly one of the two buttons shows; received mails, mails past their date and mails without
// attachments get the read button.
void MailList::SwitchButtons() {
    if (getButtonText) getButtonText->SetTextTR("Receive");
    if (readButtonText) readButtonText->SetTextTR("Read");
    const bool receivable = IsRecievable();
    if (getButton) getButton->gameObject().SetActive(receivable);
    if (readButton) readButton->gameObject().SetActive(!receivable);
}

bool MailList::IsRecievable(const MailData& mail) {
    return !mail.items.empty() && !mail.isRecieved && IsRecievableDate(mail);
}

// No date means no limit, and the limit itself still counts: a mail receivable until 12:00:00 can
// be taken at that second but not one second later.
bool MailList::IsRecievableDate(const MailData& mail) {
    const std::string limit = mail.receivableDate.value_or("");
    return limit.empty() || MailDate::Parse(limit) >= ServerManager::ServerTime();
}

bool MailList::IsRecievable() const {
    const MailData* mail = Mail();
    return mail && IsRecievable(*mail);
}

bool MailList::IsRecievableDate() const {
    const MailData* mail = Mail();
    return mail && IsRecievableDate(*mail);
}

// The change is made in the stored mail, not a copy, so the dot stays off when the row is set up
// again.
void MailList::_OnClickRead() {
    MailData* mail = Mail();
    if (!mail) return;
    mail->isNew = false;
    if (GameObject* dot = newDot.Get()) dot->SetActive(false);
    if (MailPop* pop = owner.Get()) pop->SetReadData(*mail);
}

// Does not check whether the mail may be received; callers must do that first. Appends to granted
// without clearing it, which lets GetAll gather several mails in one list.
void MailList::Receive(MailData& mail, std::vector<ItemObjectInfo>& granted) {
    // Marked first: whatever a grant triggers, this mail cannot pay twice.
    mail.isRecieved = true;
    mail.isNew = false;
    ++received;
    for (const MailItem& item : mail.items)
        if (BackendMailFunc::GetRewardItem(item, "mail")) granted.push_back(MakeItemObject(item));
    // The flags have changed, so the row is redrawn at once: the received mark shows, the row
    // moves to the end and the read button replaces the get button.
    ShowMarks(mail);
    SortList(mail);
    SwitchButtons();
}

void MailList::_OnClickGet() {
    MailData* mail = Mail();
    if (!mail) return;
    // Checked again on the tap, because the date can pass while the row still shows the get
    // button; the tap then opens the mail for reading.
    if (!IsRecievable(*mail)) {
        _OnClickRead();
        return;
    }
    std::vector<ItemObjectInfo> granted;
    Receive(*mail, granted);
    if (MailPop* pop = owner.Get()) pop->Received();
    if (granted.empty()) return;
    if (Reward_instance_panel* panel = Reward_instance_panel::Instance()) panel->InitializePanel(granted);
}

// Adds the rewards to the shared MailPop::getAllList and opens no reward panel itself. The result
// tells whether this mail was received now, even if nothing from it was added to the list.
bool MailList::GetAll() {
    MailData* mail = Mail();
    if (!mail || !IsRecievable(*mail)) return false;
    Receive(*mail, MailPop::getAllList);
    return true;
}
