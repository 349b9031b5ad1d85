#pragma once
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "backend/QuorServerFriend.h"
#include "data/StartMissionProgress.h"
#include "engine/anim/SkeletonAnimator.h"
#include "engine/io/Resources.h"
#include "engine/ui/RichText.h"
#include "social/Friend.h"
#include "social/FriendListV2.h"
#include "social/FriendPanelV2.h"
#include "tests/backend/DevServerFixture.h"
#include "ui/GameSceneUi.h"
#include "ui/Menu_Hamberg.h"
#include "ui/OutlinedText.h"
#include "ui/Popups.h"
#include "ui/PopupRef.h"
#include "ui/Pubilc_popup_panel.h"
#include "ui/TextMeshPro_OutlineObject.h"
#include "ui/UIManager.h"
#include "ui/UiLayout.h"

// The starting missions' counter as the friend screens reach it.
struct CountedMissions : StartMissionProgress {
    std::vector<std::pair<int, int64_t>> added;
    void AddMissionProgress(int kind, int64_t value) override { added.push_back({kind, value}); }
};

// The local backend with the game scene's UI layer: the side menu's friend alarm and the message box are real.
// Players are made with Player(name), which signs in and publishes a profile; Act(id) signs in as one again.
class FriendFixture : public DevServerFixture {
protected:
    void SetUp() override {
        DevServerFixture::SetUp();
        Resources::SetRoot(GAME_CONTENT_DIR);
        GameSceneUi::Build();
        StartMissionProgress::Install(&missions);
    }

    void TearDown() override {
        StartMissionProgress::Install(nullptr);
        DevServerFixture::TearDown();
        Friend::ResetForTests();
        FriendListV2::ResetForTests();
        Menu_Hamberg::ResetStatics();
        Popups::ResetForTests();
        UIManager::ResetStatics();
        UiLayout::ResetForTests();
        Resources::ResetForTests();
    }

    // Signs in as a guest of that name, publishes the profile and returns the player id.
    std::string Player(const std::string& name) {
        SignIn(name);
        QuorServer::userNickname = name;
        Friend::UpdateMyPublicData();
        EXPECT_TRUE(StepUntil([] { return QuorServer::processingList.empty(); }));
        uuids[name] = QuorServer::userUUID;
        return QuorServer::userUUID;
    }
    void Act(const std::string& name) {
        SignIn(name);
        QuorServer::userNickname = name;
    }
    static void Settle() { EXPECT_TRUE(StepUntil([] { return QuorServer::processingList.empty(); })); }

    // Makes a and b friends: a asks, b accepts. Leaves b signed in.
    void Befriend(const std::string& a, const std::string& b) {
        Act(a);
        QuorServerFriend::RequestFriend(uuids.at(b));
        Settle();
        Act(b);
        QuorServerFriend::AcceptRequest(uuids.at(a), uuids.at(b));
        Settle();
    }
    // Players made with Player, by name.
    std::map<std::string, std::string> uuids;

    Menu_Hamberg& Menu() const { return *PopupRef::inst()->Get<Menu_Hamberg>("hambergerMenu"); }
    bool AlarmShown() const { return Menu().friendAlarm->activeSelf(); }

    // The message box's title and text; closing empties both.
    std::pair<std::string, std::string> Box() const {
        Pubilc_popup_panel* box = UIManager::Instance()->public_popup_panel.Get();
        if (!box) return {};
        return {box->titleText->text->text, box->infoText->text->text};
    }
    void CloseBox() const { UIManager::Instance()->public_popup_panel->SetVisiblePanel(0, "", ""); }

    // The friend pop-up shown, its first lists loaded and laid out.
    static FriendPanelV2& OpenFriendPanel() {
        FriendPanelV2& pop = *PopupRef::inst()->Get<FriendPanelV2>(FriendPanelV2::PopupName);
        pop.Show(50);
        Engine::Step(FrameSeconds);
        Settle();
        Engine::Step(FrameSeconds);
        return pop;
    }

    // A friend manager past its start and the loads the start posts.
    Friend& Manager() {
        Friend& manager = GameObject::Create("Friend").AddComponent<Friend>();
        Engine::Step(FrameSeconds);
        Settle();
        return manager;
    }

    CountedMissions missions;
};
