/*
 * Shows the player's profile and lets them change picture and nickname, spend stat points and link
 * an account. Template builds one panel with two alternating views, stats and details, and three
 * covers that open above it. The displayed values come from the shared user data in Data::pbData,
 * and Refresh copies them to the widgets and returns to the stat view. Static entry points let
 * other code refresh or switch the pop-up without creating it. The creation of a first nickname
 * blocks the back key until its own close handler runs, which also moves the tutorial on.
 */
#include "social/ProfilePanel.h"

#include <algorithm>
#include <cstddef>

#include "backend/Federation.h"
#include "backend/MessageBoxes.h"
#include "backend/ServerManager.h"
#include "battle/GameManager.h"
#include "battle/Player.h"
#include "data/DBManager.h"
#include "data/Data.h"
#include "data/LanguageManager.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/text/Formatter.h"
#include "events/StartMissionPop.h"
#include "growth/GrowthUi.h"
#include "guide/TutorialManager.h"
#include "social/BadWord.h"
#include "social/ResetPopup.h"
#include "ui/ItemSprites.h"
#include "ui/PopupPanel.h"
#include "ui/PopupRef.h"
#include "ui/PopupRegistry.h"
#include "ui/Top_panel.h"
#include "ui/UIManager.h"
#include "ui/UiLayout.h"
#include "ui/Uianimation_contorller.h"

namespace {
// Opening and closing use the same scale, for the main panel and for the boxes of the covers.
constexpr float PanelScale = 1.0f;
constexpr const char* LevelPrefix = "Lv. ";

// Registered during static initialization, which is what inst() checks for before it asks for the
// pop-up.
[[maybe_unused]] const bool registered = PopupRegistry::Register(ProfilePanel::Name, ProfilePanel::Template);
// The top bar sits below this folder and reaches the detail view through its slot.
bool FillDetailSlot() {
    // Filled with a function, so the top bar can open the details without including this class.
    Top_panel::openProfileDetail = [] { ProfilePanel::Open(true); };
    // The value has no meaning of its own; it lets a namespace-scope constant run this function
    // before main.
    return true;
}
[[maybe_unused]] const bool detailSlot = FillDetailSlot();

// Label key and format of each detail text, in the order of ProfilePanel::detailTexts.
struct DetailRow {
    const char* nameKey;
    const char* format;
    // A percent sign written after the number.
    bool percent;
};
// Must keep the order of DetailValues, as both are read with the same index. The critical rows
// carry their percent sign in the format and the last four get it from the flag; setting both
// would print it twice.
const DetailRow DetailRows[ProfilePanel::DetailCount] = {
    {"Attack Damage", "{0:N0}", false},
    {"Attack Speed", "{0:#,0.0###}", false},
    {"Critical Damage", "{0:#,0.###}%", false},
    {"Critical Rate", "{0:#,0.###}%", false},
    {"HP", "{0:N0}", false},
    {"MoveSpeed", "{0:#,0.###}", true},
    {"Cooldown", "{0:#,0.###}", true},
    {"Gold Increase", "{0:#,0.###}", true},
    {"EXP Increase", "{0:#,0.###}", true},
};

// The party's values behind the detail texts.
std::vector<double> DetailValues(const Player& party) {
    // Turns stored factors into percentages. Critical damage 50 shows as 150, move speed 6 as 120
    // (5 is the 100 percent base), cooldown factor 0.8 as a 20 percent reduction, and gold or
    // experience factor 1.25 as an increase of 25.
    return {party.playerAttackDamage,
            party.playerAttackSpeed,
            party.playerCriticalDamage + 100.0,
            party.playerCriticalPercent,
            party.playerHp,
            party.playerMoveSpeed / 5.0 * 100.0,
            (1.0 - party.playerCoolDown) * 100.0,
            (party.playerGoldIncrease - 1.0) * 100.0,
            (party.playerExpIncrease - 1.0) * 100.0};
}

// Returns a reference to the shared data, so an assignment through it changes the player's record;
// it still takes Data::SaveLocal to save it.
NewUserInfo& User() {
    return Data::pbData.newUserInfo;
}

bool Cleared(int tutorial) {
    const std::vector<int32_t>& list = User().tutorialClearList;
    return std::find(list.begin(), list.end(), tutorial) != list.end();
}

// A list position for a puppy table index; special profiles keep their index.
int PositionOf(int profile) {
    // Special indexes lie outside the puppy table, so they must skip the conversion. Without a
    // database the index passes through unchanged.
    if (profile >= ProfilePuppyObject::SpecialIndex) return profile;
    const DBManager* db = DBManager::Instance();
    return db ? db->GetConvertUnitIndex(profile) : profile;
}

// These small helpers accept a reference whose object is unset or already gone, so callers can
// update widgets without checking each one.
void SetText(const ObjectRef<TextMeshPro_OutlineObject>& widget, const std::string& text) {
    if (TextMeshPro_OutlineObject* live = widget.Get()) live->SetText(text);
}

void SetActive(const ObjectRef<GameObject>& object, bool on) {
    if (GameObject* live = object.Get()) live->SetActive(on);
}

bool IsActive(const ObjectRef<GameObject>& object) {
    // A missing object counts as inactive, which makes Update hide a pop-up that has lost its
    // panel.
    const GameObject* live = object.Get();
    return live && live->activeSelf();
}

// Shows a picture of the party slot, or hides its frame for an empty slot (-1).
void ShowUnit(Image* frame, Image* picture, int id, bool mate) {
    if (!frame) return;
    // The picture is a child of the frame, so switching the frame off hides both.
    frame->gameObject().SetActive(id >= 0);
    if (id < 0) return;
    const DBManager* db = DBManager::Instance();
    const int position = db ? db->GetConvertUnitIndex(id) : id;
    int grade = 0;
    // The party stores table indexes while puppyInfoList is ordered by list position, hence the
    // conversion before the lookup. Mates and positions outside the list keep grade 0.
    if (db && !mate && position >= 0 && static_cast<std::size_t>(position) < db->puppyInfoList.size())
        grade = db->puppyInfoList[static_cast<std::size_t>(position)].gradeIndex;
    frame->sprite = ItemSprites::Grade(grade);
    if (picture) picture->sprite = mate ? ItemSprites::Mate(position) : ItemSprites::Puppy(position);
}

// A sub-panel over the whole pop-up: a dim cover that takes every tap outside its box, then the box.
GameObject& SubPanel(const std::string& name, GameObject& root, const std::string& box) {
    using namespace GrowthUi;
    Image& cover = Picture(name, root, "", "ProfilePanel.subPanel");
    cover.color = Color::black().WithAlpha(0.6f);
    // The box must be the first child of the cover, because BoxOf and OpenSubPanel fetch it as
    // child 0.
    Picture("box", cover.gameObject(), "popup_box", "ProfilePanel." + box);
    cover.gameObject().SetActive(false);
    return cover.gameObject();
}

GameObject& BoxOf(GameObject& subPanel) {
    // Dereferenced without a check, so it is meant for covers made by SubPanel, which have their
    // box from the start.
    return *subPanel.GetChild(0);
}

void OpenSubPanel(const ObjectRef<GameObject>& subPanel) {
    GameObject* cover = subPanel.Get();
    if (!cover) return;
    // The cover is switched on before the box opens, since the box cannot be visible under an
    // inactive parent.
    cover->SetActive(true);
    PopupPanel::Open(cover->GetChild(0), PanelScale);
}
}  // namespace

// Creates the widget tree and stores references to the parts that later change. Pictures and texts
// are given start values here; Refresh and the view methods put in the player's own.
void ProfilePanel::Template(GameObject& root) {
    using namespace GrowthUi;
    ProfilePanel& pop = root.AddComponent<ProfilePanel>();
    UiLayout::Stretch(pop.rectTransform());
    AddEmptyBack(pop);
    GameObject& panel = Picture("panel", root, "popup_box", "ProfilePanel.panel").gameObject();
    // Update watches the active flag of this panel to learn that closing has finished.
    pop.panelObject = &panel;
    TapButton("closeButton", panel, "close_button", "ProfilePanel.close",
              On(pop, [](ProfilePanel& live) { live.OnClickCloseButton(); }));

    Image& frame =
        Picture("profileFrame", panel, ProfilePuppyObject::FrameSprite(0), "ProfilePanel.profileFrame", false);
    pop.profileFrame = &frame;
    pop.profileImage = &Picture("profileImage", frame.gameObject(), ProfilePuppyObject::PictureSprite(0),
                                "ProfilePanel.profileImage", false);
    pop.levelText = &Label("levelText", panel, "ProfilePanel.level");
    pop.nicknameText = &Label("nicknameText", panel, "ProfilePanel.nickname");
    Image& gaugeBack = Picture("expBack", panel, "profile_exp_back", "ProfilePanel.exp", false);
    Image& gauge = Picture("expGauge", gaugeBack.gameObject(), "profile_exp_fill", "ProfilePanel.expFill", false);
    // Filled horizontally, so the amount set in Refresh, from 0 to 1, decides how much of the
    // bar's width is drawn.
    gauge.type = Image::Type::Filled;
    gauge.fillMethod = Image::FillMethod::Horizontal;
    pop.expGauge = &gauge;

    GameObject& buttons = Node("userButtons", panel, "ProfilePanel.userButtons");
    pop.userButtons = &buttons;
    pop.tutorialUserTarget = &buttons;
    // Returns the button's object so a caller can keep it. The two change buttons are stored; the
    // link button is not needed again.
    const auto userButton = [&](const std::string& name, const std::string& caption, auto call) -> GameObject& {
        Button& button = TapButton(name, buttons, "popup_button", "ProfilePanel." + name, On(pop, call));
        Label("text", button.gameObject(), "ProfilePanel.buttonText", caption);
        return button.gameObject();
    };
    pop.changeNicknameButton = &userButton("changeNicknameButton", "Change your nickname",
                                           [](ProfilePanel& live) { live.OnClickChangeNicknamePanelOpenButton(); });
    pop.changeProfileButton = &userButton("changeProfileButton", "Profile",
                                          [](ProfilePanel& live) { live.OnClickChangeProfilePanelOpenButton(); });
    userButton("connectAccountButton", "Link Account", [](ProfilePanel& live) { live.OnClickConnectAccount(); });
    Button& view = TapButton("viewButton", panel, "popup_button", "ProfilePanel.viewButton",
                             On(pop, [](ProfilePanel& live) { live.OnClickChangeViewPanel(); }));
    // Kept because the caption changes with the view and names the one a tap leads to.
    pop.viewButtonText = &Label("text", view.gameObject(), "ProfilePanel.buttonText", "View Details");

    GameObject& stats = Node("statPanel", panel, "ProfilePanel.view");
    pop.statPanel = &stats;
    pop.statPointText = &Label("statPointText", stats, "ProfilePanel.statPoint");
    for (int slot = 0; slot < ProfileUpgradeObject::SlotCount; ++slot) {
        ProfileUpgradeObject& row = ProfileUpgradeObject::Create(stats, slot);
        PlaceInGrid(row.rectTransform(), slot, "ProfilePanel.statGrid");
        pop.upgradeObjects.emplace_back(&row);
        // The tutorial points at the first stat row, so slot 0 is remembered separately.
        if (slot == 0) pop.tutorialStatTarget = &row.gameObject();
    }
    Button& reset = TapButton("resetButton", stats, "popup_button", "ProfilePanel.resetButton",
                              On(pop, [](ProfilePanel& live) { live.OnClickResetButton(); }));
    Label("text", reset.gameObject(), "ProfilePanel.buttonText", "Reset");

    GameObject& details = Node("detailPanel", panel, "ProfilePanel.view");
    pop.detailPanel = &details;
    // ShowDetailView indexes the four lists up to PartySlots without checking their size, so each
    // slot must add one entry to each of them.
    for (int slot = 0; slot < PartySlots; ++slot) {
        GameObject& cell = GameObject::Create("partySlot" + std::to_string(slot), &details);
        PlaceInGrid(RectTransform::Of(cell), slot, "ProfilePanel.partyGrid");
        Image& puppy = Picture("puppyFrame", cell, ItemSprites::Grade(0), "ProfilePanel.puppyFrame", false);
        pop.puppyFrames.emplace_back(&puppy);
        pop.puppyImages.emplace_back(
            &Picture("puppyImage", puppy.gameObject(), ItemSprites::Puppy(0), "ProfilePanel.unitImage", false));
        Image& mate = Picture("mateFrame", cell, ItemSprites::Grade(0), "ProfilePanel.mateFrame", false);
        pop.mateFrames.emplace_back(&mate);
        pop.mateImages.emplace_back(
            &Picture("mateImage", mate.gameObject(), ItemSprites::Mate(0), "ProfilePanel.unitImage", false));
    }
    for (int i = 0; i < DetailCount; ++i) {
        GameObject& line = GameObject::Create("detail" + std::to_string(i), &details);
        PlaceInGrid(RectTransform::Of(line), i, "ProfilePanel.detailGrid");
        Label("name", line, "ProfilePanel.detailName", DetailRows[i].nameKey);
        // Added in row order, so text i belongs to DetailRows[i] and to value i of DetailValues.
        pop.detailTexts.emplace_back(&Label("value", line, "ProfilePanel.detailValue"));
    }
    // Matches the stat view, which each Refresh selects.
    details.SetActive(false);

    GameObject& pictures = SubPanel("changeProfilePanel", root, "pictureBox");
    pop.changeProfilePanel = &pictures;
    GameObject& pictureBox = BoxOf(pictures);
    Label("title", pictureBox, "ProfilePanel.subTitle", "Profile");
    TapButton("closeButton", pictureBox, "close_button", "ProfilePanel.close",
              On(pop, [](ProfilePanel& live) { live.OnClickChangeProfilePanelCloseButton(); }));
    ScrollRect& cells = ScrollGrid("pictureList", pictureBox, "ProfilePanel.pictureList");
    pop.profileCellParent = &cells.content.Get()->gameObject();
    // The mark shares its parent with the picture cells, so the anchors and position
    // MoveSelectImage copies from a cell mean the same place for it.
    pop.selectImage =
        &Picture("selectImage", *pop.profileCellParent.Get(), "profile_select", "ProfilePanel.selectImage", false)
             .gameObject();
    Button& apply = TapButton("changeButton", pictureBox, "popup_button", "ProfilePanel.subButton",
                              On(pop, [](ProfilePanel& live) { live.OnClickChangeProfileButton(); }));
    Label("text", apply.gameObject(), "ProfilePanel.buttonText", "Change");

    GameObject& change = SubPanel("changeNicknamePanel", root, "nicknameBox");
    pop.changeNicknamePanel = &change;
    GameObject& changeBox = BoxOf(change);
    Label("title", changeBox, "ProfilePanel.subTitle", "Change your nickname");
    // The close handler is static and finds the pop-up itself, so this listener needs no binding
    // to the board.
    TapButton("closeButton", changeBox, "close_button", "ProfilePanel.close",
              [] { ProfilePanel::OnClickChangeNicknamePanelCloseButton(); });
    Picture("inputBack", changeBox, "input_box", "ProfilePanel.input", false);
    pop.changeNicknameInput = &UiLayout::AddPlaced<RichText>(changeBox, "nicknameInput", "ProfilePanel.input");
    Button& changeButton = TapButton("changeButton", changeBox, "popup_button", "ProfilePanel.subButton",
                                     On(pop, [](ProfilePanel& live) { live.OnClickChangeNicknameButton(); }));
    Picture("priceIcon", changeButton.gameObject(), "icon_meat", "ProfilePanel.priceIcon", false);
    // The label uses the same constant that OnClickChangeNicknameButton compares with the player's
    // balance, so the shown and the checked price agree.
    Label("priceText", changeButton.gameObject(), "ProfilePanel.price")
        .SetText(std::to_string(ServerManager::NicknameChangePrice));

    // Laid out like the change box but without a price, since its confirm button does not check
    // the balance.
    GameObject& create = SubPanel("createNicknamePanel", root, "nicknameBox");
    pop.createNicknamePanel = &create;
    GameObject& createBox = BoxOf(create);
    Label("title", createBox, "ProfilePanel.subTitle", "Create your nickname");
    TapButton("closeButton", createBox, "close_button", "ProfilePanel.close",
              [] { ProfilePanel::OnClickCreateNicknamePanelCloseButton(); });
    Picture("inputBack", createBox, "input_box", "ProfilePanel.input", false);
    pop.createNicknameInput = &UiLayout::AddPlaced<RichText>(createBox, "nicknameInput", "ProfilePanel.input");
    Button& createButton = TapButton("createButton", createBox, "popup_button", "ProfilePanel.subButton",
                                     On(pop, [](ProfilePanel& live) { live.OnClickCreateNicknameButton(); }));
    Label("text", createButton.gameObject(), "ProfilePanel.buttonText", "Confirm");
    root.SetActive(false);
}

ProfilePanel* ProfilePanel::inst() {
    PopupRef* registry = PopupRef::inst();
    // An unregistered name ends here with nullptr instead of being passed on to the registry's
    // Get.
    if (!registry || !PopupRegistry::Find(Name)) return nullptr;
    return registry->Get<ProfilePanel>(Name);
}

// Finds the pop-up only if it has already been made. The cast also yields nullptr when nothing was
// found or the object is of another type.
ProfilePanel* ProfilePanel::Existing() {
    PopupRef* registry = PopupRef::inst();
    return registry ? dynamic_cast<ProfilePanel*>(registry->Existing(Name)) : nullptr;
}

void ProfilePanel::Open(bool detail) {
    ProfilePanel* pop = inst();
    if (!pop) {
        Debug::LogError("ProfilePanel: no pop-up registry in this scene to open the profile in");
        return;
    }
    pop->OnClickProfileButton();
    // Must come after the opening: OnEnable runs Refresh, which ends in the stat view and would
    // undo an earlier switch.
    if (detail) InitDetailPanel();
}

void ProfilePanel::OnEnable() {
    // Not at the registry's creation, which activates the pop-up once before it parks it hidden.
    if (state != PopupState::Show) return;
    // The contents are refreshed before the panel opens, so old values are not seen during the
    // animation.
    Refresh();
    PopupPanel::Open(panelObject.Get(), PanelScale);
    // Until this time OnClickCloseButton ignores taps. Unscaled time keeps the delay running while
    // the game is paused.
    animTime = Time::unscaledTime() + OpenGuardSeconds;
}

void ProfilePanel::Update() {
    if (state != PopupState::Show) return;
    // The close button switches the panel off through PopupPanel::Close; the pop-up as a whole is
    // hidden here afterwards.
    if (!IsActive(panelObject)) {
        Hide();
        return;
    }
    // Unscaled: the tutorial pauses the game while it points at the stat rows.
    if (moveTextTime >= 0.0f) {
        moveTextTime -= Time::unscaledDeltaTime();
    } else if (User().userStatPoint > 0) {
        if (UIManager* root = UIManager::Instance())
            if (Uianimation_contorller* animations = root->animation_contorller.Get())
                if (TextMeshPro_OutlineObject* text = statPointText.Get())
                    animations->PlayEmphasisAnimation(&text->rectTransform());
        // Restarted even if there was nothing to animate, so the lookup is not repeated each
        // frame.
        moveTextTime = EmphasisSeconds;
    }
}

void ProfilePanel::SetDefault() {
    // Leaving over the creation ends it as its own close button would, so the tutorial that waits on it goes on.
    if (IsActive(createNicknamePanel)) OnClickCreateNicknamePanelCloseButton();
    // These two are switched off directly, without their close handlers, so no further refresh is
    // run and the nickname close is not counted.
    SetActive(changeNicknamePanel, false);
    SetActive(changeProfilePanel, false);
}

void ProfilePanel::Show(int sortOrder) {
    // The pop-up is placed first and then adds its back key action, once for each showing.
    PlaceInShowArea(sortOrder);
    AddBackKey();
}

void ProfilePanel::AddBackKey() {
    // The action may outlive the pop-up, so it holds an ObjectRef and looks again when the key is
    // pressed.
    GameManager::AddBackKeyAction([self = ObjectRef<ProfilePanel>(this)](bool) {
        ProfilePanel* pop = self.Get();
        // Returning false leaves the key to others. That holds when the pop-up is gone or hidden
        // and while the tutorial overlay is up.
        if (!pop || pop->state != PopupState::Show || TutorialManager::IsOverlayActive()) return false;
        // The first nickname must be made or dismissed by its own buttons; the key stays with this pop-up.
        if (!pop->isCanBack) {
            // Adds a new action before taking this key press, so the next press reaches the pop-up
            // again.
            pop->AddBackKey();
            return true;
        }
        pop->Hide();
        return true;
    });
}

// The three static entry points count each call even when no pop-up exists; in that case nothing
// else happens.
void ProfilePanel::InitProfilePanel() {
    ++refreshes;
    if (ProfilePanel* pop = Existing()) pop->Refresh();
}

void ProfilePanel::InitStatPanel() {
    ++statViews;
    if (ProfilePanel* pop = Existing()) pop->ShowStatView();
}

void ProfilePanel::InitDetailPanel() {
    ++detailViews;
    if (ProfilePanel* pop = Existing()) pop->ShowDetailView();
}

void ProfilePanel::Refresh() {
    NewUserInfo& user = User();
    ShowPicture(profileFrame.Get(), profileImage.Get());
    SetText(levelText, LevelPrefix + std::to_string(user.userLevel));
    // Runs before the nickname is read for the label below.
    Data::NickChecker();
    // The nickname is typed by players, so it is escaped to show markup characters as plain text.
    // A missing nickname is passed on as an empty string.
    SetText(nicknameText, RichText::Escape(LanguageManager::GetDefaultNick(user.nickname.value_or(""))));
    // The button stays hidden until the nickname tutorial has been cleared.
    SetActive(changeNicknameButton, Cleared(NicknameTutorial));
    float fill = 1.0f;
    const DBManager* db = DBManager::Instance();
    // The gauge stays full without a database or when the level lies beyond the table. The size is
    // checked against the level itself because the entry read is level - 1.
    if (db && user.userLevel >= 1 && db->exp.size() >= static_cast<std::size_t>(user.userLevel)) {
        const double need = db->exp[static_cast<std::size_t>(user.userLevel - 1)];
        // Level 3 reads entry 2: 50 experience out of 200 fills a quarter. An entry of zero or
        // less gives a full bar and avoids the division.
        fill = need > 0.0 ? static_cast<float>(user.exp / need) : 1.0f;
    }
    // Experience may exceed what the level needs, so the result is limited to 1.
    if (Image* gauge = expGauge.Get()) gauge->SetFillAmount(std::clamp(fill, 0.0f, 1.0f));
    // A refresh therefore leaves the detail view if that was open.
    ShowStatView();
}

void ProfilePanel::ShowPicture(Image* frame, Image* picture) const {
    // Reads the saved picture and not profileIndex, so a choice that has not been applied does not
    // show here.
    const int position = PositionOf(User().profileImageIndex);
    if (frame) frame->sprite = ProfilePuppyObject::FrameSprite(position);
    if (picture) picture->sprite = ProfilePuppyObject::PictureSprite(position);
}

void ProfilePanel::ShowStatView() {
    currentMode = 0;
    // Starts the wait for the first emphasis anew each time the stat view is shown.
    moveTextTime = FirstEmphasisSeconds;
    if (TextMeshPro_OutlineObject* text = viewButtonText.Get()) text->SetTextTR("View Details");
    SetActive(statPanel, true);
    SetActive(detailPanel, false);
    SetText(statPointText, std::to_string(User().userStatPoint));
    // Each row rereads its own state, as points may have been spent or reset since the last
    // showing.
    for (const ObjectRef<ProfileUpgradeObject>& row : upgradeObjects)
        if (ProfileUpgradeObject* live = row.Get()) live->InitObject();
}

void ProfilePanel::ShowDetailView() {
    currentMode = 1;
    if (TextMeshPro_OutlineObject* text = viewButtonText.Get()) text->SetTextTR("View Stats");
    SetActive(statPanel, false);
    SetActive(detailPanel, true);
    const NewUserInfo& user = User();
    // A negative preset index is treated as 0 before the conversion to an unsigned type, where it
    // would become a huge number.
    const std::size_t preset = static_cast<std::size_t>(std::max(0, user.currentPresetIndex));
    // A preset beyond the list gives an empty party, which leads to -1 for the slots below and so
    // to hidden frames.
    const PartySlotInfo party = preset < user.presetInfoList.size() ? user.presetInfoList[preset] : PartySlotInfo{};
    for (std::size_t i = 0; i < static_cast<std::size_t>(PartySlots); ++i) {
        const int puppy = i < party.puppyIndexList.size() ? party.puppyIndexList[i] : -1;
        const int mate = i < party.mateIndexList.size() ? party.mateIndexList[i] : -1;
        ShowUnit(puppyFrames[i].Get(), puppyImages[i].Get(), puppy, false);
        ShowUnit(mateFrames[i].Get(), mateImages[i].Get(), mate, true);
    }
    const Player* player = Player::Instance();
    // Without a player the party is still shown, and the detail texts keep what they held.
    if (!player) return;
    const std::vector<double> values = DetailValues(*player);
    for (std::size_t i = 0; i < detailTexts.size(); ++i) {
        const DetailRow& row = DetailRows[i];
        // The sign is added after formatting: move speed 6 becomes 120 and is shown as "120%".
        SetText(detailTexts[i], Formatter::Format(row.format, {values[i]}) + (row.percent ? "%" : ""));
    }
}

void ProfilePanel::OnClickChangeViewPanel() {
    if (currentMode == 0)
        ShowDetailView();
    else
        ShowStatView();
}

// Taps right after opening are dropped. Otherwise the panel starts to close and Update hides the
// pop-up when it is done.
void ProfilePanel::OnClickCloseButton() {
    if (Time::unscaledTime() < animTime) return;
    PopupPanel::Close(panelObject.Get(), PanelScale);
}

void ProfilePanel::OnClickResetButton() {
    // Hands over the kind of reset and its price; no points are changed here.
    if (ResetPopup* reset = ResetPopup::inst()) reset->InitializeData(ResetType::UpgradeReset, ResetPrice);
}

void ProfilePanel::OnClickChangeProfilePanelOpenButton() {
    // The pending choice starts from the saved picture, so an unapplied choice from an earlier
    // opening is forgotten.
    profileIndex = PositionOf(User().profileImageIndex);
    GameObject* parent = profileCellParent.Get();
    // The cells are made at the first opening and kept. Later openings only update them.
    if (profileCells.empty() && parent) {
        const DBManager* db = DBManager::Instance();
        std::vector<int> indexes;
        // Cells carry list positions, not table indexes; OnClickChangeProfileButton converts back
        // when saving. With 20 puppies there are 21 cells, the last being the special profile.
        for (std::size_t i = 0; db && i < db->puppyInfoList.size(); ++i) indexes.push_back(static_cast<int>(i));
        indexes.push_back(ProfilePuppyObject::SpecialIndex);
        for (std::size_t i = 0; i < indexes.size(); ++i) {
            ProfilePuppyObject& cell = ProfilePuppyObject::Create(*parent);
            GrowthUi::PlaceInGrid(cell.rectTransform(), static_cast<int>(i), "ProfilePanel.pictureGrid");
            cell.ChangePuppy(indexes[i]);
            profileCells.emplace_back(&cell);
        }
        RectTransform::Of(*parent).sizeDelta.y =
            GrowthUi::GridHeight(static_cast<int>(indexes.size()), "ProfilePanel.pictureGrid");
        // The mark draws over the cells.
        if (GameObject* mark = selectImage.Get()) mark->SetAsLastSibling();
    } else {
        for (const ObjectRef<ProfilePuppyObject>& cell : profileCells)
            if (ProfilePuppyObject* live = cell.Get()) live->InitObject();
    }
    // Comes after the cells are made and placed, since the mark copies its position from one of
    // them.
    MoveSelectImage();
    OpenSubPanel(changeProfilePanel);
}

void ProfilePanel::MoveSelectImage() {
    GameObject* mark = selectImage.Get();
    if (!mark) return;
    for (const ObjectRef<ProfilePuppyObject>& cell : profileCells) {
        const ProfilePuppyObject* live = cell.Get();
        // Compared by the index the cell shows and not by its place in the list, because the
        // special profile's index differs from its place.
        if (!live || live->UnitIndex() != profileIndex) continue;
        RectTransform& rect = RectTransform::Of(*mark);
        const RectTransform& target = live->rectTransform();
        rect.anchorMin = target.anchorMin;
        rect.anchorMax = target.anchorMax;
        rect.anchoredPosition = target.anchoredPosition;
        mark->SetActive(true);
        return;
    }
    // No cell shows the pending choice, so the mark is hidden instead of staying on another one.
    mark->SetActive(false);
}

void ProfilePanel::OnClickProfilePuppyObject(int index) {
    // Records the tapped index even if the picture is not owned or no pop-up exists.
    lastPictureChoice = index;
    if (ProfilePanel* pop = Existing()) pop->ChoosePicture(index);
}

void ProfilePanel::ChoosePicture(int index) {
    // A picture the player does not own leaves the earlier choice and the mark as they were.
    if (!ProfilePuppyObject::IsOwned(index)) return;
    profileIndex = index;
    MoveSelectImage();
}

void ProfilePanel::OnClickChangeProfileButton() {
    const DBManager* db = DBManager::Instance();
    NewUserInfo& user = User();
    // Saves in the form PositionOf expects: special indexes as they are, puppies turned back into
    // table indexes. Without a database a chosen puppy is not stored and the old picture remains.
    if (profileIndex >= ProfilePuppyObject::SpecialIndex)
        user.profileImageIndex = profileIndex;
    else if (db)
        user.profileImageIndex = db->GetReverseConvertUnitIndex(profileIndex);
    // Must follow the assignment, because ShowPicture reads the saved index. The top bar is then
    // given the same value.
    ShowPicture(profileFrame.Get(), profileImage.Get());
    if (Top_panel* top = Top_panel::Instance()) top->ProfileSetting(user.profileImageIndex);
    Data::SaveLocal();
    OnClickChangeProfilePanelCloseButton();
}

void ProfilePanel::OnClickChangeProfilePanelCloseButton() {
    SetActive(changeProfilePanel, false);
}

void ProfilePanel::OnClickChangeNicknamePanelOpenButton() {
    // A nickname starting with an underscore leads to the creation box; others, including a
    // missing one, lead to the change box with its price.
    if (User().nickname.value_or("").starts_with('_'))
        InitCreateNicknamePanel();
    else
        InitChangeNicknamePanel();
    // Progress is counted for opening either box, whether or not the nickname is changed
    // afterwards.
    if (StartMissionPop* missions = StartMissionPop::inst()) missions->AddMissionProgress(NicknameMission, 1);
}

void ProfilePanel::InitChangeNicknamePanel() {
    // Emptied so that text from an earlier, abandoned attempt does not come back.
    if (RichText* input = changeNicknameInput.Get()) input->text.clear();
    OpenSubPanel(changeNicknamePanel);
}

void ProfilePanel::InitCreateNicknamePanel() {
    if (RichText* input = createNicknameInput.Get()) input->text.clear();
    OpenSubPanel(createNicknamePanel);
    // Blocks the back key until OnClickCreateNicknamePanelCloseButton sets it to true again.
    isCanBack = false;
}

void ProfilePanel::OnClickChangeNicknameButton() {
    const RichText* input = changeNicknameInput.Get();
    const std::string nickname = input ? input->text : std::string();
    // The text is checked before the balance, so a rejected nickname ends here without the price
    // message.
    if (!BadWord::Check(nickname)) return;
    // A balance equal to the price is enough. This only decides whether to ask the server; nothing
    // is deducted here.
    if (User().Diamond() < ServerManager::NicknameChangePrice) {
        MessageBoxes::Show(MessageBoxes::Game(), "Need more meat", "Error");
        return;
    }
    // The flag separates the two uses: false for this change, true for the first creation.
    if (ServerManager* server = ServerManager::Instance()) server->UserNicknameChangeCheck(nickname, false);
}

// Runs the same word check as the change, but with no look at the balance.
void ProfilePanel::OnClickCreateNicknameButton() {
    const RichText* input = createNicknameInput.Get();
    const std::string nickname = input ? input->text : std::string();
    if (!BadWord::Check(nickname)) return;
    if (ServerManager* server = ServerManager::Instance()) server->UserNicknameChangeCheck(nickname, true);
}

void ProfilePanel::OnClickCreateNicknamePanelCloseButton() {
    ++createNicknameCloses;
    if (ProfilePanel* pop = Existing()) {
        SetActive(pop->createNicknamePanel, false);
        // Frees the back key again. This handler is the one place here that does so, which is why
        // SetDefault calls it instead of just switching the box off.
        pop->isCanBack = true;
        pop->Refresh();
    }
    // Stands outside the check above, so the tutorial advances even if the pop-up is gone. Once
    // the nickname tutorial is cleared, closing no longer moves it.
    if (!Cleared(NicknameTutorial)) UIManager::SetTutorialIndex(AfterNicknameTutorialStep);
}

void ProfilePanel::OnClickChangeNicknamePanelCloseButton() {
    ++changeNicknameCloses;
    if (ProfilePanel* pop = Existing()) {
        // Unlike the creation box, this one did not block the back key and no tutorial step waits
        // on it, so hiding and refreshing are enough.
        SetActive(pop->changeNicknamePanel, false);
        pop->Refresh();
    }
}

void ProfilePanel::OnClickConnectAccount() {
    GameManager* manager = GameManager::Instance();
    if (!manager) return;
    // Started on the GameManager, so the routine does not belong to this pop-up. The callback
    // checks the reference because the pop-up may be gone when linking ends.
    manager->StartCoroutine(Federation::ChangeCustomToFederation([self = ObjectRef<ProfilePanel>(this)] {
        if (ProfilePanel* live = self.Get()) live->Refresh();
    }));
}
