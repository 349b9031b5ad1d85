#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/Scenes.h"
#include "backend/PublicUserInfoData.h"
#include "backend/QuorServer.h"
#include "backend/ServerManager.h"
#include "battle/GameManager.h"
#include "battle/Player.h"
#include "bench/MidGameSave.h"
#include "bench/PackedTables.h"
#include "data/DBManager.h"
#include "data/Data.h"
#include "data/DataBackend.h"
#include "data/ExcelReader.h"
#include "data/NewUserPuppyInfo.h"
#include "data/PvpSeason.h"
#include "data/UserAccessoryData.h"
#include "data/UserArmorData.h"
#include "data/UserCollectionData.h"
#include "data/UserMateData.h"
#include "data/UserSkillData.h"
#include "data/UserWeaponData.h"
#include "data/tables/TableStep.h"
#include "devserver/RivalSeed.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/io/Resources.h"
#include "engine/json/Json.h"
#include "engine/random/Random.h"
#include "engine/render/RenderTable.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiInput.h"
#include "growth/AlchemyPanel.h"
#include "guide/ComicManager.h"
#include "guide/DialogueManager.h"
#include "guide/TutorialQuestManager.h"
#include "guide/UnlockData.h"
#include "modes/DungeonBuddyList.h"
#include "modes/Dungeon_panel.h"
#include "modes/PvpManager.h"
#include "modes/PvpRivalPlayer.h"
#include "modes/RelationshipBar.h"
#include "shop/New_shop_panel.h"
#include "tests/support/LayoutWalk.h"
#include "tests/support/LockCovers.h"
#include "ui/CanvasRef_Sort_0.h"
#include "ui/CanvasRef_Sort_5.h"
#include "ui/Game_panel.h"
#include "ui/MainCanvasRef.h"
#include "ui/MenuPanelRegistry.h"
#include "ui/PopupRef.h"
#include "ui/PopupRegistry.h"
#include "ui/Popups.h"
#include "ui/ReinforceResultPanel.h"
#include "ui/UIManager.h"
#include "ui/UiLayout.h"

namespace {
constexpr double Frame = 1.0 / 60.0;

// Takes every save at once and loads none.
class OfflineBackend final : public DataBackend {
public:
    void LoadUserData(const std::string&, Callback, Callback fail) override { fail("offline"); }
    void SaveUserData(const std::string&, const std::string&, Callback ok, Callback) override {
        if (ok) ok("{}");
    }
    void SetUserLevel(Callback, Callback) override {}
    void SaveErrorReport(const std::string&, Callback, Callback) override {}
    std::string UserNickname() const override { return "walker"; }
};

// The game scene as the game builds it on the game's own tables, for a player past the last unlock row who owns
// everything.
class ScreenLayoutTest : public testing::Test {
protected:
    void SetUp() override {
        Debug::SetConsole(false);
        Reset();
        Random::InitState(5);
        store = std::make_unique<DBManager>();
        TableStep::SetFailureHandler([](const std::string&, TableStep::Action) {});
        ASSERT_TRUE(ReadPackedTables());
        Resources::SetRoot(GAME_CONTENT_DIR);
        table = RenderTable::LoadBuiltIn().value_or(RenderTable{});
    }

    // The scene for a player whose best and current stage is chapter-stage, a few seconds in, no pop-up open.
    void Build(int chapter, int stage) {
        Data::pbData = MidGameSave();
        NewUserInfo& user = Data::pbData.newUserInfo;
        user.userChapter = user.bestChapter = chapter;
        user.userStage = user.bestStage = stage;
        // Names and levels as long as a player's often are, where the screens show them.
        QuorServer::userNickname = user.nickname.value_or("");
        user.userLevel = 19;
        // The package offers the HUD shows once were shown long ago.
        user.isShowFirstPurchase = user.isShowHardPack = user.isShowSuperPack = user.isShowMatePack = true;
        // The review prompt was answered and the notice board turned off long ago: neither opens over the HUD.
        user.isReview = true;
        Data::pbData.userEventAttendanceData.isNotice = true;
        for (const auto& complete : {&UserCollectionData::SetDefault, &UserAccessoryData::SetDefault,
                                     &UserArmorData::SetDefault, &UserWeaponData::SetDefault, &UserMateData::SetDefault,
                                     &UserSkillData::SetDefault, &NewUserPuppyInfo::SetDefault}) {
            complete({});
        }
        DataBackend::Install(&backend);
        // The game registers its menu panels with its scenes.
        Scenes::Register();
        Scenes::BuildGame();
        ASSERT_NE(GameManager::Instance(), nullptr);
        ASSERT_NE(Player::Instance(), nullptr);
        StepSeconds(3.0);
        // The offers the start opens on their own wait for later.
        CloseEveryPopup();
    }

    void TearDown() override {
        DataBackend::Install(nullptr);
        Reset();
        TableStep::SetFailureHandler({});
        store.reset();
        Debug::ResetForTests();
    }

    static void Reset() {
        Engine::Reset();
        Screen::Reset();
        UiInput::Reset();
        UiLayout::ResetForTests();
        Popups::ResetForTests();
        GameManager::ResetStatics();
        UIManager::ResetStatics();
        Player::ResetStatics();
        Data::Reset();
        ExcelReader::ResetForTests();
        Resources::ResetForTests();
        QuorServer::ResetForTests();
    }

    // Every open pop-up goes, the ones shown above everything too.
    static void CloseEveryPopup() {
        Popups::CloseAll();
        PopupRef* registry = PopupRef::inst();
        for (const PopupRegistry::Entry& entry : PopupRegistry::Entries()) {
            Popups* popup = registry ? registry->Existing(entry.name) : nullptr;
            if (popup && popup->gameObject().activeSelf()) popup->Hide();
        }
        StepSeconds(1.0);
    }

    static void StepSeconds(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds / Frame + 0.5); ++i) Engine::Step(Frame);
    }

    // The faults of the walk over one screen, one a line.
    std::string Faults(std::string_view screen, const GameObject& root) const {
        std::string report;
        for (const LayoutFault& fault : LayoutWalk(table, IsLockCover).Check(screen, root))
            report += "\n" + fault.ToString();
        return report;
    }

    // The HUD's three canvases: the field's overlays, the top bar and game panel, and the main canvas with the
    // upgrade rows, the skill row and the bottom menu.
    static std::vector<const GameObject*> HudRoots() {
        return {&CanvasRef_Sort_0::inst()->gameObject(), &CanvasRef_Sort_5::inst()->gameObject(),
                &MainCanvasRef::instance()->gameObject()};
    }
    std::string HudFaults() const {
        std::string report;
        for (const GameObject* root : HudRoots()) report += Faults("HUD", *root);
        return report;
    }

    std::unique_ptr<DBManager> store;
    OfflineBackend backend;
    RenderTable table;
};

// Every registered pop-up and menu panel, opened the way the game opens it, and the HUD under them.
TEST_F(ScreenLayoutTest, TheHudEveryPopupAndEveryMenuPanelKeepTheLayoutRules) {
    // Past the last unlock row, 6-6, so every content is open.
    Build(27, 8);
    const LayoutWalk walk(table, IsLockCover);
    std::vector<LayoutFault> faults;
    auto check = [&](std::string_view screen, const GameObject& root) {
        for (LayoutFault& fault : walk.Check(screen, root)) faults.push_back(std::move(fault));
    };

    for (const GameObject* root : HudRoots()) check("HUD", *root);
    MainCanvasRef* holder = MainCanvasRef::instance();

    PopupRef* registry = PopupRef::inst();
    ASSERT_NE(registry, nullptr);
    for (const PopupRegistry::Entry& entry : PopupRegistry::Entries()) {
        Popups* popup = registry->GetPopup(entry.name);
        ASSERT_NE(popup, nullptr) << entry.name;
        popup->Show(50);
        StepSeconds(1.0);
        check(entry.name, popup->gameObject());
        CloseEveryPopup();
    }

    for (const MenuPanelRegistry::Entry& entry : MenuPanelRegistry::Entries()) {
        ASSERT_TRUE(holder->SetPanelVisible(entry.name, 1)) << entry.name;
        StepSeconds(1.0);
        check(entry.name, *holder->GetPanel(entry.name));
        holder->SetPanelVisible(entry.name, 0);
        StepSeconds(1.0);
    }
    std::string report;
    for (const LayoutFault& fault : faults) report += "\n" + fault.ToString();
    EXPECT_TRUE(faults.empty()) << faults.size() << " layout faults:" << report;
}

// The shop opens on its summon tab; its other tabs hold the package, bone and meat lists.
// Each dungeon's fight and the PvP race, entered as their entry buttons enter them, a few seconds in.
TEST_F(ScreenLayoutTest, EveryModesScreenKeepsTheLayoutRules) {
    struct Mode {
        int index;
        const char* name;
    };
    const Mode modes[] = {
        {2, "gold dungeon"}, {3, "boss dungeon"}, {4, "mystery dungeon"}, {5, "mate rescue"}, {6, "PvP race"}};
    for (const Mode& mode : modes) {
        Build(27, 8);
        GameManager* manager = GameManager::Instance();
        if (mode.index == 6) {
            // The lobby hands the chosen opponent to the rival's party before the race starts.
            PvpManager* pvp = PvpManager::inst();
            PvpRivalPlayer* rival = pvp && pvp->pvpRivalPlayer ? pvp->pvpRivalPlayer.Get() : PvpRivalPlayer::Instance();
            ASSERT_NE(rival, nullptr);
            // A race runs only while a season is open, by the server's clock.
            ServerManager* server = ServerManager::Instance();
            if (!server) {
                server = &GameObject::Create("ServerManager").AddComponent<ServerManager>();
                server->runsStartRoutine = false;
            }
            const DateTime now(2026, 12, 1, 12, 0, 0);
            server->servertime = now;
            store->pvpSeasonInfoList = {{now.AddSeconds(-60), now.AddSeconds(86400), PvpSeason::Pinata}};
            PublicUserInfoData opponent;
            ASSERT_TRUE(FromJson(RivalSeed::ProfileText(0), opponent));
            rival->SetRival(opponent);
        }
        manager->ChangeGameMode(mode.index);
        // A first mate rescue opens with the mates' talk over the fight: a touch a line, as a player reads it.
        if (mode.index == 5) {
            EXPECT_TRUE(DialogueManager::inst()->gameObject().activeInHierarchy()) << "the talk shows";
            EXPECT_EQ(Faults("mates' talk", DialogueManager::inst()->gameObject()), "");
        }
        for (int line = 0; line < 20 && DialogueManager::inst()->gameObject().activeInHierarchy(); ++line) {
            EXPECT_TRUE(UiInput::Tap({540, 960})) << "the talk takes the touch";
            StepSeconds(0.1);
        }
        StepSeconds(3.0);
        if (mode.index == 6) {
            ASSERT_TRUE(PvpManager::inst()->isPlaying) << "the race runs";
        }
        EXPECT_EQ(HudFaults(), "") << mode.name;
        manager->ChangeGameMode(0);
        TearDown();
        SetUp();
    }
}

// The shop opens on its summon tab; its other tabs hold the package, bone and meat lists.
TEST_F(ScreenLayoutTest, EveryShopTabKeepsTheLayoutRules) {
    Build(27, 8);
    MainCanvasRef* holder = MainCanvasRef::instance();
    ASSERT_TRUE(holder->SetPanelVisible("new_shop_Panel", 1));
    GameObject* shop = holder->GetPanel("new_shop_Panel");
    New_shop_panel* panel = shop->GetComponent<New_shop_panel>();
    ASSERT_NE(panel, nullptr);
    for (int menu = 0; menu < New_shop_panel::MenuCount; ++menu) {
        panel->On_Click_menu(menu, false);
        StepSeconds(1.0);
        EXPECT_EQ(Faults("shop tab " + std::to_string(menu), *shop), "");
    }
}

// The dungeon tab's second view, the mini-game menu, with tickets, advertisement tickets and cooldowns.
TEST_F(ScreenLayoutTest, TheMiniGameViewKeepsTheLayoutRules) {
    Build(27, 8);
    NewUserInfo& user = Data::pbData.newUserInfo;
    user.concenGameCount = 3;
    user.recruitGameCount = 0;
    MainCanvasRef* holder = MainCanvasRef::instance();
    ASSERT_TRUE(holder->SetPanelVisible("dungeon_panel", 1));
    GameObject* hub = holder->GetPanel("dungeon_panel");
    hub->GetComponent<Dungeon_panel>()->_OnClickTopBtn(1);
    StepSeconds(1.0);
    EXPECT_EQ(Faults("mini-game view", *hub), "");
}

TEST_F(ScreenLayoutTest, MateRescueRowsThatCannotBeEnteredStillShowTheirNames) {
    Build(27, 8);
    // Every mate at the top relationship level: no row can be entered.
    for (UserMateData& mate : Data::pbData.userMateList) mate.relationShipLevel = RelationshipBar::MaxLevel;
    Popups* pop = PopupRef::inst()->GetPopup("dungeonBuddyPop");
    ASSERT_NE(pop, nullptr);
    pop->Show(50);
    StepSeconds(1.0);
    int covered = 0;
    for (const DungeonBuddyList* row : Object::FindObjectsOfType<DungeonBuddyList>()) {
        if (row->gameObject().activeInHierarchy() && row->blind && row->blind->activeSelf()) ++covered;
    }
    EXPECT_GT(covered, 0);
    EXPECT_EQ(Faults("dungeonBuddyPop", pop->gameObject()), "");
}

TEST_F(ScreenLayoutTest, TheBulkLevelUpResultStacksItsRowsInAListThatScrolls) {
    Build(27, 8);
    ReinforceResultPanel* panel = ReinforceResultPanel::Instance();
    ASSERT_NE(panel, nullptr);
    std::vector<ReinforceResultInfo> results;
    for (int i = 0; i < 12; ++i) results.emplace_back(0, 0, i % 4, i, 10 + i, 20 + i);
    panel->InitializePanel(results);
    StepSeconds(2.0);
    ASSERT_EQ(panel->reinforceResultObjectList.size(), results.size());
    EXPECT_EQ(Faults("ReinforceResultPanel", panel->gameObject()), "");
    const Rect first = panel->reinforceResultObjectList[0]->rectTransform().WorldRect();
    const Rect second = panel->reinforceResultObjectList[1]->rectTransform().WorldRect();
    EXPECT_LE(second.yMax(), first.y) << "the second row below the first";
}

TEST_F(ScreenLayoutTest, AtChapterFiveEveryUnlockLineStaysInItsBoxOverTheField) {
    Build(5, 1);
    Game_panel* hud = Game_panel::Instance();
    ASSERT_NE(hud, nullptr);
    int shown = 0;
    for (const UnlockData& row : UnlockData::list) {
        if (row.chapter > 5) continue;
        hud->ShowUnlockNotice(row);
        ++shown;
    }
    StepSeconds(1.0);
    ASSERT_GT(shown, 8) << "more lines than the box holds";
    EXPECT_EQ(HudFaults(), "");
    const Rect box = RectTransform::Of(*hud->unlockLineAlign->gameObject().parent()).WorldRect();
    const Rect upgrades = RectTransform::Of(*GameObject::Find("upgrade_panel")).WorldRect();
    EXPECT_GE(box.y, upgrades.yMax()) << "above the upgrade rows";
    EXPECT_EQ(hud->unlockLineAlign->gameObject().childCount(), shown) << "one line each, in the order they came";
}
}  // namespace

// The alchemy's puppy picker on its detail card, every puppy owned: each cell takes its own tap.
TEST_F(ScreenLayoutTest, TheAlchemyPuppyPickerKeepsTheLayoutRules) {
    Build(27, 8);
    for (auto& puppy : Data::pbData.userPuppyInfoList) puppy.level = std::max(puppy.level, 1);
    AlchemyPanel::_OnClickBottomButton();
    StepSeconds(1.0);
    AlchemyPanel* panel = AlchemyPanel::Shown();
    ASSERT_NE(panel, nullptr);
    panel->_OnClickSelectCard(0);
    StepSeconds(1.0);
    panel->InitializePuppyPanel(0);
    StepSeconds(1.0);
    ASSERT_TRUE(panel->selectCard && panel->selectCard->gameObject().activeInHierarchy());
    // The card lies over the shade that closes it: only the card is walked.
    EXPECT_EQ(Faults("alchemy puppy picker", panel->selectCard->gameObject()), "");
}

// The prologue as a new player sees it: a comic page with its caption, then the staged scene with its first line.
TEST_F(ScreenLayoutTest, ThePrologueKeepsTheLayoutRules) {
    Scenes::Register();
    ASSERT_TRUE(SceneManager::LoadScene(Scenes::Comic));
    ComicManager* comic = Object::FindObjectOfType<ComicManager>();
    ASSERT_NE(comic, nullptr);
    const GameObject& scene = *GameObject::Find("ComicScene");
    StepSeconds(1.0);
    EXPECT_EQ(Faults("comic page", scene), "");
    IntroDialoguePuppy* flower = comic->dialoguePuppyDir->puppies.at("Flower").Get();
    for (int frame = 0; frame < 3000 && !flower->isTalk(); ++frame) Engine::Step(Frame);
    ASSERT_TRUE(flower->isTalk()) << "the staged scene's first line";
    EXPECT_EQ(Faults("prologue dialogue", scene), "");
}

namespace {
// The new player's quest panel on the HUD, lit, with its longest goal.
TEST_F(ScreenLayoutTest, TheTutorialQuestPanelKeepsTheLayoutRulesWithItsLongestGoal) {
    Build(5, 1);
    TutorialQuestManager* panel = TutorialQuestManager::Instance();
    ASSERT_NE(panel, nullptr);
    const std::vector<TutorialData>& quests = DBManager::Instance()->tutorialDataList;
    ASSERT_FALSE(quests.empty());
    std::size_t longest = 0;
    for (std::size_t i = 0; i < quests.size(); ++i)
        if (quests[i].tutorialInfo.size() > quests[longest].tutorialInfo.size()) longest = i;
    UserTutorialData& chain = Data::pbData.userTutorialData;
    chain = UserTutorialData(static_cast<int32_t>(longest), std::vector<int32_t>(quests.size(), 0),
                             std::vector<int32_t>(quests.size(), 0));
    chain.valueList[longest] = quests[longest].target;
    Data::pbData.newUserInfo.tutorialClearList = {63, 0, 12};
    panel->ActiveCheck();
    panel->InitializeTutorialPanel();
    StepSeconds(1.0);
    ASSERT_TRUE(panel->gameObject().activeInHierarchy());
    EXPECT_TRUE(panel->tutorialRewardButton->interactable);
    EXPECT_EQ(HudFaults(), "");
}
}  // namespace
