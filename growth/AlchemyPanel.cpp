/*
 * Runs the alchemy screen: a sliding row of slot cards, a detail card for the current slot with a
 * puppy picker on its other side, and the rules of production and reward. A slot's state is not
 * stored but worked out from its puppy id, start time and length against server time, so the cards
 * can ask for it through the static functions. Clicks change the user data or set the flags
 * moving, opening and isFlip, which Update then animates. Changed slots are saved first and
 * redrawn through RefreshSlot afterwards. currentPuppy counts picker cells, so it must pass
 * through CurrentPuppyIndex to give a puppy's table position.
 */
#include "growth/AlchemyPanel.h"

#include <algorithm>
#include <cmath>

#include "backend/ServerManager.h"
#include "battle/GameManager.h"
#include "battle/Player.h"
#include "data/DBManager.h"
#include "data/Data.h"
#include "data/ItemWatch.h"
#include "data/LanguageManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/random/Random.h"
#include "engine/text/Formatter.h"
#include "engine/ui/ScrollRect.h"
#include "events/StartMissionPop.h"
#include "growth/AlchemyObject.h"
#include "growth/AlchemyPuppySlot.h"
#include "growth/GrowthUi.h"
#include "growth/MadeItemObject.h"
#include "shop/ADManager.h"
#include "ui/AlarmRed.h"
#include "ui/Bottom_panel.h"
#include "ui/IdleRewardPanel.h"
#include "ui/PopupRef.h"
#include "ui/PopupRegistry.h"
#include "ui/Reward_instance_panel.h"
#include "ui/UIManager.h"
#include "ui/UiLayout.h"

namespace {
constexpr const char* PopupName = "alchemyPanel";
constexpr const char* Device = "alchemy_device";
constexpr const char* Unavailable = "Currently unavailable.";
constexpr const char* Complete = "Complete!";
constexpr int SortOrder = 50;

// Runs during static initialisation and ties the popup's name to Template. The variable itself is
// not read, hence the attribute.
[[maybe_unused]] const bool registered = PopupRegistry::Register(PopupName, AlchemyPanel::Template);

NewUserInfo& User() {
    return Data::pbData.newUserInfo;
}

// Null stands for a missing table or a slot outside it. Callers read that as locked, as a duration
// of 0 or as no products.
const AlchemyProductInfo* RowOf(int slot) {
    const DBManager* store = DBManager::Instance();
    if (!store || slot < 0 || slot >= static_cast<int>(store->alchemyProductInfoList.size())) return nullptr;
    return &store->alchemyProductInfoList[slot];
}

// The pointer leads into the saved list and is not owned. It would dangle if the list were
// resized, so callers fetch it anew instead of keeping it.
AlchemySlotInfo* SlotOf(int slot) {
    auto& slots = User().alchemySlotList;
    return slot >= 0 && slot < static_cast<int>(slots.size()) ? &slots[slot] : nullptr;
}

bool Contains(const std::vector<int32_t>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

Image& AddImage(const char* name, GameObject& parent, const char* sprite, const char* layoutKey) {
    Image& image = GameObject::Create(name, &parent).AddComponent<Image>();
    image.sprite = sprite;
    UiLayout::Place(image.rectTransform(), layoutKey);
    return image;
}

RichText& AddText(const char* name, GameObject& parent, const char* layoutKey, const std::string& text = {}) {
    RichText& label = GameObject::Create(name, &parent).AddComponent<RichText>();
    // Labels do not take touches, so a tap on a button's text reaches the button.
    label.raycastTarget = false;
    label.text = text;
    UiLayout::Place(label.rectTransform(), layoutKey);
    return label;
}

template <typename Action>
Button& AddButton(const char* name, GameObject& parent, const char* sprite, const char* layoutKey, AlchemyPanel& panel,
                  Action action) {
    Image& face = AddImage(name, parent, sprite, layoutKey);
    Button& button = face.gameObject().AddComponent<Button>();
    // The action is copied into the listener, but the panel is held by reference and looked up at
    // each click, so a click after it is gone does nothing.
    button.onClick.AddListener([self = ObjectRef<AlchemyPanel>(&panel), action] {
        if (AlchemyPanel* shown = self.Get()) action(*shown);
    });
    return button;
}

// The puppy picker's order: the A puppies on top, then B, then C, then the rest in table order.
struct PickerOrder {
    // Positions in the puppy table, not ids; the index in this list is the picker cell.
    std::vector<int> positions;
    // Sizes of the leading groups: a = 2, b = 0, c = 1 means cells 0 and 1 are A puppies and cell
    // 2 is a C puppy.
    int a = 0, b = 0, c = 0;
};

PickerOrder OrderPicker(const AlchemyProductInfo& row, const DBManager& store) {
    PickerOrder order;
    for (int i = 0; i < static_cast<int>(store.puppyInfoList.size()); ++i) order.positions.push_back(i);
    int moved = 0;
    // Every hit moves to the top, so the group handled last ends up highest; that is why the
    // passes run C, B, A.
    const std::vector<int32_t>* passes[] = {&row.timeBonusList_C, &row.timeBonusList_B, &row.timeBonusList_A};
    int* counts[] = {&order.c, &order.b, &order.a};
    for (int pass = 0; pass < 3; ++pass) {
        // Starting at moved skips the entries earlier passes placed, so a puppy is counted in one
        // group. With five puppies, C holding position 1 and A holding 3 and 4, the list becomes 1
        // 0 2 3 4 and then 4 3 1 0 2. Erasing and reinserting keeps the length, so the next i is
        // still the next unseen entry.
        for (int i = moved; i < static_cast<int>(order.positions.size()); ++i) {
            const int position = order.positions[i];
            bool listed = false;
            for (int32_t id : *passes[pass]) listed = listed || store.GetConvertUnitIndex(id) == position;
            if (!listed) continue;
            // MoveToTop: the entries before it move down by one.
            order.positions.erase(order.positions.begin() + i);
            order.positions.insert(order.positions.begin(), position);
            ++*counts[pass];
        }
        moved += *counts[pass];
    }
    return order;
}
}  // namespace

AlchemyPanel* AlchemyPanel::Shown() {
    PopupRef* registry = PopupRef::inst();
    auto* panel = registry ? dynamic_cast<AlchemyPanel*>(registry->Existing(PopupName)) : nullptr;
    // A panel that exists but is hidden gives null as well, so callers can take a result as "on
    // screen".
    return panel && panel->gameObject().activeInHierarchy() ? panel : nullptr;
}

AlchemyPanel* AlchemyPanel::Fetch() {
    PopupRef* registry = PopupRef::inst();
    // Unlike Shown, this does not ask whether the panel is visible, which is what opening it
    // needs.
    return registry ? registry->Get<AlchemyPanel>(PopupName) : nullptr;
}

void AlchemyPanel::Template(GameObject& root) {
    // Builds the whole tree once and stores the parts that later code changes. Button handlers
    // receive the panel from AddButton, so the lambdas capture nothing.
    AlchemyPanel& panel = root.AddComponent<AlchemyPanel>();
    panel.type = PopupType::BottomPopup;
    UiLayout::Place(panel.rectTransform(), "AlchemyPanel.body");
    AddImage("background", root, "alchemy_background", "AlchemyPanel.background");

    GameObject& row = GameObject::Create("alchemyObjectLayout", &root);
    RectTransform& rowRect = RectTransform::Of(row);
    UiLayout::Place(rowRect, "AlchemyPanel.row");
    panel.alchemyObjectLayout = &rowRect;
    // The row of cards slides sideways through the panel, which is its view.
    root.AddComponent<ScrollRect>().content = &rowRect;
    for (int slot = 0; slot < SlotCount; ++slot)
        panel.alchemyObjectList.emplace_back(&AlchemyObject::Create(row, slot));
    // Takes the first card without a check, so SlotCount must be at least 1.
    panel.alchemyTutoTarget = &panel.alchemyObjectList[0]->gameObject();

    panel.leftButton =
        &AddButton("leftButton", root, "arrow_left", "AlchemyPanel.leftButton", panel, [](AlchemyPanel& p) {
             p._OnClickLeftButton();
         }).gameObject();
    panel.rightButton =
        &AddButton("rightButton", root, "arrow_right", "AlchemyPanel.rightButton", panel, [](AlchemyPanel& p) {
             p._OnClickRightButton();
         }).gameObject();
    Button& receive = AddButton("receiveButton", root, "popup_button", "AlchemyPanel.receiveButton", panel,
                                [](AlchemyPanel& p) { p._OnClickReceiveAllButton(); });
    AddText("label", receive.gameObject(), "AlchemyPanel.buttonLabel", "Receive All");
    panel.receiveButton = &receive.gameObject();
    AddButton("closeButton", root, "close_button", "AlchemyPanel.closeButton", panel,
              [](AlchemyPanel&) { _OnClickCloseButton(); });

    // The detail layer: a shade that closes it, and the card with its front and its picker side.
    GameObject& select = GameObject::Create("selectPanel", &root);
    UiLayout::Stretch(RectTransform::Of(select));
    AddButton("selectCancel", select, "shade", "AlchemyPanel.shade", panel,
              [](AlchemyPanel& p) { p._OnClickSelectCancel(); });
    Image& card = AddImage("selectCard", select, "alchemy_card_front", "AlchemyPanel.selectCard");
    panel.selectCard = &card.rectTransform();
    GameObject& tool = GameObject::Create("selectToolPanel", &card.gameObject());
    UiLayout::Stretch(RectTransform::Of(tool));
    panel.selectToolPanel = &tool;
    // Both fields refer to the same object, so hiding one hides the other.
    panel.itemPanel = &tool;
    GameObject& device = GameObject::Create("selectToolSkeleton", &tool);
    UiLayout::Place(RectTransform::Of(device), "AlchemyPanel.selectDevice");
    SkeletonAnimator& animator = device.AddComponent<SkeletonAnimator>();
    animator.SetSkeletonData(Device);
    panel.selectToolSkeleton = &animator;
    GameObject& items = GameObject::Create("itemLayout", &tool);
    UiLayout::Place(RectTransform::Of(items), "AlchemyPanel.selectItems");
    panel.itemLayout = &RectTransform::Of(items);
    Image& gauge = AddImage("timeGuage", tool, "alchemy_time_gauge", "AlchemyPanel.selectTimeGauge");
    gauge.type = Image::Type::Filled;
    gauge.fillMethod = Image::FillMethod::Horizontal;
    gauge.raycastTarget = false;
    panel.timeGuage = &gauge;
    panel.timeText = &AddText("timeText", tool, "AlchemyPanel.selectTimeText");
    Image& helper = AddImage("helpPuppyImage", tool, "puppy_0", "AlchemyPanel.helpPuppyImage");
    helper.raycastTarget = false;
    panel.helpPuppyImage = &helper;
    Button& pick = AddButton("pickPuppyButton", tool, "popup_button", "AlchemyPanel.pickPuppyButton", panel,
                             [](AlchemyPanel& p) { p._OnClickPickPuppy(); });
    AddText("label", pick.gameObject(), "AlchemyPanel.buttonLabel", "Select Puppy");
    panel.pickPuppyButton = &pick.gameObject();
    Button& cancel = AddButton("cancelButton", tool, "popup_button_red", "AlchemyPanel.cancelButton", panel,
                               [](AlchemyPanel& p) { p._OnClickCancelButton(); });
    AddText("label", cancel.gameObject(), "AlchemyPanel.buttonLabel", "Cancel");
    panel.cancelButton = &cancel.gameObject();
    Button& shorten = AddButton("shortenButton", tool, "alchemy_shorten_on", "AlchemyPanel.shortenButton", panel,
                                [](AlchemyPanel& p) { p._OnClickShortenButton(); });
    panel.shortenButton = &shorten;
    panel.shortenCountText = &AddText("shortenCountText", shorten.gameObject(), "AlchemyPanel.shortenCountText");
    // The order matters: InitializeSlotInfoPanel takes entry 0 while uses are left and entry 1
    // when there are none.
    panel.shortenSpriteList = {"alchemy_shorten_on", "alchemy_shorten_off"};

    GameObject& picker = GameObject::Create("selectPuppyPanel", &card.gameObject());
    UiLayout::Stretch(RectTransform::Of(picker));
    panel.selectPuppyPanel = &picker;
    // A cell for every puppy row: more than the card holds, so they scroll between its top and its button.
    ScrollRect& cellView = GrowthUi::ScrollGrid("puppySlotPanel", picker, "AlchemyPanel.puppySlotPanel");
    GameObject& cells = cellView.content->gameObject();
    cells.name = "puppyLayout";
    panel.puppyLayout = cellView.content;
    // The marker lives among the cells, so it scrolls with them and SelectPuppy can copy a cell's
    // position to it directly.
    Image& marker = AddImage("selectSpine", cells, "alchemy_select_marker", "AlchemyPanel.puppySlot");
    marker.raycastTarget = false;
    panel.selectSpine = &marker.rectTransform();
    marker.gameObject().SetActive(false);
    Button& choice = AddButton("choiceButton", picker, "popup_button", "AlchemyPanel.choiceButton", panel,
                               [](AlchemyPanel& p) { p._OnClickChoiceButton(); });
    AddText("label", choice.gameObject(), "AlchemyPanel.buttonLabel", "Start");
    panel.choiceTutoTarget = &choice.gameObject();
    // The card starts on its tool side; the picker appears halfway through the flip.
    picker.SetActive(false);
    AddButton("selectCloseButton", card.gameObject(), "close_button", "AlchemyPanel.selectCloseButton", panel,
              [](AlchemyPanel& p) { p._OnClickSelectCancel(); });
    select.SetActive(false);
    panel.selectPanel = &select;
    // While the root is inactive, Shown returns null, so the cards built above do not yet take the
    // panel as open.
    root.SetActive(false);
}

// ---- Opening and closing ----

void AlchemyPanel::_OnClickBottomButton() {
    UIManager* root = UIManager::Instance();
    GameManager* manager = GameManager::Instance();
    // In modes above 1 the panel stays shut: the player gets a notice and nothing else changes.
    if (manager && manager->Mode() > 1) {
        if (root) root->SetVisibleSimpleNotice(Unavailable);
        return;
    }
    PopupRef* registry = PopupRef::inst();
    if (registry && PopupRegistry::Find("pvpPop")) {
        if (Popups* pvp = registry->GetPopup("pvpPop"); pvp && pvp->gameObject().activeInHierarchy()) pvp->Hide();
    }
    AlchemyPanel* panel = Fetch();
    if (!panel) return;
    if (root) {
        // Another bottom panel is put away first. This one is left alone if it is already the
        // active one, as it is about to be shown.
        if (GameObject* open = root->active_bottom_panel.Get(); open && open != &panel->gameObject())
            open->SetActive(false);
    }
    panel->Show(SortOrder);
    if (root) {
        // Recorded so that the check above finds this panel the next time a bottom panel is chosen
        // here.
        root->active_bottom_panel = &panel->gameObject();
        if (Bottom_panel* bar = root->bottom_panel()) bar->On_button_setting(Bottom_panel::AlchemyButton);
    }
}

void AlchemyPanel::_OnClickCloseButton() {
    if (AlchemyPanel* panel = Shown()) panel->Hide();
    // Runs even when the panel was not on screen, so closing leads to the upgrade panel either
    // way.
    if (UIManager* root = UIManager::Instance()) root->OnClickUpgradePanel();
}

void AlchemyPanel::OnEnable() {
    InitailizePanel();
}

void AlchemyPanel::InitailizePanel() {
    // Each opening starts afresh at slot 0 with no puppy picked. The flags are cleared too: a
    // panel closed in the middle of a slide would otherwise come back with isMove set and refuse
    // to select a card.
    currentPuppy = -1;
    currentSlot = 0;
    moving = false;
    isMove = false;
    opening = false;
    if (RectTransform* row = alchemyObjectLayout.Get()) row->anchoredPosition.x = RowStartX;
    for (std::size_t i = 0; i < alchemyObjectList.size(); ++i) {
        AlchemyObject* card = alchemyObjectList[i].Get();
        if (!card) continue;
        card->FlipInitialize();
        RectTransform::Of(card->gameObject()).localScale =
            Vector3{i == 0 ? CentredScale : 1.0f, i == 0 ? CentredScale : 1.0f, 1.0f};
        // Must follow FlipInitialize, which puts the card face down and cancels turning; the other
        // way round the first card would stay closed.
        if (i == 0) card->FlipCard(true);
    }
    if (GameObject* right = rightButton.Get()) right->SetActive(true);
    // Slot 0 has no neighbour on the left.
    if (GameObject* left = leftButton.Get()) left->SetActive(false);
    StopAllCoroutines();
    UpdateReceiveButton();
}

// ---- Rules of a slot ----

int64_t AlchemyPanel::WholeSeconds(const AlchemySlotInfo& info) {
    // Fractions are dropped: 5443.2 seconds run as 5443. StateOf and Remaining both use this
    // value, so the slot finishes at the moment the countdown reaches zero.
    return static_cast<int64_t>(std::trunc(info.totalTime));
}

AlchemyPanel::SlotState AlchemyPanel::StateOf(int slot) {
    const AlchemySlotInfo* info = SlotOf(slot);
    // A puppy id of -1 is the mark of an empty slot, and the start time and length mean nothing
    // then.
    if (!info || info->puppyIndex == -1) return SlotState::Idle;
    const DateTime end = info->startTime.AddSeconds(static_cast<double>(WholeSeconds(*info)));
    // Server time decides, not the device clock. The end instant itself already counts as
    // Finished.
    return ServerManager::ServerTime() < end ? SlotState::Working : SlotState::Finished;
}

double AlchemyPanel::Duration(int slot, int puppyPosition) {
    const AlchemyProductInfo* row = RowOf(slot);
    if (!row) return 0;
    const DBManager* store = DBManager::Instance();
    // The caller passes a table position, while the bonus lists hold ids. A position of -1 means
    // no puppy and so no bonus.
    const int id = puppyPosition >= 0 && store ? store->GetReverseConvertUnitIndex(puppyPosition) : -1;
    double factor = 1.0;
    if (id != -1) {
        // The first list that holds the puppy decides, so bonuses do not add up. A row of 90
        // minutes lasts 5400 seconds, 3780 with an A puppy, 4320 with B and 4860 with C.
        if (Contains(row->timeBonusList_A, id))
            factor = 0.7;
        else if (Contains(row->timeBonusList_B, id))
            factor = 0.8;
        else if (Contains(row->timeBonusList_C, id))
            factor = 0.9;
    }
    return factor * (row->totalMinute * 60.0);
}

double AlchemyPanel::Remaining(int slot) {
    const AlchemySlotInfo* info = SlotOf(slot);
    if (!info) return 0;
    const double elapsed = (ServerManager::ServerTime() - info->startTime).TotalSeconds();
    // Turns negative once the slot has finished; ClockText shows that as zero.
    return static_cast<double>(WholeSeconds(*info)) - elapsed;
}

std::string AlchemyPanel::ClockText(double seconds) {
    // Rounds down and stops at zero: 5443.9 becomes 5443 and reads "01 : 30 : 43".
    const auto whole = static_cast<int64_t>(std::max(0.0, std::floor(seconds)));
    const int64_t hours = (whole / 3600) % 24;
    return Formatter::Format("{0:00} : {1:00} : {2:00}", {hours, (whole / 60) % 60, whole % 60});
}

bool AlchemyPanel::IsLockedByProgress(int slot) {
    const AlchemyProductInfo* row = RowOf(slot);
    // A slot without a table row counts as locked.
    if (!row) return true;
    const NewUserInfo& user = User();
    // Chapter and stage fold into one number, a chapter weighing ten stages. A best of 2-3 gives
    // 23, so a slot opening at 2-5, or 25, stays locked until the player reaches 25.
    return user.bestStage + user.bestChapter * 10 < row->openStage + row->openChapter * 10;
}

// ---- Carousel ----

AlchemyObject* AlchemyPanel::Card(int slot) const {
    // Null for an index outside the row or a card that is gone, so callers test the result instead
    // of the index.
    return slot >= 0 && slot < static_cast<int>(alchemyObjectList.size()) ? alchemyObjectList[slot].Get() : nullptr;
}

void AlchemyPanel::SelectAlchemyObject(int index) {
    // A new choice waits until the running slide has ended, and choosing the centred card again
    // does nothing.
    if (isMove || index == currentSlot) return;
    const int last = static_cast<int>(alchemyObjectList.size()) - 1;
    if (GameObject* left = leftButton.Get()) left->SetActive(true);
    if (GameObject* right = rightButton.Get()) right->SetActive(true);
    // A step past either end is clamped. From slot 0 a step left arrives as -1 and becomes 0: the
    // same card is told to close and then to open in one call, the last order wins, and the slide
    // ends at the next Update.
    if (index <= 0) {
        if (GameObject* left = leftButton.Get()) left->SetActive(false);
        index = 0;
    } else if (index >= last) {
        if (GameObject* right = rightButton.Get()) right->SetActive(false);
        index = last;
    }
    // The old card has to be turned away before currentSlot changes, as it is found through it.
    if (AlchemyObject* old = Card(currentSlot)) old->FlipCard(false);
    // Going to a higher slot moves the row to the left, so the direction is -1.
    moveDir = currentSlot < index ? -1 : 1;
    // The picked puppy belonged to the slot being left.
    currentPuppy = -1;
    currentSlot = index;
    if (AlchemyObject* next = Card(index)) next->FlipCard(true);
    // isMove blocks further choices while moving drives the slide; Update clears both on arrival.
    isMove = true;
    moving = true;
    moveTarget = index;
}

void AlchemyPanel::_OnClickLeftButton() {
    SelectAlchemyObject(currentSlot - 1);
}

void AlchemyPanel::_OnClickRightButton() {
    SelectAlchemyObject(currentSlot + 1);
}

void AlchemyPanel::OnBeginDrag(Vector2 delta) {
    // The row stays put while the detail card lies over it.
    if (GameObject* select = selectPanel.Get(); select && select->activeSelf()) return;
    const double angle = std::atan2(delta.y, delta.x) * 180.0 / 3.14159265358979323846;
    // Dragging right brings the previous slot, dragging left the next. A drag of (10, 2) is about
    // 11 degrees and goes back one; (1, 5) is about 79 degrees, too steep for either side, and
    // does nothing.
    if (angle >= -60.0 && angle < 60.0)
        SelectAlchemyObject(currentSlot - 1);
    else if (angle >= 120.0 || angle < -120.0)
        SelectAlchemyObject(currentSlot + 1);
}

// ---- The detail card ----

void AlchemyPanel::_OnClickSelectCard(int index) {
    currentPuppy = -1;
    if (GameObject* select = selectPanel.Get()) select->SetActive(true);
    if (GameObject* tool = selectToolPanel.Get()) tool->SetActive(true);
    if (GameObject* picker = selectPuppyPanel.Get()) picker->SetActive(false);
    // The card may have been closed on its picker side, so the turn is undone and it opens on the
    // tool side again.
    flipAngle = 0;
    isFlip = false;
    InitializeSlotInfoPanel(index);
    if (RectTransform* card = selectCard.Get()) {
        card->localEulerAngles.y = 0;
        card->localScale = Vector3{CentredScale, CentredScale, 1.0f};
        const auto start = UiLayout::Values("AlchemyPanel.selectCardStart");
        // The first layout value is the height the card starts from before it slides to 0. Without
        // a value it starts in place and just grows.
        openOffset = start && !start->empty() ? (*start)[0] : 0.0f;
        card->anchoredPosition.y = openOffset;
    }
    opening = true;
}

void AlchemyPanel::_OnClickSelectCancel() {
    opening = false;
    if (GameObject* select = selectPanel.Get()) select->SetActive(false);
}

void AlchemyPanel::FillProducts(std::vector<ObjectRef<MadeItemObject>>& icons, RectTransform& layout, int slot) {
    const AlchemyProductInfo* row = RowOf(slot);
    // Zero without a row, which also keeps the loop below from touching a null row.
    const std::size_t products = row ? row->itemTypeList.size() : 0;
    // Icons are added when a slot has more products than before and are kept for reuse, so
    // repeated calls do not pile up objects.
    while (icons.size() < products) {
        MadeItemObject& icon = MadeItemObject::Create(layout.gameObject());
        RectTransform& rect = icon.rectTransform();
        // The size is taken before the new icon is stored, so it equals the icon's own index: the
        // third stands two steps along.
        if (const auto step = UiLayout::Values("AlchemyPanel.itemStep"); step && !step->empty())
            rect.anchoredPosition.x += static_cast<float>(icons.size()) * (*step)[0];
        icons.emplace_back(&icon);
    }
    for (std::size_t i = 0; i < icons.size(); ++i) {
        MadeItemObject* icon = icons[i].Get();
        if (!icon) continue;
        // The three lists run in parallel. An icon beyond the products, or one whose index or
        // value is missing, gets type -1 instead.
        if (i < products && i < row->itemIndex.size() && i < row->itemValue.size())
            icon->Initialize(row->itemTypeList[i], row->itemIndex[i], row->itemValue[i]);
        else
            icon->Initialize(-1, 0, 0);
    }
}

void AlchemyPanel::InitializeSlotInfoPanel(int index) {
    if (RectTransform* layout = itemLayout.Get()) FillProducts(itemSlotList, *layout, index);
    if (SkeletonAnimator* device = selectToolSkeleton.Get(); device && !device->HasTracks()) ChangeAnimation("idle");
    // The picture and the gauge go by currentSlot, the products and buttons by index, so both have
    // to name the same slot. RefreshSlot checks this before it calls.
    UpdateHelpPuppyImage();
    UpdateTimeGuage();
    // Read after UpdateTimeGuage, because that call may collect a finished slot and leave it idle;
    // an earlier reading would show the wrong buttons.
    const bool idle = StateOf(index) == SlotState::Idle;
    if (GameObject* pick = pickPuppyButton.Get()) pick->SetActive(idle);
    if (Button* shorten = shortenButton.Get()) shorten->gameObject().SetActive(!idle);
    if (GameObject* cancel = cancelButton.Get()) cancel->SetActive(!idle);
    // An idle slot leaves the card on whichever side it shows. A busy one is brought back to the
    // tool side below, which is how the card returns from the picker once production starts.
    if (idle) return;
    if (GameObject* tool = selectToolPanel.Get()) tool->SetActive(true);
    if (GameObject* picker = selectPuppyPanel.Get()) picker->SetActive(false);
    if (RectTransform* card = selectCard.Get()) card->localEulerAngles.y = 0;
    flipAngle = 0;
    const int32_t left = User().alchemyShortenCount;
    if (RichText* count = shortenCountText.Get()) count->text = Formatter::Format("({0}/24)", {left});
    if (Button* shorten = shortenButton.Get()) {
        // With no uses left the button stays visible, but shows the second sprite and takes no
        // presses.
        const bool usable = left >= 1;
        if (auto* face = shorten->gameObject().GetComponent<Image>(); face && shortenSpriteList.size() >= 2)
            face->sprite = shortenSpriteList[usable ? 0 : 1];
        shorten->interactable = usable;
    }
}

void AlchemyPanel::UpdateHelpPuppyImage() {
    Image* picture = helpPuppyImage.Get();
    const AlchemySlotInfo* info = SlotOf(currentSlot);
    const DBManager* store = DBManager::Instance();
    if (!picture || !info || !store) return;
    int id = info->puppyIndex;
    // A puppy already at work comes before the picked one. The pick is turned into an id so that
    // both cases go on alike, and the id is turned back into a table position for the sprite name.
    if (id == -1) id = currentPuppy >= 0 ? store->GetReverseConvertUnitIndex(CurrentPuppyIndex()) : -1;
    picture->gameObject().SetActive(id != -1);
    if (id != -1) picture->sprite = "puppy_" + std::to_string(store->GetConvertUnitIndex(id));
}

void AlchemyPanel::UpdateTimeGuage() {
    if (currentSlot == -1) {
        ChangeAnimation("idle");
        return;
    }
    Image* gauge = timeGuage.Get();
    RichText* text = timeText.Get();
    switch (StateOf(currentSlot)) {
        case SlotState::Idle:
            // Nothing is running yet, so the gauge is full and the clock shows how long the job
            // would take. Picking a puppy with a bonus shortens that preview at once.
            if (gauge) gauge->SetFillAmount(1);
            ChangeAnimation("choice");
            if (text) text->text = ClockText(Duration(currentSlot, CurrentPuppyIndex()));
            break;
        case SlotState::Working: {
            const double remaining = Remaining(currentSlot);
            // Working is reported only for a slot that exists, so the pointer is not null.
            const double total = SlotOf(currentSlot)->totalTime;
            if (gauge) gauge->SetFillAmount(total > 0 ? static_cast<float>(remaining / total) : 0.0f);
            ChangeAnimation("product");
            if (text) text->text = ClockText(remaining);
            break;
        }
        case SlotState::Finished: {
            if (text) text->text = LanguageManager::TranslateSingleWord(Complete);
            ChangeAnimation("complet");
            GameObject* select = selectPanel.Get();
            RectTransform* card = selectCard.Get();
            // Opening the detail of a finished slot is what collects it, but not before the card
            // has grown to full size. Update calls here again when the growth ends, so the reward
            // comes then.
            if (select && select->activeSelf() && card && card->localScale.x >= DetailScale) GetReward(currentSlot);
            break;
        }
    }
}

void AlchemyPanel::ChangeAnimation(const std::string& name) {
    SkeletonAnimator* device = selectToolSkeleton.Get();
    // Asking for the running animation again must not restart it, as this is called every second
    // while a slot is busy.
    if (!device || device->CurrentAnimationName() == name) return;
    device->ClearTracks();
    device->SetAnimation(0, name, true);
}

void AlchemyPanel::_OnClickPickPuppy() {
    // A second tap during the turn would set the angle back to 0.
    if (isFlip) return;
    isFlip = true;
    flipAngle = 0;
}

// ---- The puppy picker ----

void AlchemyPanel::InitializePuppyPanel(int index) {
    // Right after a successful start the slot is Working, so the choice button ends up here and
    // the card goes back to its tool side. If no puppy was picked, the slot is still idle and the
    // picker is laid out again.
    if (StateOf(index) != SlotState::Idle) {
        InitializeSlotInfoPanel(index);
        return;
    }
    const DBManager* store = DBManager::Instance();
    const AlchemyProductInfo* row = RowOf(index);
    RectTransform* layout = puppyLayout.Get();
    // Checked before either side is switched, so that missing data leaves the tool side showing
    // and not an empty card.
    if (!store || !row || !layout) return;
    if (GameObject* picker = selectPuppyPanel.Get()) picker->SetActive(true);
    // Update calls this method as long as the tool side is active past 90 degrees, so hiding it
    // also ends those calls.
    if (GameObject* tool = selectToolPanel.Get()) tool->SetActive(false);
    // There is one cell per puppy row; they are made on first use and given new contents
    // afterwards.
    while (puppySlotList.size() < store->puppyInfoList.size()) {
        puppySlotList.emplace_back(
            &AlchemyPuppySlot::Create(layout->gameObject(), static_cast<int>(puppySlotList.size())));
    }
    // New cells were added behind the marker, so it is moved to the end again to be drawn over
    // them.
    if (RectTransform* marker = selectSpine.Get()) marker->gameObject().SetAsLastSibling();
    const PickerOrder order = OrderPicker(*row, *store);
    int shown = 0;
    for (std::size_t i = 0; i < puppySlotList.size(); ++i) {
        AlchemyPuppySlot* cell = puppySlotList[i].Get();
        if (!cell) continue;
        const int n = static_cast<int>(i);
        // 2 is an A puppy, 1 is B, 0 is C and -1 has no bonus. With a = 1, b = 2 and c = 1, cell 0
        // gets 2, cells 1 and 2 get 1, cell 3 gets 0 and the rest get -1.
        const int bonus = n < order.a ? 2 : n < order.a + order.b ? 1 : n < order.a + order.b + order.c ? 0 : -1;
        cell->Initialize(i < order.positions.size() ? order.positions[i] : -1, bonus);
        // The shown cells close up, as a grid of only the owned puppies.
        if (cell->gameObject().activeSelf()) cell->PlaceAt(shown++);
    }
    // The height follows the visible cells, so the list does not scroll into empty space.
    layout->sizeDelta.y = AlchemyPuppySlot::ListHeight(shown);
    if (currentPuppy == -1) {
        if (RectTransform* marker = selectSpine.Get()) marker->gameObject().SetActive(false);
    }
}

int AlchemyPanel::CurrentPuppyIndex() const {
    if (currentPuppy < 0 || currentPuppy >= static_cast<int>(puppySlotList.size())) return -1;
    // Cell number and table position differ because the picker is sorted: in the order 4 3 1 0 2,
    // cell 0 holds the puppy at position 4.
    const AlchemyPuppySlot* cell = puppySlotList[currentPuppy].Get();
    return cell ? cell->puppyIndex : -1;
}

void AlchemyPanel::SelectPuppy(int index) {
    // The index is a picker cell, not a puppy's table position.
    if (index < 0 || index >= static_cast<int>(puppySlotList.size())) return;
    if (RectTransform* marker = selectSpine.Get()) {
        marker->gameObject().SetActive(true);
        if (AlchemyPuppySlot* cell = puppySlotList[index].Get())
            marker->anchoredPosition = cell->rectTransform().anchoredPosition;
    }
    // Set before the two refreshes, since the card's picture and the previewed time both read it.
    currentPuppy = index;
    if (AlchemyObject* card = Card(currentSlot)) card->InitializeObject();
    UpdateTimeGuage();
}

void AlchemyPanel::SelectCancel() {
    if (RectTransform* marker = selectSpine.Get()) marker->gameObject().SetActive(false);
    // As in SelectPuppy, the pick changes first, so the refreshes drop the picture and show the
    // time without a bonus.
    currentPuppy = -1;
    if (AlchemyObject* card = Card(currentSlot)) card->InitializeObject();
    UpdateTimeGuage();
}

void AlchemyPanel::_OnClickChoiceButton() {
    // The pick is cleared only after this call, because StartProduction reads it.
    StartProduction();
    InitializePuppyPanel(currentSlot);
    currentPuppy = -1;
    isMove = false;
}

void AlchemyPanel::StartProduction() {
    const int puppy = CurrentPuppyIndex();
    AlchemySlotInfo* info = SlotOf(currentSlot);
    const DBManager* store = DBManager::Instance();
    // Without a picked puppy nothing is written and the slot stays idle.
    if (puppy == -1 || !info || !store) return;
    // The save holds the puppy's id, not its table position, and so matches the bonus lists.
    info->puppyIndex = store->GetReverseConvertUnitIndex(puppy);
    info->startTime = ServerManager::ServerTime();
    // The length, bonus included, is fixed at the start and saved, so the time left does not
    // depend on the picker later.
    info->totalTime = Duration(currentSlot, puppy);
    Data::SaveLocal();
    RefreshSlot(currentSlot);
    if (RectTransform* marker = selectSpine.Get()) marker->gameObject().SetActive(false);
}

void AlchemyPanel::_OnClickCancelButton() {
    // Has to start before the slot is cleared: the refresh would otherwise put the card on "idle",
    // while it leaves a running "cancell" alone.
    if (AlchemyObject* card = Card(currentSlot)) card->ChangeAnimation("cancell");
    currentPuppy = -1;
    ClearObjectSlot(currentSlot);
}

void AlchemyPanel::_OnClickShortenButton() {
    if (User().alchemyShortenCount <= 0) return;
    const int slot = currentSlot;
    // The action may run after the player has moved on, so it carries the slot number and looks
    // the slot and the panel up again. It is stored before the ad is requested.
    ADManager::rewardAction = [slot] {
        // Moving the start back brings the end nearer and leaves totalTime, the full length of the
        // gauge, unchanged.
        if (AlchemySlotInfo* info = SlotOf(slot)) info->startTime = info->startTime.AddMinutes(-ShortenMinutes);
        // The use is taken inside the action, so asking for the ad does not cost one by itself.
        --User().alchemyShortenCount;
        Data::SaveLocal();
        if (AlchemyPanel* panel = Shown()) panel->RefreshSlot(slot);
        ADManager::SetAdTerm(AlchemyShorten, ShortenTermSeconds);
    };
    ADManager::ShowAd(AlchemyShorten);
}

// ---- Collecting ----

void AlchemyPanel::GetReward(int index, std::vector<ItemObjectInfo>* rewardItemList) {
    const AlchemyProductInfo* row = RowOf(index);
    if (row) {
        // The chances are percentages checked one after another, with each passed one taken off
        // the roll. With 50, 30 and 20, a roll of 65 fails the first, becomes 15 and picks the
        // second.
        float roll = Random::value() * 100.0f;
        int picked = -1;
        for (std::size_t i = 0; i < row->itemProbability.size(); ++i) {
            if (roll <= row->itemProbability[i]) {
                picked = static_cast<int>(i);
                break;
            }
            roll -= row->itemProbability[i];
        }
        // A picked value of -1 turns into a huge number here, so the sign test must stay in the
        // condition.
        const auto at = static_cast<std::size_t>(picked);
        if (picked >= 0 && at < row->itemTypeList.size() && at < row->itemIndex.size() && at < row->itemValue.size()) {
            const int type = row->itemTypeList[at];
            const int kind = row->itemIndex[at];
            const int value = row->itemValue[at];
            // What the reward list shows. It equals the table value except for gold, whose amount
            // is worked out from that value.
            int64_t shown = value;
            NewUserInfo& user = User();
            switch (type) {
                case 0:
                    shown = IdleRewardPanel::GoldRewardAmount(value);
                    ItemWatch::PaidBy("alchemy", shown);
                    // Gold goes through the player when there is one and straight into the user
                    // data otherwise, so it is paid once either way.
                    if (Player* party = Player::Instance())
                        party->UserGetGold(shown);
                    else
                        user.GetGold(shown);
                    break;
                case 6:
                    user.GetSummonTicket(kind, value);
                    break;
                case 8:
                    user.GetDungeonTicket(kind, value);
                    break;
                case 10:
                    user.digCount += value;
                    break;
                default:
                    break;
            }
            std::vector<ItemObjectInfo> own;
            // A caller's list gathers several rewards for one popup; without one, the reward goes
            // into a list of its own and is shown right away.
            std::vector<ItemObjectInfo>& list = rewardItemList ? *rewardItemList : own;
            list.emplace_back();
            ItemObjectInfo& item = list.back();
            item.itemType = type;
            item.itemIndex = kind;
            item.value = shown;
            if (!rewardItemList) {
                if (Reward_instance_panel* rewards = Reward_instance_panel::Instance()) rewards->InitializePanel(own);
            }
            // Comes after the payout: it empties the slot, so the same production cannot be
            // collected twice, and its save also stores what was just granted.
            ClearObjectSlot(index);
            // A roll past every chance grants nothing, so it counts as no collection either.
            if (StartMissionPop* missions = StartMissionPop::inst()) missions->AddMissionProgress(CollectMission, 1);
        }
    }
}

void AlchemyPanel::ClearObjectSlot(int slot) {
    if (AlchemySlotInfo* info = SlotOf(slot)) {
        // Shared by cancelling and collecting. The -1 is what makes the slot idle; the other two
        // fields are only tidied.
        info->puppyIndex = -1;
        info->startTime = ServerManager::ServerTime();
        info->totalTime = 0;
    }
    Data::SaveLocal();
    // Follows the change to the slot, so that the check sees it as empty.
    AlarmRed::Check();
    RefreshSlot(slot);
    isMove = false;
}

void AlchemyPanel::RefreshSlot(int slot) {
    // The detail card shows the current slot alone, while the slot's own card in the row is
    // refreshed in either case. A shortened slot may no longer be the current one.
    if (slot == currentSlot) InitializeSlotInfoPanel(slot);
    if (AlchemyObject* card = Card(slot)) card->InitializeObject();
}

void AlchemyPanel::_OnClickReceiveAllButton() {
    std::vector<ItemObjectInfo> list;
    for (int index = 0; index < SlotCount; ++index) {
        // The rewards go into one list so that the player sees a single popup for all slots.
        if (StateOf(index) == SlotState::Finished) GetReward(index, &list);
    }
    if (!list.empty()) {
        if (Reward_instance_panel* rewards = Reward_instance_panel::Instance()) rewards->InitializePanel(list);
    }
    UpdateReceiveButton();
}

void AlchemyPanel::UpdateReceiveButton() {
    GameObject* button = receiveButton.Get();
    if (!button) return;
    // Hidden first and shown again at the first finished slot, so that no finished slot leaves it
    // hidden.
    button->SetActive(false);
    for (int index = 0; index < SlotCount; ++index) {
        if (StateOf(index) == SlotState::Finished) {
            button->SetActive(true);
            return;
        }
    }
}

// ---- Frames ----

void AlchemyPanel::Update() {
    // This tick counts scaled time, unlike the movements below, which use unscaled time.
    timeFlow -= Time::deltaTime();
    if (timeFlow <= 0) {
        // An idle slot's display changes only with the picked puppy, and SelectPuppy refreshes it
        // itself.
        if (StateOf(currentSlot) != SlotState::Idle) UpdateTimeGuage();
        UpdateReceiveButton();
        timeFlow += 1.0f;
    }
    const float dt = Time::unscaledDeltaTime();
    if (moving) {
        RectTransform* row = alchemyObjectLayout.Get();
        // Slot 2 is centred when the row stands two CardSpacing left of its start.
        const float target = static_cast<float>(moveTarget) * -CardSpacing + RowStartX;
        // A missing row counts as arrived, otherwise isMove would stay set and block every later
        // choice.
        bool arrived = !row;
        if (row) {
            float& x = row->anchoredPosition.x;
            // The clamp stops the row exactly on its target however long the frame was.
            if (moveDir == 1 && x < target) x = std::min(target, x + RowSpeed * dt);
            if (moveDir == -1 && x > target) x = std::max(target, x - RowSpeed * dt);
            arrived = (moveDir == 1 && x >= target) || (moveDir == -1 && x <= target);
        }
        for (std::size_t i = 0; i < alchemyObjectList.size(); ++i) {
            AlchemyObject* card = alchemyObjectList[i].Get();
            if (!card) continue;
            Vector3& scale = RectTransform::Of(card->gameObject()).localScale;
            if (static_cast<int>(i) == currentSlot && scale.x < CentredScale) scale.x = scale.y += CardScaleSpeed * dt;
            if (static_cast<int>(i) != currentSlot && scale.x > 1.0f) scale.x = scale.y -= CardScaleSpeed * dt;
            if (arrived) {
                // Growing by steps can end a little over or under, and the slide may end first, so
                // the scales are set exactly on arrival.
                const float exact = static_cast<int>(i) == currentSlot ? CentredScale : 1.0f;
                scale.x = scale.y = exact;
            }
        }
        if (arrived) {
            moving = false;
            isMove = false;
        }
    }
    if (opening) {
        RectTransform* card = selectCard.Get();
        if (!card) {
            opening = false;
        } else {
            // The speed depends on the distance: from -300 the card rises 900 units a second, so
            // the way takes a third of a second whatever the offset.
            if (card->anchoredPosition.y < 0)
                card->anchoredPosition.y = std::min(0.0f, card->anchoredPosition.y - 3.0f * openOffset * dt);
            else
                card->anchoredPosition.y = 0;
            const float scale = std::min(DetailScale, card->localScale.x + DetailGrowth * dt);
            card->localScale = Vector3{scale, scale, 1.0f};
            // Both the slide and the growth must be done. The refresh then finds the card at full
            // size, which lets a finished slot be collected.
            if (scale >= DetailScale && card->anchoredPosition.y >= 0) {
                opening = false;
                UpdateTimeGuage();
            }
        }
    }
    if (isFlip) {
        flipAngle += AlchemyObject::TurnSpeed * dt;
        GameObject* tool = selectToolPanel.Get();
        // At 90 degrees the card is edge-on, so the tool side can give way to the picker unseen.
        if (flipAngle >= 90.0f && tool && tool->activeSelf()) InitializePuppyPanel(currentSlot);
        if (flipAngle >= 180.0f) {
            // The picker side rests at 180 degrees; the angle is cut back to that in case the last
            // frame went past it.
            flipAngle = 180.0f;
            isFlip = false;
        }
        if (RectTransform* card = selectCard.Get()) card->localEulerAngles.y = flipAngle;
    }
}
