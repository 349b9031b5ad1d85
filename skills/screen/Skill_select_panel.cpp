/*
 * Builds the skill screen once as a hidden object tree, then refills it from the database rows and
 * the player's saved records. SetVisiblePanel is the way in and out: opening moves the panel under
 * the middle parent, activates it, returns to base mode and refreshes cards and slots, while
 * closing deactivates it and a delayed routine parks it under the hide rect. Cards, database rows
 * and saved records share one list position, so the same number indexes the three. The current
 * pick (skill index, card, slot) is shared state that the mount modes and the detail pop-up read.
 * Level-ups change the saved records directly, then refresh the view, save, and initialise the
 * player again.
 */
#include "skills/screen/Skill_select_panel.h"

#include <algorithm>
#include <utility>

#include "battle/GameManager.h"
#include "battle/Player.h"
#include "data/DBManager.h"
#include "data/Data.h"
#include "data/LanguageManager.h"
#include "data/TranslateData.h"
#include "data/UserSkillData.h"
#include "engine/core/Debug.h"
#include "engine/text/Formatter.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectMask2D.h"
#include "growth/LibraryBar.h"
#include "growth/RelicPanel.h"
#include "skills/SkillManager.h"
#include "skills/Skills.h"
#include "skills/screen/Skill_Object.h"
#include "skills/screen/Skill_slot_object.h"
#include "ui/AlarmRed.h"
#include "ui/MainCanvasRef.h"
#include "ui/MenuPanelRegistry.h"
#include "ui/PopupRef.h"
#include "ui/ReinforceResultInfo.h"
#include "ui/ReinforceResultPanel.h"
#include "ui/UIManager.h"
#include "ui/UiLayout.h"
#include "ui/Uianimation_contorller.h"

namespace {
// {0} is the level and {1} the translated skill name, so level 7 gives a coloured "Lv.7", two
// spaces and the name.
constexpr const char* LevelInfoFormat = "<color=#FEBC71>Lv.{0}</color>  {1}";
constexpr const char* StockFormat = "{0} / {1}";
// N1 keeps one decimal, so 12.5 shows as "+12.5%". The leading space separates it from the
// translated stat name that InitializeInfoPanel puts in front.
constexpr const char* RetentionFormat = " <color=#34BE8A>+{0:N1}</color>%";
constexpr const char* MaxLevelNotice = "It's already at the maximum level";
constexpr const char* NoCopiesNotice = "Don't have enough skills";
constexpr const char* NothingToLevelNotice = "There are no skills to level up.";
// Item type of skills in the level-up result.
constexpr int SkillItemType = 3;

using Handler = void (Skill_select_panel::*)();

// Layout entries are looked up by this prefixed name: "title" becomes "Skill_select_panel.title".
// Renaming an object in Template therefore also changes the layout entry it asks for.
std::string Key(const char* name) {
    return std::string("Skill_select_panel.") + name;
}

GameObject& AddBox(const char* name, GameObject& parent) {
    GameObject& object = GameObject::Create(name, &parent);
    UiLayout::Place(RectTransform::Of(object), Key(name));
    return object;
}

// The name serves as both object name and layout key. Pictures don't take taps unless asked to, so
// decoration doesn't get in the way of the controls beneath it.
Image& AddImage(const char* name, GameObject& parent, const char* sprite, bool blocksTaps = false) {
    GameObject& object = GameObject::Create(name, &parent);
    Image& image = object.AddComponent<Image>();
    image.sprite = sprite;
    image.raycastTarget = blocksTaps;
    UiLayout::Place(image.rectTransform(), Key(name));
    return image;
}

// The name is also used as the sprite name, so a button needs a sprite and a layout entry under
// the same name.
Image& AddButton(const char* name, GameObject& parent, Skill_select_panel& panel, Handler handler) {
    Image& image = AddImage(name, parent, name, true);
    // The listener holds a reference object instead of a raw pointer and resolves it at click
    // time, so a click after the panel is gone does nothing.
    image.gameObject().AddComponent<Button>().onClick.AddListener(
        [self = ObjectRef<Skill_select_panel>(&panel), handler] {
            if (Skill_select_panel* shown = self.Get()) (shown->*handler)();
        });
    return image;
}

TextMeshPro_OutlineObject& AddOutlined(const char* name, GameObject& parent) {
    TextMeshPro_OutlineObject& text = TextMeshPro_OutlineObject::Create(name, parent);
    UiLayout::Place(text.rectTransform(), Key(name));
    return text;
}

// A fixed caption: an English key the screen translates each time it opens.
void AddCaption(const char* name, GameObject& parent, const char* english, Skill_select_panel& panel) {
    Text& text = GameObject::Create(name, &parent).AddComponent<Text>();
    text.text = english;
    text.raycastTarget = false;
    UiLayout::Stretch(text.rectTransform());
    // TranslateText finds captions only through trList; a caption that is not added here would
    // stay in English.
    panel.trList.emplace_back(&text);
}

void Stretch(GameObject& object) {
    UiLayout::Stretch(RectTransform::Of(object));
}

void SetShown(const ObjectRef<GameObject>& object, bool shown) {
    if (GameObject* target = object.Get()) target->SetActive(shown);
}
}  // namespace

// Builds the whole tree in one pass and stores references to the parts that later methods change.
// Cards are the exception: only their prefab is kept, and CreateSkillObject makes them later. The
// tree holds no player data yet.
void Skill_select_panel::Template(GameObject& root) {
    Skill_select_panel& panel = root.AddComponent<Skill_select_panel>();
    RectTransform& rect = panel.rectTransform();
    UiLayout::Place(rect, "Skill_select_panel");
    // With the pivot on the bottom edge, the height that Update sets grows the panel upwards while
    // its bottom stays in place.
    rect.pivot = {0.5f, 0.0f};
    // Its own canvas puts it in front of the HUD's shortcut columns and unlock lines, under the pop-ups.
    Canvas& canvas = root.AddComponent<Canvas>();
    canvas.overrideSorting = true;
    canvas.sortingOrder = UiLayout::Order("Skill_select_panel.canvas");
    root.AddComponent<Image>().sprite = "skill_select_panel";
    panel.panelRect = &rect;
    panel.skill_Object = Skill_Object::Template;

    GameObject& title = AddBox("title", root);
    AddCaption("text", title, "Skills", panel);
    constexpr struct {
        const char* name;
        const char* caption;
        Handler handler;
    } Tabs[] = {
        {"skillTab", "Skill", &Skill_select_panel::_OnClickSkill},
        {"puppyTab", "Puppy", &Skill_select_panel::_OnClickPuppy},
        {"equipTab", "Equipment", &Skill_select_panel::_OnClickEquip},
        {"mateTab", "Mate", &Skill_select_panel::_OnClickMate},
        {"relicTab", "Relic", &Skill_select_panel::_OnClickRelic},
    };
    // Each tab is a button with its own caption child. The handlers are member pointers, so a new
    // tab needs just a row in the table plus a sprite and a layout entry for its name.
    for (const auto& tab : Tabs)
        AddCaption("text", AddButton(tab.name, root, panel, tab.handler).gameObject(), tab.caption, panel);
    AddButton("exitButton", root, panel, &Skill_select_panel::_OnClickExit);

    // The card list scrolls in its view; the cards are made when the screen first opens.
    GameObject& scroll = AddBox("scrollRect", root);
    ScrollRect& list = scroll.AddComponent<ScrollRect>();
    scroll.AddComponent<RectMask2D>();
    GameObject& content = GameObject::Create("skillObjectListParent", &scroll);
    RectTransform& contentRect = RectTransform::Of(content);
    Stretch(content);
    // A pivot on the top edge keeps the first row in place when CreateSkillObject sets the content
    // height.
    contentRect.pivot = {0.5f, 1.0f};
    list.content = &contentRect;
    list.viewport = &RectTransform::Of(scroll);
    panel.scrollRect = &list;
    panel.skillObjectListParent = &content;

    // Mount mode: a dim over the list, the cover that blocks it while a picked skill waits for a slot, and the
    // frame over the picked card.
    GameObject& mount = GameObject::Create("skillMountModePanel", &root);
    Stretch(mount);
    Image& dim = mount.AddComponent<Image>();
    dim.color = Color::black().WithAlpha(0.4f);
    // The dim is only visual and lets taps through to the cards. Blocking is left to the cover
    // below, which can be switched separately.
    dim.raycastTarget = false;
    Image& cover = AddImage("skillMountCoverPanel", mount, "skill_mount_cover", true);
    // Fully transparent, yet still a tap target: while active it stops taps on the cards without
    // changing how the list looks.
    cover.color = Color::black().WithAlpha(0.0f);
    GameObject& hole = AddImage("punchHole", mount, "skill_punch_hole").gameObject();
    panel.punchHoleText = &AddOutlined("punchHoleText", hole);
    mount.SetActive(false);
    panel.skillMountModePanel = &mount;
    panel.skillMountCoverPanel = &cover.gameObject();
    panel.punchHole = &hole;

    GameObject& slots = AddBox("slotRow", root);
    // The order of creation matters: a cell's place in skillSlotObjectList is the slot number used
    // to read the manager's slotIndexList.
    for (int i = 0; i < SkillManager::SlotCount; ++i) {
        GameObject& cell = GameObject::Instantiate(Skill_slot_object::Template, &slots);
        // The number is appended to the key, giving "Skill_select_panel.slot0",
        // "Skill_select_panel.slot1" and so on.
        UiLayout::Place(RectTransform::Of(cell), Key("slot") + std::to_string(i));
        panel.skillSlotObjectList.emplace_back(cell.GetComponent<Skill_slot_object>());
    }
    panel.tutoTarget = &slots;

    Image& bulk = AddButton("upgradeBulkImage", root, panel, &Skill_select_panel::OnClickUpgradeBulk);
    AddCaption("text", bulk.gameObject(), "Level Up All", panel);
    panel.upgradeBulkImage = &bulk;
    // Shown only in mount mode, where SetSkillMountMode swaps it with the bulk level-up button.
    Image& cancel = AddButton("skillMountCancelButton", root, panel, &Skill_select_panel::SetSkillMountModeBase);
    AddCaption("text", cancel.gameObject(), "Cancel", panel);
    cancel.gameObject().SetActive(false);
    panel.skillMountCancelButton = cancel.GetComponent<Button>();

    // The detail pop-up over the whole screen.
    GameObject& info = GameObject::Create("skillInfoPanel", &root);
    Stretch(info);
    Image& shade = info.AddComponent<Image>();
    shade.color = Color::black().WithAlpha(0.6f);
    GameObject& back = AddImage("infoBackgroundImage", info, "skill_info_bg", true).gameObject();
    panel.infoBackgroundImage = &back;
    panel.topGradeImage = &AddImage("topGradeImage", back, "");
    panel.topGradeText = &AddOutlined("topGradeText", back);
    Image& grade = AddImage("gradeImage", back, "");
    panel.gradeImage = &grade;
    panel.skillImage = &AddImage("skillImage", grade.gameObject(), "");
    panel.levelInfoText = &AddOutlined("levelInfoText", back);
    Image& stock = AddImage("stockValueImage", back, "skill_info_stock");
    // A horizontally filled image works as a progress bar; InitializeInfoPanel sets its fill to
    // copies owned divided by copies needed.
    stock.type = Image::Type::Filled;
    stock.fillMethod = Image::FillMethod::Horizontal;
    panel.stockValueImage = &stock;
    panel.stockValueText = &AddOutlined("stockValueText", back);
    panel.infoText = &AddOutlined("infoText", back);
    GameObject& cooldownLabel = AddBox("cooldownLabel", back);
    AddCaption("text", cooldownLabel, "Cooldown", panel);
    panel.cooldownValueText = &AddOutlined("cooldownValueText", back);
    GameObject& retentionLabel = AddBox("retentionLabel", back);
    AddCaption("text", retentionLabel, "Owned Effect", panel);
    panel.retentionValueText = &AddOutlined("retentionValueText", back);
    Image& equip = AddButton("mountButton", back, panel, &Skill_select_panel::OnClickInfoEquip);
    panel.mountButton = &equip;
    panel.mountButtonText = &AddOutlined("mountButtonText", equip.gameObject());
    Image& levelUp = AddButton("upgradeButton", back, panel, &Skill_select_panel::OnClickInfoUpgrade);
    AddCaption("text", levelUp.gameObject(), "Level Up", panel);
    panel.upgradeButton = &levelUp;
    AddButton("leftButton", back, panel, &Skill_select_panel::_OnClickLeftSkillButton);
    AddButton("rightButton", back, panel, &Skill_select_panel::_OnClickRightSkillButton);
    AddButton("infoCloseButton", back, panel, &Skill_select_panel::CloseInfoPanel);
    info.SetActive(false);
    panel.skillInfoPanel = &info;

    // Starts inactive, so nothing is shown or filled until SetVisiblePanel(1) is called.
    root.SetActive(false);
}

void Skill_select_panel::Register() {
    // A second call finds the name already registered and leaves the first registration alone.
    if (MenuPanelRegistry::Find(PanelName)) return;
    MenuPanelRegistry::Register(PanelName, Template, [](GameObject& object, int toggle) {
        if (auto* panel = object.GetComponent<Skill_select_panel>()) panel->SetVisiblePanel(toggle);
    });
}

Skill_select_panel* Skill_select_panel::Instance() {
    MainCanvasRef* holder = MainCanvasRef::instance();
    GameObject* object = holder ? holder->skill_select_panel() : nullptr;
    return object ? object->GetComponent<Skill_select_panel>() : nullptr;
}

SkillManager* Skill_select_panel::Manager() {
    GameManager* manager = GameManager::Instance();
    return manager ? manager->skillManager.Get() : nullptr;
}

// Returns a pointer to the stored record itself, not a copy, so the level-up methods change the
// player's data through it. Don't keep it across a change to the list. Negative positions are
// rejected before the cast to an unsigned type, where they would turn into huge numbers.
UserSkillData* Skill_select_panel::Record(int skillListIndex) {
    auto& records = Data::pbData.userSkillDataList;
    if (skillListIndex < 0 || static_cast<std::size_t>(skillListIndex) >= records.size()) return nullptr;
    return &records[static_cast<std::size_t>(skillListIndex)];
}

// Having exactly the price is enough. At level 3 the price is 5 copies, so 5 pass and 4 don't;
// level 99 can still rise to 100, and level 100 can't rise whatever the stock.
bool Skill_select_panel::CanLevelUp(const UserSkillData& record) {
    return record.level < MaxLevel && record.stock >= LevelUpCost(record.level);
}

// Can also return null for a position inside the list, when the reference there no longer
// resolves, so callers check the result.
Skill_Object* Skill_select_panel::Card(int position) const {
    if (position < 0 || static_cast<std::size_t>(position) >= skillObjectList.size()) return nullptr;
    return skillObjectList[static_cast<std::size_t>(position)].Get();
}

// Purely cosmetic: without a UI manager or its animations the click still does its work.
void Skill_select_panel::PlayButton(RectTransform& target) {
    UIManager* root = UIManager::Instance();
    if (Uianimation_contorller* animations = root ? root->animation_contorller.Get() : nullptr)
        animations->Play_Button_animation(&target);
}

// Keeps the panel at half the canvas height, so a canvas 1920 high gives a panel of 960.
void Skill_select_panel::Update() {
    MainCanvasRef* holder = MainCanvasRef::instance();
    RectTransform* canvas = holder ? holder->canvasRect.Get() : nullptr;
    RectTransform* own = panelRect.Get();
    if (!canvas || !own) return;
    const float height = canvas->rect().height;
    // The stored height starts at 0, so the first real height is applied; after that the size is
    // written only when the canvas height changes.
    if (height == screensize) return;
    screensize = height;
    own->sizeDelta.y = height * 0.5f;
}

// Translating on each enable means a language changed while the screen was closed shows up at the
// next opening.
void Skill_select_panel::OnEnable() {
    TranslateText();
}

void Skill_select_panel::OnDisable() {
    GameManager* manager = GameManager::Instance();
    // The routine is started on the game manager because this panel has just been disabled. If the
    // manager is missing or inactive, the panel simply stays under its present parent.
    if (manager && manager->gameObject().activeInHierarchy()) manager->StartCoroutine(DelayMove(this));
}

// Parks the closed panel under the hide rect one frame later. It takes a reference object by
// value, since the panel may be destroyed while the routine waits.
Routine Skill_select_panel::DelayMove(ObjectRef<Skill_select_panel> panel) {
    Skill_select_panel* waiting = panel.Get();
    // ismoving lets one move wait at a time; closing the panel again within the same frame starts
    // no second one.
    if (!waiting || waiting->ismoving) co_return;
    waiting->ismoving = true;
    co_await NextFrame();
    // The reference is resolved again after the wait, because the pointer from before it may be
    // stale by now.
    Skill_select_panel* moving = panel.Get();
    if (!moving) co_return;
    moving->ismoving = false;
    // Opened again within the frame: it stays where it is shown.
    if (moving->gameObject().activeSelf()) co_return;
    PopupRef* registry = PopupRef::inst();
    if (RectTransform* hidden = registry ? registry->hideRect.Get() : nullptr)
        moving->gameObject().SetParent(&hidden->gameObject(), false);
}

void Skill_select_panel::SetVisiblePanel(int toggle) {
    // The detail pop-up is closed on hiding and on showing alike, so the screen opens on the card
    // list.
    SetVisibleInfoPanel(0);
    if (toggle != 1) {
        // A hidden screen stays hidden.
        if (gameObject().activeSelf()) gameObject().SetActive(false);
        return;
    }
    MainCanvasRef* holder = MainCanvasRef::instance();
    if (GameObject* middle = holder ? holder->middleParent.Get() : nullptr) {
        // DelayMove may have parked the panel under the hide rect, so it is brought back before it
        // is activated.
        if (gameObject().parent() != middle) gameObject().SetParent(middle, false);
    }
    gameObject().SetActive(true);
    // Base mode comes before the refresh, so a mount mode left open at the last closing doesn't
    // carry over. This doesn't clear the pick itself; ClearSelection does that.
    SetSkillMountMode(0);
    InitializeObjectList();
    InitializeSlotList();
}

// Refreshes cards and slots in place, without touching visibility, the mount mode or the pick.
void Skill_select_panel::InitializePanel() {
    InitializeObjectList();
    InitializeSlotList();
}

void Skill_select_panel::InitializeObjectList() {
    // Cards are created on the first refresh and reused afterwards; later calls only refill them.
    if (!isCreatedSkillObject) {
        CreateSkillObject();
        isCreatedSkillObject = true;
    }
    const DBManager* db = DBManager::Instance();
    bool anyLevelUp = false;
    // One position indexes the card, the database row and the saved record. The loop stops at the
    // shorter of the card and database lists, and does nothing without a database.
    for (std::size_t i = 0; db && i < skillObjectList.size() && i < db->skillDataList.size(); ++i) {
        const int position = static_cast<int>(i);
        if (Skill_Object* card = Card(position)) card->InitializeObject(position, db->skillDataList[i].index);
        if (const UserSkillData* record = Record(position); record && CanLevelUp(*record)) anyLevelUp = true;
    }
    // The bulk button changes only its look here. It stays clickable, and OnClickUpgradeBulk shows
    // a notice when nothing can level up.
    if (Image* bulk = upgradeBulkImage.Get()) bulk->sprite = buttonSpriteList[anyLevelUp ? 0 : 1];
    AlarmRed::Check();
}

void Skill_select_panel::CreateSkillObject() {
    const SkillManager* manager = Manager();
    const DBManager* db = DBManager::Instance();
    GameObject* parent = skillObjectListParent.Get();
    if (!manager || !db || !parent || !skill_Object) return;
    // The smaller count ensures that each card has both a registered skill and a database row
    // behind it.
    const std::size_t count = std::min(manager->iSkillList.size(), db->skillDataList.size());
    // Columns, then the first card's centre from the list's top left, then the step between cards.
    const std::vector<float> grid = UiLayout::Values("Skill_select_panel.grid").value_or(std::vector<float>{});
    // The layout entry must hold five values; with fewer, the cards are made but not positioned.
    // The lower limit of 1 keeps the column count usable as a divisor.
    const int columns = grid.size() >= 5 ? std::max(1, static_cast<int>(grid[0])) : 1;
    for (std::size_t i = 0; i < count; ++i) {
        GameObject& made = GameObject::Instantiate(skill_Object, parent);
        RectTransform& rect = RectTransform::Of(made);
        rect.localScale = {1.0f, 1.0f, 1.0f};
        if (grid.size() >= 5) {
            const int column = static_cast<int>(i) % columns;
            const int row = static_cast<int>(i) / columns;
            // Cards are anchored to the list's top left, which is why the vertical offset below is
            // negated. With made-up values of 4 columns, first centre (100, 120) and steps (180,
            // 200), card 5 falls in column 1, row 1, at (280, -320).
            rect.anchorMin = rect.anchorMax = {0.0f, 1.0f};
            rect.anchoredPosition = {grid[1] + grid[3] * static_cast<float>(column),
                                     -(grid[2] + grid[4] * static_cast<float>(row))};
        }
        if (auto* card = made.GetComponent<Skill_Object>()) skillObjectList.emplace_back(card);
    }
    if (grid.size() >= 5) {
        // Rounds up so that a partly filled last row counts: 10 cards in 4 columns need 3 rows.
        const int rows = (static_cast<int>(count) + columns - 1) / columns;
        RectTransform& content = RectTransform::Of(*parent);
        content.anchorMin = {0.0f, 1.0f};
        content.anchorMax = {1.0f, 1.0f};
        content.anchoredPosition = {0.0f, 0.0f};
        // The anchors span the full width, so a width delta of 0 matches the parent. The height
        // leaves the same distance below the last row's centre as above the first one's: with a
        // first centre at 120, a row step of 200 and 3 rows, 240 + 400 = 640.
        content.sizeDelta = {0.0f, 2.0f * grid[2] + grid[4] * static_cast<float>(rows - 1)};
    }
}

void Skill_select_panel::InitializeSlotList() {
    const SkillManager* manager = Manager();
    for (std::size_t i = 0; i < skillSlotObjectList.size(); ++i) {
        // -1 marks an empty slot. It is also used when there is no manager or its list is shorter
        // than the slot row, so each cell still gets a defined state.
        const int id = manager && i < manager->slotIndexList.size() ? manager->slotIndexList[i] : -1;
        InitializeSlotObject(static_cast<int>(i), id);
    }
}

void Skill_select_panel::InitializeSlotObject(int slotIndex, int skillIndex) {
    if (slotIndex < 0 || static_cast<std::size_t>(slotIndex) >= skillSlotObjectList.size()) return;
    if (Skill_slot_object* cell = skillSlotObjectList[static_cast<std::size_t>(slotIndex)].Get())
        cell->InitializeObject(slotIndex, skillIndex);
}

// Switches between three states. 2 is for a slot picked first: cards stay tappable and only that
// slot is marked. 1 is for a skill picked first: the list is covered and the slots are marked.
// Other values return to base mode.
void Skill_select_panel::SetSkillMountMode(int toggle) {
    // The cancel button and the bulk level-up button are opposites, so only one of them is active
    // at a time.
    auto showControls = [this](bool mount) {
        SetShown(skillMountModePanel, mount);
        if (Button* cancel = skillMountCancelButton.Get()) cancel->gameObject().SetActive(mount);
        if (Image* bulk = upgradeBulkImage.Get()) bulk->gameObject().SetActive(!mount);
    };
    if (toggle == 2) {
        panelState = PanelState::Mount;
        showControls(true);
        // The cover must be off here, because the player's next step is to tap a card.
        SetShown(skillMountCoverPanel, false);
        SetShown(punchHole, false);
        for (std::size_t i = 0; i < skillSlotObjectList.size(); ++i)
            if (Skill_slot_object* cell = skillSlotObjectList[i].Get())
                cell->SetMountMode(static_cast<int>(i) == currentSelectSkillSlot ? 1 : 0);
        return;
    }
    if (toggle == 1) {
        panelState = PanelState::Mount;
        showControls(true);
        SetShown(skillMountCoverPanel, true);
        SetShown(punchHole, false);
        for (const ObjectRef<Skill_slot_object>& ref : skillSlotObjectList)
            if (Skill_slot_object* cell = ref.Get()) cell->SetMountMode(1);
        // Takes the first empty slot and clicks it on the player's behalf. The break keeps it to
        // one slot; when none is empty, the player has to choose one to replace.
        for (const ObjectRef<Skill_slot_object>& ref : skillSlotObjectList) {
            Skill_slot_object* cell = ref.Get();
            if (!cell || cell->SkillIndex != -1) continue;
            cell->OnClickSlot();
            break;
        }
        // Read after the automatic click above, so if handling that click has emptied the pick,
        // there is no card left to frame.
        if (currentSelectSkillIndex == -1) return;
        const DBManager* db = DBManager::Instance();
        // The pick holds a skill's database index, while cards are stored by list position, so it
        // is converted first. Without a database the -1 makes Card return null, and the frame
        // stays hidden.
        const int position = db ? db->GetConvertSkillIndex(currentSelectSkillIndex) : -1;
        Skill_Object* card = Card(position);
        GameObject* hole = punchHole.Get();
        if (!card || !hole) return;
        hole->SetActive(true);
        RectTransform::Of(*hole).SetPosition(card->rectTransform().position());
        const UserSkillData* record = Record(card->skillListIndex);
        if (TextMeshPro_OutlineObject* text = punchHoleText.Get())
            text->SetText(std::to_string(record ? record->level : 0));
        return;
    }
    panelState = PanelState::Base;
    // Puts the cards back in list order, which is needed only when one has been picked. This reads
    // the pick, so it has to run before the pick is cleared.
    if (currentSelectSkillObject) SortSkillObjectList();
    showControls(false);
    for (const ObjectRef<Skill_slot_object>& ref : skillSlotObjectList)
        if (Skill_slot_object* cell = ref.Get()) SetShown(cell->selectObject, false);
}

// The order matters: base mode restores the card order only while a card is still picked, so
// clearing the pick first would skip that step.
void Skill_select_panel::SetSkillMountModeBase() {
    SetSkillMountMode(0);
    ClearSelection();
}

// Leaves currentSkillListIndex as it is, so the arrow buttons of the pop-up carry on from the last
// position.
void Skill_select_panel::ClearSelection() {
    currentSelectSkillIndex = -1;
    currentSelectSkillObject = nullptr;
    currentSelectSkillSlot = -1;
    AlarmRed::Check();
}

void Skill_select_panel::SetVisibleInfoPanel(int toggle) {
    GameObject* info = skillInfoPanel.Get();
    if (!info) return;
    if (toggle != 1) {
        info->SetActive(false);
        return;
    }
    // Has to be read before activation. A call with 1 while the pop-up is already open just
    // refreshes its contents, without replaying the animation.
    const bool wasShown = info->activeSelf();
    info->SetActive(true);
    InitializeInfoPanel();
    // Pops in from closed; the tutorial waits for it to stand at full size, where the animation ends.
    if (wasShown) return;
    UIManager* root = UIManager::Instance();
    Uianimation_contorller* animations = root ? root->animation_contorller.Get() : nullptr;
    GameObject* back = infoBackgroundImage.Get();
    if (animations && back) animations->Play_Panel_animation(&RectTransform::Of(*back), 1.0f);
}

void Skill_select_panel::CloseInfoPanel() {
    SetVisibleInfoPanel(0);
}

// Fills the pop-up from the picked card: names and grade come from the skill's database row, level
// and copies from the saved record. Since it reads the record afresh, calling it after a level-up
// shows the new level and price.
void Skill_select_panel::InitializeInfoPanel() {
    Skill_Object* card = currentSelectSkillObject.Get();
    Skills* skill = card ? card->GetSkill() : nullptr;
    if (!skill || skill->NameTranslate().empty()) {
        Debug::Log("skill details: the picked skill has no name to show");
        return;
    }
    const SkillData& row = skill->GetSkillData();
    // A skill without a record is shown as level 0 with no copies, which makes its price 2.
    const UserSkillData* record = Record(skill->skillListIndex);
    const int level = record ? record->level : 0;
    const int stock = record ? record->stock : 0;
    const int cost = LevelUpCost(level);
    if (Image* image = topGradeImage.Get()) image->sprite = "gradeSmallSpriteList_" + std::to_string(row.gradeIndex);
    if (TextMeshPro_OutlineObject* text = topGradeText.Get()) text->SetText(row.grade);
    if (Image* image = gradeImage.Get()) image->sprite = Skill_Object::GradeSprite(row.gradeIndex);
    if (Image* image = skillImage.Get()) image->sprite = Skill_Object::SkillIcon(skill->skillListIndex);
    if (TextMeshPro_OutlineObject* text = levelInfoText.Get())
        text->SetText(Formatter::Format(LevelInfoFormat, {level, skill->NameTranslate()}));
    if (TextMeshPro_OutlineObject* text = stockValueText.Get())
        text->SetText(Formatter::Format(StockFormat, {stock, cost}));
    // The price is level + 2, so it is at least 2 for levels from 0 up and can be divided by. With
    // 3 copies at level 4 the price is 6 and the bar is half full.
    if (Image* image = stockValueImage.Get())
        image->SetFillAmount(static_cast<float>(stock) / static_cast<float>(cost));
    if (TextMeshPro_OutlineObject* text = infoText.Get()) text->SetText(skill->GetInfo());
    if (TextMeshPro_OutlineObject* text = cooldownValueText.Get())
        text->SetText(Formatter::Format("{0}s", {row.cooldown}));
    if (TextMeshPro_OutlineObject* text = retentionValueText.Get())
        text->SetText(LanguageManager::TranslateSingleWord("Attack Damage") +
                      Formatter::Format(RetentionFormat, {skill->GetRetentionValue()}));

    const bool owned = IsUserActivatedSkill(skill->skillListIndex);
    Image* equip = mountButton.Get();
    Image* levelUp = upgradeButton.Get();
    // Both buttons depend on ownership alone. An owned skill that can't level up keeps a clickable
    // button, so that OnClickInfoUpgrade can explain why in a notice.
    for (Image* button : {equip, levelUp})
        if (Button* control = button ? button->GetComponent<Button>() : nullptr) control->interactable = owned;
    const SkillManager* manager = Manager();
    // The lookup takes the skill's database index, not its list position; -1 means no slot holds
    // it.
    const bool equipped = manager && manager->IsUsingSkill(row.index) != -1;
    // The number picks an entry of infoButtonSpriteList: 0 for not owned, 2 for owned and
    // equipped, 1 for owned and free.
    const int equipLook = !owned ? 0 : equipped ? 2 : 1;
    if (equip) equip->sprite = infoButtonSpriteList[static_cast<std::size_t>(equipLook)];
    if (TextMeshPro_OutlineObject* text = mountButtonText.Get())
        text->SetText(LanguageManager::TranslateSingleWord(owned && equipped ? "Unequip" : "Equip"));
    // The same rule as CanLevelUp, worked out from local values so that a missing record counts as
    // level 0 with no copies.
    const bool canLevelUp = level < MaxLevel && stock >= cost;
    if (levelUp) levelUp->sprite = infoButtonSpriteList[canLevelUp ? 3 : 0];
}

// Going upwards from 0 settles each card behind those already in place, which restores the
// original order after a card was moved among its siblings. Grid places come from coordinates set
// in CreateSkillObject, so they don't change.
void Skill_select_panel::SortSkillObjectList() {
    for (std::size_t i = 0; i < skillObjectList.size(); ++i)
        if (Skill_Object* card = skillObjectList[i].Get()) card->gameObject().SetSiblingIndex(static_cast<int>(i));
}

// Having a record is not enough: the skill counts as owned only once its isActivated value is
// non-zero.
bool Skill_select_panel::IsUserActivatedSkill(int skillListIndex) const {
    const UserSkillData* record = Record(skillListIndex);
    return record && record->isActivated != 0;
}

void Skill_select_panel::OnClickInfoEquip() {
    if (Image* button = mountButton.Get()) PlayButton(button->rectTransform());
    Skill_Object* card = currentSelectSkillObject.Get();
    // Ownership is checked again here, so the handler doesn't depend on the button having been
    // disabled.
    if (!card || !IsUserActivatedSkill(card->skillListIndex)) return;
    card->OnClickMountButton();
    SetVisibleInfoPanel(0);
}

// Levels the picked skill up by one step. The two refusals come first and change nothing; past
// them, the record is changed before the views are refreshed and the data is saved.
void Skill_select_panel::OnClickInfoUpgrade() {
    if (Image* button = upgradeButton.Get()) PlayButton(button->rectTransform());
    Skill_Object* card = currentSelectSkillObject.Get();
    UserSkillData* record = card ? Record(card->skillListIndex) : nullptr;
    if (!record) return;
    UIManager* root = UIManager::Instance();
    if (record->level >= MaxLevel) {
        if (root) root->SetVisibleSimpleNotice(MaxLevelNotice);
        return;
    }
    if (record->stock < LevelUpCost(record->level)) {
        if (root) root->SetVisibleSimpleNotice(NoCopiesNotice);
        return;
    }
    // The price depends on the current level, so it is paid before the level rises. At level 5
    // this takes 7 copies; raising the level first would take 8.
    record->stock -= LevelUpCost(record->level);
    record->level += 1;
    InitializeInfoPanel();
    InitializeObjectList();
    InitializeSlotList();
    Data::SaveLocal();
    if (Player* party = Player::Instance()) party->PlayerInit(true);
    AlarmRed::Check();
}

// Levels each skill as far as its copies reach, then refreshes, saves and initialises the player
// once for the whole batch instead of once per level.
void Skill_select_panel::OnClickUpgradeBulk() {
    if (Image* button = upgradeBulkImage.Get()) PlayButton(button->rectTransform());
    const DBManager* db = DBManager::Instance();
    std::vector<ReinforceResultInfo> results;
    for (std::size_t p = 0; db && p < db->skillDataList.size(); ++p) {
        UserSkillData* record = Record(static_cast<int>(p));
        if (!record || !CanLevelUp(*record)) continue;
        // Kept so that the result can show the whole climb, from the first level to the last, as
        // one entry per skill.
        const int startLevel = record->level;
        // The price rises with each step: 10 copies at level 0 pay 2 + 3 + 4 = 9, ending at level
        // 3 with 1 copy left, as the next step costs 5. The loop also stops at MaxLevel.
        while (CanLevelUp(*record)) {
            record->stock -= LevelUpCost(record->level);
            record->level += 1;
        }
        results.emplace_back(SkillItemType, -1, db->skillDataList[p].gradeIndex, static_cast<int>(p), startLevel,
                             record->level);
    }
    // With nothing levelled, no record has changed, so the refresh, the save and the player's
    // initialisation are skipped.
    if (results.empty()) {
        if (UIManager* root = UIManager::Instance()) root->SetVisibleSimpleNotice(NothingToLevelNotice);
        return;
    }
    InitializeObjectList();
    Data::SaveLocal();
    // The list is moved into the result panel, so it must not be used after this line.
    if (ReinforceResultPanel* panel = ReinforceResultPanel::Instance()) panel->InitializePanel(std::move(results));
    if (Player* party = Player::Instance()) party->PlayerInit(true);
    AlarmRed::Check();
}

void Skill_select_panel::_OnClickRightSkillButton() {
    if (skillObjectList.empty()) return;
    const int last = static_cast<int>(skillObjectList.size()) - 1;
    // Wraps around at the end: with 10 cards, position 9 goes to 0. An index beyond the last card
    // also returns to 0.
    currentSkillListIndex = currentSkillListIndex >= last ? 0 : currentSkillListIndex + 1;
    if (Skill_Object* card = Card(currentSkillListIndex)) card->OnClickInfo();
}

void Skill_select_panel::_OnClickLeftSkillButton() {
    if (skillObjectList.empty()) return;
    const int last = static_cast<int>(skillObjectList.size()) - 1;
    // The mirror case: position 0 goes to the last card, as does a negative index.
    currentSkillListIndex = currentSkillListIndex <= 0 ? last : currentSkillListIndex - 1;
    if (Skill_Object* card = Card(currentSkillListIndex)) card->OnClickInfo();
}

void Skill_select_panel::_OnClickExit() {
    if (UIManager* root = UIManager::Instance()) root->CloseBottomPanel();
    // Hides the screen even when there is no UI manager. If it is already hidden, SetVisiblePanel
    // leaves it that way.
    SetVisiblePanel(0);
}

void Skill_select_panel::_OnClickSkill() {
    if (UIManager* root = UIManager::Instance()) root->OnClickSkillPanel();
}

void Skill_select_panel::_OnClickMate() {
    if (UIManager* root = UIManager::Instance()) root->OnClickMatePanel();
}

// The Puppy and Equipment tabs open the same library bar and differ only in the tab number, 0 here
// and 1 for equipment.
void Skill_select_panel::_OnClickPuppy() {
    LibraryBar::LibraryTab(0);
}

void Skill_select_panel::_OnClickEquip() {
    LibraryBar::LibraryTab(1);
}

void Skill_select_panel::_OnClickRelic() {
    RelicPanel::_OnClickRelic();
}

void Skill_select_panel::TranslateText() {
    // Entries are looked up only while the list is empty, when the captions still hold their
    // English keys. Afterwards the texts are translated and can no longer serve as keys, so the
    // saved indexes are used instead.
    if (textComponentsList.empty()) {
        for (const ObjectRef<Text>& ref : trList) {
            Text* text = ref.Get();
            if (!text) continue;
            // A caption with no entry is left out of the list and keeps its English text.
            if (const TranslateData* entry = LanguageManager::GetTrData(text->text))
                textComponentsList.push_back({entry->index, text, nullptr});
        }
    }
    for (const TextComponents& entry : textComponentsList) {
        if (Text* text = entry.text.Get()) text->text = LanguageManager::GetTranslate(entry.index);
        if (RichText* text = entry.textmesh.Get()) text->text = LanguageManager::GetTranslate(entry.index);
    }
    // Drops entries whose text objects are both gone, after the loop above so that the list isn't
    // changed while it is being walked.
    std::erase_if(textComponentsList, [](const TextComponents& entry) { return !entry.text && !entry.textmesh; });
}
