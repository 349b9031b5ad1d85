/*
 * Builds whole scenes through the Scenes builders and checks what they leave behind: filled
 * callback slots, links between objects, mission counts and the touch effect. The game keeps this
 * state in statics and singletons, so the fixture clears it before and after each test, and a test
 * that needs a second fresh scene calls the same Reset in between. Each Reset that comes before a
 * build is followed by setting the content root again. Taps go through UiInput by path, so they
 * exercise the same objects the builder made.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/LoadingManager.h"
#include "app/Scenes.h"
#include "backend/QuorServer.h"
#include "backend/ServerManager.h"
#include "battle/CameraResolution.h"
#include "battle/ClearPanel.h"
#include "battle/GameManager.h"
#include "battle/OrthoCamera.h"
#include "battle/TouchFX.h"
#include "battle/X2Panel.h"
#include "battle/camera.h"
#include "data/Data.h"
#include "data/StartMissionProgress.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/io/Resources.h"
#include "engine/io/Settings.h"
#include "engine/ui/UiInput.h"
#include "events/StartMissionPop.h"
#include "shop/ADManager.h"
#include "shop/IAPFunctions.h"
#include "shop/PassPopup.h"
#include "social/ConfigPop.h"
#include "tests/support/ReadyAds.h"
#include "ui/Game_panel.h"
#include "ui/MainCanvasRef.h"
#include "ui/Menu_Hamberg.h"
#include "ui/PopupRef.h"
#include "ui/Popups.h"
#include "ui/Top_panel.h"
#include "ui/UIManager.h"
#include "ui/UiLayout.h"

namespace {
// The scenes as their builders make them, before the first frame.
class GameSceneWiring : public testing::Test {
protected:
    void SetUp() override {
        Debug::SetConsole(false);
        Reset();
        Resources::SetRoot(GAME_CONTENT_DIR);
    }
    void TearDown() override { Reset(); }

    // Static state outlives a test, so whatever a scene build or a tap can change has to be
    // cleared here. A manager that gains new static state needs its reset added to this list, or
    // one test's result starts to depend on which ran before it.
    static void Reset() {
        Engine::Reset();
        LoadingManager::ResetForTests();
        ServerManager::ResetForTests();
        QuorServer::ResetForTests();
        Settings::ResetForTests();
        GameManager::ResetStatics();
        UIManager::ResetStatics();
        Popups::ResetForTests();
        UiLayout::ResetForTests();
        Resources::ResetForTests();
        UiInput::Reset();
        Data::Reset();
        // The pass pop-ups add to this slot when they are set up, so without the clearing a check
        // from an earlier scene would still be in it and the slot would not read as empty.
        PassPopup::CheckAlarmAction = nullptr;
        ADManager::ResetForTests();
    }
};

// The explicit cast lets one helper serve std::function, whose conversion to bool is explicit, as
// well as plain pointers.
template <typename Slot>
bool Filled(const Slot& slot) {
    return static_cast<bool>(slot);
}
}  // namespace

// Every callback slot the game still has. A slot that stands for a call into another owner is filled by the
// scene that needs it; a developer tool's slot is empty in the game (only the developer tools fill it); a pending
// action is empty between its uses.
TEST_F(GameSceneWiring, EveryCallIntoAnotherOwnerIsFilledAndNothingElse) {
    // Only Call slots must be filled. The other two kinds are both expected empty and differ just
    // in the reason, which the table records for the reader.
    enum Kind { Call, DeveloperTool, PendingAction };
    struct Slot {
        const char* name;
        Kind kind;
        // A function instead of a bool, because the tables are made before any scene is built: the
        // slot has to be read when the check runs, not when the row is written.
        std::function<bool()> filled;
    };
    const Slot loadingSlots[] = {
        {"LoadingManager::onStart", Call, [] { return Filled(LoadingManager::onStart); }},
    };
    const Slot gameSlots[] = {
        {"Menu_Hamberg::saveFile", DeveloperTool, [] { return Filled(Menu_Hamberg::saveFile); }},
        {"ConfigPop::showCheat", DeveloperTool, [] { return Filled(ConfigPop::showCheat); }},
        {"IAPFunctions::testerPurchaseLog", DeveloperTool, [] { return Filled(IAPFunctions::testerPurchaseLog); }},
        {"ServerManager::buildSaveFileSelector", DeveloperTool,
         [] { return Filled(ServerManager::buildSaveFileSelector); }},
        // The local backend's clock of a fast run, set by the runner.
        {"ServerManager::beforeServerTimeRequest", DeveloperTool,
         [] { return Filled(ServerManager::beforeServerTimeRequest); }},
        {"GameManager::frameStepTrace", DeveloperTool, [] { return Filled(GameManager::frameStepTrace); }},
        {"ADManager::rewardAction", PendingAction, [] { return Filled(ADManager::rewardAction); }},
        // Each pass pop-up adds its alarm check when it is first set up.
        {"PassPopup::CheckAlarmAction", PendingAction, [] { return Filled(PassPopup::CheckAlarmAction); }},
        {"Top_panel::openProfileDetail", Call, [] { return Filled(Top_panel::openProfileDetail); }},
    };
    // Tests both directions at once: an empty Call slot fails, and so does a filled slot of either
    // other kind. The name in the message tells which row it was.
    const auto check = [](const Slot& slot) { EXPECT_EQ(slot.filled(), slot.kind == Call) << slot.name; };

    Scenes::BuildLoading();
    for (const Slot& slot : loadingSlots) check(slot);
    // Without this, a slot filled by the loading scene could pass for one the game scene filled.
    Reset();
    Resources::SetRoot(GAME_CONTENT_DIR);
    Scenes::BuildGame();
    for (const Slot& slot : gameSlots) check(slot);
}

TEST_F(GameSceneWiring, TheResultPanelsCamerasOffersAndMissionsAreInTheScene) {
    Scenes::BuildGame();
    MainCanvasRef* holder = MainCanvasRef::instance();
    ASSERT_NE(holder, nullptr);
    ClearPanel* clear = ClearPanel::Instance();
    ASSERT_NE(clear, nullptr);
    EXPECT_EQ(clear->gameObject().parent(), holder->gamePopParent.Get()) << "drawn on the main canvas";

    // The stage camera draws the main canvas and shakes; the dungeon camera waits, registered by name.
    GameManager* manager = GameManager::Instance();
    ASSERT_NE(manager, nullptr);
    GameObject* stage = manager->mainCamera.Get();
    ASSERT_NE(stage, nullptr);
    for (const bool present : {stage->GetComponent<camera>() != nullptr, stage->GetComponent<OrthoCamera>() != nullptr,
                               stage->GetComponent<CameraResolution>() != nullptr})
        EXPECT_TRUE(present);
    EXPECT_EQ(stage->GetComponent<camera>()->cam.Get(), stage->GetComponent<OrthoCamera>());
    ASSERT_NE(manager->contentsCamera.Get(), nullptr);
    EXPECT_EQ(manager->contentsCamera->name, "Contents_camera");
    EXPECT_FALSE(manager->contentsCamera->activeSelf());
    EXPECT_EQ(GameManager::cameraDic.count("Contents_camera"), 1u);
    const TouchFX* touch = Object::FindObjectOfType<TouchFX>(true);
    ASSERT_NE(touch, nullptr);
    EXPECT_EQ(touch->mainCamera.Get(), stage->GetComponent<OrthoCamera>()) << "touches land through the stage camera";

    // The x2 button, once its content opens, offers the advertisement while no period runs.
    Game_panel::Instance()->x2Button->gameObject().SetActive(true);
    // The baseline is taken before the first tap, since the x2 switch and the advertisement each
    // add one to the total. It falls back to 0 if the missions object does not exist yet.
    const int64_t missionsBefore = StartMissionPop::inst() ? StartMissionPop::inst()->total : 0;
    ASSERT_TRUE(UiInput::TapButton("x2Button"));
    Popups* offer = PopupRef::inst()->Existing("x2Panel");
    // A dynamic_cast of a null pointer gives null, so this one assertion covers both a missing
    // pop-up and one of another type.
    ASSERT_NE(dynamic_cast<X2Panel*>(offer), nullptr);
    EXPECT_TRUE(offer->gameObject().activeInHierarchy());
    const ReadyAds ads(0);
    ASSERT_TRUE(UiInput::TapButton("backgroundImage/adButton"));
    // The tap alone is not the reward: x2, its period and the hidden pop-up are checked once the
    // advertisement has been delivered.
    ads.Deliver();
    EXPECT_TRUE(Game_panel::isX2) << "the watched advertisement switches x2 on";
    EXPECT_TRUE(X2Panel::IsPeriod());
    EXPECT_EQ(offer->state, PopupState::Hide);

    // Gold spent counts for the starting missions.
    StartMissionPop* missions = StartMissionPop::inst();
    ASSERT_NE(missions, nullptr);
    EXPECT_EQ(StartMissionProgress::Installed(), missions);
    // lastIndex shows just the latest mission counted, so this check is about order, while the
    // total below shows that both were counted.
    EXPECT_EQ(missions->lastIndex, 16) << "the watched advertisement counts after the x2 switch's own mission";
    EXPECT_EQ(missions->total - missionsBefore, 2) << "one for the x2 switch, one for the watched advertisement";
    // A fresh baseline keeps the two counts above out of the gold check.
    const int64_t before = missions->total;
    Data::pbData.newUserInfo.gold = 800;
    // A negative amount is a spend. The mission total goes up by its size, so -500 adds 500, and
    // 800 gold is enough to cover it.
    Data::pbData.newUserInfo.GetGold(-500);
    EXPECT_EQ(missions->lastIndex, 19);
    EXPECT_EQ(missions->total - before, 500);
}

TEST_F(GameSceneWiring, EverySceneHasTheOneTouchEffect) {
    for (const auto build : {&Scenes::BuildSplash, &Scenes::BuildLoading, &Scenes::BuildComic, &Scenes::BuildGame}) {
        // Each builder starts from nothing here, so the count of one shows that the builder makes
        // the effect itself.
        Reset();
        Resources::SetRoot(GAME_CONTENT_DIR);
        build();
        EXPECT_EQ(Object::FindObjectsOfType<TouchFX>(true).size(), 1u);
    }
    // Deliberately no Reset: the game scene built last in the loop still has its effect, and the
    // count stays at one only if this build adds no second.
    Scenes::BuildLoading();
    EXPECT_EQ(Object::FindObjectsOfType<TouchFX>(true).size(), 1u) << "a later scene keeps the one it finds";
}
