// The object tree of the unit information pop-up.
#include <string>

#include "engine/ui/RichText.h"
#include "growth/GrowthUi.h"
#include "growth/Info_ui_panel.h"
#include "ui/UiLayout.h"

namespace {
using namespace GrowthUi;

// Creates a rich text object under parent and places it by the layout key. It is no raycast
// target, so a tap on the text goes through to whatever lies beneath. The object belongs to the
// tree; callers keep only a reference to the component.
RichText& AddRichText(const std::string& name, GameObject& parent, std::string_view key) {
    RichText& text = GameObject::Create(name, &parent).AddComponent<RichText>();
    text.raycastTarget = false;
    UiLayout::Place(text.rectTransform(), key);
    return text;
}

// Sets the picture to a horizontal fill, so progress is shown by how much of the sprite is drawn
// and the rectangle keeps its size: a fill of 0.75 shows three quarters of the width.
Image& AddGauge(const std::string& name, GameObject& parent) {
    Image& gauge = Picture(name, parent, "info_gauge", "Info.gauge", false);
    gauge.type = Image::Type::Filled;
    gauge.fillMethod = Image::FillMethod::Horizontal;
    return gauge;
}

// Builds a button with a caption as its child, so the caption moves and hides with the button. If
// label is given, the caption is stored through it before the function returns; pass null when the
// panel has no need to reach the text later, as for "Reset" and "Level Up".
Button& LabeledButton(const std::string& name, GameObject& page, const std::string& sprite, std::string_view key,
                      std::function<void()> onClick, ObjectRef<TextMeshPro_OutlineObject>* label,
                      const std::string& text) {
    Button& button = TapButton(name, page, sprite, key, std::move(onClick));
    TextMeshPro_OutlineObject& caption = Label("label", button.gameObject(), "Growth.fill", text);
    if (label) *label = &caption;
    return button;
}

// Picture, grade, name, level and gauge rows shared by the three pages; names holds their objects' names in that
// order.
void AddPageTop(GameObject& page, const std::string& pictureSprite, const char* const (&names)[7],
                ObjectRef<Image>& picture, ObjectRef<Image>& grade, ObjectRef<TextMeshPro_OutlineObject>& gradeText,
                ObjectRef<TextMeshPro_OutlineObject>& name, ObjectRef<TextMeshPro_OutlineObject>& level,
                ObjectRef<Image>& gauge, ObjectRef<TextMeshPro_OutlineObject>& gaugeText) {
    // The layout keys are the same for all three pages, so moving one entry, such as Info.picture,
    // moves that part on every page.
    picture = &Picture(names[0], page, pictureSprite, "Info.picture", false);
    grade = &Picture(names[1], page, "grade_bg_0", "Info.grade", false);
    // Shares the rectangle of the grade picture and is created after it, so the text is drawn on
    // top. The gauge and its text below depend on the same order.
    gradeText = &Label(names[2], page, "Info.grade");
    name = &Label(names[3], page, "Info.name");
    level = &Label(names[4], page, "Info.level");
    gauge = &AddGauge(names[5], page);
    gaugeText = &Label(names[6], page, "Info.gauge");
}

// AddPageTop takes an array of exactly seven names, so a missing or extra entry does not compile.
// A wrong order does compile and gives objects each other's names: entry 0 is the picture, 3 the
// name and 5 the gauge.
constexpr const char* PuppyTop[] = {"puppy_skeleton",   "puppy_grade_image",     "puppy_grade_text", "puppy_name_text",
                                    "puppy_level_text", "puppy_exp_guage_image", "puppy_exp_text"};
constexpr const char* MateTop[] = {"mateImage",     "mateGradeImage",    "mateGradeText", "mateNameText",
                                   "mateLevelText", "mateExpGuageImage", "mateExpText"};
constexpr const char* EquipmentTop[] = {"equipmentImage",    "equipmentGradeImage", "equipmentGradeText",
                                        "equipmentNameText", "equipmentLevelText",  "equipmentExpGuageImage",
                                        "equipmentExpText"};

// The close and arrow buttons of a page, hidden.
GameObject& AddPage(Info_ui_panel& panel, GameObject& body, const std::string& name, void (Info_ui_panel::*close)(),
                    void (Info_ui_panel::*left)(), void (Info_ui_panel::*right)()) {
    GameObject& page = Node(name, body, "Growth.fill");
    // The member pointers are captured by value because the button keeps the callback after
    // AddPage has returned and its parameters are gone.
    TapButton("closeButton", page, "close_button", "Info.close",
              On(panel, [close](Info_ui_panel& i) { (i.*close)(); }));
    TapButton("leftButton", page, "arrow_left", "Info.left", On(panel, [left](Info_ui_panel& i) { (i.*left)(); }));
    TapButton("rightButton", page, "arrow_right", "Info.right", On(panel, [right](Info_ui_panel& i) { (i.*right)(); }));
    // Every page starts hidden, so that none shows until it is picked. The caller goes on adding
    // children to the inactive page.
    page.SetActive(false);
    return page;
}
}  // namespace

// Builds the tree from the outside in: component, background, body, then the puppy, mate and
// equipment pages. The component comes first because the callbacks are bound to it and the created
// objects are stored in its fields. Children created later are drawn over earlier ones, so the
// order of the calls is also the layering.
void Info_ui_panel::Template(GameObject& root) {
    Info_ui_panel& panel = root.AddComponent<Info_ui_panel>();
    UiLayout::Stretch(panel.rectTransform());
    GameObject& outside = Popups::AddEmptyBack(panel);
    if (Button* back = outside.GetComponent<Button>()) {
        // Drops whatever listener the background came with, so that a tap outside runs
        // OnClickOutside and nothing else.
        back->onClick.RemoveAllListeners();
        back->onClick.AddListener(On(panel, [](Info_ui_panel& i) { i.OnClickOutside(); }));
    }
    GameObject& body = Picture("panelBody", root, "popup_box", "Info.body").gameObject();
    panel.panelBody = &body;

    // The handlers go in as close, left, right. All three have the same type, so the compiler does
    // not notice if two are swapped.
    GameObject& puppy = AddPage(panel, body, "puppy_info_panel", &Info_ui_panel::ClosePuppyInfo,
                                &Info_ui_panel::_OnClickLeftPuppyButton, &Info_ui_panel::_OnClickRightPuppyButton);
    panel.puppy_info_panel = &puppy;
    AddPageTop(puppy, "puppy_0", PuppyTop, panel.puppy_skeleton, panel.puppy_grade_image, panel.puppy_grade_text,
               panel.puppy_name_text, panel.puppy_level_text, panel.puppy_exp_guage_image, panel.puppy_exp_text);
    panel.puppy_nature_image = &Picture("puppy_nature_image", puppy, "personality_0", "Info.nature", false);
    panel.puppy_nature_text = &Label("puppy_nature_text", puppy, "Info.nature");
    // The grade background goes in before the mate picture because both fill Info.buddy; in the
    // other order the background would cover the picture.
    panel.puppy_mate_grade_image = &Picture("puppy_mate_grade_image", puppy, "grade_bg_0", "Info.buddy", false);
    panel.puppy_mate_image = &Picture("puppy_mate_image", puppy, "mate_0", "Info.buddy", false);
    // The description, the passive text and the passive type icon are children of this box, so
    // hiding the box hides all of them together.
    GameObject& box = Picture("puppyInfoBox", puppy, "info_text_box", "Info.textBox", false).gameObject();
    panel.puppyInfoBox = &box;
    panel.puppyInfoText = &AddRichText("puppyInfoText", box, "Info.description");
    panel.puppyPassiveText = &AddRichText("puppyPassiveText", box, "Info.passive");
    panel.puppyPassiveTypeImage = &Picture("puppyPassiveTypeImage", box, "passive_type_0", "Info.passiveType", false);
    // The slot is captured by value, so each tab keeps its own number: the third tab calls
    // UpdatePassiveSlot(2). A capture by reference would point to a loop variable that no longer
    // exists when the tab is tapped.
    for (int slot = 0; slot < 3; ++slot) {
        Button& tab = TapButton("passiveTab" + std::to_string(slot), puppy, "passive_tab_off",
                                "Info.passiveTab" + std::to_string(slot),
                                On(panel, [slot](Info_ui_panel& i) { i.UpdatePassiveSlot(slot); }));
        // Appended in loop order, which keeps the list position equal to the slot number.
        panel.passiveTapButtonImageList.emplace_back(tab.gameObject().GetComponent<Image>());
    }
    // One pass adds one entry to each of the three lists, keeping them aligned. For k = 1 it makes
    // statName1, statValue1 and statButton1, and the button reports 1.
    for (int k = 0; k < 3; ++k) {
        const std::string row = std::to_string(k);
        panel.list_puppy_stat_name_text.emplace_back(&Label("statName" + row, puppy, "Info.statName" + row));
        panel.list_puppy_stat_value_text.emplace_back(&AddRichText("statValue" + row, puppy, "Info.statValue" + row));
        Button& plus = TapButton("statButton" + row, puppy, "stat_plus", "Info.statButton" + row, nullptr);
        // Stat buttons act on press and release, since a hold has to be told from a tap. Clearing
        // the click listeners leaves the press as the only start of an upgrade, so one tap is not
        // handled a second time as a click.
        plus.onClick.RemoveAllListeners();
        plus.onPointerDown.AddListener(On(panel, [k](Info_ui_panel& i) { i.PointerDownUpgrade(k); }));
        plus.onPointerUp.AddListener(On(panel, [](Info_ui_panel& i) { i.PointerUpUpgrade(); }));
        panel.list_puppy_stat_upgrade_button.emplace_back(&plus);
    }
    panel.puppy_stat_point_text = &Label("puppy_stat_point_text", puppy, "Info.statPoint");
    panel.alarmImage = &Picture("alarmImage", puppy, "red_dot", "Info.statAlarm", false).gameObject();
    panel.puppyResetButton = &LabeledButton("puppyResetButton", puppy, "info_reset", "Info.reset",
                                            On(panel, [](Info_ui_panel& i) { i.OnClickReset(); }), nullptr, "Reset");
    panel.puppy_equip_button = &LabeledButton("puppy_equip_button", puppy, "info_equip", "Info.equip",
                                              On(panel, [](Info_ui_panel& i) { i.OnClickPuppyEquipButton(); }),
                                              &panel.puppy_equip_button_text, "Equip");
    // Reads the button reference set just above, so it must stay after that assignment.
    panel.puppyEquipTutoTarget = &panel.puppy_equip_button.Get()->gameObject();
    panel.puppy_upgrade_button =
        &LabeledButton("puppy_upgrade_button", puppy, "info_levelup_off", "Info.levelUp",
                       On(panel, [](Info_ui_panel& i) { i.OnClickPuppyUpgrade(); }), nullptr, "Level Up");
    panel.puppyIllustButton = &TapButton("puppyIllustButton", puppy, "illust_button_off", "Info.illustButton",
                                         On(panel, [](Info_ui_panel& i) { i._OnClickIllustButton(); }));
    // Uses the same rectangle as the puppy picture and comes later in the page, so it covers that
    // picture once it is switched on.
    GameObject& illustration = Picture("puppyIllustImage", puppy, "mate_rescue_illust_0", "Info.picture").gameObject();
    illustration.SetActive(false);
    panel.puppyIllustImage = &illustration;
    // The text and both buttons are children of the note, so one SetActive on ill_popup shows or
    // hides the whole of it.
    GameObject& note = Picture("ill_popup", puppy, "note_box", "Info.note").gameObject();
    panel.illDesText = &AddRichText("illDesText", note, "Info.noteText");
    TapButton("shortcutButton", note, "shortcut_button", "Info.noteShortcut",
              On(panel, [](Info_ui_panel& i) { i._OnClickIllShortcut(); }));
    TapButton("hideButton", note, "close_button", "Info.noteClose",
              On(panel, [](Info_ui_panel& i) { i._OnClickHideIllPop(); }));
    note.SetActive(false);
    panel.ill_popup = &note;
    // Placed over the puppy picture and hidden until the effect is wanted. It is added last, which
    // draws it above the rest of the page.
    GameObject& burst = Picture("upgradeEffect", puppy, "upgrade_burst", "Info.picture", false).gameObject();
    burst.SetActive(false);
    panel.upgradeEffect = &burst;

    GameObject& mate = AddPage(panel, body, "mateInfoPanel", &Info_ui_panel::CloseMateInfo,
                               &Info_ui_panel::_OnClickLeftMateButton, &Info_ui_panel::_OnClickRightMateButton);
    panel.mateInfoPanel = &mate;
    AddPageTop(mate, "mate_0", MateTop, panel.mateImage, panel.mateGradeImage, panel.mateGradeText, panel.mateNameText,
               panel.mateLevelText, panel.mateExpGuageImage, panel.mateExpText);
    // The reverse of the puppy page: here the buddy is a puppy, again with its grade background
    // first so that the picture lies on top.
    panel.mateBuddyGradeImage = &Picture("mateBuddyGradeImage", mate, "grade_bg_0", "Info.buddy", false);
    panel.mateBuddyImage = &Picture("mateBuddyImage", mate, "puppy_0", "Info.buddy", false);
    // The rows reuse the stat value positions of the puppy page and add a fourth, Info.statValue3.
    // No separate name labels are made here, unlike on the puppy page.
    for (int k = 0; k < 4; ++k) {
        panel.mateStatValueTextList.emplace_back(
            &AddRichText("mateStatValue" + std::to_string(k), mate, "Info.statValue" + std::to_string(k)));
    }
    panel.StatBar3Left = &Picture("StatBar3Left", mate, "stat_bar_left", "Info.statBarLeft", false);
    panel.StatBar3Right = &Picture("StatBar3Right", mate, "stat_bar_right", "Info.statBarRight", false);
    panel.mateEquipButton = &LabeledButton("mateEquipButton", mate, "info_equip", "Info.equip",
                                           On(panel, [](Info_ui_panel& i) { i.OnClickMateEquipButton(); }),
                                           &panel.mateEquipButtonText, "Equip");
    // Starts with the "off" sprite, as the level-up buttons of the other two pages do.
    panel.mateUpgradeButton =
        &LabeledButton("mateUpgradeButton", mate, "info_levelup_off", "Info.levelUp",
                       On(panel, [](Info_ui_panel& i) { i.OnClickMateUpgrade(); }), nullptr, "Level Up");

    GameObject& item =
        AddPage(panel, body, "equipmentInfoPanel", &Info_ui_panel::CloseEquipmentInfo,
                &Info_ui_panel::_OnClickLeftEquipmentButton, &Info_ui_panel::_OnClickRightEquipmentButton);
    panel.equipmentInfoPanel = &item;
    AddPageTop(item, "weapon_0", EquipmentTop, panel.equipmentImage, panel.equipmentGradeImage,
               panel.equipmentGradeText, panel.equipmentNameText, panel.equipmentLevelText,
               panel.equipmentExpGuageImage, panel.equipmentExpText);
    // Two rows only, at the first two stat value positions, so valid indices into
    // equipmentStatValueTextList are 0 and 1.
    for (int k = 0; k < 2; ++k) {
        panel.equipmentStatValueTextList.emplace_back(
            &AddRichText("equipmentStatValue" + std::to_string(k), item, "Info.statValue" + std::to_string(k)));
    }
    panel.equipmentEquipButton = &LabeledButton("equipmentEquipButton", item, "info_equip", "Info.equip",
                                                On(panel, [](Info_ui_panel& i) { i.OnClickEquipmentEquipButton(); }),
                                                &panel.equipmentEquipButtonText, "Equip");
    // Like the puppy target, this depends on the equip button having been assigned first.
    panel.itemTutoTarget = &panel.equipmentEquipButton.Get()->gameObject();
    panel.equipmentUpgradeButton =
        &LabeledButton("equipmentUpgradeButton", item, "info_levelup_off", "Info.levelUp",
                       On(panel, [](Info_ui_panel& i) { i.OnClickEquipmentUpgrade(); }), nullptr, "Level Up");
    // Root is switched off as well as each page, so opening the pop-up takes both an active root
    // and one active page.
    root.SetActive(false);
}
