/*
 * Builds one card of the alchemy row and keeps it up to date. Create assembles both faces, Start
 * hooks up the animation and fills the card, and Update refreshes the time once a second and turns
 * the card while isFlip is set. The card holds view state alone: slot state, time left and locking
 * come from AlchemyPanel's static functions and the user data. The panel calls FlipInitialize to
 * reset a card and then FlipCard to turn it, and taps on the card go back to the panel by slot
 * number.
 */
#include "growth/AlchemyObject.h"

#include "backend/ServerManager.h"
#include "data/DBManager.h"
#include "data/Data.h"
#include "data/LanguageManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/text/Formatter.h"
#include "engine/ui/Button.h"
#include "growth/AlchemyPanel.h"
#include "growth/MadeItemObject.h"
#include "guide/UnlockContentType.h"
#include "guide/UnlockPop.h"
#include "ui/AlarmRed.h"
#include "ui/ItemSprites.h"
#include "ui/UIManager.h"
#include "ui/UiLayout.h"

namespace {
constexpr const char* Device = "alchemy_device";
constexpr const char* Complete = "Complete!";
constexpr const char* SlotNotYetOpen = "This slot opens after STAGE {0}";

// Decorations pass false for taps, so that a touch goes to the card face behind them and not to
// the picture.
GameObject& AddPart(const char* name, GameObject& parent, const char* sprite, const char* layoutKey, bool taps) {
    GameObject& object = GameObject::Create(name, &parent);
    Image& image = object.AddComponent<Image>();
    image.sprite = sprite;
    image.raycastTarget = taps;
    UiLayout::Place(image.rectTransform(), layoutKey);
    return object;
}

RichText& AddText(const char* name, GameObject& parent, const char* layoutKey) {
    RichText& text = GameObject::Create(name, &parent).AddComponent<RichText>();
    text.raycastTarget = false;
    UiLayout::Place(text.rectTransform(), layoutKey);
    return text;
}

// The profile picture of the puppy with this table id, or nothing.
std::string PictureOf(int id) {
    // The empty string for a negative id or a missing table is what tells InitializeObject to hide
    // the picture.
    const DBManager* store = DBManager::Instance();
    if (!store || id < 0) return {};
    return ItemSprites::Puppy(store->GetConvertUnitIndex(id));
}
}  // namespace

AlchemyObject& AlchemyObject::Create(GameObject& parent, int slotNum) {
    GameObject& object = GameObject::Create("alchemyObject" + std::to_string(slotNum), &parent);
    RectTransform& rect = RectTransform::Of(object);
    UiLayout::Place(rect, "AlchemyPanel.card");
    // Cards share one layout entry and are spread by slot: slot 2 stands two CardSpacing to the
    // right of slot 0.
    rect.anchoredPosition.x += static_cast<float>(slotNum) * AlchemyPanel::CardSpacing;
    AlchemyObject& card = object.AddComponent<AlchemyObject>();
    card.slotNum = slotNum;

    GameObject& back = AddPart("backCard", object, "alchemy_card_back", "AlchemyPanel.cardFace", true);
    // The listener holds a reference that is looked up at each click, so a click after the card is
    // gone does nothing.
    back.AddComponent<Button>().onClick.AddListener([self = ObjectRef<AlchemyObject>(&card)] {
        if (AlchemyObject* shown = self.Get()) shown->_OnClickButton();
    });
    // The lock and the opening text are children of the back, so they disappear with it when the
    // card turns.
    GameObject& lock = AddPart("lockImage", back, "alchemy_lock", "AlchemyPanel.cardLock", false);
    card.lockImage = &lock;
    card.openText = &AddText("openText", back, "AlchemyPanel.cardOpenText");
    card.backCard = &back;

    GameObject& front = AddPart("frontCard", object, "alchemy_card_front", "AlchemyPanel.cardFace", true);
    front.AddComponent<Button>().onClick.AddListener([self = ObjectRef<AlchemyObject>(&card)] {
        if (AlchemyObject* shown = self.Get()) shown->_OnClickButton();
    });
    GameObject& device = GameObject::Create("skeletonGraphic", &front);
    UiLayout::Place(RectTransform::Of(device), "AlchemyPanel.cardDevice");
    SkeletonAnimator& animator = device.AddComponent<SkeletonAnimator>();
    animator.SetSkeletonData(Device);
    card.skeletonGraphic = &animator;
    GameObject& picture = AddPart("puppyImage", front, "puppy_0", "AlchemyPanel.cardPuppy", false);
    card.puppyImage = picture.GetComponent<Image>();
    GameObject& box = AddPart("timeBox", front, "alchemy_time_box", "AlchemyPanel.cardTimeBox", false);
    GameObject& gauge = AddPart("timeGuage", box, "alchemy_time_gauge", "AlchemyPanel.cardTimeGauge", false);
    Image& gaugeImage = *gauge.GetComponent<Image>();
    gaugeImage.type = Image::Type::Filled;
    gaugeImage.fillMethod = Image::FillMethod::Horizontal;
    card.timeGuage = &gaugeImage;
    card.timeText = &AddText("timeText", box, "AlchemyPanel.cardTimeText");
    card.timeBox = &box;
    GameObject& items = GameObject::Create("itemLayout", &front);
    UiLayout::Place(RectTransform::Of(items), "AlchemyPanel.cardItems");
    card.itemLayout = &RectTransform::Of(items);
    GameObject& select = AddPart("selectButton", front, "alchemy_select", "AlchemyPanel.cardSelect", true);
    select.AddComponent<Button>().onClick.AddListener([self = ObjectRef<AlchemyObject>(&card)] {
        if (AlchemyObject* shown = self.Get()) shown->_OnClickSelect();
    });
    card.frontCard = &front;
    // Matches the starting angle of 180: back shown, front hidden.
    front.SetActive(false);
    return card;
}

void AlchemyObject::Start() {
    if (SkeletonAnimator* device = skeletonGraphic.Get()) {
        // ChangeAnimation loops what it plays, so "cancell" would repeat for ever; the end of its
        // first pass switches to "idle".
        device->onComplete.Add([self = ObjectRef<AlchemyObject>(this)](TrackEntry& entry) {
            AlchemyObject* card = self.Get();
            if (card && entry.AnimationName() == "cancell") card->ChangeAnimation("idle");
        });
    }
    InitializeObject();
    InitializeMakeItemList();
    // Set last, because Update leaves the time display alone until the card has been filled.
    initialised = true;
}

void AlchemyObject::_OnClickButton() {
    // A tap on the card already in the centre comes here too, and the panel ignores it.
    if (AlchemyPanel* panel = AlchemyPanel::Shown()) panel->SelectAlchemyObject(slotNum);
}

void AlchemyObject::_OnClickSelect() {
    // Relies on the unlock types of the slots following Alchemy1 without gaps: slot 2 asks for
    // Alchemy1 + 2.
    const auto type = static_cast<UnlockContentType>(static_cast<int>(UnlockContentType::Alchemy1) + slotNum);
    if (!UnlockPop::IsUnlock(type)) {
        if (UIManager* root = UIManager::Instance()) {
            const std::string message = LanguageManager::TranslateSingleWord(SlotNotYetOpen);
            root->SetVisibleSimpleNotice(Formatter::Format(message, {UnlockPop::GetOpenStageString(type)}));
        }
        return;
    }
    if (AlchemyPanel* panel = AlchemyPanel::Shown()) panel->_OnClickSelectCard(slotNum);
}

bool AlchemyObject::CalculateOpen() const {
    // True means the slot is still locked, so callers take true as "not usable".
    return AlchemyPanel::IsLockedByProgress(slotNum);
}

void AlchemyObject::InitializeObject() {
    const auto& slots = Data::pbData.newUserInfo.alchemySlotList;
    if (Image* picture = puppyImage.Get(); picture && slotNum < static_cast<int>(slots.size())) {
        int id = slots[slotNum].puppyIndex;
        // -1 marks a slot with no puppy at work. The card then previews the puppy picked in the
        // panel, whose table position is first turned into an id because PictureOf expects one.
        if (id == -1) {
            const AlchemyPanel* panel = AlchemyPanel::Shown();
            const int selected = panel ? panel->CurrentPuppyIndex() : -1;
            const DBManager* store = DBManager::Instance();
            id = selected >= 0 && store ? store->GetReverseConvertUnitIndex(selected) : -1;
        }
        const std::string sprite = PictureOf(id);
        picture->gameObject().SetActive(!sprite.empty());
        if (!sprite.empty()) picture->sprite = sprite;
    }
    TimeGuageSetting();
}

void AlchemyObject::InitializeMakeItemList() {
    if (RectTransform* layout = itemLayout.Get()) AlchemyPanel::FillProducts(itemSlotList, *layout, slotNum);
}

void AlchemyObject::TimeGuageSetting() {
    // The lock is checked before the slot's state, so a locked card shows "off" and its time box
    // is left as it is.
    if (CalculateOpen()) {
        ChangeAnimation("off");
        return;
    }
    const AlchemyPanel* panel = AlchemyPanel::Shown();
    // The idle and working animations are started on the centred card alone; other cards keep what
    // they were playing.
    const bool centred = panel && panel->currentSlot == slotNum;
    SkeletonAnimator* device = skeletonGraphic.Get();
    GameObject* box = timeBox.Get();
    switch (AlchemyPanel::StateOf(slotNum)) {
        case AlchemyPanel::SlotState::Idle:
            if (box) box->SetActive(false);
            // "cancell" is left to finish, otherwise the next refresh would cut it short; the
            // callback from Start leads on to "idle".
            if (centred && device && device->CurrentAnimationName() != "cancell") ChangeAnimation("idle");
            break;
        case AlchemyPanel::SlotState::Working: {
            if (box) box->SetActive(true);
            // Indexing needs no check here, as StateOf reports Working only for a slot that
            // exists.
            const auto& slot = Data::pbData.newUserInfo.alchemySlotList[slotNum];
            const double remaining = AlchemyPanel::Remaining(slotNum);
            // The gauge empties as time runs: 900 seconds left of 3600 fill a quarter. A total of
            // zero would divide by zero, so it shows empty.
            if (Image* gauge = timeGuage.Get())
                gauge->SetFillAmount(slot.totalTime > 0 ? static_cast<float>(remaining / slot.totalTime) : 0.0f);
            if (RichText* text = timeText.Get()) text->text = AlchemyPanel::ClockText(remaining);
            if (centred) ChangeAnimation("product");
            break;
        }
        case AlchemyPanel::SlotState::Finished: {
            if (box) box->SetActive(true);
            if (Image* gauge = timeGuage.Get()) gauge->SetFillAmount(0);
            const std::string complete = LanguageManager::TranslateSingleWord(Complete);
            RichText* text = timeText.Get();
            // The text doubles as a marker that completion was already handled. The first refresh
            // after the end writes it, starts the animation and updates the alarm; later ones find
            // the same text and do nothing. The next production overwrites it with a clock and so
            // arms it again.
            if (text && text->text != complete) {
                text->text = complete;
                ChangeAnimation("complet");
                AlarmRed::Check();
            }
            break;
        }
    }
}

void AlchemyObject::FlipInitialize() {
    // 180 degrees is face down and 0 is face up; the angle and the active faces must be set
    // together.
    angle = 180.0f;
    RectTransform::Of(gameObject()).localEulerAngles.y = angle;
    if (GameObject* back = backCard.Get()) back->SetActive(true);
    if (GameObject* front = frontCard.Get()) front->SetActive(false);
    isFlip = false;
    flipDir = 1;
    const int slot = slotNum;
    if (GameObject* lock = lockImage.Get()) lock->SetActive(AlchemyPanel::IsLockedByProgress(slot));
    if (RichText* text = openText.Get()) {
        const DBManager* store = DBManager::Instance();
        if (store && slot < static_cast<int>(store->alchemyProductInfoList.size())) {
            const AlchemyProductInfo& row = store->alchemyProductInfoList[slot];
            // A row opening at chapter 2, stage 5 reads "2 - 5" followed by the translated OPEN.
            text->text = Formatter::Format(
                "{0} - {1} {2}", {row.openChapter, row.openStage, LanguageManager::TranslateSingleWord("OPEN")});
        }
        text->gameObject().SetActive(AlchemyPanel::IsLockedByProgress(slot));
    }
    StopAllCoroutines();
}

void AlchemyObject::FlipCard(bool onOff) {
    // -1 turns towards the front, 1 towards the back. A locked card asked to open gets 1; lying at
    // 180 already, it stops on the next Update without showing its front.
    flipDir = onOff && !CalculateOpen() ? -1 : 1;
    isFlip = true;
}

void AlchemyObject::ChangeAnimation(const std::string& name) {
    SkeletonAnimator* device = skeletonGraphic.Get();
    // Refreshes ask for the same animation every second; returning here keeps it from starting
    // over each time.
    if (!device || device->CurrentAnimationName() == name) return;
    device->ClearTracks();
    device->SetAnimation(0, name, true);
}

void AlchemyObject::Update() {
    timeFlow -= Time::unscaledDeltaTime();
    if (timeFlow <= 0) {
        if (initialised) TimeGuageSetting();
        // Adding a second instead of setting one keeps the overshoot: a timer at -0.02 goes on
        // from 0.98, so the ticks do not drift.
        timeFlow += 1.0f;
    }
    if (!isFlip) return;
    // At 360 degrees a second a half turn takes half a second.
    angle += static_cast<float>(flipDir) * TurnSpeed * Time::unscaledDeltaTime();
    GameObject* back = backCard.Get();
    GameObject* front = frontCard.Get();
    if (flipDir < 0) {
        // The faces swap at 90 degrees, when the card is edge-on and the change cannot be seen.
        // Testing the active face makes the swap happen once per turn, and the front is refreshed
        // as it appears.
        if (angle <= 90.0f && back && back->activeSelf()) {
            back->SetActive(false);
            if (front) front->SetActive(true);
            InitializeObject();
        }
        if (angle <= 0.0f) {
            angle = 0.0f;
            isFlip = false;
        }
    } else {
        // The way back mirrors this: the angle climbs from 0 and the back returns at 90.
        if (angle >= 90.0f && front && front->activeSelf()) {
            if (back) back->SetActive(true);
            front->SetActive(false);
        }
        if (angle >= 180.0f) {
            angle = 180.0f;
            isFlip = false;
        }
    }
    RectTransform::Of(gameObject()).localEulerAngles.y = angle;
}
