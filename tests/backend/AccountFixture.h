#pragma once
#include <string>

#include "app/LoadingManager.h"
#include "backend/Federation.h"
#include "backend/QuorFunnel.h"
#include "backend/QuorLoginToken.h"
#include "data/ExcelLoadForService.h"
#include "engine/core/SceneManager.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/platform/SignIn.h"
#include "engine/platform/WebPage.h"
#include "tests/backend/DevServerFixture.h"
#include "ui/Pubilc_popup_panel.h"
#include "ui/TermsPanel.h"
#include "ui/TextMeshPro_OutlineObject.h"

// The backend client and the server manager against the local backend, in a loading scene that holds the loading
// manager with its message box and login panels, as the start routine finds them. The server manager has had its
// first frame elsewhere, so its own start routine does not run.
class AccountFixture : public DevServerFixture {
protected:
    void SetUp() override {
        DevServerFixture::SetUp();
        ResetAccountStatics();
        Engine::Step(FrameSeconds);
        SceneManager::Register("LoadingScene", [this](Scene&) { BuildLoadingScene(); });
        ASSERT_TRUE(SceneManager::LoadScene("LoadingScene"));
        Engine::Step(FrameSeconds);
    }

    void TearDown() override {
        DevServerFixture::TearDown();
        ResetAccountStatics();
    }

    static void ResetAccountStatics() {
        LoadingManager::ResetForTests();
        ExcelLoadForService::ResetForTests();
        PlayerPrefs::ResetInstanceForTests();
        SignIn::ResetForTests();
        WebPage::ResetForTests();
        Federation::ResetForTests();
        TermsPanel::ResetForTests();
        QuorFunnel::noFunnel = false;
    }

    // A message box built by hand: no layout table in these tests.
    static Pubilc_popup_panel& MakeBox(const std::string& name, GameObject* parent) {
        GameObject& object = GameObject::Create(name, parent);
        Pubilc_popup_panel& box = object.AddComponent<Pubilc_popup_panel>();
        GameObject& panel = GameObject::Create("mainPanel", &object);
        RectTransform::Of(panel);
        box.mainPanel = &panel;
        box.titleText = &TextMeshPro_OutlineObject::Create("titleText", panel);
        box.infoText = &TextMeshPro_OutlineObject::Create("infoText", panel);
        box.button = &GameObject::Create("button", &panel).AddComponent<Button>();
        object.SetActive(false);
        return box;
    }

    void BuildLoadingScene() {
        GameObject& object = GameObject::Create("LoadingManager");
        loading = &object.AddComponent<LoadingManager>();
        box = &MakeBox("public_popup_panel", &object);
        loading->public_popup_panel = box;
        for (auto [panel, name] : {std::pair{&loading->Login_panel_object, "Login_panel"},
                                   std::pair{&loading->Guest_login_panel_object, "Guest_login_panel"},
                                   std::pair{&loading->customLoginPanelObject, "customLoginPanel"},
                                   std::pair{&loading->customLoginFailedPanelObject, "customLoginFailedPanel"}}) {
            GameObject& shown = GameObject::Create(name, &object);
            shown.SetActive(false);
            *panel = &shown;
        }
        ExcelLoadForService& tables = object.AddComponent<ExcelLoadForService>();
        tables.public_popup_panel = box;
    }

    bool Shown(const ObjectRef<GameObject>& panel) const { return panel.Get() && panel->activeSelf(); }
    bool BoxShown() const { return box->gameObject().activeSelf(); }
    std::string BoxTitle() const { return box->titleText->text->text; }
    std::string BoxText() const { return box->infoText->text->text; }
    void PressBox() { box->button->onClick.Invoke(); }

    // The state call gives the token key; the time call sets the game clock.
    void PrepareSession() {
        Run([](Outcome& o) { QuorServer::GetServerState(o.SuccessAction()); });
        const Outcome time = Run([](Outcome& o) { QuorServer::GetServerTime(o.Success(), o.Fail()); });
        ASSERT_EQ(time.successes.size(), 1u);
        manager->servertime = *DateTime::ParseInvariant(time.successes[0]);
    }

    bool WaitSignedIn() {
        return StepUntil([this] { return manager->isSuccess; });
    }

    LoadingManager* loading = nullptr;
    Pubilc_popup_panel* box = nullptr;
};
