#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Input.h"
#include "engine/io/DataPath.h"
#include "engine/ui/ScrollRect.h"
#include "guide/UnlockLine.h"
#include "modes/BossDungeonInfoPanel.h"
#include "modes/GoldDungeonInfoPanel.h"
#include "social/FriendProfilePanel.h"
#include "social/InstanceFrendPanel.h"
#include "tests/ui/GameUiFixture.h"
#include "ui/Bottom_panel.h"
#include "ui/MenuPanelRegistry.h"
#include "ui/Pubilc_popup_panel.h"
#include "ui/TextMeshPro_OutlineObject.h"

namespace {
constexpr const char* MenuPanels[] = {"libraryPanel", "skill_select_panel", "matePanel", "dungeon_panel",
                                      "new_shop_Panel"};

// The bottom menu over stand-in panels that log how the UI root opens and closes them.
class UIManagerTest : public GameUiFixture {
protected:
    void SetUp() override {
        for (const char* name : MenuPanels) {
            MenuPanelRegistry::Register(
                name, [](GameObject& panel) { panel.SetActive(false); },
                [this, name](GameObject& panel, int toggle) {
                    panel.SetActive(toggle == 1);
                    visibility.push_back(std::string(name) + ":" + std::to_string(toggle));
                });
        }
        GameUiFixture::SetUp();
        UnlockLine::CloseLine.AddListener([this](UnlockContentType type) { lines.push_back(static_cast<int>(type)); });
        Step();
    }
    // The hooks hold the address of this fixture, so they must leave the registry before it goes.
    void TearDown() override {
        GameUiFixture::TearDown();
        for (const char* name : MenuPanels) MenuPanelRegistry::Unregister(name);
    }

    GameObject* Panel(const char* name) { return holder->GetPanel(name); }
    bool IsOpen(const char* name) { return Panel(name)->activeSelf(); }
    bool Lit(int button) const { return holder->bottom_panel->IsIconOn(button); }
    GameObject* OpenPanel() const { return root->active_bottom_panel.Get(); }
    // An inactive notice reads as empty, so a text left over from an earlier notice does not count
    // as shown.
    std::string Notice() const {
        return root->simpleNoticeImage->activeSelf() ? root->simpleNoticeText->text : std::string();
    }

    std::vector<std::string> visibility;
    std::vector<int> lines;
};
}  // namespace

TEST_F(UIManagerTest, ShopButtonOpensTheShopAndThenClosesIt) {
    root->OnClickShopPanel();
    EXPECT_TRUE(IsOpen("new_shop_Panel"));
    EXPECT_EQ(OpenPanel(), Panel("new_shop_Panel"));
    EXPECT_TRUE(Lit(5));
    EXPECT_EQ(lines, std::vector<int>{19}) << "the shop's unlock line closes";

    root->OnClickShopPanel();
    EXPECT_FALSE(IsOpen("new_shop_Panel"));
    EXPECT_EQ(OpenPanel(), nullptr);
    EXPECT_TRUE(Lit(0));
    EXPECT_EQ(visibility, (std::vector<std::string>{"new_shop_Panel:1", "new_shop_Panel:0"}));
}

// The library, skill and mate panels form one group under button 1. Moving inside the group swaps
// the panel and leaves the button lit, and the library button closes whichever of them is open.
TEST_F(UIManagerTest, SkillViewFromTheLibraryKeepsButtonOneAndTheLibraryButtonClosesTheGroup) {
    root->OnClickLibraryPanel();
    EXPECT_TRUE(IsOpen("libraryPanel"));
    EXPECT_TRUE(Lit(1));

    root->OnClickSkillPanel();
    EXPECT_FALSE(IsOpen("libraryPanel"));
    EXPECT_TRUE(IsOpen("skill_select_panel"));
    EXPECT_TRUE(Lit(1));
    EXPECT_EQ(lines, (std::vector<int>{8, 9, 10, 11, 12, 13}));

    root->OnClickLibraryPanel();
    for (const char* name : {"libraryPanel", "skill_select_panel", "matePanel"}) EXPECT_FALSE(IsOpen(name)) << name;
    EXPECT_EQ(OpenPanel(), nullptr);
    EXPECT_TRUE(Lit(0));
}

TEST_F(UIManagerTest, TheLibraryButtonReopensTheLastTab) {
    root->OnClickMatePanel();
    // With a tab of the group open, this press only closes it. The next press opens the remembered
    // tab, here the mate panel and not the library.
    root->OnClickLibraryPanel();
    EXPECT_FALSE(IsOpen("matePanel"));
    root->OnClickLibraryPanel();
    EXPECT_TRUE(IsOpen("matePanel"));
    EXPECT_EQ(OpenPanel(), Panel("matePanel"));
    EXPECT_TRUE(Lit(1));

    root->OnClickLibraryPanel();
    UIManager::lastLibraryPanel = 4;
    root->OnClickLibraryPanel();
    Popups* relic = registry->Existing("relicPanel");
    ASSERT_NE(relic, nullptr);
    EXPECT_TRUE(relic->gameObject().activeInHierarchy()) << "the relic tab opens itself";
    EXPECT_EQ(root->active_bottom_panel.Get(), &relic->gameObject());
    EXPECT_TRUE(Lit(1));
}

TEST_F(UIManagerTest, HomeButtonClosesTheOpenPanelAndScrollsTheListToTheTop) {
    ScrollRect& list = *holder->upgrade_panel->GetComponentInChildren<ScrollRect>(true);
    // The content is made tall so that the list has room to scroll. Position 0 is the bottom and 1
    // the top, so the list starts as far as possible from where the home button must bring it.
    list.content->sizeDelta = {0.0f, 3000.0f};
    list.SetVerticalNormalizedPosition(0.0f);
    root->OnClickDungeonPanel();
    EXPECT_TRUE(IsOpen("dungeon_panel"));
    EXPECT_TRUE(Lit(4));

    root->OnClickUpgradePanel();
    EXPECT_FALSE(IsOpen("dungeon_panel"));
    EXPECT_EQ(OpenPanel(), nullptr);
    EXPECT_TRUE(holder->upgrade_panel->activeSelf());
    EXPECT_FLOAT_EQ(list.verticalNormalizedPosition(), 1.0f);
    EXPECT_TRUE(Lit(0));
}

TEST_F(UIManagerTest, DungeonButtonClosesTheHubAndItsPopups) {
    root->OnClickDungeonPanel();
    EXPECT_EQ(lines, (std::vector<int>{14, 17, 15, 16, 18}));
    // These pop-ups are opened over the hub by hand. Closing the hub has to hide them too,
    // including both friend profile pop-ups, the general one and the boss one.
    BossDungeonInfoPanel::Get()->Show(50);
    GoldDungeonInfoPanel::Get()->Show(50);
    const std::vector<Popups*> friendPops = {FriendProfilePanel::Get(), FriendProfilePanel::Boss(),
                                             InstanceFrendPanel::Get()};
    for (Popups* pop : friendPops) pop->Show(50);
    root->OnClickDungeonPanel();
    EXPECT_FALSE(IsOpen("dungeon_panel"));
    for (const Popups* pop : friendPops) EXPECT_EQ(pop->state, PopupState::Hide) << pop->ClassName();
    EXPECT_FALSE(BossDungeonInfoPanel::IsOpen());
    EXPECT_EQ(GoldDungeonInfoPanel::Existing()->state, PopupState::Hide);
    EXPECT_TRUE(Lit(0));
}

TEST_F(UIManagerTest, OutsideTheStageTheMenuAnswersUnavailable) {
    // The presses are member function pointers, which std::function calls on the root passed to
    // it. The home row has no panel to check, so its name is null.
    struct Case {
        const char* label;
        std::function<void(UIManager&)> press;
        const char* panel;
    };
    const Case cases[] = {
        {"home", &UIManager::OnClickUpgradePanel, nullptr},
        {"library", &UIManager::OnClickLibraryPanel, "libraryPanel"},
        {"skill", &UIManager::OnClickSkillPanel, "skill_select_panel"},
        {"mate", &UIManager::OnClickMatePanel, "matePanel"},
        {"shop", &UIManager::OnClickShopPanel, "new_shop_Panel"},
    };
    manager->currentGameMode = GameManager::GAMEMODE::BOSSMODE;
    for (const Case& c : cases) {
        // Hidden again before each press, so a row cannot pass on the notice of the row before it.
        root->simpleNoticeImage->SetActive(false);
        c.press(*root);
        EXPECT_EQ(Notice(), "Currently unavailable.") << c.label;
        if (c.panel) {
            EXPECT_FALSE(IsOpen(c.panel)) << c.label;
        }
        EXPECT_EQ(OpenPanel(), nullptr) << c.label;
    }
    // The log is empty because a refused press must not reach a panel's hook at all, not even to
    // close it.
    EXPECT_TRUE(visibility.empty());
}

TEST_F(UIManagerTest, InADungeonTheDungeonButtonOnlyClosesAnOpenHub) {
    root->simpleNoticeImage->SetActive(false);
    manager->currentGameMode = GameManager::GAMEMODE::GOLDMODE;
    root->OnClickDungeonPanel();
    EXPECT_FALSE(IsOpen("dungeon_panel")) << "a closed hub stays closed";
    EXPECT_EQ(Notice(), "") << "and no notice";

    // Opened directly and not through the menu, so the hook logs nothing here and the log below
    // holds the close alone. The button therefore has to go by the panel's own active state.
    Panel("dungeon_panel")->SetActive(true);
    root->OnClickDungeonPanel();
    EXPECT_FALSE(IsOpen("dungeon_panel"));
    EXPECT_EQ(visibility, std::vector<std::string>{"dungeon_panel:0"});
}

TEST_F(UIManagerTest, BackKeyOnAnEmptyStackAsksBeforeQuitting) {
    // The process id in the name keeps test runs at the same time out of each other's folder. The
    // data path is set before the exit button is pressed, because that press saves.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("puppy-ui-quit-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    DataPath::Set(folder.string());
    Data::allowSave = true;
    Input::PressKey(KeyCode::Escape);
    Step();
    EXPECT_TRUE(holder->exit_popup_panel->activeSelf());

    // Cancelling only hides the question; the quit request must still be unset here for the last
    // check to mean anything.
    holder->exitCancleButton->onClick.Invoke();
    EXPECT_FALSE(holder->exit_popup_panel->activeSelf());
    EXPECT_FALSE(Application::IsQuitRequested());

    // Empty up to here, so whatever is in it after the next press was put there by the save of the
    // exit button.
    EXPECT_TRUE(Data::pbDic.empty());
    root->SetVisibleExitPanel(1);
    holder->exitButton->onClick.Invoke();
    EXPECT_FALSE(Data::pbDic.empty()) << "saved locally before quitting";
    EXPECT_TRUE(Application::IsQuitRequested());
    std::filesystem::remove_all(folder);
}

TEST_F(UIManagerTest, CoverFadesInAndOutOverTwentyOneFrames) {
    Image& cover = *holder->cover_panel;
    root->Cover_animation();
    // The first value is read before any frame runs. Twenty steps then add ten rising and ten
    // falling values of 0.1 each, and the 21st step switches the cover off and is not recorded,
    // which makes 21 values in all.
    std::vector<float> alphas{cover.color.a};
    for (int frame = 0; frame < 21; ++frame) {
        Step();
        if (cover.gameObject().activeSelf()) alphas.push_back(cover.color.a);
    }
    const std::vector<float> expected = {0.0f, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 0.9f, 1.0f,
                                         0.9f, 0.8f, 0.7f, 0.6f, 0.5f, 0.4f, 0.3f, 0.2f, 0.1f, 0.0f};
    ASSERT_EQ(alphas.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(alphas[i], expected[i], 1e-6) << "step " << i;
    EXPECT_FALSE(cover.gameObject().activeSelf()) << "off after the last step";
}

TEST_F(UIManagerTest, TutorialIndexStoresAllButOneHundredTwentyAndCheckpointsUnderTheOverlay) {
    struct Case {
        bool overlay;
        int value;
        int stored;
    };
    // A stored 0 means the value was refused. Without the overlay only 120 is refused, and even -3
    // goes in. Under the overlay 8 is refused as well, while 9 is kept.
    const Case cases[] = {
        {false, 120, 0}, {false, 4, 4}, {false, 5, 5}, {false, -3, -3}, {true, 8, 0}, {true, 9, 9}, {true, 120, 0},
    };
    for (const Case& c : cases) {
        // Written straight to the field, past the filter of SetTutorialIndex, so that each row
        // starts from 0.
        UIManager::tutoIndex = 0;
        root->tutorialPanel->SetActive(c.overlay);
        UIManager::SetTutorialIndex(c.value);
        EXPECT_EQ(UIManager::tutorialIndex(), c.stored) << c.value << (c.overlay ? " under the overlay" : "");
    }
}

TEST_F(UIManagerTest, StartTakesTheTutorialIndexOfTheSave) {
    ResetAll();
    Resources::SetRoot(GAME_CONTENT_DIR);
    // The index has to be in the save before the scene is built and stepped, since the root copies
    // it when it starts. After the reset the test reads only the static index and not the
    // fixture's pointers.
    Data::pbData.userTutorialData.Index = 17;
    GameSceneUi::Build();
    Step();
    EXPECT_EQ(UIManager::tutorialIndex(), 17);
}

TEST_F(UIManagerTest, ANewUiRootReplacesTheOneKeptFromTheLastScene) {
    UIManager* first = root;
    // No frame is stepped afterwards: creating the second root must by itself make it the instance
    // and destroy the first.
    GameObject& second = GameObject::Instantiate(UIManager::Template);
    EXPECT_EQ(UIManager::Instance(), second.GetComponent<UIManager>());
    EXPECT_TRUE(first->IsDestroyed());
}

TEST_F(UIManagerTest, NumberTexts) {
    // The two helpers differ at zero: one gives an empty text, the other "0". The last number is
    // above the 32-bit range, so ChangeNum must take a 64-bit value.
    EXPECT_EQ(UIManager::GetThousandCommaText(0), "");
    EXPECT_EQ(UIManager::GetThousandCommaText(1234567), "1,234,567");
    EXPECT_EQ(root->ChangeNum(0), "0");
    EXPECT_EQ(root->ChangeNum(9876543210), "9,876,543,210");
}

TEST_F(UIManagerTest, SetRectSizeFitsTheBoxKeepingTheAspectRatio) {
    RectTransform& rect = RectTransform::Of(GameObject::Create("Icon", &holder->canvas->gameObject()));
    rect.sizeDelta = {200.0f, 100.0f};
    // The smaller of the two ratios scales both sides: min(100 / 200, 100 / 100) = 0.5 gives 100 x
    // 50. The second call starts from that size, and min(300 / 100, 100 / 50) = 2 enlarges it to
    // 200 x 100.
    UIManager::SetRectSize(100.0f, 100.0f, rect);
    EXPECT_FLOAT_EQ(rect.sizeDelta.x, 100.0f);
    EXPECT_FLOAT_EQ(rect.sizeDelta.y, 50.0f);
    UIManager::SetRectSize(300.0f, 100.0f, rect);
    EXPECT_FLOAT_EQ(rect.sizeDelta.x, 200.0f);
    EXPECT_FLOAT_EQ(rect.sizeDelta.y, 100.0f);
}
