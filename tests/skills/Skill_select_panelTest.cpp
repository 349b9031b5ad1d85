#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/io/PlayerPrefs.h"
#include "growth/Library_panel.h"
#include "growth/RelicPanel.h"
#include "guide/UnlockLine.h"
#include "tests/skills/SkillScreenFixture.h"
#include "ui/AlarmRed.h"
#include "ui/Bottom_panel.h"
#include "ui/PopupRef.h"
#include "ui/ReinforceResultObject.h"
#include "ui/ReinforceResultPanel.h"

namespace {
class Skill_select_panelTest : public SkillScreenFixture {};

bool IsShown(const GameObject* object) {
    return object && object->activeInHierarchy();
}

// The dots hear of a pass from the game manager's frame, which the dormant manager does not run.
void TellDots() {
    if (!AlarmRed::alarmChange) return;
    AlarmRed::alarmChange = false;
    AlarmRed::OnAlarmRedChanged.Invoke();
}
}  // namespace

// The bottom menu's skill button opens the screen in base mode over the save's cards and slots; the button again,
// or the exit, closes it, and a frame later it waits under the hidden holder until it opens again.
TEST_F(Skill_select_panelTest, TheBottomMenuOpensAndClosesTheScreen) {
    Open();
    GameObject& screen = panel->gameObject();
    MainCanvasRef* holder = MainCanvasRef::instance();
    EXPECT_TRUE(IsShown(&screen));
    EXPECT_EQ(screen.parent(), holder->middleParent.Get());
    EXPECT_EQ(root->active_bottom_panel.Get(), &screen);
    EXPECT_FALSE(Mounting());
    EXPECT_FALSE(InfoShown());
    ASSERT_EQ(panel->skillObjectList.size(), 5u) << "a card per registered skill";
    EXPECT_EQ(Cell(0).SkillIndex, 0);
    EXPECT_EQ(TextOf(Card(0).levelText), "Lv 1");

    ASSERT_TRUE(UiInput::TapButton("bottom_panel/skillButton"));
    EXPECT_FALSE(IsShown(&screen));
    Step();
    EXPECT_EQ(screen.parent(), &PopupRef::inst()->hideRect->gameObject());

    ASSERT_TRUE(UiInput::TapButton("bottom_panel/skillButton"));
    EXPECT_TRUE(IsShown(&screen));
    EXPECT_EQ(screen.parent(), holder->middleParent.Get());
    ASSERT_TRUE(TapButton("exitButton"));
    EXPECT_FALSE(IsShown(&screen));
    EXPECT_EQ(root->active_bottom_panel.Get(), nullptr);
    EXPECT_TRUE(holder->bottom_panel->IsIconOn(Bottom_panel::UpgradeButton));
    EXPECT_EQ(Restarts(), 0);
    EXPECT_EQ(Saved(), "") << "opening and closing change nothing";
}

// Whatever names the screen opens it: the unlock line of a skill content and an empty slot of the HUD's row. Outside
// the stage modes the button answers with the notice and the screen stays shut.
TEST_F(Skill_select_panelTest, TheUnlockLinesAndTheHudSlotOpenTheScreen) {
    SetPreset({0, -1, -1, -1, -1});
    skills->InitializeSkill();
    Step();
    struct Case {
        const char* name;
        std::function<void()> open;
    };
    const Case cases[] = {
        {"unlock line",
         [] {
             UnlockData row;
             row.type = UnlockContentType::Skill2;
             row.desEn = "Skill slot 2 is open.";
             GameObject& line = GameObject::Instantiate(UnlockLine::Template);
             line.GetComponent<UnlockLine>()->Setup(row);
             ASSERT_TRUE(UiInput::TapButton("unlockLine"));
         }},
        {"empty HUD slot", [this] { skills->OnClickSkillSlot(1); }},
    };
    for (const Case& c : cases) {
        c.open();
        Skill_select_panel* opened = Skill_select_panel::Instance();
        ASSERT_NE(opened, nullptr) << c.name;
        EXPECT_TRUE(opened->gameObject().activeInHierarchy()) << c.name;
        EXPECT_EQ(opened->skillObjectList.size(), 5u) << c.name;
        root->CloseBottomPanel();
    }

    manager->currentGameMode = GameManager::GAMEMODE::GOLDMODE;
    ASSERT_TRUE(UiInput::TapButton("bottom_panel/skillButton"));
    EXPECT_FALSE(Skill_select_panel::Instance()->gameObject().activeInHierarchy());
    EXPECT_EQ(Notice(), "Currently unavailable.");
}

// A full refresh (on opening) and a quick one (after an equip by a slot tap) write the level and the copies
// differently; the tag shows on equipped skills and the marker on those that can level up.
TEST_F(Skill_select_panelTest, CardsShowOwnershipLevelsAndCopies) {
    Open({0, -1, -1, -1, -1});
    struct Case {
        int row;
        std::string level, copies, tag;
        bool tagShown, marker;
    };
    const Case full[] = {
        {0, "Lv 1", "10 / 3", "Equip", true, true},
        {1, "Lv 3", "0 / 5", "Equip", false, false},
        {3, "", "Unknown", "", false, false},
        {4, "Lv 100", "Max", "Equip", false, false},
    };
    const Case quick[] = {
        {0, "Lv.1", "10 / 3", "Using", true, true},
        {3, "", "0 / 2", "", false, false},
        {4, "Lv.100", "150 / 102", "Using", false, false},
    };
    auto check = [this](const Case& c, const char* refresh) {
        const Skill_Object& card = Card(c.row);
        EXPECT_EQ(TextOf(card.levelText), c.level) << refresh << " row " << c.row;
        EXPECT_EQ(TextOf(card.stockValueText), c.copies) << refresh << " row " << c.row;
        EXPECT_EQ(TextOf(card.isUsingText), c.tag) << refresh << " row " << c.row;
        EXPECT_EQ(card.isUsingImage->gameObject().activeSelf(), c.tagShown) << refresh << " row " << c.row;
        EXPECT_EQ(card.isCanLevelupObject->activeSelf(), c.marker) << refresh << " row " << c.row;
    };
    for (const Case& c : full) check(c, "full");
    EXPECT_EQ(Card(3).stockValueImage->sprite, panel->skillObjectStockSpriteList[1]);
    EXPECT_EQ(Card(3).stockValueImage->fillAmount(), 1.0f);
    EXPECT_FLOAT_EQ(Card(0).stockValueImage->fillAmount(), 1.0f) << "10 of 3 copies fill the bar";
    EXPECT_FLOAT_EQ(Card(1).stockValueImage->fillAmount(), 0.0f);
    EXPECT_EQ(Card(2).backgroundImage->sprite, "grade_sprite_list_1");
    EXPECT_EQ(Card(2).skillImage->sprite, "skillSpriteList_2");
    EXPECT_EQ(panel->upgradeBulkImage->sprite, panel->buttonSpriteList[0]) << "row 0 can level up";
    for (const Case& c : quick) {
        Card(c.row).InitializeObject();
        check(c, "quick");
    }
}

// The detail pop-up of a card: its level and name, copies against the next level's price, description,
// cooldown and owned effect, and the buttons' looks by ownership. It pops in to full size.
TEST_F(Skill_select_panelTest, TheDetailPopUpShowsTheTappedSkill) {
    Open({0, -1, -1, -1, -1});
    ASSERT_TRUE(TapOn(Card(2)));
    ASSERT_TRUE(InfoShown());
    EXPECT_EQ(panel->currentSkillListIndex, 2);
    EXPECT_EQ(panel->currentSelectSkillIndex, 100);
    EXPECT_EQ(TextOf(panel->levelInfoText), "<color=#FEBC71>Lv.5</color>  Poison Mist");
    EXPECT_EQ(TextOf(panel->topGradeText), "B");
    EXPECT_EQ(panel->topGradeImage->sprite, "gradeSmallSpriteList_1");
    EXPECT_EQ(TextOf(panel->stockValueText), "3 / 7");
    EXPECT_FLOAT_EQ(panel->stockValueImage->fillAmount(), 3.0f / 7.0f);
    EXPECT_EQ(TextOf(panel->cooldownValueText), "8s");
    EXPECT_EQ(TextOf(panel->retentionValueText), "Attack Damage <color=#34BE8A>+0.0</color>%");
    EXPECT_EQ(TextOf(panel->mountButtonText), "Equip");
    EXPECT_EQ(panel->mountButton->sprite, panel->infoButtonSpriteList[1]);
    EXPECT_EQ(panel->upgradeButton->sprite, panel->infoButtonSpriteList[0]) << "3 copies of 7";
    RectTransform& back = RectTransform::Of(*panel->infoBackgroundImage);
    EXPECT_LT(back.localScale.x, 1.0f) << "pops in";
    StepSeconds(0.6);
    EXPECT_FLOAT_EQ(back.localScale.x, 1.0f);
    EXPECT_FLOAT_EQ(RectTransform::Of(*panel->skillInfoPanel).localScale.x, 1.0f);

    struct Case {
        int row;
        std::string equipText;
        int equipLook, levelUpLook;
        bool interactable;
    };
    const Case cases[] = {
        {0, "Unequip", 2, 3, true},
        {3, "Equip", 0, 0, false},
        {4, "Equip", 1, 0, true},
    };
    for (const Case& c : cases) {
        Card(c.row).OnClickInfo();
        EXPECT_EQ(TextOf(panel->mountButtonText), c.equipText) << "row " << c.row;
        EXPECT_EQ(panel->mountButton->sprite, panel->infoButtonSpriteList[static_cast<std::size_t>(c.equipLook)]);
        EXPECT_EQ(panel->upgradeButton->sprite, panel->infoButtonSpriteList[static_cast<std::size_t>(c.levelUpLook)]);
        EXPECT_EQ(panel->mountButton->GetComponent<Button>()->interactable, c.interactable) << "row " << c.row;
        EXPECT_EQ(panel->upgradeButton->GetComponent<Button>()->interactable, c.interactable) << "row " << c.row;
    }
    EXPECT_EQ(TextOf(panel->stockValueText), "150 / 102") << "copies against 102 at the maximum level";
    EXPECT_FLOAT_EQ(back.localScale.x, 1.0f) << "no pop-in while the pop-up is open";
}

// A level-up spends level + 2 copies and saves; the refusals say why and spend and save nothing, and a card that
// is not owned takes no tap on its buttons.
TEST_F(Skill_select_panelTest, LevellingUpSpendsCopiesAndRefusalsSpendNothing) {
    Open({0, -1, -1, -1, -1});
    Card(0).OnClickInfo();
    ASSERT_TRUE(TapOn(*panel->upgradeButton));
    EXPECT_EQ(Owned(0).level, 2);
    EXPECT_EQ(Owned(0).stock, 7);
    EXPECT_EQ(TextOf(panel->levelInfoText), "<color=#FEBC71>Lv.2</color>  Puppy Press");
    EXPECT_EQ(TextOf(Card(0).levelText), "Lv 2") << "the cards are refreshed";
    EXPECT_NE(Saved().find("\"level\":2,\"stock\":7"), std::string::npos) << Saved();
    EXPECT_EQ(Restarts(), 0);

    struct Case {
        int row;
        std::string notice;
        bool buttonTakesTap;
    };
    const Case cases[] = {
        {4, "It's already at the maximum level", true},
        {2, "Don't have enough skills", true},
        {3, "", false},
    };
    for (const Case& c : cases) {
        ForgetSaves();
        root->simpleNoticeImage->SetActive(false);
        const UserSkillData before = Owned(c.row);
        Card(c.row).OnClickInfo();
        EXPECT_EQ(TapOn(*panel->upgradeButton), c.buttonTakesTap) << "row " << c.row;
        EXPECT_EQ(Notice(), c.notice) << "row " << c.row;
        EXPECT_EQ(Owned(c.row).level, before.level) << "row " << c.row;
        EXPECT_EQ(Owned(c.row).stock, before.stock) << "row " << c.row;
        EXPECT_EQ(Saved(), "") << "row " << c.row;
    }
    EXPECT_FALSE(TapOn(*panel->mountButton)) << "a card that is not owned cannot be equipped";
    EXPECT_FALSE(Mounting());
    EXPECT_EQ(Preset(), (std::vector<int>{0, -1, -1, -1, -1}));
}

// Level up all raises every row as far as its copies go, reports each row that rose in table order and saves
// once; with nothing to raise it says so and saves nothing.
TEST_F(Skill_select_panelTest, LevelUpAllRaisesEveryRowAsFarAsItsCopiesGo) {
    Owned(0).level = 98;
    Owned(0).stock = 250;
    Owned(1).level = 1;
    Owned(1).stock = 10;
    Open({0, -1, -1, -1, -1});
    ASSERT_TRUE(TapOn(*panel->upgradeBulkImage));
    EXPECT_EQ(Owned(0).level, 100) << "98 -> 99 costs 100, 99 -> 100 costs 101";
    EXPECT_EQ(Owned(0).stock, 49);
    EXPECT_EQ(Owned(1).level, 3) << "costs 3 then 4; level 4 would need 5";
    EXPECT_EQ(Owned(1).stock, 3);
    EXPECT_EQ(Owned(2).level, 5);
    EXPECT_EQ(Owned(2).stock, 3);
    EXPECT_EQ(Owned(4).level, 100);
    EXPECT_EQ(TextOf(Card(0).stockValueText), "Max");
    EXPECT_EQ(panel->upgradeBulkImage->sprite, panel->buttonSpriteList[1]) << "nothing left to raise";
    EXPECT_NE(Saved().find("\"level\":100,\"stock\":49"), std::string::npos);

    ReinforceResultPanel* results = ReinforceResultPanel::Instance();
    ASSERT_NE(results, nullptr);
    ASSERT_TRUE(results->gameObject().activeSelf());
    StepSeconds(0.2);
    std::vector<std::string> rows;
    for (const auto& row : results->reinforceResultObjectList)
        if (row->gameObject().activeSelf()) rows.push_back(row->levelText->text + " " + row->itemImage->sprite);
    EXPECT_EQ(rows, (std::vector<std::string>{ReinforceResultObject::LevelText(98, 100) + " skillSpriteList_0",
                                              ReinforceResultObject::LevelText(1, 3) + " skillSpriteList_1"}));

    StepSeconds(0.5);
    ASSERT_TRUE(UiInput::TapButton("ReinforceResultPanel/button"));
    ForgetSaves();
    ASSERT_TRUE(TapOn(*panel->upgradeBulkImage));
    EXPECT_EQ(Notice(), "There are no skills to level up.");
    EXPECT_EQ(Saved(), "");
}

// The arrows of the detail pop-up step through the cards and wrap at both ends.
TEST_F(Skill_select_panelTest, TheArrowsWrapAroundTheCards) {
    Open();
    struct Case {
        int from;
        const char* arrow;
        int to;
        const char* name;
    };
    const Case cases[] = {
        {4, "rightButton", 0, "Puppy Press"},
        {0, "leftButton", 4, "Aim Shot"},
        {1, "rightButton", 2, "Poison Mist"},
        {2, "leftButton", 1, "Rage"},
    };
    for (const Case& c : cases) {
        Card(c.from).OnClickInfo();
        ASSERT_TRUE(TapButton(std::string("skillInfoPanel/infoBackgroundImage/") + c.arrow));
        EXPECT_EQ(panel->currentSkillListIndex, c.to) << c.from << " " << c.arrow;
        EXPECT_NE(TextOf(panel->levelInfoText).find(c.name), std::string::npos) << TextOf(panel->levelInfoText);
    }
    ASSERT_TRUE(TapButton("skillInfoPanel/infoBackgroundImage/infoCloseButton"));
    EXPECT_FALSE(InfoShown());
}

// The screen's captions show in the player's language each time it opens; its height is half the canvas's.
TEST_F(Skill_select_panelTest, CaptionsFollowTheLanguageAndTheHeightTheCanvas) {
    store->translateEngDic["Skills"] = TranslateData{4101, "스킬", "Skills", "技能", "Skill"};
    store->translateIndexDic[4101] = store->translateEngDic["Skills"];
    PlayerPrefs::Instance().SetInt(LanguageManager::LanguageKey, LanguageManager::Korean);
    Open();
    const Text& title = *panel->trList.front();
    EXPECT_EQ(title.text, "스킬");
    root->CloseBottomPanel();
    PlayerPrefs::Instance().SetInt(LanguageManager::LanguageKey, LanguageManager::ChineseTraditional);
    ASSERT_TRUE(UiInput::TapButton("bottom_panel/skillButton"));
    EXPECT_EQ(title.text, "技能");

    const float canvasHeight = MainCanvasRef::instance()->canvasRect->rect().height;
    EXPECT_FLOAT_EQ(panel->panelRect->rect().height, canvasHeight * 0.5f);
    Screen::SetResolution(1080, 2400);
    Step(2);
    const float taller = MainCanvasRef::instance()->canvasRect->rect().height;
    EXPECT_GT(taller, canvasHeight);
    EXPECT_FLOAT_EQ(panel->panelRect->rect().height, taller * 0.5f);
}

// The skill button's red dot stands for a skill that can level up and an open slot left empty; levelling up and
// equipping on the screen put it out.
TEST_F(Skill_select_panelTest, TheSkillButtonsDotGoesOutOnceTheScreenLevelsAndEquips) {
    Open({0, 100, -1, -1, -1});
    TellDots();
    GameObject* button = GameObject::Find("skillButton");
    ASSERT_NE(button, nullptr);
    const AlarmRed* dot = button->GetComponentInChildren<AlarmRed>(true);
    ASSERT_NE(dot, nullptr);
    EXPECT_TRUE(AlarmRed::IsRed(AlarmType::SkillMerge));
    EXPECT_TRUE(AlarmRed::IsRed(AlarmType::SkillSlot));
    EXPECT_TRUE(dot->redDot->activeSelf());
    EXPECT_TRUE(Cell(2).alarmSpine->activeSelf()) << "the empty open slot's own dot";

    ASSERT_TRUE(TapOn(*panel->upgradeBulkImage));
    StepSeconds(0.7);
    ASSERT_TRUE(UiInput::TapButton("ReinforceResultPanel/button"));
    TellDots();
    EXPECT_FALSE(AlarmRed::IsRed(AlarmType::SkillMerge));
    EXPECT_TRUE(dot->redDot->activeSelf()) << "slot 2 is still empty";

    ASSERT_TRUE(TapOn(Cell(2)));
    ASSERT_TRUE(TapOn(Card(1)));
    TellDots();
    EXPECT_FALSE(AlarmRed::IsRed(AlarmType::SkillSlot));
    EXPECT_FALSE(dot->redDot->activeSelf());
    EXPECT_FALSE(Cell(2).alarmSpine->activeSelf());
}

// The tabs lead to the other screens of the library group: the skill tab closes this one, the mate tab opens the
// mate screen in its place, the relic tab asks the relic view to open.
TEST_F(Skill_select_panelTest, TheTabsLeadToTheOtherLibraryScreens) {
    MenuPanelRegistry::Register("matePanel", [](GameObject& mates) { mates.SetActive(false); });
    Open();
    GameObject& screen = panel->gameObject();
    ASSERT_TRUE(TapOn(*GameObject::Find("skillTab")));
    EXPECT_FALSE(IsShown(&screen));

    ASSERT_TRUE(UiInput::TapButton("bottom_panel/skillButton"));
    ASSERT_TRUE(TapOn(*GameObject::Find("mateTab")));
    EXPECT_FALSE(IsShown(&screen));
    EXPECT_TRUE(IsShown(MainCanvasRef::instance()->matePanel()));
    EXPECT_EQ(UIManager::lastLibraryPanel, 2);

    root->CloseBottomPanel();
    ASSERT_TRUE(UiInput::TapButton("bottom_panel/skillButton"));
    ASSERT_TRUE(TapOn(*GameObject::Find("relicTab")));
    EXPECT_EQ(UIManager::lastLibraryPanel, RelicPanel::LibraryBarIndex) << "the relic tab took the bar";
    MenuPanelRegistry::Unregister("matePanel");
}

// The puppy and equipment tabs open the library on their own menu, whichever menu it showed last.
TEST_F(Skill_select_panelTest, ThePuppyAndEquipmentTabsOpenTheLibraryOnTheirMenu) {
    MenuPanelRegistry::Register("libraryPanel", Library_panel::Template);
    Open();
    struct Case {
        const char* tab;
        int menu;
    };
    // Each tab is pressed while the library last showed the other menu.
    for (const Case& each : {Case{"equipTab", 1}, Case{"puppyTab", 0}, Case{"equipTab", 1}}) {
        SCOPED_TRACE(each.tab);
        root->CloseBottomPanel();
        ASSERT_TRUE(UiInput::TapButton("bottom_panel/skillButton"));
        ASSERT_TRUE(TapOn(*GameObject::Find(each.tab)));
        Library_panel* library = Library_panel::Instance();
        ASSERT_NE(library, nullptr);
        EXPECT_FALSE(IsShown(&panel->gameObject()));
        EXPECT_EQ(root->active_bottom_panel.Get(), &library->gameObject());
        EXPECT_EQ(library->lastLibraryPanel, each.menu);
        EXPECT_EQ(IsShown(library->puppyPanel.Get()), each.menu == 0);
        EXPECT_EQ(IsShown(library->equipmentPanel.Get()), each.menu == 1);
    }
    MenuPanelRegistry::Unregister("libraryPanel");
}
